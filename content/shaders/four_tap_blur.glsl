// The mean of four samples, at offsets given in pixels of the source.
#pragma property _MainTex texture
#pragma property _Tap0 vector 0 0 0 0
#pragma property _Tap1 vector 0 0 0 0
#pragma property _Tap2 vector 0 0 0 0
#pragma property _Tap3 vector 0 0 0 0
#include "shaders/common.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _Tap0;
uniform vec4 _Tap1;
uniform vec4 _Tap2;
uniform vec4 _Tap3;

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = uv;
    gl_Position = FullScreen();
}
#else
vec4 Tap(vec4 offset) { return texture(_MainTex, vUv + offset.xy * _MainTex_TexelSize.xy); }

void main() { result = 0.25 * (Tap(_Tap0) + Tap(_Tap1) + Tap(_Tap2) + Tap(_Tap3)); }
#endif

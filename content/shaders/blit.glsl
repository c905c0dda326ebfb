#pragma property _MainTex texture
#include "shaders/common.glsl"

uniform sampler2D _MainTex;

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = uv;
    gl_Position = FullScreen();
}
#else
void main() { result = texture(_MainTex, vUv); }
#endif

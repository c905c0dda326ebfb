// Cuts a blurred picture with premultiplied alpha at _Level, so that blobs which come close melt into one. The slope
// of the blur lights them.
#pragma property _MainTex texture
#pragma property _Level float 0.4
#include "shaders/common.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _Level;

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = uv;
    gl_Position = Project(WorldPosition());
}
#else
void main() {
    vec4 blurred = texture(_MainTex, vUv);
    float edge = max(fwidth(blurred.a), 0.001);
    float slope = blurred.a - texture(_MainTex, vUv + vec2(-3.0, 6.0) * _MainTex_TexelSize.xy).a;
    vec3 rgb = blurred.rgb / max(blurred.a, 0.001) * (1.0 + 0.9 * min(slope, 0.0)) + 0.45 * smoothstep(0.08, 0.3, slope);
    result = vec4(rgb, smoothstep(_Level - edge, _Level + edge, blurred.a));
}
#endif

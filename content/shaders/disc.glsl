// A disc or a hoop on a quad, with no texture to fetch: blob shadows, puffs, glows, shock waves.
#pragma property _Color color #FFFFFF
// The share of the radius over which the edge fades.
#pragma property _Softness float 0.15
// The radius of the hole; below zero for none.
#pragma property _Hole float -1
#include "shaders/common.glsl"

uniform float _Softness;
uniform float _Hole;

VARYING vec4 vColor;
VARYING vec2 vOffset;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vColor = color * instanceColor;
    vColor.a *= 1.0 - clamp(FogAmount(world), 0.0, 1.0);
    vOffset = uv * 2.0 - 1.0;
    gl_Position = Project(world);
}
#else
void main() {
    float radius = length(vOffset);
    float cover = smoothstep(0.0, _Softness, min(1.0 - radius, radius - _Hole));
    result = vec4(vColor.rgb, vColor.a * cover);
}
#endif

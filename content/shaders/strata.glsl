// Wavy layers of four colours, one above the other, that run through a solid however it is cut.
#pragma property _Layer0 color #6C4DF6
#pragma property _Layer1 color #FF5CC8
#pragma property _Layer2 color #FFC61A
#pragma property _Layer3 color #12C2A0
// World units a layer.
#pragma property _Thickness float 0.75
#include "shaders/common.glsl"

uniform vec4 _Layer0;
uniform vec4 _Layer1;
uniform vec4 _Layer2;
uniform vec4 _Layer3;
uniform float _Thickness;

VARYING vec3 vWorld;
VARYING vec3 vLight;

#ifdef VERTEX
void main() {
    vWorld = WorldPosition();
    vec3 n = WorldNormal();
    // Daylight alone is too even to show the inside of a hole.
    vLight = mix(Daylight(n), vec3(1.0), 0.4) * (0.94 + 0.14 * dot(n, normalize(vec3(0.3, 1.0, -0.6))));
    gl_Position = Project(vWorld);
}
#else
void main() {
    float height = vWorld.y / _Thickness + 0.1 * sin(vWorld.x * 4.0 + vWorld.y) + 0.1 * sin(vWorld.z * 4.0);
    vec3 above = smoothstep(-1.0, 1.0, (height - vec3(-1.0, 0.0, 1.0)) / max(fwidth(height), 1e-4));
    vec3 rgb = mix(mix(mix(_Layer0.rgb, _Layer1.rgb, above.x), _Layer2.rgb, above.y), _Layer3.rgb, above.z);
    result = vec4(rgb * vLight, 1.0);
}
#endif

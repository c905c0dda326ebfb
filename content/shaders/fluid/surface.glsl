// Water that shows a fluid's dye: in its own colour where it is thick, and in _Thin where it has spread.
#pragma property _MainTex texture
#pragma property _Water color #9FE8FF
#pragma property _Thin color #6C4DF6
#include "shaders/common.glsl"

uniform highp sampler2D _MainTex;
uniform vec4 _Water;
uniform vec4 _Thin;

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = uv;
    gl_Position = Project(WorldPosition());
}
#else
void main() {
    vec4 dye = texture(_MainTex, vUv);
    vec3 ink = mix(_Thin.rgb, dye.rgb / max(dye.a, 0.001), smoothstep(0.2, 0.8, dye.a));
    result = vec4(mix(_Water.rgb, ink, smoothstep(0.0, 0.3, dye.a)), 1.0);
}
#endif

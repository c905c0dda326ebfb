// Plain colour in the fog.
#pragma property _Color color #FFFFFF
#include "shaders/common.glsl"

VARYING vec4 vColor;
VARYING float vFog;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vColor = color * instanceColor;
    vFog = FogAmount(world);
    gl_Position = Project(world);
}
#else
void main() { result = vec4(Fogged(vColor.rgb, vFog), vColor.a); }
#endif

// Shows a texture that was blended onto transparent black, without the dark fringe that its soft edges would have.
#pragma property _MainTex texture
#include "shaders/common.glsl"

uniform sampler2D _MainTex;

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = uv;
    gl_Position = Project(WorldPosition());
}
#else
void main() {
    result = texture(_MainTex, vUv);
    result.rgb /= max(result.a, 0.004);
}
#endif

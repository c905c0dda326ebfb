// A tinted picture without light: sprites, particles, decals. _Scroll moves it, in texture sizes a second.
#pragma property _Color color #FFFFFF
#pragma property _MainTex texture
#pragma property _MainTex_ST vector 1 1 0 0
#pragma property _Scroll vector 0 0 0 0
#include "shaders/common.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Scroll;

VARYING vec4 vColor;
VARYING vec3 vUvAndFog;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vColor = color * instanceColor;
    vUvAndFog = vec3(uv * _MainTex_ST.xy + _MainTex_ST.zw + fract(_Scroll.xy * Time()), FogAmount(world));
    gl_Position = Project(world);
}
#else
void main() {
    result = texture(_MainTex, vUvAndFog.xy) * vColor;
    result.rgb = Fogged(result.rgb, vUvAndFog.z);
}
#endif

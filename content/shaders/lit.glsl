// Toy plastic: soft daylight, a broad highlight and a bright rim.
#pragma property _Color color #FFFFFF
#pragma property _EmissionColor color #000000
#pragma property _Emission color #000000
// At 0 the surface is a plain silhouette of _FadeColor.
#pragma property _Fade float 1
#pragma property _FadeColor color #A3A8D6
#pragma property _Gloss float 0.3
#pragma property _Rim float 0.2
#include "shaders/common.glsl"

uniform vec4 _FadeColor;
uniform float _Gloss;
uniform float _Rim;

VARYING vec4 vAlbedo;
VARYING vec4 vNormalAndFog;
VARYING vec3 vGlow;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vec3 n = WorldNormal();
    vAlbedo = color * instanceColor;
    vAlbedo.rgb = mix(_FadeColor.rgb, vAlbedo.rgb, instanceEmission.w);
    vNormalAndFog = vec4(n, FogAmount(world));

    // Faces turned straight up get no rim, or a level floor would bleach with distance.
    float edge = 1.0 - abs(dot(n, TowardsEye(world)));
    vGlow = instanceEmission.rgb + _Rim * edge * edge * edge * (1.0 - n.y * n.y);
    gl_Position = Project(world);
}
#else
void main() {
    vec3 n = vNormalAndFog.xyz * inversesqrt(max(dot(vNormalAndFog.xyz, vNormalAndFog.xyz), 1e-6));
    float highlight = smoothstep(0.88, 1.0, dot(n, highlightDirection.xyz));
    vec3 lit = vAlbedo.rgb * Daylight(n) + vGlow + _Gloss * highlight * highlight;
    result = vec4(Fogged(min(lit, 1.0), vNormalAndFog.w), vAlbedo.a);
}
#endif

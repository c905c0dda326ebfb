// The interface: pictures and distance-field text in one draw, on the screen or standing in the world.
#pragma property _Color color #FFFFFF
#pragma property _MainTex texture
#pragma property _MainTex_ST vector 1 1 0 0
#include "shaders/common.glsl"

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _MainTex_Premultiplied;

VARYING vec3 vUvAndFog;
VARYING vec4 vColor;
flat VARYING vec4 vOutlineColor;
flat VARYING vec2 vEdges;

#ifdef VERTEX
void main() {
    vUvAndFog = vec3(uv * _MainTex_ST.xy + _MainTex_ST.zw, FogAmount(position));
    vColor = color * _Color;
    vOutlineColor = edges.y < edges.x ? outlineColor : vec4(vColor.rgb, 0.0);
    vEdges = edges;
    gl_Position = Project(position);
}
#else
void main() {
    vec4 texel = texture(_MainTex, vUvAndFog.xy);
    vec4 picture = texel * vColor;
    picture.rgb /= mix(1.0, max(texel.a, 0.004), _MainTex_Premultiplied);

    float perPixel = max(length(vec2(dFdx(texel.a), dFdy(texel.a))), 1e-4);
    // Where the field has run out there is no glyph, however small the text is drawn.
    vec2 cover = clamp((texel.a - vEdges) / perPixel + 0.5, 0.0, 1.0) * min(texel.a * 32.0, 1.0);
    float face = cover.x * vColor.a;
    float outline = max(cover.y - cover.x, 0.0) * vOutlineColor.a;
    vec4 glyph = vec4(mix(vOutlineColor.rgb, vColor.rgb, face / max(face + outline, 1e-4)), face + outline);

    result = vEdges.x > 0.0 ? glyph : picture;
    result.a *= 1.0 - clamp(vUvAndFog.z, 0.0, 1.0);
}
#endif

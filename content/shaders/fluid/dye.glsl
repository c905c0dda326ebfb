// The dye of NSFluids, with premultiplied alpha. Pass 0 carries it along and adds more; pass 1 shows it on _Water.
#pragma passes 2
#pragma property _MainTex texture
#pragma property _VelocityField texture
#pragma property _Obstacles texture
#pragma property _ForceOrigin vector 0 0 0 0
#pragma property _ForceExponent float 200
#pragma property _DyeColor color #FF0000
#pragma property _DeltaTime float 0
#pragma property _Water color #9FE8FF
#include "shaders/common.glsl"
#include "shaders/fluid/step.glsl"

uniform highp sampler2D _MainTex;
uniform highp sampler2D _VelocityField;
uniform sampler2D _Obstacles;
uniform vec4 _ForceOrigin;
uniform float _ForceExponent;
uniform vec4 _DyeColor;
uniform float _DeltaTime;
uniform vec4 _Water;

VARYING vec2 vUv;

// Shares a second.
const float POURING = 30.0;
const float FADING = 0.08;

#ifdef VERTEX
void main() {
    vUv = uv;
    gl_Position = FullScreen();
}
#elif PASS == 0
void main() {
    vec4 carried = texture(_MainTex, vUv - texture(_VelocityField, vUv).xy * Step(_DeltaTime));
    carried *= exp(-FADING * Step(_DeltaTime));
    // A tighter spot than the push, so that the stream around it draws it out.
    vec2 way = vUv - 0.5 - _ForceOrigin.xy;
    float poured = min(POURING * Step(_DeltaTime) * exp(-4.0 * _ForceExponent * dot(way, way)), 1.0);
    result = mix(carried, vec4(_DyeColor.rgb, 1.0) * _DyeColor.a, poured) * step(0.5, texture(_Obstacles, vUv).r);
}
#else
void main() {
    vec4 dye = texture(_MainTex, vUv);
    result = vec4((dye.rgb + _Water.rgb * (1.0 - dye.a)) * texture(_Obstacles, vUv).r, 1.0);
}
#endif

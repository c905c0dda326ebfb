// The city under the track. It borrows the sky's colour, so it follows fever and bonus levels by itself, and it sinks
// into a haze of its own towards the streets.
#pragma property _Tint color #C6B8FF
// The heights between which the haze thins from full to none.
#pragma property _Haze vector -34 -8 0 0
// The distance at which the city has faded away, whatever the fog.
#pragma property _Range float 160
#include "shaders/common.glsl"

uniform vec4 _Tint;
uniform vec4 _Haze;
uniform float _Range;

flat VARYING vec3 vWall;
flat VARYING vec3 vHazeColor;
VARYING vec3 vHazeFogAndStorey;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vec3 n = WorldNormal();
    vec3 stone = mix(skyColor.rgb, _Tint.rgb, 0.5);
    stone /= max(stone.r, max(stone.g, stone.b));  // Or a warm sky would make it muddy.
    float light = 0.5 + 0.5 * dot(n, sunDirection.xyz);
    vWall = mix(stone * vec3(0.76, 0.76, 0.93), mix(stone, vec3(1.0), 0.42), light * light) * color.rgb * instanceColor.rgb;
    vHazeColor = stone * vec3(0.9, 0.92, 0.97);

    gl_Position = Project(world);
    vHazeFogAndStorey = vec3((_Haze.y - world.y) / (_Haze.y - _Haze.x), gl_Position.w / _Range,
                             n.y > 0.5 ? 0.0 : world.y * 0.55);
}
#else
void main() {
    float window = smoothstep(0.2, 0.3, abs(fract(vHazeFogAndStorey.z + 0.5) - 0.5));
    vec3 rgb = mix(vWall * (1.0 - 0.045 * window), vHazeColor, clamp(vHazeFogAndStorey.x, 0.0, 1.0));
    result = vec4(Fogged(rgb, vHazeFogAndStorey.y * 1.3 - 0.3), 1.0);
}
#endif

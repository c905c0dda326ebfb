// The stretchable joystick: a disc at the bottom of the quad, drawn out to a smaller one at the top.
// _Ratio is the quad's height over its width; the large disc's centre lies _UnstretchedArea widths above the bottom.
#pragma property _Color color #FFFFFF
#pragma property _Ratio float 1
#pragma property _UnstretchedArea float 0.5
#include "shaders/common.glsl"

uniform vec4 _Color;
uniform float _Ratio;
uniform float _UnstretchedArea;

VARYING vec2 vPoint;  // In widths, from the large disc's centre.
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vPoint = vec2(uv.x - 0.5, uv.y * _Ratio - _UnstretchedArea);
    vColor = color * _Color;
    gl_Position = Project(position);
}
#else
const float BASE_RADIUS = 0.48;
const float TIP_RADIUS = 0.22;

// The distance to the outline that wraps both discs.
float Drop(vec2 point, float reach) {
    float slope = (BASE_RADIUS - TIP_RADIUS) / max(reach, 1e-4);
    if (slope >= 1.0) return length(point) - BASE_RADIUS;
    float along = clamp(point.y + abs(point.x) * -slope * inversesqrt(1.0 - slope * slope), 0.0, reach);
    return distance(point, vec2(0.0, along)) - (BASE_RADIUS - slope * along);
}

float Inside(float distanceToEdge) {
    return clamp(0.5 - distanceToEdge / length(dFdx(vPoint)), 0.0, 1.0);
}

void main() {
    float reach = _Ratio - 1.0;
    float edge = Drop(vPoint, reach);
    float knob = distance(vPoint, vec2(0.0, reach)) - TIP_RADIUS;
    float opacity = max(Inside(edge) * mix(1.0, 0.4, Inside(edge + 0.035)), Inside(knob));
    result = vec4(vColor.rgb, vColor.a * opacity);
}
#endif

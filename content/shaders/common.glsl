// What every shader can count on. Colours are display values throughout, so that what is authored is what is seen.

layout(std140, binding = 0) uniform ViewUniforms {
    mat4 viewProjection;
    vec4 eye;
    vec4 fogPlane;
    vec4 fogColor;
    vec4 skyColor;
    vec4 skyRamp;
    vec4 sunDirection;
    vec4 highlightDirection;
    vec4 sunColor;
    vec4 ambientAbove;
    vec4 ambientBelow;
};

float Time() { return skyRamp.z; }

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

// Meshes only.
layout(location = 1) in vec3 normal;
layout(location = 4) in vec4 toWorldX;
layout(location = 5) in vec4 toWorldY;
layout(location = 6) in vec4 toWorldZ;
layout(location = 7) in vec4 instanceColor;     // _Color, times the renderer's colour
layout(location = 8) in vec4 instanceEmission;  // _EmissionColor + _Emission, and _Fade

// The interface's flat triangles only; their positions need no matrix.
layout(location = 9) in vec4 outlineColor;
layout(location = 10) in vec2 edges;

vec3 WorldPosition() {
    vec4 p = vec4(position, 1.0);
    return vec3(dot(toWorldX, p), dot(toWorldY, p), dot(toWorldZ, p));
}

// By the matrix's cofactors, which is right under any scale, squashed or mirrored.
vec3 WorldNormal() {
    vec3 x = toWorldX.xyz, y = toWorldY.xyz, z = toWorldZ.xyz;
    vec3 yz = cross(y, z);
    vec3 n = vec3(dot(yz, normal), dot(cross(z, x), normal), dot(cross(x, y), normal));
    return n * (inversesqrt(max(dot(n, n), 1e-30)) * (dot(x, yz) < 0.0 ? -1.0 : 1.0));
}

vec4 Project(vec3 world) { return viewProjection * vec4(world, 1.0); }
float FogAmount(vec3 world) { return dot(fogPlane, vec4(world, 1.0)); }
vec3 TowardsEye(vec3 world) { return normalize(eye.xyz - world * eye.w); }

// For blits and the sky: stretches the unit quad over the target.
vec4 FullScreen() { return vec4(position.xy * 2.0, 1.0, 1.0); }
#endif

// A face turned to the sky comes out at its own colour; the others dim towards lavender.
vec3 Daylight(vec3 n) {
    return mix(ambientBelow.rgb, ambientAbove.rgb, min(n.y * 0.75 + 0.75, 1.0)) +
           sunColor.rgb * smoothstep(-0.3, 0.62, dot(n, sunDirection.xyz));
}

#ifdef FRAGMENT
out vec4 result;

vec3 Sky() {
    float t = clamp(gl_FragCoord.y * skyRamp.x + skyRamp.y, 0.0, 1.0);
    return mix(fogColor.rgb, skyColor.rgb, t * t * (2.0 - t));
}

// Things fade into the very sky that is behind them, so the fog has no seam.
vec3 Fogged(vec3 rgb, float amount) { return mix(rgb, Sky(), clamp(amount, 0.0, 1.0)); }
#endif

// The velocity of NSFluids. Velocities are in surface widths a second. Divergence and pressure are taken per cell, not
// per surface width, which keeps them well inside the range of a half float at any resolution.
#pragma kernel Advect
#pragma kernel Force
#pragma kernel PSetup
#pragma kernel PFinish
#pragma kernel Jacobi1
#pragma kernel Jacobi2
#include "shaders/fluid/step.glsl"

layout(local_size_x = 8, local_size_y = 8) in;

uniform float DeltaTime;
uniform float Alpha;
uniform float Beta;
uniform highp sampler2D Obstacles;

const ivec2 RIGHT = ivec2(1, 0);
const ivec2 UP = ivec2(0, 1);

ivec2 Cell() { return ivec2(gl_GlobalInvocationID.xy); }
ivec2 CellCount() { return ivec2(gl_NumWorkGroups.xy * gl_WorkGroupSize.xy); }
vec2 UvOf(ivec2 cell) { return (vec2(cell) + 0.5) / vec2(CellCount()); }

vec2 Here(highp sampler2D field) { return texelFetch(field, Cell(), 0).xy; }
vec2 Beside(highp sampler2D field, ivec2 way) {
    return texelFetch(field, clamp(Cell() + way, ivec2(0), CellCount() - 1), 0).xy;
}
vec2 SumOfNeighbours(highp sampler2D field) {
    return Beside(field, RIGHT) + Beside(field, -RIGHT) + Beside(field, UP) + Beside(field, -UP);
}

// Obstacles and the outermost cells stand still. The pressure that builds up against them turns the flow aside.
vec4 Bounded(vec2 velocity) {
    bool isRim = any(equal(Cell(), ivec2(0))) || any(equal(Cell(), CellCount() - 1));
    bool isSolid = isRim || textureLod(Obstacles, UvOf(Cell()), 0.0).r < 0.5;
    return vec4(isSolid ? vec2(0.0) : velocity, 0.0, 1.0);
}

#ifdef KERNEL_Advect
uniform highp sampler2D U_in;
layout(binding = 0, rgba16f) writeonly uniform image2D W_out;

// Each cell takes the velocity from where its fluid was a step ago.
void main() { imageStore(W_out, Cell(), Bounded(textureLod(U_in, UvOf(Cell()) - Here(U_in) * Step(DeltaTime), 0.0).xy)); }
#endif

#ifdef KERNEL_Force
uniform vec2 ForceOrigin;
uniform vec2 ForceVector;
uniform float ForceExponent;
uniform highp sampler2D W_in;
layout(binding = 0, rgba16f) writeonly uniform image2D W_out;

// With the default force, a jet crosses the surface in about a second.
const float DENSITY = 30.0;

void main() {
    vec2 way = UvOf(Cell()) - 0.5 - ForceOrigin;
    vec2 push = ForceVector / DENSITY * exp(-ForceExponent * dot(way, way));
    imageStore(W_out, Cell(), Bounded(Here(W_in) + push * Step(DeltaTime)));
}
#endif

#ifdef KERNEL_PSetup
uniform highp sampler2D W_in;
layout(binding = 0, rgba16f) writeonly uniform image2D DivW_out;
layout(binding = 1, rgba16f) writeonly uniform image2D P_out;

void main() {
    float outflow = Beside(W_in, RIGHT).x - Beside(W_in, -RIGHT).x + Beside(W_in, UP).y - Beside(W_in, -UP).y;
    imageStore(DivW_out, Cell(), vec4(0.5 * outflow));
    imageStore(P_out, Cell(), vec4(0.0));
}
#endif

#ifdef KERNEL_PFinish
uniform highp sampler2D W_in;
uniform highp sampler2D P_in;
layout(binding = 0, rgba16f) writeonly uniform image2D U_out;

void main() {
    vec2 rise = vec2(Beside(P_in, RIGHT).x - Beside(P_in, -RIGHT).x, Beside(P_in, UP).x - Beside(P_in, -UP).x);
    imageStore(U_out, Cell(), Bounded(Here(W_in) - 0.5 * rise));
}
#endif

#ifdef KERNEL_Jacobi1
uniform highp sampler2D B1_in;
uniform highp sampler2D X1_in;
layout(binding = 0, rgba16f) writeonly uniform image2D X1_out;

void main() {
    float alphaInCells = Alpha * float(CellCount().x * CellCount().y);
    imageStore(X1_out, Cell(), vec4((SumOfNeighbours(X1_in).x + alphaInCells * Here(B1_in).x) / Beta));
}
#endif

#ifdef KERNEL_Jacobi2
uniform highp sampler2D B2_in;
uniform highp sampler2D X2_in;
layout(binding = 0, rgba16f) writeonly uniform image2D X2_out;

// The same as (neighbours + Alpha b) / Beta, written so that an infinite Alpha, a step without time or viscosity, keeps
// b. Alpha is not a number when the cell size has faded to 0 as well; that step keeps b too.
void main() {
    vec2 b = Here(B2_in);
    vec2 spread = isnan(Beta) ? vec2(0.0) : (SumOfNeighbours(X2_in) - 4.0 * b) / Beta;
    imageStore(X2_out, Cell(), vec4(b + spread, 0.0, 1.0));
}
#endif

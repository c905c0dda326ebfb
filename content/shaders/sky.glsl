// The upper part of the picture; the rest is cleared to the fog's colour.
#include "shaders/common.glsl"

#ifdef VERTEX
void main() { gl_Position = FullScreen(); }
#else
void main() { result = vec4(Sky(), 1.0); }
#endif

// Plain lit surfaces: vertex colour, texture and _Color multiply.
#include "lit_surface.glsl"

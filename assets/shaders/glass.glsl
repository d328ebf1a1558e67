// Clear glass, blended after the solid scene.
//! property _Color color 0.88 0.96 1 0.12
//! property _SpecularColor color 1 1 1 0.8
//! property _Shininess float 60
//! blend alpha
//! queue 3000
#define GLASS
#include "lit_surface.glsl"

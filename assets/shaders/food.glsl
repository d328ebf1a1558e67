// Food: lit, and browned by _GrillPower (seared) and _OverfriedPower (charred), 0..1 each; _GrillColor is the food's
// own seared tint.
//! property _GrillPower float 0
//! property _GrillColor color 0.92 0.64 0.34 0.8
//! property _OverfriedPower float 0
//! property _Shininess float 36
#define FOOD
#include "lit_surface.glsl"

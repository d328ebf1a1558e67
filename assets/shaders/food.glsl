// Food: lit, and browned by _GrillPower (golden) and _OverfriedPower (dark), 0..1 each.
//! property _GrillPower float 0
//! property _OverfriedPower float 0
//! property _Shininess float 36
#define FOOD
#include "lit_surface.glsl"

// Piped dough: a grid raised and cut out by the picture of the settled drops in _MainTex, a render target seen from
// straight above whose red is the amount of dough. Lit like food, so that it browns and burns.
//! property _MainTex texture black
//! property _Color color 0.98 0.89 0.7 1
//! property _Height float 1.1
//! property _Cutoff float 0.32
//! property _Round float 1
//! property _GridSize vector 9 9 0 0
//! property _GrillPower float 0
//! property _GrillColor color 0.86 0.58 0.3 0.85
//! property _OverfriedPower float 0
//! property _Shininess float 22
//! property _SpecularColor color 1 1 1 0.35
//! object-space
#define FOOD
#define DOUGH
#include "lit_surface.glsl"

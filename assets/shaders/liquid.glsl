// Liquid in a container: clipped at a world-horizontal surface, whose back faces show as its top.
// _TintColor's alpha runs up to 2; _FillAmount is minus the surface's world height above the mesh's origin.
//! property _TintColor color 1 0.6 0.2 1
//! property _Transparency float 0
//! property _WobbleX float 0
//! property _WobbleZ float 0
//! property _FillAmount float 0
//! blend alpha
//! queue 2900
//! capped
//! object-space
#define LIQUID
#include "lit_surface.glsl"

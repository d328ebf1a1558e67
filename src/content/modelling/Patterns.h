#pragma once

#include <initializer_list>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

// Pure functions for painting textures and vertices. None draws from the game's random generator.
namespace julienne::content {

struct ColorStop {
    float at;
    Color color;
};
/// A gradient through stops in rising order.
Color Ramp(float at, std::initializer_list<ColorStop> stops);

/// 1 where `value` is below `limit` and 0 above, with an edge `softness` wide.
float Below(float value, float limit, float softness = 0.02f);
/// The distance from `value` to the nearest whole number, 0 to 0.5: the base of stripes, rings and grids.
float Stripe(float value);
/// The distance from a point to a line segment.
float SegmentDistance(Vector2 point, Vector2 from, Vector2 to);

/// A repeatable value in 0..1 for a few integers.
float Hash(int x, int y = 0, int z = 0);
/// Smooth noise in 0..1 with about one lump per unit.
float Noise(Vector3 point, int seed = 0);
float Noise(Vector2 point, int seed = 0);
/// Noise over a texture's 0..1 that repeats without a seam, with `across` by `up` lumps.
float TilingNoise(Vector2 uv, int across, int up, int seed = 0);
/// The distance to the nearest of a scatter of points, one in each unit square: spots, pores and crumbs.
float Spots(Vector2 point, int seed = 0);

}  // namespace julienne::content

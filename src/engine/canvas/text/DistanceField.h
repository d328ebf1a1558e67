#pragma once

#include <vector>

namespace julienne {

/// For each pixel of an anti-aliased shape (coverage 0..1, row by row), the distance in pixels to the shape's edge;
/// negative inside.
std::vector<float> SignedDistances(const std::vector<float>& coverage, int width, int height);

}  // namespace julienne

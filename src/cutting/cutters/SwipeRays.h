#pragma once

#include <vector>

#include "cutting/Cuttable.h"
#include "engine/math/Geometry.h"

namespace julienne {

class Camera;

/// One food that a swipe crossed, and the plane along which to cut it.
struct SwipeCutInfo {
    Plane plane;
    Ref<Cuttable> cuttable;
};

/// Casts `raycastCount` camera rays through the screen segment from `a` towards `b` (its end not included) and gives
/// each food hit the plane that contains the swipe and the first ray that hit it.
std::vector<SwipeCutInfo> SwipeRays(const Camera& camera, Vector3 a, Vector3 b, int raycastCount);

}  // namespace julienne

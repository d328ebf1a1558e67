#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Routine.h"

namespace julienne {

class Node;

/// A flight over the kitchen along a cubic Bezier curve whose two inner points sit at given world heights.
struct DecorationFlyAnimation {
    struct CurvePointData {
        /// World height, not an offset.
        float height = 30;
        /// 0 to 1 along the straight way.
        float positionFactor = 0.5f;
    };
    /// Exactly two; other counts fly straight and log an error.
    std::vector<CurvePointData> intermediatePointDatas{{30, 0.1f}, {30, 0.9f}};
    float duration = 0.75f;
    Curve curve = Curve::Linear();
};

/// Moves `node` from its world pose to the given one, writing once a frame after the per-frame hooks (so it wins
/// over a mover that clamps the same node). `onEnd` runs when the time is up; nothing runs when the node is gone.
Routine FlyDecoration(Ref<Node> node, Vector3 endPosition, Quaternion endRotation, Vector3 endScale,
                      DecorationFlyAnimation animation, Callback onEnd);

}  // namespace julienne

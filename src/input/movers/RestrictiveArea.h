#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Node.h"

namespace julienne {

/// The bounds of a held tool's local position: a rectangle on the floor or a ball. The centre is the local position of
/// `areaTransform`, so the area's node and the tool share one parent.
struct RestrictiveArea {
    bool useRoundArea = false;
    Ref<Node> areaTransform;
    /// Rectangle extents along x and z.
    float areaWidth = 0;
    float areaDepth = 0;
    float radius = 0;

    /// A rectangle forces the height to 0; a ball keeps it within the radius.
    Vector3 ClampPosition(Vector3 localPosition) const;
    void SetAreaTransform(Node* transform) { areaTransform = transform; }
};

}  // namespace julienne

/*
 * A local position is pulled back to the bounds around a centre, which is the origin when no area
 * node is set.
 */
#include "input/movers/RestrictiveArea.h"

namespace julienne {

Vector3 RestrictiveArea::ClampPosition(Vector3 localPosition) const {
    const Vector3 centre = areaTransform ? areaTransform->LocalPosition() : Vector3::Zero();
    if (!useRoundArea) {
        const float halfWidth = areaWidth * 0.5f, halfDepth = areaDepth * 0.5f;
        // With a centre x of 1 and a width of 4, x stays within -1 and 3.
        return {Clamp(localPosition.x, centre.x - halfWidth, centre.x + halfWidth), 0,
                Clamp(localPosition.z, centre.z - halfDepth, centre.z + halfDepth)};
    }
    const Vector3 flatCentre{centre.x, 0, centre.z};
    return flatCentre + ClampMagnitude(localPosition - flatCentre, radius);
}

}  // namespace julienne

#pragma once

#include "engine/math/Quaternion.h"

namespace julienne {

class Archive;

/// A ring sector: an opening angle in degrees about a direction, between an inner and an outer radius.
struct Sector {
    float angle = 0;
    float radius = 0;
    float minRadius = 0;

    bool IsPointInside3D(Vector3 point, Vector3 position, Vector3 direction) const;
    bool IsPointInside2D(Vector3 point, Vector3 position, Vector3 direction) const;
    /// A distance from [minRadius, radius] first, then a direction: draws from the shared generator.
    Vector3 GetRandomPoint3D(Vector3 position, Vector3 direction) const;
    Vector3 GetRandomPoint2D(Vector3 position, Vector3 direction, Vector3 up) const;
    /// At most half the opening off `direction`.
    Vector3 GetRandomDirection3D(Vector3 position, Vector3 direction) const;
    /// Turned about the look rotation's up axis by at most half the opening either way.
    Vector3 GetRandomDirection2D(Vector3 position, Vector3 direction, Vector3 up) const;
    void Fields(Archive& archive);
};

/// A closed range of anything that orders itself with `<`.
template <class T>
struct Range {
    T min{}, max{};

    const T& Min() const { return min; }
    const T& Max() const { return max; }
    bool IsValid() const { return !(max < min); }
    bool ContainsValue(const T& value) const { return !(value < min) && !(max < value); }
    bool ContainsRange(const Range& range) const {
        return IsValid() && range.IsValid() && ContainsValue(range.min) && ContainsValue(range.max);
    }
    bool IsInsideRange(const Range& range) const { return range.ContainsRange(*this); }
};

}  // namespace julienne

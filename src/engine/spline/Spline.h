#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace julienne {

/// A control point, in the spline's node's space. One with an anchor follows that node's world position, as a
/// sauce line follows its falling drops; when the anchor is destroyed the point stays where it was last.
struct SplinePoint {
    Vector3 position;
    Ref<Node> anchor;
};

/// A smooth line through control points, in its node's space: it passes through every point. Indices out of range
/// are reported and ignored.
class Spline : public Component {
public:
    int Count() const { return static_cast<int>(_points.size()); }
    const std::vector<SplinePoint>& Points() const { return _points; }

    void Append(Vector3 localPosition);
    /// A point that follows `anchor`.
    void Append(Node& anchor);
    /// Before the point at `index`; at `Count()` it appends.
    void Insert(int index, Vector3 localPosition);
    void Remove(int index);
    void Clear();
    Vector3 GetPoint(int index) const;
    /// Also frees the point from its anchor.
    void SetPoint(int index, Vector3 localPosition);

    /// `t` runs 0..1 from the first point to the last, a segment between neighbours taking an equal share. The node's
    /// origin when there are no points.
    Vector3 Evaluate(float t) const;
    /// The direction of travel at `t`, not normalised; zero when there are fewer than two points.
    Vector3 EvaluateTangent(float t) const;
    Vector3 EvaluateWorld(float t) const;

    /// Moves anchored points to their anchors. It runs by itself in the late hooks, and renderers call it too.
    void Refresh();
    /// Differs after any change of the points.
    std::uint64_t Version() const { return _version; }

    void OnLateUpdate() override { Refresh(); }
    void CopyFrom(const Component& source, const CopyMap& map) override;

private:
    bool IsValid(int index, bool endAllowed) const;
    void Changed();
    /// The four points around segment `segment`, the outer ones mirrored at the ends.
    void Around(int segment, Vector3 (&points)[4]) const;

    std::vector<SplinePoint> _points;
    std::uint64_t _version = 1;
};

}  // namespace julienne

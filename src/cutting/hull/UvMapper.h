#pragma once

#include <span>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace julienne::Cleavix {

/// One tangent and one uv per cap point for each half.
struct CapMapping {
    std::vector<Vector4> tangentsA;
    std::vector<Vector4> tangentsB;
    std::vector<Vector2> uvsA;
    std::vector<Vector2> uvsB;
};

/// Lays a texture over the cut faces of the ingredient that it sits on.
class UvMapper : public Component {
public:
    /// `points` are the cap's corners in local space; there is at least one.
    virtual CapMapping Map(std::span<const Vector3> points, Vector3 planeNormal) const = 0;

protected:
    /// Two unit axes in a cut's plane.
    struct Frame {
        Vector3 tangent;
        Vector3 bitangent;

        static Frame Of(Vector3 planeNormal);
        std::vector<Vector2> Project(std::span<const Vector3> points) const;
    };

    static Rect BoundsOf(std::span<const Vector2> points);
    /// Where `point` lies in `bounds`, 0..1 inside; 0 along an axis without extent.
    static Vector2 ShareOf(Vector2 point, const Rect& bounds);
    /// The same uvs on both halves, with tangents of opposite handedness.
    static CapMapping ForBothHalves(const Frame& frame, const std::vector<Vector2>& uvs);
};

/// Fits each cut face into a rectangle of the texture.
class TargetUvMapper : public UvMapper {
public:
    /// The rectangle is given in texels of a texture of this size.
    Vector2 textureSize{1024, 1024};
    Vector2 targetStart{0, 0};
    Vector2 targetSize{1, 1};
    /// Keeps the face's proportions.
    bool square = false;
    /// Puts the mesh's origin in the middle of the rectangle.
    bool centerMeshOrigo = false;

    CapMapping Map(std::span<const Vector3> points, Vector3 planeNormal) const override;
    void CopyFrom(const Component& source, const CopyMap& map) override;
};

/// Lays the texture over cut faces at a fixed size.
class WorldUvMapper : public UvMapper {
public:
    /// Repeats per local unit.
    Vector2 scale{1, 1};

    CapMapping Map(std::span<const Vector3> points, Vector3 planeNormal) const override;
    void CopyFrom(const Component& source, const CopyMap& map) override;
};

}  // namespace julienne::Cleavix

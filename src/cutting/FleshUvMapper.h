#pragma once

#include "cutting/hull/UvMapper.h"
#include "engine/render/Mesh.h"

namespace julienne {

/// Shows a food's inside on its cut faces, whatever the plane. It picks one of three pictures and fits it to the
/// section that the plane would make through the *whole* food. So the rind always meets the skin, and a piece that is
/// cut again shows only its own part of the picture.
class FleshUvMapper : public Cleavix::UvMapper {
public:
    /// The uncut food without its stalk and leaves, in the space of the node's mesh.
    MeshPtr body;
    /// The unit direction from the food's base to its stalk.
    Vector3 axis = Vector3::Up();
    /// Where the pictures lie in the texture: of a cut across the axis, of one along it (stalk upwards), and of one
    /// that misses the core.
    Rect across;
    Rect along;
    Rect shallow;
    /// A cut runs along the axis when the cosine between the axis and its normal is below this.
    float alongCosine = 0.5f;
    /// A cut that takes off less than this many local units misses the core.
    float coreDepth = 0.3f;

    Cleavix::CapMapping Map(std::span<const Vector3> points, Vector3 planeNormal) const override;
    void CopyFrom(const Component& source, const CopyMap& map) override;
};

}  // namespace julienne

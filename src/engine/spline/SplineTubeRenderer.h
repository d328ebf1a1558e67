#pragma once

#include "engine/render/Renderer.h"

namespace julienne {

class Spline;

/// A round tube along the `Spline` on its node, with rounded ends: a rope of sauce. It is meshed again whenever the
/// points move. It draws nothing without points, and a ball for a single point.
class SplineTubeRenderer : public Renderer {
public:
    /// In the node's units.
    float radius = 0.4f;
    /// Vertices around the tube.
    int sides = 12;
    /// Rings between two control points.
    int ringsPerSegment = 6;
    /// For the default glossy material, made on first draw when `material` is null.
    Color color = Color::Hex(0xC0392B);

    /// The mesh for the present points, in the node's space; null without points.
    MeshPtr GetMesh() const;

    Bounds GetBounds() const override;
    void Collect(const View& view, std::vector<DrawItem>& items) const override;
    void CopyFrom(const Component& source, const CopyMap& map) override;

private:
    /// What the last mesh was built from.
    struct Key {
        std::uint64_t version = 0;
        float radius = 0;
        int sides = 0;
        int rings = 0;
        bool operator==(const Key&) const = default;
    };

    mutable MeshPtr _mesh;
    mutable Key _built;
    mutable MaterialPtr _glossy;
};

}  // namespace julienne

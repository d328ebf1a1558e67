#pragma once

#include "engine/render/Renderer.h"

namespace julienne {

/// An unlit ribbon through points that always faces the camera.
class LineRenderer : public Renderer {
public:
    std::vector<Vector3> points;
    /// Otherwise the points are in the node's space.
    bool worldSpace = true;
    /// In world units.
    float width = 0.1f;
    Color color;

    /// Appends the ribbon through world points to a mesh with colours and uv; u runs along it.
    static void AppendRibbon(Mesh& mesh, const std::vector<Vector3>& points, float width, Color color,
                             const View& view);

    void Collect(const View& view, std::vector<DrawItem>& items) const override;
    void CopyFrom(const Component& source, const CopyMap& map) override;
};

}  // namespace julienne

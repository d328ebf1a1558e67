#pragma once

#include "engine/render/Renderer.h"

namespace julienne {

/// Draws one mesh with one material at its node's pose.
class MeshRenderer : public Renderer {
public:
    MeshPtr mesh;

    /// Adds one to `node`. Without a material it is plain "lit".
    static MeshRenderer& AddTo(Node& node, MeshPtr mesh, MaterialPtr material = nullptr);

    Bounds GetBounds() const override;
    void Collect(const View& view, std::vector<DrawItem>& items) const override;
    void CopyFrom(const Component& source, const CopyMap& map) override;
};

}  // namespace julienne

#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace julienne {

/// An unlit picture in the scene, centred on its node in the node's xy plane.
class SpriteRenderer : public Renderer {
public:
    SpritePtr sprite;
    Color color;
    /// In the node's units.
    Vector2 size = Vector2::One();
    /// Turns to face each camera.
    bool billboard = false;

    Bounds GetBounds() const override;
    void Collect(const View& view, std::vector<DrawItem>& items) const override;
    void CopyFrom(const Component& source, const CopyMap& map) override;
};

}  // namespace julienne

#pragma once

#include "engine/render/DrawItem.h"
#include "engine/scene/Component.h"

namespace julienne {

struct View;

/// Something that cameras draw while it is enabled and its node is active and on one of their layers.
class Renderer : public Component {
public:
    /// Shared with other renderers; vary one through `properties`.
    MaterialPtr material;
    /// Overrides of the material's values for this renderer alone.
    PropertyBlock properties;
    /// Switch it off for walls and ceilings that stand between the key light and the room.
    bool castShadows = true;
    bool receiveShadows = true;
    /// Among blended things, higher orders are drawn later whatever their distance.
    int sortingOrder = 0;

    /// The enabled renderers of the run, oldest first.
    static std::vector<const Renderer*> Active();

    /// In world space.
    virtual Bounds GetBounds() const;
    /// Appends what a view would see of it.
    virtual void Collect(const View& view, std::vector<DrawItem>& items) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void CopyFrom(const Component& source, const CopyMap& map) override;

protected:
    /// An item with this renderer's settings. `fallback` stands in for a missing material.
    DrawItem MakeItem(MeshPtr mesh, const Matrix4& toWorld, const MaterialPtr& fallback) const;
    /// The same for a mesh that was built in world space for this frame; it has nothing to do with shadows.
    DrawItem MakeTransientItem(Mesh mesh, const MaterialPtr& fallback) const;

private:
    std::uint64_t _ticket = 0;
};

}  // namespace julienne

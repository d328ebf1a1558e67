#pragma once

#include <memory>

#include "engine/canvas/RectTransform.h"
#include "engine/math/Color.h"

namespace julienne {

class Canvas;
class Material;
class Painter;

/// Something that a canvas draws in its node's rectangle, after its parent and its earlier siblings.
class Graphic : public Component {
public:
    /// Whether a finger lands on this rectangle rather than on what lies behind it.
    bool raycastTarget = false;
    /// Replaces the standard material when set.
    std::shared_ptr<Material> material;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// Added to the node if it has none.
    RectTransform& GetRectTransform() const { return GetNode().GetOrAdd<RectTransform>(); }
    /// Null outside a canvas.
    Canvas* GetCanvas() const;

    virtual void Paint(Painter& painter) const = 0;
    void CopyFrom(const Component& source, const CopyMap& map) override;

private:
    Color _color;
};

/// An invisible rectangle that takes touches.
class HitArea final : public Graphic {
public:
    HitArea() { raycastTarget = true; }

    void Paint(Painter&) const override {}
};

}  // namespace julienne

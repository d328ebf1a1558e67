#pragma once

#include <span>

#include "engine/canvas/Graphic.h"
#include "engine/render/Sprite.h"

namespace julienne {

/// Which part of an image its fill amount leaves visible.
enum class FillMethod { None, Horizontal, Vertical, Radial };

/// A sprite, or a plain rectangle when it has none. A sprite with a border is drawn in nine slices.
class Image final : public Graphic {
public:
    /// Fits a sprite without a border inside the rectangle instead of stretching it.
    bool preserveAspect = false;
    /// Size of the sliced border. It also shrinks by itself where the rectangle is too small for it.
    float borderScale = 1;
    FillMethod fillMethod = FillMethod::None;
    /// Fills from the right, from the top or counter-clockwise.
    bool fillReversed = false;
    /// Where a radial fill begins, in degrees clockwise from the top.
    float fillStartAngle = 0;

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    /// Shows a whole texture, such as a render target.
    void SetTexture(TexturePtr texture);
    TexturePtr MainTexture() const { return _sprite ? _sprite->texture : nullptr; }

    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? Clamp01(amount) : 0; }

    void Paint(Painter& painter) const override;
    void CopyFrom(const Component& source, const CopyMap& map) override;

private:
    Rect DrawnArea() const;
    void PaintSector(Painter& painter, const Rect& area) const;
    void PaintSlices(Painter& painter, const Rect& area, std::span<const Plane> cuts) const;

    SpritePtr _sprite;
    float _fillAmount = 1;
};

}  // namespace julienne

/*
 * Paints a sprite as one quad or nine, and hides the unfilled part with cutting planes in the
 * graphic's own space. Paint chooses the planes from the fill settings, PaintSector splits a
 * radial fill into parts that two planes can bound, and both end in PaintSlices, which hands the
 * quads to the painter. The fill is measured on DrawnArea, so an image that keeps its aspect fills
 * across its visible part, not across the whole rectangle.
 */
#include "engine/canvas/Image.h"

#include <algorithm>

#include "engine/canvas/Painter.h"

namespace julienne {
namespace {

constexpr float kHalfTurn = 180;

bool IsSliced(const SpritePtr& sprite) { return sprite && sprite->border != SpriteBorder{}; }

/// One factor for both axes keeps corners round. A sprite sliced along one axis only grows with the other.
float BorderFactor(const Sprite& sprite, Vector2 size, float wanted) {
    // With borders only at the left and right, 40 in sum, a 100 x 50 sprite in a 300 x 100
    // rectangle gets the factor 100 / 50 = 2, whatever was wanted.
    const Vector2 fixed{sprite.border.left + sprite.border.right, sprite.border.top + sprite.border.bottom};
    float factor = wanted;
    for (const int axis : {0, 1}) {
        if (fixed[axis] == 0) factor = size[axis] / sprite.size[axis];
    }
    // Borders that would overlap shrink until they meet: 80 across in a width of 60 caps the
    // factor at 0.75. This comes second so that the cap also holds for a factor taken from the
    // other axis.
    for (const int axis : {0, 1}) {
        if (fixed[axis] > 0) factor = std::min(factor, size[axis] / fixed[axis]);
    }
    return factor;
}

/// One of the nine cells that two inner corners divide a rectangle into.
Rect Cell(const Rect& whole, Vector2 lowMargin, Vector2 highMargin, int column, int row) {
    const Vector2 lines[] = {whole.Min(), whole.Min() + lowMargin, whole.Max() - highMargin, whole.Max()};
    return Rect::FromMinMax({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
}

/// Keeps the half turn that follows a clock hand at this angle clockwise.
Plane HalfTurnAfter(float degrees, Vector2 center) { return {{CosDeg(degrees), -SinDeg(degrees), 0}, Vector3(center)}; }

}  // namespace

void Image::SetTexture(TexturePtr texture) { _sprite = texture ? Sprite::From(std::move(texture)) : nullptr; }

void Image::Paint(Painter& painter) const {
    painter.style.texture = MainTexture();
    const Rect area = DrawnArea();
    if (fillMethod == FillMethod::None || _fillAmount == 1) return PaintSlices(painter, area, {});
    if (_fillAmount == 0) return;
    if (fillMethod == FillMethod::Radial) return PaintSector(painter, area);

    const Vector3 axis = fillMethod == FillMethod::Horizontal ? Vector3::Right() : Vector3::Up();
    // Filled to 0.25, an area from x = 0 to 200 keeps what lies left of 50; reversed, what lies
    // right of 150. One point serves both directions, since the plane's normal picks the
    // coordinate that counts.
    const Vector2 end = area.Min() + area.Size() * (fillReversed ? 1 - _fillAmount : _fillAmount);
    const Plane cut[] = {{fillReversed ? axis : -axis, Vector3(end)}};
    PaintSlices(painter, area, cut);
}

Rect Image::DrawnArea() const {
    const Rect& rect = GetRectTransform().GetRect();
    if (!preserveAspect || !_sprite || IsSliced(_sprite)) return rect;
    const Vector2 half = _sprite->size * std::min(rect.width / _sprite->size.x, rect.height / _sprite->size.y) / 2;
    return Rect::FromMinMax(rect.Center() - half, rect.Center() + half);
}

void Image::PaintSector(Painter& painter, const Rect& area) const {
    // Two planes bound at most a half turn, so a wider sector is drawn in two parts.
    const float sweep = 2 * kHalfTurn * _fillAmount;
    const float start = fillReversed ? fillStartAngle - sweep : fillStartAngle;
    // At a fill of 0.75 from angle 0 the sweep is 270. The first pass draws 0 to 180 with two
    // equal planes, the second 180 to 270, where the half turns after 180 and after 90 overlap.
    for (float done = 0; done < sweep; done += kHalfTurn) {
        const float end = start + std::min(sweep, done + kHalfTurn);
        const Plane cuts[] = {HalfTurnAfter(start + done, area.Center()),
                              HalfTurnAfter(end - kHalfTurn, area.Center())};
        PaintSlices(painter, area, cuts);
    }
}

void Image::PaintSlices(Painter& painter, const Rect& area, std::span<const Plane> cuts) const {
    const Rect wholeTexture{0, 0, 1, 1};
    if (!IsSliced(_sprite)) return painter.AddQuad(area, wholeTexture, cuts);

    const Vector2 low{_sprite->border.left, _sprite->border.bottom};
    const Vector2 high{_sprite->border.right, _sprite->border.top};
    const Vector2 toUv{1 / _sprite->size.x, 1 / _sprite->size.y};
    const float factor = BorderFactor(*_sprite, area.Size(), borderScale);
    if (factor <= 0) return;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.AddQuad(Cell(area, low * factor, high * factor, column, row),
                            Cell(wholeTexture, low * toUv, high * toUv, column, row), cuts);
        }
    }
}

void Image::CopyFrom(const Component& source, const CopyMap& map) {
    Graphic::CopyFrom(source, map);
    const auto& other = static_cast<const Image&>(source);
    preserveAspect = other.preserveAspect;
    borderScale = other.borderScale;
    fillMethod = other.fillMethod;
    fillReversed = other.fillReversed;
    fillStartAngle = other.fillStartAngle;
    _sprite = other._sprite;
    _fillAmount = other._fillAmount;
}

}  // namespace julienne

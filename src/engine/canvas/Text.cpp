/*
 * Lays out a string and paints each letter as a quad from a distance field atlas, in layers from
 * back to front. The font and its atlas are made on first use and shared by all texts. Layout is
 * not cached: each Paint and each Measure computes it anew from the current string, format and
 * rectangle.
 */
#include "engine/canvas/Text.h"

#include "engine/canvas/Painter.h"
#include "engine/canvas/text/Font.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

namespace julienne {
namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

const Font& Typeface() {
    static const Font font = [] {
        // A failed load is logged once and the font is kept as it is, without another attempt.
        Font loaded(kFontPath);
        if (!loaded.IsLoaded()) Log::Error("Cannot read the font {} (package fonts-quicksand)", kFontPath);
        return loaded;
    }();
    return font;
}

Bitmap PaintAtlas() {
    const std::vector<std::uint8_t> field = Typeface().DrawAtlas();
    Bitmap bitmap(Font::kAtlasWidth, Typeface().AtlasHeight(), Color::White());
    // The distance goes into alpha alone and the colour stays white. The bitmap must have at least
    // as many pixels as the field has entries.
    for (std::size_t i = 0; i < field.size(); ++i) bitmap.pixels[i].a = field[i];
    return bitmap;
}

const TexturePtr& Atlas() {
    static const TexturePtr atlas =
        std::make_shared<Texture>(Font::kAtlasWidth, Typeface().AtlasHeight(), PaintAtlas, Sampling{.mipmaps = false});
    return atlas;
}

/// `growth` and `offset` are in ems.
void PaintLetters(Painter& painter, const TextLayout& layout, Color color, float growth, Vector2 offset = {}) {
    const Vector2 toUv{1.0f / Font::kAtlasWidth, 1.0f / static_cast<float>(Typeface().AtlasHeight())};
    painter.color = color;
    // Thicker letters use the same texels: only the field value that counts as the outline changes
    // with `growth`.
    painter.edge = Font::FieldAt(growth);
    for (const auto& [glyph, pen] : layout.letters) {
        // An offset of 0.05 em moves letters of size 40 by 2 units.
        const Vector2 origin = pen + offset * layout.size;
        painter.AddQuad(
            Rect::FromMinMax(origin + glyph->quad.Min() * layout.size, origin + glyph->quad.Max() * layout.size),
            Rect::FromMinMax(glyph->texels.Min() * toUv, glyph->texels.Max() * toUv));
    }
}

}  // namespace

TextLayout Text::Measure() const { return LayOutText(Typeface(), _text, format, GetRectTransform().GetRect()); }

void Text::Paint(Painter& painter) const {
    const TextLayout layout = Measure();
    painter.style.texture = Atlas();
    painter.style.distanceField = true;

    // Shadow and outline fade with the text: at a text alpha of 0.5, a shadow of 0.5 is drawn at
    // 0.25.
    const auto faded = [this](Color color) { return color.WithAlpha(color.a * GetColor().a); };
    const float outlined = effects.weight + effects.outlineWidth;
    // Each layer covers all letters before the next begins, so no letter's shadow or outline falls
    // on its neighbour's face. The shadow takes the outlined width to match the whole shape above
    // it.
    PaintLetters(painter, layout, faded(effects.shadowColor), outlined, effects.shadowOffset);
    if (effects.outlineWidth > 0) PaintLetters(painter, layout, faded(effects.outlineColor), outlined);
    PaintLetters(painter, layout, GetColor(), effects.weight);
}

void Text::CopyFrom(const Component& source, const CopyMap& map) {
    Graphic::CopyFrom(source, map);
    const auto& other = static_cast<const Text&>(source);
    format = other.format;
    effects = other.effects;
    _text = other._text;
}

}  // namespace julienne

/*
 * Measures a fixed set of characters from a font file and draws them into one distance-field
 * atlas. The constructor stores each glyph's advance and quad in ems and packs its texel box;
 * DrawAtlas later opens the file again and fills those boxes. Letters are rendered larger than the
 * atlas, turned into signed distances and averaged down. Both passes load without hinting, so the
 * rendered shapes match the measured boxes.
 */
#include "engine/canvas/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <utility>

#include "engine/canvas/text/DistanceField.h"

namespace julienne {
namespace {

// With the oversampling below, letters are rendered at 128 pixels per em, two for each texel.
constexpr int kTexelsPerEm = 64;
constexpr int kOversampling = 2;
// Room around each letter for the field to fall off outside its edge, cut down to whole texels.
constexpr int kMarginTexels = static_cast<int>(Font::kFieldReach * kTexelsPerEm);
/// FreeType measures in 64ths of a pixel.
constexpr float kUnitsPerTexel = 64.0f * kOversampling;
// That is 128 units to a texel and 8192 to an em.
constexpr float kUnitsPerEm = kUnitsPerTexel * kTexelsPerEm;

/// Latin-1, dashes, curly quotes, the bullet and the ellipsis.
constexpr std::pair<char32_t, char32_t> kCharacterRanges[] = {{0x20, 0x7E},     {0xA0, 0xFF},     {0x2013, 0x2014},
                                                              {0x2018, 0x201D}, {0x2022, 0x2022}, {0x2026, 0x2026}};

/// An open font file.
class Face {
public:
    // If the library or the file fails to open, `_face` stays null and Load returns null for every
    // character, so the font ends up without glyphs instead of raising an error.
    explicit Face(const std::string& path) {
        if (FT_Init_FreeType(&_library) == 0 && FT_New_Face(_library, path.c_str(), 0, &_face) == 0) {
            FT_Set_Pixel_Sizes(_face, 0, kTexelsPerEm * kOversampling);
        }
    }
    // Releasing the library also releases the face that was opened from it.
    ~Face() { FT_Done_FreeType(_library); }
    // A copy would release the same library twice.
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    /// Valid until the next call; null when there is no such character.
    FT_GlyphSlot Load(char32_t character, FT_Int32 flags = 0) {
        // FreeType returns index 0 for a character that the font lacks.
        const FT_UInt index = _face ? FT_Get_Char_Index(_face, character) : 0;
        return index != 0 && FT_Load_Glyph(_face, index, FT_LOAD_NO_HINTING | flags) == 0 ? _face->glyph : nullptr;
    }

private:
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
};

Glyph Measure(const FT_Glyph_Metrics& metrics) {
    Glyph glyph;
    glyph.advance = static_cast<float>(metrics.horiAdvance) / kUnitsPerEm;
    // A blank such as the space keeps only its advance. Its empty box takes no room in the atlas,
    // and DrawAtlas passes over it.
    if (metrics.width == 0) return glyph;

    const auto below = [](FT_Pos units) {
        // Rounds outwards to whole texels before adding the margin, so the box never cuts the
        // letter: 200 units are 1.56 texels, which gives 1 here and 2 in `above`.
        return std::floor(static_cast<float>(units) / kUnitsPerTexel) - kMarginTexels;
    };
    const auto above = [](FT_Pos units) {
        return std::ceil(static_cast<float>(units) / kUnitsPerTexel) + kMarginTexels;
    };
    const Vector2 min{below(metrics.horiBearingX), below(metrics.horiBearingY - metrics.height)};
    const Vector2 max{above(metrics.horiBearingX + metrics.width), above(metrics.horiBearingY)};
    glyph.quad = Rect::FromMinMax(min / kTexelsPerEm, max / kTexelsPerEm);
    // Only the size is known yet; PackAtlas sets the position.
    glyph.texels = Rect::FromMinMax({}, max - min);
    return glyph;
}

/// The rendered letter, oversampled, on a sheet that covers the glyph's quad; bottom row first.
std::vector<float> Coverage(const Glyph& glyph, const FT_GlyphSlotRec& slot, int width, int height) {
    std::vector<float> coverage(static_cast<std::size_t>(width * height));
    // Both terms count rendered pixels from the pen's origin: a quad that starts at -5 texels
    // starts at pixel -10, so a bitmap whose left is 3 begins in column 13.
    const int left = slot.bitmap_left - RoundToInt(glyph.quad.x * kTexelsPerEm) * kOversampling;
    // `bitmap_top` is the height of the top row's upper edge, hence the - 1: with the quad's
    // bottom at pixel -10 and a top of 90, the top row is 99.
    const int top = slot.bitmap_top - RoundToInt(glyph.quad.y * kTexelsPerEm) * kOversampling - 1;
    for (int row = 0; row < static_cast<int>(slot.bitmap.rows); ++row) {
        for (int column = 0; column < static_cast<int>(slot.bitmap.width); ++column) {
            // The bitmap's rows run downwards and the sheet's upwards, so rows are subtracted. The
            // pitch, not the width, leads to the next bitmap row, since rows may be padded.
            coverage[(top - row) * width + left + column] =
                slot.bitmap.buffer[row * slot.bitmap.pitch + column] / 255.0f;
        }
    }
    return coverage;
}

void DrawGlyph(const Glyph& glyph, const FT_GlyphSlotRec& slot, std::vector<std::uint8_t>& atlas) {
    const int width = RoundToInt(glyph.texels.width) * kOversampling;
    const int height = RoundToInt(glyph.texels.height) * kOversampling;
    const std::vector<float> distances = SignedDistances(Coverage(glyph, slot, width, height), width, height);
    const int origin = RoundToInt(glyph.texels.y) * Font::kAtlasWidth + RoundToInt(glyph.texels.x);
    for (int y = 0; y < height; y += kOversampling) {
        for (int x = 0; x < width; x += kOversampling) {
            const float* block = &distances[y * width + x];
            // The mean of a 2 by 2 block stands for the distance at the texel's middle. The four
            // samples are written out for a `kOversampling` of 2 and must change with it.
            const float pixels = (block[0] + block[1] + block[width] + block[width + 1]) / 4;
            const float field = Clamp01(Font::FieldAt(pixels / (kTexelsPerEm * kOversampling)));
            // Adding 0.5 rounds to the nearest step instead of down: a field of 0.5 is stored as
            // 128.
            atlas[origin + y / kOversampling * Font::kAtlasWidth + x / kOversampling] =
                static_cast<std::uint8_t>(field * 255 + 0.5f);
        }
    }
}

}  // namespace

Font::Font(std::string path) : _path(std::move(path)) {
    Face face(_path);
    for (const auto& [first, last] : kCharacterRanges) {
        for (char32_t character = first; character <= last; ++character) {
            if (const FT_GlyphSlot slot = face.Load(character)) _glyphs[character] = Measure(slot->metrics);
        }
    }
    // The height of capitals is taken from the top of the H above the baseline.
    if (const FT_GlyphSlot slot = face.Load('H')) {
        _capHeight = static_cast<float>(slot->metrics.horiBearingY) / kUnitsPerEm;
    }
    PackAtlas();
}

// Falls back to the question mark, then to an empty glyph. That one is static, so the returned
// reference outlives the call.
const Glyph& Font::GetGlyph(char32_t character) const {
    static const Glyph kNothing;
    auto found = _glyphs.find(character);
    if (found == _glyphs.end()) found = _glyphs.find('?');
    return found == _glyphs.end() ? kNothing : found->second;
}

void Font::PackAtlas() {
    Vector2 pen;
    for (auto& [character, glyph] : _glyphs) {
        // Fills rows from left to right. A glyph that does not fit starts a new row above the
        // tallest box so far: at an atlas height of 80 the pen goes to (0, 80).
        if (pen.x + glyph.texels.width > kAtlasWidth) pen = {0, static_cast<float>(_atlasHeight)};
        glyph.texels.x = pen.x;
        glyph.texels.y = pen.y;
        pen.x += glyph.texels.width;
        _atlasHeight = std::max(_atlasHeight, RoundToInt(glyph.texels.Max().y));
    }
}

std::vector<std::uint8_t> Font::DrawAtlas() const {
    std::vector<std::uint8_t> atlas(static_cast<std::size_t>(kAtlasWidth * _atlasHeight));
    Face face(_path);
    for (const auto& [character, glyph] : _glyphs) {
        if (glyph.texels.width == 0) continue;
        // Unlike the measuring pass, this one asks for the bitmap. A character that fails to load
        // now leaves its box at zero.
        if (const FT_GlyphSlot slot = face.Load(character, FT_LOAD_RENDER)) DrawGlyph(glyph, *slot, atlas);
    }
    return atlas;
}

}  // namespace julienne

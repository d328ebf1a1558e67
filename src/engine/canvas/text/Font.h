#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"

namespace julienne {

/// One character of a font. Lengths are in ems from the pen's place on the baseline.
struct Glyph {
    float advance = 0;
    /// The picture with the margin that outlines grow into; empty for a blank.
    Rect quad;
    /// Where the picture lies in the atlas, in texels from its lower left corner.
    Rect texels;
};

/// A typeface as a signed distance field, which stays sharp at any size. Measuring never draws the atlas.
class Font {
public:
    /// How far from a letter's edge the field reaches, in ems. It bounds the width of outlines.
    static constexpr float kFieldReach = 0.1875f;
    static constexpr int kAtlasWidth = 1024;

    /// A file that cannot be read gives a font without glyphs.
    explicit Font(std::string path);

    bool IsLoaded() const { return !_glyphs.empty(); }
    /// A character that the font lacks is shown as a question mark.
    const Glyph& GetGlyph(char32_t character) const;
    /// In ems.
    float CapHeight() const { return _capHeight; }

    int AtlasHeight() const { return _atlasHeight; }
    /// A byte a texel, bottom row first: half way on the edge of a letter, higher inside.
    std::vector<std::uint8_t> DrawAtlas() const;
    /// The value of the field, 0..1, at a distance in ems outside the edge.
    static constexpr float FieldAt(float distance) { return 0.5f - 0.5f * distance / kFieldReach; }

private:
    void PackAtlas();

    std::string _path;
    std::map<char32_t, Glyph> _glyphs;
    float _capHeight = 0;
    int _atlasHeight = 1;
};

}  // namespace julienne

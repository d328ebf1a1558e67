#pragma once

#include <string_view>
#include <vector>

#include "engine/canvas/Align.h"
#include "engine/math/Geometry.h"

namespace julienne {

class Font;
struct Glyph;

/// How a text is fitted into its box.
struct TextFormat {
    /// The height of an em.
    float size = 48;
    Vector2 alignment = Align::kCenter;
    /// Breaks lines between words. A line feed always breaks.
    bool wrap = false;
    /// Lowers the size, to a third at most, until the text fits.
    bool shrinkToFit = true;
    /// From baseline to baseline, in ems.
    float lineSpacing = 1.15f;
    /// Added between letters, in ems.
    float letterSpacing = 0;

    bool operator==(const TextFormat&) const = default;
};

/// A text set into lines.
struct TextLayout {
    struct Letter {
        const Glyph* glyph = nullptr;
        Vector2 pen;
    };

    /// Without the blanks.
    std::vector<Letter> letters;
    /// The size after shrinking.
    float size = 0;
    int lineCount = 0;
    Vector2 extent;
};

/// Sets UTF-8 text. A side of the box that has no length sets no limit.
TextLayout LayOutText(const Font& font, std::string_view text, const TextFormat& format, const Rect& box);

}  // namespace julienne

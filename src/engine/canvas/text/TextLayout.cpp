/*
 * Decodes UTF-8 once, then breaks and measures the result at ever smaller sizes until it fits the
 * box or the next size would be too small; only the last attempt is placed. Breaking and measuring
 * work in ems, so the room is divided by the size on the way in and the extent multiplied by it on
 * the way out. Lines are views into the decoded string, which must outlive them, and letters point
 * at glyphs that the font hands out.
 */
#include "engine/canvas/text/TextLayout.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <string>

#include "engine/canvas/text/Font.h"

namespace julienne {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kSmallestShrink = 1.0f / 3;
constexpr float kShrinkStep = 0.96f;
constexpr char32_t kReplacementCharacter = 0xFFFD;

using Line = std::u32string_view;

std::u32string Decode(std::string_view utf8) {
    std::u32string characters;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at++]);
        // The leading one bits give the sequence's length: 0 for ASCII, 1 for a stray continuation
        // byte. For C3 A9 the length is 2, the lead keeps 3, and 3 << 6 | 0x29 makes U+00E9.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int read = length == 0 ? 0 : 1;
        // Stops before a byte that continues nothing, so a cut-off sequence costs one replacement
        // character and the next character is still read whole.
        for (; read < length && at < utf8.size() && (utf8[at] & 0xC0) == 0x80; ++read) {
            character = character << 6 | (utf8[at++] & 0x3F);
        }
        characters += read == length && length != 1 ? character : kReplacementCharacter;
    }
    return characters;
}

/// Breaks and measures lines, in ems.
struct Typesetter {
    const Font& font;
    const TextFormat& format;

    float Width(Line line) const {
        // Starting one spacing short leaves none after the last letter: three advances of 0.5 with
        // a spacing of 0.1 make 1.7.
        float width = line.empty() ? 0 : -format.letterSpacing;
        for (const char32_t character : line) width += font.GetGlyph(character).advance + format.letterSpacing;
        return width;
    }

    /// As many words as fit, and at least one.
    Line FirstLine(Line text, float maxWidth) const {
        Line line = text.substr(0, text.find('\n'));
        while (format.wrap && Width(line) > maxWidth && line.rfind(' ') != Line::npos) {
            line = line.substr(0, line.rfind(' '));
        }
        return line;
    }

    std::vector<Line> Break(Line text, float maxWidth) const {
        std::vector<Line> lines;
        while (!text.empty()) {
            lines.push_back(FirstLine(text, maxWidth));
            // The extra one skips the space or line feed at the break. An empty line in the middle
            // is kept, but a final line feed adds none.
            text.remove_prefix(std::min(text.size(), lines.back().size() + 1));
        }
        return lines;
    }

    Vector2 Extent(const std::vector<Line>& lines) const {
        Vector2 extent;
        for (const Line line : lines) extent.x = std::max(extent.x, Width(line));
        if (!lines.empty()) extent.y = 1 + static_cast<float>(lines.size() - 1) * format.lineSpacing;
        return extent;
    }

    void Place(Line line, Vector2 pen, TextLayout& layout) const {
        for (const char32_t character : line) {
            const Glyph& glyph = font.GetGlyph(character);
            if (glyph.quad.width > 0) layout.letters.push_back({&glyph, pen});
            pen.x += (glyph.advance + format.letterSpacing) * layout.size;
        }
    }
};

}  // namespace

TextLayout LayOutText(const Font& font, std::string_view text, const TextFormat& format, const Rect& box) {
    TextLayout layout;
    if (format.size <= 0) return layout;
    const Typesetter setter{font, format};
    const std::u32string characters = Decode(text);
    const Vector2 room{box.width > 0 ? box.width : kUnlimited, box.height > 0 ? box.height : kUnlimited};

    std::vector<Line> lines;
    for (layout.size = format.size;; layout.size *= kShrinkStep) {
        lines = setter.Break(characters, room.x / layout.size);
        layout.extent = setter.Extent(lines) * layout.size;
        const bool fits = layout.extent.x <= room.x && layout.extent.y <= room.y;
        // Tests the next size before taking it, so a size of 48 never drops below 16.
        if (fits || !format.shrinkToFit || layout.size * kShrinkStep < format.size * kSmallestShrink) break;
    }
    layout.lineCount = static_cast<int>(lines.size());

    // Capitals are centred in the em, which is what looks centred on a button.
    const float top = box.y + (box.height - layout.extent.y) * format.alignment.y + layout.extent.y;
    // With capitals 0.7 high and a size of 40, the baseline lies 34 below the top, and the
    // capitals' middle 20 below, half an em.
    float baseline = top - (1 + font.CapHeight()) / 2 * layout.size;
    for (const Line line : lines) {
        setter.Place(line, {box.x + (box.width - setter.Width(line) * layout.size) * format.alignment.x, baseline},
                     layout);
        baseline -= format.lineSpacing * layout.size;
    }
    return layout;
}

}  // namespace julienne

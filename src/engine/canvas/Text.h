#pragma once

#include <string>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/text/TextLayout.h"

namespace julienne {

/// What is drawn around the letters. Lengths are in ems; weight and outline together may reach about 0.16.
struct TextEffects {
    /// Thickens the strokes.
    float weight = 0;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    /// The shadow has the shape of the outlined letters.
    Vector2 shadowOffset;
    Color shadowColor = Color::Clear();
};

/// A label in the game's typeface.
class Text final : public Graphic {
public:
    TextFormat format;
    TextEffects effects;

    /// UTF-8.
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    /// The text as it is set in the rectangle now.
    TextLayout Measure() const;

    void Paint(Painter& painter) const override;
    void CopyFrom(const Component& source, const CopyMap& map) override;

private:
    std::string _text;
};

}  // namespace julienne

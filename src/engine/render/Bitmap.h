#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace julienne {

/// A picture in main memory, with straight alpha. Row 0 is the bottom one, as v = 0 is in a texture.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = Color::Clear());

    /// SVG text drawn at a size in pixels; empty when the text is not SVG.
    static Bitmap FromSvg(const std::string& svg, int width, int height);

    bool IsEmpty() const { return pixels.empty(); }
    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

    /// Lays `other` over this picture, its lower left corner at (x, y).
    void Blend(const Bitmap& other, int x, int y);
    /// Logs the reason of a failure.
    bool SavePng(const std::string& path) const;
};

}  // namespace julienne

/*
 * Makes pictures from SVG text, lays one over another and writes PNG files. Row 0 is the bottom
 * row here while SDL's surfaces start at the top, so loading and saving both flip the rows.
 * Colours are not premultiplied, so resampling and blending weight them by alpha and divide it out
 * again. Failed loading gives an empty bitmap; failed saving logs the reason and returns false.
 */
#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace julienne {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

SurfacePtr Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

/// Bilinear, with colours weighted by alpha so that clear texels lend no colour.
Bitmap Resampled(const Bitmap& source, int width, int height) {
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        // Texel centres lie at half positions: from 4 rows to 2, row 0 samples at 0.5 * 4 / 2 -
        // 0.5 = 0.5, midway between source rows 0 and 1. The clamp repeats the border instead of
        // reading outside.
        const float sy = std::clamp((static_cast<float>(y) + 0.5f) * source.height / height - 0.5f, 0.0f,
                                    static_cast<float>(source.height - 1));
        for (int x = 0; x < width; ++x) {
            const float sx = std::clamp((static_cast<float>(x) + 0.5f) * source.width / width - 0.5f, 0.0f,
                                        static_cast<float>(source.width - 1));
            const int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
            const int x1 = std::min(x0 + 1, source.width - 1), y1 = std::min(y0 + 1, source.height - 1);
            const float fx = sx - static_cast<float>(x0), fy = sy - static_cast<float>(y0);
            Color sum = Color::Clear();
            const auto add = [&](int px, int py, float weight) {
                const Color texel = source.At(px, py).ToColor();
                sum += Color{texel.r * texel.a, texel.g * texel.a, texel.b * texel.a, texel.a} * weight;
            };
            add(x0, y0, (1 - fx) * (1 - fy));
            add(x1, y0, fx * (1 - fy));
            add(x0, y1, (1 - fx) * fy);
            add(x1, y1, fx * fy);
            // Half an opaque red texel and half a clear one sum to red 0.5 and alpha 0.5; dividing
            // restores full red at half alpha.
            result.At(x, y) = sum.a > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a} : Color::Clear();
        }
    }
    return result;
}

}  // namespace

// The pixel count uses this-> to read the clamped members rather than the parameters, so a
// negative size gives no pixels instead of a huge count.
Bitmap::Bitmap(int width, int height, Color32 fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * static_cast<std::size_t>(this->height), fill) {}

Bitmap Bitmap::FromSvg(const std::string& svg, int width, int height) {
    if (svg.find("<svg") == std::string::npos) return {};
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!stream) return {};
    SurfacePtr drawn = Own(IMG_LoadSizedSVG_RW(stream, std::max(width, 0), std::max(height, 0)));
    // The stream borrows svg's bytes and the loader does not close it, so it is closed here, ahead
    // of the check for failure.
    SDL_RWclose(stream);
    if (!drawn) return {};
    // Bytes in the order R, G, B, A, as Color32 holds them.
    SurfacePtr converted = Own(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted || converted->w <= 0 || converted->h <= 0) return {};

    Bitmap bitmap(converted->w, converted->h);
    const auto* source = static_cast<const std::uint8_t*>(converted->pixels);
    // Copied one row at a time, since pitch may be wider than the row's own bytes.
    for (int row = 0; row < bitmap.height; ++row) {
        // SDL's first row is the top one.
        std::memcpy(&bitmap.At(0, bitmap.height - 1 - row),
                    source + static_cast<std::ptrdiff_t>(row) * converted->pitch,
                    static_cast<std::size_t>(bitmap.width) * sizeof(Color32));
    }
    // SDL_image keeps the drawing's aspect; a picture of another shape is stretched to it.
    if (width > 0 && height > 0 && (bitmap.width != width || bitmap.height != height)) {
        return Resampled(bitmap, width, height);
    }
    return bitmap;
}

void Bitmap::Blend(const Bitmap& other, int x, int y) {
    // At x = -3 the columns start at 3 and land on column 0; parts beyond the edges are cut off.
    for (int row = std::max(0, -y); row < other.height && row + y < height; ++row) {
        for (int column = std::max(0, -x); column < other.width && column + x < width; ++column) {
            const Color over = other.At(column, row).ToColor();
            // Leaves the target as it is, and keeps the alpha that mix divides by above zero.
            if (over.a <= 0) continue;
            Color32& target = At(column + x, row + y);
            const Color under = target.ToColor();
            // Half-clear white over half-clear black gives alpha 0.5 + 0.5 * 0.5 = 0.75 and a
            // colour of 0.5 / 0.75 = 0.67.
            const float alpha = over.a + under.a * (1 - over.a);
            const auto mix = [&](float top, float bottom) {
                return (top * over.a + bottom * under.a * (1 - over.a)) / alpha;
            };
            target = Color32(Color{mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), alpha});
        }
    }
}

bool Bitmap::SavePng(const std::string& path) const {
    if (IsEmpty()) {
        Log::Error("{} was not saved: the picture is empty", path);
        return false;
    }
    SurfacePtr surface = Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        Log::Error("{} was not saved: {}", path, SDL_GetError());
        return false;
    }
    auto* target = static_cast<std::uint8_t*>(surface->pixels);
    for (int row = 0; row < height; ++row) {
        std::memcpy(target + static_cast<std::ptrdiff_t>(row) * surface->pitch,
                    pixels.data() + static_cast<std::ptrdiff_t>(height - 1 - row) * width,
                    static_cast<std::size_t>(width) * sizeof(Color32));
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        Log::Error("{} was not saved: {}", path, IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace julienne

/*
 * Holds an image either as given pixels or as a painter that can make them on demand. Load and
 * FromSvg settle the size at once but leave the drawing to the painter, as does Paint. Pixels
 * unpacks or paints, ReleasePixels packs and lets go, and EditPixels ends that cycle by dropping
 * the painter.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/FileSystem.h"

namespace julienne {
namespace {

constexpr Color32 kMissing{255, 0, 255, 255};

/// The size that an SVG root declares, or 0 for an axis it leaves out.
int DeclaredSize(const std::string& svg, const char* attribute) {
    const std::size_t root = svg.find("<svg");
    if (root == std::string::npos) return 0;
    const std::size_t end = svg.find('>', root);
    // The leading space keeps "width" from matching the end of "stroke-width".
    const std::string search = std::string(" ") + attribute + "=\"";
    const std::size_t at = svg.find(search, root);
    if (at == std::string::npos || at > end) return 0;
    // Stops at a unit and rounds: "24.6px" gives 25.
    return static_cast<int>(std::strtof(svg.c_str() + at + search.size(), nullptr) + 0.5f);
}

}  // namespace

Texture::Texture(int width, int height, std::function<Bitmap()> painter, Sampling sampling)
    : _width(width), _height(height), _sampling(sampling), _painter(std::move(painter)) {}

// Members are initialised in the order of their declaration, so both sizes are read before the
// pixels are moved away.
Texture::Texture(Bitmap pixels, Sampling sampling)
    : _width(pixels.width), _height(pixels.height), _sampling(sampling), _pixels(std::move(pixels)) {}

TexturePtr Texture::Load(const std::string& key, int width, int height, Sampling sampling) {
    const std::string path = fmt::format("{}/art/{}.svg", Platform::Current().AssetFolder(), key);
    std::optional<std::string> svg = Platform::Current().Files().Read(path);
    if (!svg) {
        Log::Error("The art {} cannot be read", path);
        return std::make_shared<Texture>(Bitmap(std::max(width, 1), std::max(height, 1), kMissing), sampling);
    }
    return FromSvg(std::move(*svg), width, height, sampling);
}

TexturePtr Texture::FromSvg(std::string svg, int width, int height, Sampling sampling) {
    // The size must be known before the text moves into the painter below.
    if (width <= 0) width = std::max(DeclaredSize(svg, "width"), 1);
    if (height <= 0) height = std::max(DeclaredSize(svg, "height"), 1);
    return std::make_shared<Texture>(
        width, height,
        [svg = std::move(svg), width, height] {
            Bitmap drawn = Bitmap::FromSvg(svg, width, height);
            // Width and Height have already promised this size, so a failed drawing is replaced by
            // a magenta one that matches it.
            if (drawn.width == width && drawn.height == height) return drawn;
            Log::Error("An SVG picture could not be drawn");
            return Bitmap(width, height, kMissing);
        },
        sampling);
}

TexturePtr Texture::Paint(int width, int height, std::function<Color(Vector2)> colorAt, Sampling sampling) {
    return std::make_shared<Texture>(
        width, height,
        [width, height, colorAt = std::move(colorAt)] {
            Bitmap bitmap(width, height);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    // At width 64 the first centre is 0.5/64, about 0.008, and the last 63.5/64,
                    // about 0.992, so 0 and 1 are not reached.
                    const Vector2 uv{(static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                                     (static_cast<float>(y) + 0.5f) / static_cast<float>(height)};
                    bitmap.At(x, y) = colorAt(uv);
                }
            }
            return bitmap;
        },
        sampling);
}

const Bitmap& Texture::Pixels() const {
    if (_painter && !_painted) {
        // Before the first release nothing is packed, so this comes out empty and the painter
        // runs.
        _pixels = _packed.Unpack();
        if (_pixels.IsEmpty()) _pixels = _painter();
        _painted = true;
    }
    return _pixels;
}

Bitmap& Texture::EditPixels() {
    // Must run while the painter is still there, since it may be the one source of the pixels.
    Pixels();
    // Painting again would undo the edits.
    _painter = nullptr;
    _packed = PackedBitmap();
    // Counted when the reference is handed out, not when it is written to, so call again for a
    // later round of edits.
    ++_version;
    return _pixels;
}

void Texture::ReleasePixels() const {
    if (!_painter || !_painted) return;
    // Pixels that come from a painter never change, so one packing serves every release.
    if (_packed.IsEmpty()) _packed = PackedBitmap(_pixels);
    // References from Pixels now see an empty bitmap until Pixels is called again.
    _pixels = Bitmap();
    _painted = false;
}

}  // namespace julienne

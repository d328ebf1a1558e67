#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PackedBitmap.h"

namespace julienne {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

/// How a texture is read.
struct Sampling {
    bool repeat = false;
    /// Keeps a texture smooth when it is shown small. Distance fields do better without.
    bool mipmaps = true;
};

/// An image for materials and sprites; uv (0, 0) is its lower left corner. Its pixels are made when first needed and
/// reach the GPU when first drawn, so a texture costs nothing in a run that never draws.
class Texture {
public:
    Texture(int width, int height, std::function<Bitmap()> painter, Sampling sampling = {});
    explicit Texture(Bitmap pixels, Sampling sampling = {});
    virtual ~Texture() = default;

    /// An SVG file, by its path below `assets/art` without the extension. A size of 0 means the file's own.
    static TexturePtr Load(const std::string& key, int width = 0, int height = 0, Sampling sampling = {});
    static TexturePtr FromSvg(std::string svg, int width = 0, int height = 0, Sampling sampling = {});
    /// `colorAt` is asked for the uv of every pixel's centre, possibly much later: capture by value.
    static TexturePtr Paint(int width, int height, std::function<Color(Vector2)> colorAt, Sampling sampling = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    Sampling GetSampling() const { return _sampling; }

    const Bitmap& Pixels() const;
    /// For a texture that grows, such as a glyph atlas. It is uploaded again before it is next drawn. An edited texture
    /// keeps its pixels for good.
    Bitmap& EditPixels();
    /// Lets go of the pixels if they can be painted again, as they are once the GPU holds its copy. They are kept
    /// packed, a tenth of their size or less, and `Pixels` unpacks them when asked, which is far quicker than painting
    /// them anew (a food's picture takes 10-50 ms). Pixels that were given or edited are kept as they are.
    void ReleasePixels() const;
    /// Whether the pixels are in main memory now.
    bool HoldsPixels() const { return _painted || !_painter; }
    /// Counts the edits.
    std::uint64_t Version() const { return _version; }

private:
    int _width;
    int _height;
    Sampling _sampling;
    /// Kept after painting, so that the pixels can be let go of and painted again.
    std::function<Bitmap()> _painter;
    mutable Bitmap _pixels;
    /// The painted pixels, once let go of.
    mutable PackedBitmap _packed;
    mutable bool _painted = false;
    std::uint64_t _version = 0;
};

}  // namespace julienne

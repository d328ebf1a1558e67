#pragma once

#include <GLES3/gl3.h>

#include <cstdint>

namespace julienne {

/// A picture that is drawn with multisampling and then resolved into a texture that can be shown or read.
class GlSurface {
public:
    static constexpr int kSamples = 4;

    GlSurface(int width, int height, bool mipmaps = false);
    GlSurface(const GlSurface&) = delete;
    ~GlSurface();

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Binds the multisampled buffers and the viewport.
    void BindForDrawing() const;
    /// Averages the samples into the texture.
    void Resolve() const;
    GLuint Texture() const { return _texture; }
    GLuint ResolvedFramebuffer() const { return _resolved; }

    /// The number of the shot last painted, for render targets.
    std::uint64_t paintedShot = ~std::uint64_t{0};

private:
    int _width, _height;
    bool _mipmaps;
    GLuint _multisampled = 0, _colour = 0, _depth = 0;
    GLuint _resolved = 0, _texture = 0;
};

}  // namespace julienne

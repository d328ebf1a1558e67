#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <optional>

namespace julienne {

class GlProgram;

/// A picture that is drawn with multisampling and then resolved into a texture that can be shown or read. Where
/// multisampling costs more than the whole rest of a frame (the software renderer), it is drawn with one sample a pixel
/// and its edges are smoothed when it is resolved.
class GlSurface {
public:
    static constexpr int kSamples = 4;

    /// Samples a pixel, decided once a process: `JULIENNE_SAMPLES` when it is set (1 or 4, to compare the two),
    /// else 1 on a software renderer and up to `kSamples` on any other.
    static int Samples();

    GlSurface(int width, int height, bool mipmaps = false);
    GlSurface(const GlSurface&) = delete;
    ~GlSurface();

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Binds the multisampled buffers and the viewport, making them first if they were let go of. `now` is the game's
    /// unscaled clock, in seconds.
    void BindForDrawing(double now);
    /// Averages the samples into the texture, or, drawn with one sample, smooths its edges with `smoothing` (a
    /// program of "edge_smoothing"; copied as it stands when there is none).
    void Resolve(const GlProgram* smoothing) const;
    GLuint Texture() const { return _texture; }
    GLuint ResolvedFramebuffer() const { return _resolved; }

    /// Lets go of the buffers that a picture is drawn into, keeping the resolved picture: for a render target that is
    /// shown but no longer painted. They are made again, cleared, when it is.
    void ReleaseDrawingBuffers();
    /// When the drawing buffers were last bound; none while they are let go of.
    std::optional<double> DrawnAt() const { return _drawnAt; }
    /// Bytes the driver stores for the surface as it stands.
    std::int64_t Bytes() const;

    /// The number of the shot last painted, for render targets.
    std::uint64_t paintedShot = ~std::uint64_t{0};

private:
    void MakeDrawingBuffers();

    int _width, _height;
    bool _mipmaps;
    int _samples;
    /// The drawn colour: a multisampled buffer, or with one sample a texture that the smoothing reads.
    GLuint _multisampled = 0, _colour = 0, _depth = 0, _drawnTexture = 0;
    GLuint _resolved = 0, _texture = 0;
    std::optional<double> _drawnAt;
};

}  // namespace julienne

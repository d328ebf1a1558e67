#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/render/Texture.h"

namespace julienne {

struct Shot;

/// What one frame asked of the GPU, shadows and render targets included.
struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// What the driver is asked to store for drawing, in bytes. With the software renderer all of it is main memory.
struct GpuCopies {
    int meshes = 0, textures = 0, surfaces = 0;
    std::int64_t meshBytes = 0, textureBytes = 0, surfaceBytes = 0;
};

/// Where the picture goes in the window, in pixels from the lower left; the rest of the window gets side bars.
struct WindowViewport {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Draws with OpenGL ES 3 and owns every GL object. Make it after the context and destroy it before; it may serve
/// many runs, and a new one rebuilds whatever it is shown.
class RenderSystem {
public:
    RenderSystem();
    ~RenderSystem();

    /// Draws the running scene's cameras and the debug overlay into an off-screen picture of this size.
    FrameStatistics Draw(int width, int height);
    FrameStatistics Draw(std::span<const Shot> shots, int width, int height);
    /// Copies the last picture to the window's back buffer.
    void Present(const WindowViewport& viewport);

    /// Copies of meshes and textures not drawn for this many seconds of the game's unscaled clock are let go of, and
    /// render targets not painted for as long let go of the buffers that they are drawn into. All are made again when
    /// next needed, from the meshes and the textures' packed pixels. The game's clock, not the wall's, so that a run
    /// of `playtest`, faster than real time, keeps what the window would.
    static constexpr double kKeepUnusedSeconds = 10;

    /// Lets go at once of the copies of things that have gone and of those unused for `unusedForSeconds`; drawing does
    /// so every 2 s with `kKeepUnusedSeconds`.
    void Prune(double unusedForSeconds = kKeepUnusedSeconds);
    GpuCopies Copies() const;

    /// The last picture.
    Bitmap ReadPixels();
    /// The pixels of any texture, render targets and portraits included.
    Bitmap Read(const TexturePtr& texture);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace julienne

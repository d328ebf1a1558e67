#pragma once

#include <GLES3/gl3.h>

#include <unordered_map>

#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/gl/GlSurface.h"

namespace julienne {

/// The GPU's copies of textures, and the surfaces of render targets. A texture's copy is kept while the texture lives
/// and is drawn now and then; a render target's picture while it lives.
class GlTextures {
public:
    GlTextures() = default;
    GlTextures(const GlTextures&) = delete;
    ~GlTextures();

    /// The time that uses from now on are stamped with: the frame's, on the game's unscaled clock in seconds.
    void SetTime(double now) { _now = now; }
    /// Uploads the pixels if the GPU has no current copy. A render target gives its surface's texture as it is.
    GLuint Get(const TexturePtr& texture);
    GlSurface& SurfaceOf(const std::shared_ptr<const RenderTarget>& target);
    /// Lets go of the copies of textures that no one holds any more, and of those last used at `unusedSince` or before:
    /// the texture's pixels are uploaded again when it is next drawn. A render target that is not painted after that
    /// keeps its picture but lets go of the buffers that it is drawn into. Returns the bytes let go of.
    std::int64_t Prune(double unusedSince);
    void Count(GpuCopies& copies) const;

private:
    struct Stored {
        std::weak_ptr<const Texture> texture;
        std::uint64_t version = 0;
        GLuint id = 0;
        std::unique_ptr<GlSurface> surface;
        double usedAt = 0;
        std::int64_t bytes = 0;
    };

    Stored& Entry(const TexturePtr& texture);

    std::unordered_map<const Texture*, Stored> _stored;
    double _now = 0;
};

}  // namespace julienne

#pragma once

#include <GLES3/gl3.h>

#include <unordered_map>

#include "engine/render/RenderTarget.h"
#include "engine/render/gl/GlSurface.h"

namespace julienne {

/// The GPU's copies of textures, and the surfaces of render targets. Each is kept while its texture lives.
class GlTextures {
public:
    GlTextures() = default;
    GlTextures(const GlTextures&) = delete;
    ~GlTextures();

    /// Uploads the pixels if the GPU has no current copy. A render target gives its surface's texture as it is.
    GLuint Get(const TexturePtr& texture);
    GlSurface& SurfaceOf(const std::shared_ptr<const RenderTarget>& target);
    void Prune();

private:
    struct Stored {
        std::weak_ptr<const Texture> texture;
        std::uint64_t version = 0;
        GLuint id = 0;
        std::unique_ptr<GlSurface> surface;
    };

    Stored& Entry(const TexturePtr& texture);

    std::unordered_map<const Texture*, Stored> _stored;
};

}  // namespace julienne

/*
 * Keeps a map from a texture's address to its copy on the GPU: a plain GL texture, or a
 * `GlSurface` for a render target. Each look-up goes through `Entry`, which stamps the time given
 * by `SetTime`; `Prune` later compares those stamps with its limit. The map holds textures weakly,
 * so it never keeps one alive. GL calls run throughout, the destructor included, so a context must
 * be current.
 */
#include "engine/render/gl/GlTextures.h"

#include <algorithm>

namespace julienne {

GlTextures::~GlTextures() {
    // Surfaces free their own GL objects when the map is destroyed.
    for (auto& [key, stored] : _stored) {
        if (stored.id) glDeleteTextures(1, &stored.id);
    }
}

GlTextures::Stored& GlTextures::Entry(const TexturePtr& texture) {
    Stored& stored = _stored[texture.get()];
    // The address may belong to a new texture once the old one has gone.
    if (stored.texture.lock() != texture) {
        if (stored.id) glDeleteTextures(1, &stored.id);
        // Also drops the old surface. The id is now 0, which makes `Get` upload whatever the
        // version is.
        stored = Stored{texture};
    }
    stored.usedAt = _now;
    return stored;
}

GLuint GlTextures::Get(const TexturePtr& texture) {
    // A render target has no pixels to upload, so its version is not looked at.
    if (const auto target = std::dynamic_pointer_cast<const RenderTarget>(texture)) return SurfaceOf(target).Texture();
    Stored& stored = Entry(texture);
    if (stored.id && stored.version == texture->Version()) return stored.id;

    const Bitmap& pixels = texture->Pixels();
    const Sampling sampling = texture->GetSampling();
    if (!stored.id) glGenTextures(1, &stored.id);
    stored.version = texture->Version();
    glBindTexture(GL_TEXTURE_2D, stored.id);
    // Rows are tightly packed. Under an alignment of 8 left by other code, a row of 3 texels would
    // be read as 16 bytes instead of 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (pixels.IsEmpty()) {
        const Color32 blank = Color::Clear();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &blank);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.pixels.data());
    }
    const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    const std::int64_t texels = std::int64_t{std::max(pixels.width, 1)} * std::max(pixels.height, 1);
    // Mipmaps add about a third: 4 by 4 texels count 64 bytes without them and 85 with them.
    stored.bytes = texels * 4 * (sampling.mipmaps ? 4 : 3) / 3;
    // The GPU's copy is all that drawing needs; pixels that can be painted again are made anew if ever read.
    texture->ReleasePixels();
    return stored.id;
}

// The surface takes the target's size when first made and keeps it. Making it leaves framebuffer 0
// bound.
GlSurface& GlTextures::SurfaceOf(const std::shared_ptr<const RenderTarget>& target) {
    Stored& stored = Entry(target);
    if (!stored.surface) {
        stored.surface = std::make_unique<GlSurface>(target->Width(), target->Height(), target->GetSampling().mipmaps);
    }
    return *stored.surface;
}

std::int64_t GlTextures::Prune(double unusedSince) {
    std::int64_t released = 0;
    for (auto at = _stored.begin(); at != _stored.end();) {
        Stored& stored = at->second;
        const bool isDead = stored.texture.expired();
        if (stored.surface && !isDead) {
            // A render target's picture cannot be made again as it was: its shot may show things that changed since.
            const auto drawnAt = stored.surface->DrawnAt();
            // Only painting counts here: showing a target refreshes `usedAt`, not `DrawnAt`, and
            // so does not keep its drawing buffers.
            if (drawnAt && *drawnAt <= unusedSince) {
                const std::int64_t bytes = stored.surface->Bytes();
                stored.surface->ReleaseDrawingBuffers();
                released += bytes - stored.surface->Bytes();
            }
            ++at;
            continue;
        }
        // A copy used exactly at the limit goes: with a limit of 10, a stamp of 10 is dropped and
        // 10.5 is kept.
        if (!isDead && stored.usedAt > unusedSince) {
            ++at;
            continue;
        }
        if (stored.id) glDeleteTextures(1, &stored.id);
        // The size must be read before the erase, which destroys the surface.
        released += stored.surface ? stored.surface->Bytes() : stored.bytes;
        at = _stored.erase(at);
    }
    return released;
}

void GlTextures::Count(GpuCopies& copies) const {
    for (const auto& [key, stored] : _stored) {
        if (stored.surface) {
            ++copies.surfaces;
            copies.surfaceBytes += stored.surface->Bytes();
        } else if (stored.id) {
            ++copies.textures;
            copies.textureBytes += stored.bytes;
        }
    }
}

}  // namespace julienne

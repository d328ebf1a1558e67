/*
 * Draws into one framebuffer and resolves the result into a second one, whose texture is what
 * others show or read. A picture takes `BindForDrawing`, then the drawing, then `Resolve`. With
 * several samples the resolve is a blit that averages them; with one, the colour is a texture that
 * a smoothing program can read. The drawing buffers can be freed at any time between pictures, and
 * a zero `_multisampled` marks them as gone until the next bind makes them again. The resolved
 * texture lives as long as the object.
 */
#include "engine/render/gl/GlSurface.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/render/gl/GlProgram.h"

namespace julienne {
namespace {

// Judges by the driver's name for itself; when GL gives no name, the renderer counts as hardware.
bool IsSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.find("llvmpipe") != std::string_view::npos || renderer.find("softpipe") != std::string_view::npos ||
           renderer.find("Software") != std::string_view::npos;
}

}  // namespace

int GlSurface::Samples() {
    // Runs once, on the first call, so a GL context must be current by then; later changes to the
    // environment have no effect.
    static const int samples = [] {
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        int wanted = IsSoftwareRenderer() ? 1 : kSamples;
        // Any number above 1 asks for `kSamples`, so "2" gives 4; text that is not a number reads
        // as 0 and gives 1.
        if (const char* chosen = std::getenv("JULIENNE_SAMPLES")) wanted = std::atoi(chosen) > 1 ? kSamples : 1;
        // The driver's limit has the last word: wanting 4 with a limit of 2 gives 2.
        return std::clamp(static_cast<int>(most), 1, wanted);
    }();
    return samples;
}

GlSurface::GlSurface(int width, int height, bool mipmaps)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _mipmaps(mipmaps), _samples(Samples()) {
    // Comes before `_texture` is bound, because with one sample it binds a texture of its own and
    // the calls below work on whichever is bound.
    MakeDrawingBuffers();
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &_resolved);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    // A new picture is transparent black until it is painted.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // Fills the smaller levels from the cleared one; with a mipmap filter the texture cannot be
    // sampled until they all exist.
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Sets either `_colour` or `_drawnTexture`, never both, and leaves the new framebuffer bound.
// `Resolve` takes a nonzero `_drawnTexture` to mean one sample.
void GlSurface::MakeDrawingBuffers() {
    glGenFramebuffers(1, &_multisampled);
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    if (_samples > 1) {
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_DEPTH_COMPONENT24, _width, _height);
        glGenRenderbuffers(1, &_colour);
        glBindRenderbuffer(GL_RENDERBUFFER, _colour);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_RGBA8, _width, _height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colour);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, _width, _height);
        glGenTextures(1, &_drawnTexture);
        glBindTexture(GL_TEXTURE_2D, _drawnTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The smoothing reads between pixels on purpose.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _drawnTexture, 0);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
}

void GlSurface::ReleaseDrawingBuffers() {
    if (!_multisampled) return;
    glDeleteFramebuffers(1, &_multisampled);
    // One of `_colour` and `_drawnTexture` is 0 here; GL ignores that name when deleting.
    glDeleteRenderbuffers(1, &_colour);
    glDeleteRenderbuffers(1, &_depth);
    glDeleteTextures(1, &_drawnTexture);
    _multisampled = _colour = _depth = _drawnTexture = 0;
    // With no time left, `GlTextures::Prune` does not count these buffers a second time.
    _drawnAt.reset();
}

std::int64_t GlSurface::Bytes() const {
    const std::int64_t pixels = std::int64_t{_width} * _height;
    // Colour and depth take four bytes a sample; the resolved picture four a pixel, and a third more for mipmaps.
    const std::int64_t drawing = _multisampled ? pixels * _samples * 8 : 0;
    return drawing + pixels * 4 * (_mipmaps ? 4 : 3) / 3;
}

GlSurface::~GlSurface() {
    ReleaseDrawingBuffers();
    glDeleteFramebuffers(1, &_resolved);
    glDeleteTextures(1, &_texture);
}

void GlSurface::BindForDrawing(double now) {
    if (!_multisampled) MakeDrawingBuffers();
    _drawnAt = now;
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled);
    glViewport(0, 0, _width, _height);
}

// Ends with framebuffer 0 bound. The smoothing path also leaves depth testing, blending, culling
// and depth writes off, so later drawing must turn on what it needs; a depth clear does nothing
// while depth writes are off.
void GlSurface::Resolve(const GlProgram* smoothing) const {
    if (_drawnTexture && smoothing) {
        glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
        glViewport(0, 0, _width, _height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        glUseProgram(smoothing->Id());
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, _drawnTexture);
        glUniform1i(smoothing->Location("uPicture"), 0);
        glUniform2f(smoothing->Location("uTexel"), 1.0f / static_cast<float>(_width),
                    1.0f / static_cast<float>(_height));
        glBindVertexArray(0);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampled);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved);
        // A multisampled blit needs equal rectangles and matching colour formats, so `_colour` and
        // `_texture` must both stay RGBA8.
        glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The resolve wrote only the largest level; the smaller ones would still show the previous
    // picture.
    if (_mipmaps) {
        glBindTexture(GL_TEXTURE_2D, _texture);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

}  // namespace julienne

#include "engine/render/RenderSystem.h"

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/Shot.h"

namespace julienne {

struct RenderSystem::State {
    int width = 0, height = 0;
    Bitmap last;
};

RenderSystem::RenderSystem() : _state(std::make_unique<State>()) {}

RenderSystem::~RenderSystem() = default;

FrameStatistics RenderSystem::Draw(int width, int height) {
    std::vector<Shot> shots;
    for (const Camera* camera : Camera::Active()) {
        if (camera->target) {
            camera->RenderToTarget();
        } else {
            shots.push_back(camera->TakeShot());
        }
    }
    return Draw(shots, width, height);
}

FrameStatistics RenderSystem::Draw(std::span<const Shot> shots, int width, int height) {
    _state->width = width;
    _state->height = height;
    Color background = Color::Black();
    for (const Shot& shot : shots) {
        if (shot.background) background = *shot.background;
    }
    _state->last = Bitmap(width, height, background);
    return {};
}

void RenderSystem::Present(const WindowViewport& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

Bitmap RenderSystem::ReadPixels() { return _state->last; }

Bitmap RenderSystem::Read(const TexturePtr& texture) {
    if (!texture) return {};
    if (dynamic_cast<const RenderTarget*>(texture.get())) return Bitmap(texture->Width(), texture->Height());
    return texture->Pixels();
}

}  // namespace julienne

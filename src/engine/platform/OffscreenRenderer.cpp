#include "engine/platform/OffscreenRenderer.h"

#include "engine/core/Log.h"
#include "engine/platform/GlWindow.h"

namespace julienne {

RenderSystem* OffscreenRenderer() {
    struct Context {
        std::string problem;
        std::unique_ptr<GlWindow> window = GlWindow::OpenOffscreen(problem);
        std::unique_ptr<RenderSystem> renderer = window ? std::make_unique<RenderSystem>() : nullptr;
    };
    // Never destroyed: the GL driver may already have shut down when static destructors run.
    static const Context* context = new Context();
    if (!context->renderer) Log::Error("Nothing can be drawn: {}", context->problem);
    return context->renderer.get();
}

}  // namespace julienne

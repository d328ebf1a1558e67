#include "meta/result/ResultShots.h"

#include <cstdlib>

#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"

namespace julienne {

void SaveResultShots(const std::string& name) {
    const char* folder = std::getenv("JULIENNE_SHOTS");
    if (!folder) return;
    RenderSystem* renderer = OffscreenRenderer();
    if (!renderer) return;
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{540, 1200}, std::pair{720, 960}}) {
        renderer->Draw(width, height);
        renderer->ReadPixels().SavePng(std::string(folder) + "/results/" + name + "_" + std::to_string(width) + "x" +
                                       std::to_string(height) + ".png");
    }
}

}  // namespace julienne

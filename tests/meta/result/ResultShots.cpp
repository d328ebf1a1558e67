/*
 * Lets a test keep pictures of what is on screen; an ordinary run leaves at the first check, so
 * the calls can stay in the tests.
 */
#include "meta/result/ResultShots.h"

#include <cstdlib>
#include <filesystem>

#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"

namespace julienne {

void SaveResultShots(const std::string& name) {
    const char* folder = std::getenv("JULIENNE_SHOTS");
    if (!folder) return;
    RenderSystem* renderer = OffscreenRenderer();
    if (!renderer) return;
    const std::string results = std::string(folder) + "/results";
    // Takes the error instead of an exception; a folder that already exists is no error.
    std::error_code ignored;
    std::filesystem::create_directories(results, ignored);
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{540, 1200}, std::pair{720, 960}}) {
        renderer->Draw(width, height);
        // "skin_offer" at 540 by 960 becomes skin_offer_540x960.png.
        renderer->ReadPixels().SavePng(results + "/" + name + "_" + std::to_string(width) + "x" +
                                       std::to_string(height) + ".png");
    }
}

}  // namespace julienne

/*
 * Draws a fresh 540 by 960 frame, reads it back and saves it as a PNG; false means no folder, no
 * renderer or a failed save.
 */
#include "ui/ShellShots.h"

#include <cstdlib>

#include "engine/platform/OffscreenRenderer.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"

namespace julienne {

bool SaveShot(const std::string& name) {
    const char* folder = std::getenv("JULIENNE_SHOTS");
    if (!folder) return false;
    RenderSystem* renderer = OffscreenRenderer();
    if (!renderer) return false;
    renderer->Draw(540, 960);
    return renderer->ReadPixels().SavePng(std::string(folder) + "/" + name + ".png");
}

}  // namespace julienne

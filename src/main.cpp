/*
 * Opens the window and hands it over to the platform loop; without a window it logs the reason and
 * exits with failure.
 */
#include <cstdlib>

#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/platform/WindowPlatform.h"

int main() {
    using namespace julienne;
    std::string problem;
    std::unique_ptr<GlWindow> window = GlWindow::Open("Julienne", problem);
    if (!window) {
        Log::Error("Julienne cannot start: {}", problem);
        return EXIT_FAILURE;
    }
    WindowPlatform(std::move(window), "julienne").Run(content::StartGame);
    return EXIT_SUCCESS;
}

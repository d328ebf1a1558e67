#pragma once

#include <string>

#include "engine/reactive/Event.h"

namespace julienne {

/// Facts about the running program, and what it asks of its window.
class Application {
public:
    static Application& Current();

    static std::string Identifier();
    static std::string Version();

    /// False once the game has begun to quit or to be torn down.
    bool isPlaying = true;
    bool isDebugBuild = false;
    int targetFrameRate = 60;
    /// Keeps the picture upright: a wider window gets side bars.
    bool portraitOnly = true;

    /// Raised after every component's `OnQuit`, while the scene is still whole.
    Event<> onQuitting;
};

}  // namespace julienne

#pragma once

namespace julienne::content {

/// Makes the game's asset classes, templates and scenes known to the running engine.
void RegisterAll();

/// Registers everything, starts the publisher's kit and opens the first scene.
void StartGame();

}  // namespace julienne::content

#pragma once

namespace julienne::content {

/// The scene in which the game is played.
void RegisterMainScene();

}  // namespace julienne::content

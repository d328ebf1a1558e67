#pragma once

namespace julienne::content {

/// The first scene: the game's title and a loading bar, while the publisher's kit starts and the main scene loads.
void RegisterLoadingScene();

inline constexpr const char* kLoadingScene = "LoadingScene";

}  // namespace julienne::content

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace julienne {
class Node;
}

namespace julienne::content {

/// One clip of the game's sounds: its asset key, and how it is made.
struct SoundRecipe {
    std::string key;
    int channels;
    bool isLoop;
    std::function<std::vector<float>()> render;
    /// Known beforehand for the music, which renders on a worker thread; 0 for the rest.
    float seconds = 0;
};

/// Every clip, in a fixed order.
const std::vector<SoundRecipe>& SoundRecipes();

/// Puts each clip into the asset store, to be rendered the first time it plays, registers the source template, and
/// builds the mixer: Master > Music, UI, Effects.
void RegisterSounds();

/// Places the audio manager and the background music under a scene's root, as its first managers.
void AddAudioManagers(Node& scene);

}  // namespace julienne::content

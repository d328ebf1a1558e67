#pragma once

#include <vector>

namespace julienne::content::music {

/// Interleaved stereo at `synth::kRate`, one whole loop: its last sample runs on into its first.
std::vector<float> MainLoop();
/// Its length, known without rendering it.
float MainLoopSeconds();
/// Brighter and quicker, for cooking.
std::vector<float> GameplayLoop();
float GameplayLoopSeconds();

}  // namespace julienne::content::music

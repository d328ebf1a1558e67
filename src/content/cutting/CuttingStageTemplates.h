#pragma once

namespace julienne {
class Node;
class UILevelStage;
}  // namespace julienne

namespace julienne::content {

inline constexpr const char* kCuttingBoardStage = "CuttingBoardStage";

/// The cutting station's stage template (the board on its worktop, the knife, the spawner, the camera poses) and its
/// heads-up display on the game screen.
void RegisterCuttingStage();
void BuildCuttingBoardStage(Node& root);
UILevelStage& BuildCuttingBoardDisplay(Node& box);

}  // namespace julienne::content

#pragma once

namespace julienne {
class Node;
}

namespace julienne::content {

inline constexpr const char* kDefaultKnife = "Knife.Default";
inline constexpr const char* kCuttingBoard = "CuttingBoard";

/// The chunky kitchen knife and the wooden cutting board, as templates.
void RegisterKitchenTools();
void BuildKnife(Node& root);
void BuildCuttingBoard(Node& root);

}  // namespace julienne::content

#pragma once

#include <string>

namespace julienne {
class Node;
}

namespace julienne::content {

inline constexpr const char* kDefaultKnife = "Knife.Default";
inline constexpr const char* kCuttingBoard = "CuttingBoard";

/// The chunky kitchen knife and the wooden cutting board, as templates.
void RegisterKitchenTools();
void BuildKnife(Node& root);
/// A knife of a shop style, held by that style's hand once the stage gives it one.
void BuildKnife(Node& root, const std::string& style);
/// "Knife" and the style, for example "KnifeCleaver".
std::string KnifeTemplateName(const std::string& style);
void BuildCuttingBoard(Node& root);

}  // namespace julienne::content

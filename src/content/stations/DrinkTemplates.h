#pragma once

namespace julienne {
class Node;
}

namespace julienne::content {

/// Template names, those of their stage types.
inline constexpr const char* kDrinkStage = "Drink";
inline constexpr const char* kGlassStage = "Glass";
inline constexpr const char* kDrinkDecorationStage = "DrinkDecoration";
/// The row length of the drink and glass stations. The drink decoration that follows one of them sees the glass one
/// such width to its left.
inline constexpr float kDrinkStageWidth = 40;
/// Inside of the glasses, world units.
inline constexpr float kDrinkGlassRadius = 2.3f;
inline constexpr float kDrinkGlassHeight = 7.5f;

/// The drink station: a soda machine with three taps and a glass that slides between them.
void BuildDrinkStage(Node& root);
/// The glass station after the blender: a glass on the counter that the jug pours into.
void BuildGlassStage(Node& root);
/// The drink decoration: a plate of three umbrellas in front of the glass the previous station left.
void BuildDrinkDecorationStage(Node& root);
/// Registers the three stage templates with their displays, the ice cube, the umbrellas ("DrinkDecoration.Umbrella1"
/// to 3).
void RegisterDrinks();

}  // namespace julienne::content

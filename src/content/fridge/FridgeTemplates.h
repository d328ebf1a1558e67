#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "restaurant/recipes/IngredientType.h"
#include "restaurant/recipes/stages/FridgeContainerType.h"

namespace julienne {
class Node;
class UILevelStage;
}  // namespace julienne

namespace julienne::content {

/// Side of one fridge cell, in units (about 30 cm).
inline constexpr float kFridgeCellSize = 10;

/// Registers one box template per `FridgeContainerType` (named "FridgeBox_<Type>"), the fridge stage ("Fridge") and
/// a stand-alone scales container ("KitchenScalesContainer").
void RegisterFridge();
/// The fridge stage's display for the game screen, and one ribbon icon per food.
void RegisterFridgeDisplay();
/// The fridge's display inside a game screen's display box.
UILevelStage& BuildFridgeDisplay(Node& box);

/// Builds a box of that kind's footprint holding `ingredient`, which need not be the kind's own food.
void BuildFridgeBox(Node& root, FridgeContainerType type, IngredientType ingredient);
/// The template of a box kind; empty for None.
Template FridgeBoxTemplate(FridgeContainerType type);
/// The food that a box kind holds, read from its name: None for the fillers and for the old `Apple_1x2`.
IngredientType FridgeBoxIngredient(FridgeContainerType type);
/// Footprint in cells along x and z, read from the suffix of the kind's name.
void FridgeBoxFootprint(FridgeContainerType type, int& sizeByX, int& sizeByZ);

/// Puts kitchen scales on a tableware container's node: the platform, a tappable collider on "Container" and the
/// `KitchenScalesContainer` with its landing area. The container's detect trigger must cover the platform.
void AddKitchenScales(Node& containerNode);

}  // namespace julienne::content

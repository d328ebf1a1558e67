#pragma once

#include <string>
#include <vector>

#include "restaurant/recipes/IngredientType.h"

namespace julienne {
class Node;
}

namespace julienne::content {

/// One sauce or topping of the decoration family: which tool puts it on and in what colour.
struct DecorationDesign {
    IngredientType ingredient = IngredientType::None;
    /// Template key: "Decoration.<name>".
    std::string name;
    bool isSauce = true;
    unsigned color = 0xFFFFFF;
};

/// The decorations that have a tool, in table order.
const std::vector<DecorationDesign>& DecorationDesigns();

/// Registers the offer plate ("Decoration.Plate"), the sauce line, drops and sprinkles, and one decoration template per
/// design: a squeeze bottle for each sauce and a shaker for each topping, each held in a hand.
void RegisterDecorations();
/// A wide cream plate on which the tools lie in a row, the premium one at the back. It pops in and out.
void BuildDecorationPlate(Node& root);
/// The four food decoration stages under their stage types' names, each offering every tool that its dish's
/// decoration type names.
void RegisterDecorationStages();
/// The heads-up displays of the food decoration stages and their return button ("Decoration.ReturnButton").
void RegisterDecorationDisplays();

}  // namespace julienne::content

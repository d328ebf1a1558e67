#pragma once

#include <string>
#include <vector>

#include "restaurant/recipes/IngredientType.h"

namespace julienne {
class Node;
}

namespace julienne::content {

/// How a decoration goes on: a squeeze bottle draws a rope of sauce; the others drop pieces, from a shaker's holed lid,
/// a piping bag's star tip (dollops that spread as they land) or a tipped punnet.
enum class DecorationTool { Bottle, Shaker, PipingBag, Punnet };

/// One decoration of the family: which tool puts it on and what comes out.
struct DecorationDesign {
    /// `None` for a purely visual one.
    IngredientType ingredient = IngredientType::None;
    /// Template key: "Decoration.<name>".
    std::string name;
    DecorationTool tool = DecorationTool::Bottle;
    /// The sauce, or the pieces' main colour.
    unsigned color = 0xFFFFFF;
    /// Further colours of a mixed topping; each gets its own piece template.
    std::vector<unsigned> mix;

    bool IsSauce() const { return tool == DecorationTool::Bottle; }
    /// The pieces' colours, the main one first.
    std::vector<unsigned> PieceColors() const;
};

/// Every decoration that has a tool, in table order.
const std::vector<DecorationDesign>& DecorationDesigns();
/// Null when no design has that name.
const DecorationDesign* FindDecorationDesign(const std::string& name);

/// The template key of the decoration that serves a decoration type's member name, or empty when there is none.
/// `sweet` picks the dessert meaning of "Cream" (a dollop of whipped cream) over the savoury one (cream sauce).
std::string DecorationTemplateFor(const std::string& member, bool sweet);

/// Registers the offer plate ("Decoration.Plate"), the sauce drop, and for each design its decoration
/// ("Decoration.<name>"), its tool in a hand and, for the dropping tools, its pieces.
void RegisterDecorations();
/// A wide cream plate on which the tools lie in a row, the premium one at the back. It pops in and out.
void BuildDecorationPlate(Node& root);
/// A still picture of what a design leaves on a plate: a rope of its sauce, or a scatter of its pieces. For the
/// contact sheet; nothing in it moves.
void BuildDecorationSample(Node& root, const DecorationDesign& design);
/// The four food decoration stages under their stage types' names, each offering every tool that its dish's
/// decoration type names.
void RegisterDecorationStages();
/// The heads-up displays of the food decoration stages and their return button ("Decoration.ReturnButton").
void RegisterDecorationDisplays();

}  // namespace julienne::content

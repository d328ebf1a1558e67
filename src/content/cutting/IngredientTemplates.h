#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "restaurant/recipes/IngredientType.h"

namespace julienne::content {

/// Registers one cuttable template per sliceable food, named after its type ("Tomato"), with its juice splash
/// ("TomatoJuice"), and lists them in the resource manager.
void RegisterIngredients();

/// The template of a food; empty for a type that has none.
Template IngredientTemplate(IngredientType type);
/// The name of a food's splash template, which is also the name of its pool.
std::string JuiceTemplateName(IngredientType type);

}  // namespace julienne::content

#pragma once

namespace julienne {

/// Plugs the recipe schedule into the start-up: the remote switch to generated recipes, the two remote schedules,
/// and the player's level number. The open ingredient items stay at their fallback until the shop plugs in
/// `RecipeServices::openIngredients`.
void InstallRecipeServices();

}  // namespace julienne

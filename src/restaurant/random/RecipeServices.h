#pragma once

#include <functional>
#include <vector>

#include "engine/core/Service.h"
#include "restaurant/random/FridgeIngredients.h"

namespace julienne {

/// What the recipe schedule asks of the rest of the game. The game plugs the profile and the shop in; unset ones
/// fall back to level 0, to the fridge's own box templates, and to every ingredient those templates hold.
struct RecipeServices {
    /// The player's current level number.
    std::function<int()> currentLevelNumber;
    /// The open ingredient items, in the shop's order.
    std::function<std::vector<FridgeIngredientItem>()> openIngredients;
    /// The fridge's box templates.
    std::function<std::vector<FridgeContainerTemplate>()> containerTemplates;

    static RecipeServices& Current() { return Service<RecipeServices>(); }

    int CurrentLevelNumber() const { return currentLevelNumber ? currentLevelNumber() : 0; }
    std::vector<FridgeIngredientItem> OpenIngredients() const {
        return openIngredients ? openIngredients() : FridgeContainerTemplates::Instance().AllIngredientItems();
    }
    std::vector<FridgeContainerTemplate> ContainerTemplates() const {
        return containerTemplates ? containerTemplates() : FridgeContainerTemplates::Instance().containers;
    }
};

}  // namespace julienne

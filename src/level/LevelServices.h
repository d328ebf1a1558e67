#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "restaurant/recipes/IngredientType.h"

namespace julienne {

class Node;
class ShopItemBase;

/// What the level and its stages ask of the rest of the game: the GUI manager's input block, the advertising
/// facade, the player profile and the shop. The game wires these at start-up; tests replace them. Left empty, the
/// interstitial goes to the advertising facade, the level number comes from the player's profile and the
/// last-ingredients list is emptied in the preference store; the others do nothing.
struct LevelServices {
    /// Switches all user-interface input off while any blocker is registered, and on again when the last leaves.
    std::function<void(const Object& blocker)> inputDisable;
    std::function<void(const Object& blocker)> inputEnable;
    /// Shows an interstitial advertisement at the named place.
    std::function<void(const std::string& place)> showInterstitial;
    /// The player's current level number, which seeds the random generator of a new level.
    std::function<int()> currentLevelNumber;
    /// For every shop item type in ascending order, the equipped (or default) item of that type.
    std::function<std::vector<std::shared_ptr<ShopItemBase>>()> collectCustomization;
    /// Opens the shop's ingredient item of that kind for free; opening an open item does nothing.
    std::function<void(IngredientType ingredient)> openIngredient;
    /// Empties the persisted list of the ingredients opened last.
    std::function<void()> clearLastIngredients;
    /// The kind of the food on `food` or its nearest ancestor that is food. When empty, the registry of live cuttable
    /// ingredients answers.
    std::function<std::optional<IngredientType>(const Node& food)> ingredientOf;

    /// The run's services.
    static LevelServices& Current();

    /// Through `ingredientOf`, or the registry.
    std::optional<IngredientType> IngredientOf(const Node& food) const;
    void ShowInterstitial(const std::string& place) const;
    int CurrentLevelNumber() const;
    void ClearLastIngredients() const;

    /// Where the last opened ingredients are kept.
    static constexpr const char* kLastIngredientsKey = "last_ingredients_list_key";
};

}  // namespace julienne

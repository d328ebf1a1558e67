#pragma once

#include <functional>
#include <string>

#include "engine/reactive/Event.h"

namespace julienne {

/// The game's entries in the debug panel's options tab. One for the run, held by the panel's side.
class DebugOptions {
public:
    static DebugOptions& Current();

    /// What the subsystems that own the real operations plug in. Until they do, the level options move the profile's
    /// level number themselves and `openAll` reports that there is no shop.
    struct Operations {
        std::function<void()> createNextLevel;
        std::function<void()> createPrevLevel;
        std::function<void()> openAll;
    };
    Operations operations;

    void NextLevel();
    /// Never below level 0, which is the first one with a recipe.
    void PreviousLevel();
    void AddMoney();
    void OpenAll();
    void NextColorScheme() {}
    void PreviousLColorScheme() {}

    /// The name of the current recipe's result type, set by the restaurant for every ordering customer.
    const std::string& RecipeType() const { return _recipeType; }
    void SetRecipeType(std::string recipeType);

    /// Raised with the name of a property whose value changed, so that the panel shows it.
    Event<const std::string&> onPropertyChanged;

private:
    std::string _recipeType = "empty";
};

}  // namespace julienne

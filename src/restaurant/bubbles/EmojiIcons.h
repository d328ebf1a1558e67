#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "restaurant/recipes/IngredientType.h"

namespace julienne {

class RecipeEmojiIngredient;

/// The row of pooled ingredient icons that the order and feedback bubbles both carry, with their show delays.
struct EmojiIcons {
    Template iconTemplate;
    Ref<Node> ingredientsRoot;
    /// Seconds after `Show` for the first icon, and added for each following one.
    float firstIngredientShowDelay = 0;
    float showDelayBetweenIngredients = 0;
    /// The same for the forbidden marks; the step counts every icon, marked or not.
    float firstForbiddenShowDelay = 0;
    float showDelayBetweenForbiddens = 0;
    /// The icons shown, in order. An entry reads as null if something else destroyed its icon.
    std::vector<Ref<RecipeEmojiIngredient>> ingredients;

    /// Returns every icon to its pool, or destroys it when it has none.
    void DestroyCurrentIngredients();
    /// A fresh icon from the template's pool under `ingredientsRoot`, with a reset local pose; null without a template.
    RecipeEmojiIngredient* CreateIngredient();
    RecipeEmojiIngredient* CreateIngredient(IngredientType type, SpritePtr sprite, bool isCorrect, bool isLoading);
    /// Schedules every icon and its forbidden mark.
    void ShowIngredients();
    int Count() const { return static_cast<int>(ingredients.size()); }
};

}  // namespace julienne

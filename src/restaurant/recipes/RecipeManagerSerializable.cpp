/*
 * Reduces the authored schedule to recipe keys, day by day, for both the ordinary and the cycle
 * days. `RecipeManager` does the reverse by looking each key up.
 */
#include "restaurant/recipes/RecipeManagerSerializable.h"

namespace julienne {

namespace {

std::vector<RecipeManagerSerializable::RecipeDaySetSerializeData> KeysOf(
    const std::vector<std::shared_ptr<RecipeDaySet>>& sets) {
    std::vector<RecipeManagerSerializable::RecipeDaySetSerializeData> days;
    for (const std::shared_ptr<RecipeDaySet>& set : sets) {
        RecipeManagerSerializable::RecipeDaySetSerializeData day;
        if (set) {
            for (const std::shared_ptr<Recipe>& recipe : set->recipes) {
                // A null recipe gives an empty key instead of being left out, so key positions
                // match recipe positions within the day. A null day likewise becomes a day without
                // keys.
                day.recipeKeys.push_back(recipe ? recipe->RecipeKey() : std::string());
            }
        }
        days.push_back(std::move(day));
    }
    return days;
}

}  // namespace

RecipeManagerSerializable RecipeManagerSerializable::CreateData(
    const std::vector<std::shared_ptr<RecipeDaySet>>& recipeDaysSets,
    const std::vector<std::shared_ptr<RecipeDaySet>>& cycleRecipeDaysSets) {
    RecipeManagerSerializable data;
    data.recipeDaysSets = KeysOf(recipeDaysSets);
    data.cycleRecipeDaysSets = KeysOf(cycleRecipeDaysSets);
    return data;
}

}  // namespace julienne

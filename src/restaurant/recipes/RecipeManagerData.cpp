/*
 * Converts the authored schedule to the remote form, with each recipe written in place of its
 * asset reference, and exports that form as JSON.
 */
#include "restaurant/recipes/RecipeManagerData.h"

#include "engine/serialization/Json.h"

namespace julienne {

namespace {

// A null day becomes an empty one, so day numbers hold; a null recipe is dropped.
std::vector<std::shared_ptr<RecipeDaySetNew>> ToRemote(const std::vector<std::shared_ptr<RecipeDaySet>>& sets) {
    std::vector<std::shared_ptr<RecipeDaySetNew>> remote;
    for (const std::shared_ptr<RecipeDaySet>& set : sets) {
        auto day = std::make_shared<RecipeDaySetNew>();
        if (set) {
            for (const std::shared_ptr<Recipe>& recipe : set->recipes) {
                if (recipe) day->recipes.push_back(recipe->Serialize());
            }
        }
        remote.push_back(std::move(day));
    }
    return remote;
}

}  // namespace

RecipeManagerDataNew RecipeManagerData::ToRemote() const {
    RecipeManagerDataNew remote;
    // The namespace is needed: inside this method a plain `ToRemote` finds the member, which takes
    // no arguments.
    remote.recipeDaysSets = julienne::ToRemote(recipeDaysSets);
    remote.cycleRecipeDaysSets = julienne::ToRemote(cycleRecipeDaysSets);
    return remote;
}

void RecipeManagerData::SerializeRecipes() { serializedString = Json::Write(ToRemote()); }

}  // namespace julienne

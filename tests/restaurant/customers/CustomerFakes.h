/*
 * Feeds customer tests with scripted recipes in place of generated ones. Day() wraps recipes into
 * a day set, a test stores the sets in FakeRecipes::days, and CalculateCurrentRecipeData() turns
 * the running level number into a day and recipe pair. Tests steer it by writing the public fields
 * between asks, so a change of level or flag takes effect on the next ask.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "restaurant/customers/ICustomerRecipes.h"
#include "restaurant/recipes/IRecipe.h"
#include "restaurant/recipes/IRecipeDaySet.h"

namespace julienne::testing_customers {

/// A recipe with a name, ingredient lines and reward flags.
class FakeRecipe : public IRecipe {
public:
    FakeRecipe(std::string name, std::vector<RecipeIngredientInfo> infos = {}, bool prize = false,
               bool ingredients = false, RecipeResultType result = RecipeResultType::HotDish)
        : name(std::move(name)), infos(std::move(infos)), prize(prize), ingredients(ingredients), result(result) {}

    bool ShowRewardCustomer() const override { return prize; }
    bool ShowRewardIngredients() const override { return ingredients; }
    const std::string& RecipeName() const override { return name; }
    const StageList& Stages() const override { return stages; }
    RecipeResultType ResultType() const override { return result; }
    const std::vector<RecipeIngredientInfo>& IngredientInfos() const override { return infos; }

    std::string name;
    std::vector<RecipeIngredientInfo> infos;
    bool prize, ingredients;
    RecipeResultType result;
    StageList stages;
};

class FakeDaySet : public IRecipeDaySet {
public:
    std::vector<std::shared_ptr<IRecipe>> recipes;

    std::vector<std::shared_ptr<IRecipe>> Recipes() const override { return recipes; }
    int RecipesCount() const override { return static_cast<int>(recipes.size()); }
    // The bounds-checked at() throws for an index outside the day, and a negative index becomes a
    // huge size_t and throws too.
    std::shared_ptr<IRecipe> GetRecipe(int index) const override { return recipes.at(static_cast<size_t>(index)); }
    int IndexOf(const IRecipe* recipe) const override {
        for (size_t i = 0; i < recipes.size(); ++i) {
            if (recipes[i].get() == recipe) return static_cast<int>(i);
        }
        // A recipe that is not in the day gives 0, the same answer as the first one. The match is
        // by address, so a regenerated copy ends up here.
        return 0;
    }
};

/// Days in order; `level` walks through them. With `regenerate` every ask hands out a fresh copy of the current
/// recipe, as generated recipes do.
class FakeRecipes : public ICustomerRecipes {
public:
    std::vector<std::shared_ptr<FakeDaySet>> days;
    int level = 0;
    bool useRandomData = false;
    bool offerHasIngredients = true;
    bool regenerate = false;
    std::shared_ptr<IRecipe> lastHandedOut;

    // Takes whole days off the level until the rest falls inside one. With days of 2 and 3
    // recipes, level 2 is not below 2, becomes 0 and picks the second day's first recipe.
    CurrentRecipeData CalculateCurrentRecipeData() override {
        int index = level;
        for (const auto& day : days) {
            if (index < day->RecipesCount()) {
                std::shared_ptr<IRecipe> recipe = day->GetRecipe(index);
                // The cast below is unchecked, so with this flag on the day's recipe must really
                // be a FakeRecipe.
                if (regenerate) {
                    // A generated recipe is made anew on every ask, and may come out otherwise after an unlock.
                    auto copy = std::make_shared<FakeRecipe>(*std::static_pointer_cast<FakeRecipe>(recipe));
                    // Only the copy grows; the stored recipe keeps its lines, so every copy has
                    // exactly one more.
                    copy->infos.push_back({IngredientType::Tomato, true});
                    recipe = copy;
                }
                lastHandedOut = recipe;
                return {day, recipe};
            }
            index -= day->RecipesCount();
        }
        // Reached when the level lies past the last day, or when there are no days.
        return {};
    }
    bool UseRandomData() const override { return useRandomData; }
    bool CheckRewardIngredients() const override { return offerHasIngredients; }
};

inline std::shared_ptr<FakeDaySet> Day(std::vector<std::shared_ptr<IRecipe>> recipes) {
    auto day = std::make_shared<FakeDaySet>();
    day->recipes = std::move(recipes);
    return day;
}

}  // namespace julienne::testing_customers

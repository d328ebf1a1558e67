/*
 * Turns a running level index into a day, a day set and a recipe, and back from a day number to
 * its set. The day sets are played once and the cycle sets then repeat; Total gives the lengths
 * and Walk finds the place inside one list. GetRecipes builds on both directions to collect a
 * block of days around a level. GetRecipeDaySet must choose its lists by the same rules as
 * CalculateRecipeData, or the days around a level would not match the level's own day.
 */
#include "restaurant/recipes/IRecipeManagerData.h"

#include <cstdint>

#include "engine/core/Log.h"

namespace julienne {

namespace {

using DaySets = std::vector<std::shared_ptr<IRecipeDaySet>>;

int Total(const DaySets& sets) {
    int total = 0;
    for (const std::shared_ptr<IRecipeDaySet>& set : sets) {
        if (set) total += set->RecipesCount();
    }
    return total;
}

/// Walks `sets` from `rest`, counting a day for each set passed.
bool Walk(const DaySets& sets, int rest, RecipeData& data) {
    for (const std::shared_ptr<IRecipeDaySet>& set : sets) {
        // A null set has no recipes but still takes up a day, in step with GetRecipeDaySet, which
        // counts sets by position.
        const int count = set ? set->RecipesCount() : 0;
        // With rest at 0 or more, a count of 0 never passes this test, so set is not null inside.
        // For sets of 2, 0 and 3 recipes, rest 3 becomes 1 after the first set, stays 1 over the
        // empty one, and picks recipe 1 of the third, two days on.
        if (rest < count) {
            data.recipeSet = set;
            data.recipe = set->GetRecipe(rest);
            return true;
        }
        ++data.day;
        rest -= count;
    }
    return false;
}

}  // namespace

int IRecipeManagerData::RecipesTotal() const { return Total(RecipeDaysSets()); }

int IRecipeManagerData::CycleRecipesTotal() const { return Total(CycleRecipeDaysSets()); }

RecipeData IRecipeManagerData::CalculateRecipeData(int index) const {
    RecipeData data;
    if (index < 0) {
        Log::Warning("The level index {} is negative; the first level is played", index);
        index = 0;
    }
    const DaySets daySets = RecipeDaysSets();
    const int total = Total(daySets);
    if (index < total) {
        Walk(daySets, index, data);
        return data;
    }
    DaySets cycle = CycleRecipeDaysSets();
    int cycleTotal = Total(cycle);
    if (cycleTotal == 0) {
        // Without cycle recipes the day sets are played again, as if they were the cycle.
        cycle = daySets;
        cycleTotal = total;
    }
    if (cycleTotal == 0) return data;
    // Example: 2 day sets with 5 recipes in total, then cycle sets of 3 and 1. Index 14 leaves
    // rest 9, so pass is 2, the day starts at 2 + 2 * 2 = 6, and 9 % 4 = 1 picks recipe 1 of the
    // first cycle set.
    const int rest = index - total;
    const std::int64_t pass = rest / cycleTotal;
    const std::int64_t day = static_cast<std::int64_t>(daySets.size()) + pass * static_cast<std::int64_t>(cycle.size());
    // Empty sets can make days outnumber recipes, so the day is worked out in 64 bits. The cap
    // leaves room for one step per cycle set, because Walk still adds to the day.
    data.day = static_cast<int>(std::min<std::int64_t>(day, INT32_MAX - static_cast<std::int64_t>(cycle.size())));
    Walk(cycle, rest % cycleTotal, data);
    return data;
}

std::shared_ptr<IRecipeDaySet> IRecipeManagerData::GetRecipeDaySet(int dayIndex) const {
    const DaySets daySets = RecipeDaysSets();
    if (dayIndex < 0) dayIndex = 0;
    if (dayIndex < static_cast<int>(daySets.size())) return daySets[dayIndex];
    DaySets cycle = CycleRecipeDaysSets();
    // Matches the walk: without cycle recipes the day sets repeat.
    if (Total(cycle) == 0 && Total(daySets) > 0) cycle = daySets;
    if (cycle.empty()) return nullptr;
    // With 2 day sets and 2 cycle sets, day 7 gives rest 5 and 5 % 2 = 1, the second cycle set.
    const int rest = dayIndex - static_cast<int>(daySets.size());
    return cycle[rest % static_cast<int>(cycle.size())];
}

std::vector<std::shared_ptr<IRecipe>> IRecipeManagerData::GetRecipes(int index, int daysCount,
                                                                     int& currentRecipeIndex) const {
    std::vector<std::shared_ptr<IRecipe>> recipes;
    currentRecipeIndex = 0;
    if (daysCount < 1) daysCount = 1;
    const RecipeData data = CalculateRecipeData(index);
    // Blocks are aligned to day 0, not to the level: with 3 days per block, day 7 belongs to the
    // block of days 6 to 8.
    const int first = data.day - data.day % daysCount;
    const auto append = [&](const std::shared_ptr<IRecipeDaySet>& set) {
        if (!set) return;
        for (std::shared_ptr<IRecipe>& recipe : set->CreateRecipes()) recipes.push_back(std::move(recipe));
    };
    for (int day = first; day < data.day; ++day) append(GetRecipeDaySet(day));
    // Must be worked out before the level's own day is appended, while the list holds just the
    // earlier days. The position comes from the day set, since CreateRecipes may make new objects
    // that the level's recipe pointer would not match.
    currentRecipeIndex =
        static_cast<int>(recipes.size()) + (data.recipeSet ? data.recipeSet->IndexOf(data.recipe.get()) : 0);
    append(data.recipeSet);
    // In 64 bits: a huge day near the top of the range must not wrap around.
    const std::int64_t end = static_cast<std::int64_t>(first) + daysCount;
    for (std::int64_t day = data.day + 1; day < end && day <= INT32_MAX; ++day) {
        append(GetRecipeDaySet(static_cast<int>(day)));
    }
    return recipes;
}

std::string IRecipeManagerData::FindUnplayable() const {
    if (RecipesTotal() == 0) return "it has no recipe in its day sets";
    int number = 0;
    for (const DaySets& sets : {RecipeDaysSets(), CycleRecipeDaysSets()}) {
        for (const std::shared_ptr<IRecipeDaySet>& set : sets) {
            // The number starts at 0 and runs on from the day sets into the cycle sets, so it
            // equals the first level index that plays the recipe.
            for (int i = 0; set && i < set->RecipesCount(); ++i, ++number) {
                const std::shared_ptr<IRecipe> recipe = set->GetRecipe(i);
                if (!recipe) return "recipe " + std::to_string(number) + " is missing";
                bool hasStage = false;
                // Null stages do not count; one real stage is enough.
                for (const std::shared_ptr<IRecipeStage>& stage : recipe->Stages()) hasStage = hasStage || stage;
                if (!hasStage)
                    return "recipe " + std::to_string(number) + " (" + recipe->RecipeName() + ") has no stage";
            }
        }
    }
    return {};
}

}  // namespace julienne

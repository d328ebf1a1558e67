#pragma once

#include <memory>
#include <string>
#include <vector>

#include "restaurant/recipes/IRecipeManagerData.h"
#include "restaurant/recipes/RecipeDaySet.h"

namespace julienne {

/// A schedule of finished recipes, whose day set class is `DaySet`.
template <class DaySet>
class RecipeDaySetSchedule : public IRecipeManagerData {
public:
    std::vector<std::shared_ptr<DaySet>> recipeDaysSets;
    std::vector<std::shared_ptr<DaySet>> cycleRecipeDaysSets;

    std::vector<std::shared_ptr<IRecipeDaySet>> RecipeDaysSets() const override {
        return {recipeDaysSets.begin(), recipeDaysSets.end()};
    }
    std::vector<std::shared_ptr<IRecipeDaySet>> CycleRecipeDaysSets() const override {
        return {cycleRecipeDaysSets.begin(), cycleRecipeDaysSets.end()};
    }
};

/// The remote schedule ("recipesSetsSerializedString"): recipes written in place.
class RecipeManagerDataNew final : public RecipeDaySetSchedule<RecipeDaySetNew> {
public:
    void Fields(Archive& archive) {
        archive("recipeDaysSets", recipeDaysSets)("cycleRecipeDaysSets", cycleRecipeDaysSets);
    }
};

/// The authored schedule: recipes named by asset key. `serializedString` keeps its last export.
class RecipeManagerData final : public RecipeDaySetSchedule<RecipeDaySet> {
public:
    std::string serializedString;

    /// The remote form of this schedule: each recipe serialised in order.
    RecipeManagerDataNew ToRemote() const;
    /// Stores the remote form's JSON text in `serializedString`.
    void SerializeRecipes();

    void Fields(Archive& archive) {
        archive("recipeDaysSets", recipeDaysSets)("cycleRecipeDaysSets", cycleRecipeDaysSets)("serializedString",
                                                                                              serializedString);
    }
};

}  // namespace julienne

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "restaurant/recipes/RecipeDaySet.h"

namespace julienne {

/// The authored schedule in its compact form: each day as the keys of its recipes.
struct RecipeManagerSerializable {
    struct RecipeDaySetSerializeData {
        std::vector<std::string> recipeKeys;
        void Fields(Archive& archive) { archive("recipeKeys", recipeKeys); }
    };

    std::vector<RecipeDaySetSerializeData> recipeDaysSets;
    std::vector<RecipeDaySetSerializeData> cycleRecipeDaysSets;

    /// Keys are copied as they stand; a recipe without one gives an empty entry.
    static RecipeManagerSerializable CreateData(const std::vector<std::shared_ptr<RecipeDaySet>>& recipeDaysSets,
                                                const std::vector<std::shared_ptr<RecipeDaySet>>& cycleRecipeDaysSets);

    void Fields(Archive& archive) {
        archive("recipeDaysSets", recipeDaysSets)("cycleRecipeDaysSets", cycleRecipeDaysSets);
    }
};

}  // namespace julienne

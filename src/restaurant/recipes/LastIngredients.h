#pragma once

#include <string>
#include <vector>

#include "restaurant/recipes/IngredientType.h"

namespace julienne {

class Archive;

/// The ingredients opened since the last finished level stage, kept in the preference store in opening order, so
/// that the next generated recipes use them and their fridges show them. Every call reads or writes the store at once.
class LastIngredients {
public:
    static inline const std::string LAST_INGREDIENTS_LIST_KEY = "last_ingredients_list_key";

    struct Data {
        std::vector<IngredientType> lastIngredients;
        void Fields(Archive& archive);
    };

    LastIngredients() = delete;

    /// A stored text that cannot be read counts as an empty list, so that it never blocks new entries.
    static void AddIngredient(IngredientType type);
    /// A new list; empty when nothing (readable) is stored.
    static std::vector<IngredientType> GetIngredients();
    static void Clear();
};

}  // namespace julienne

/*
 * Judges which ingredients go together and looks up the entry for a kind of dish. An ingredient is
 * first mapped to its category, and a pair of categories is then looked up in the compatibility
 * mask. Pair searches are built from these two steps, and one overload also excuses pairs that the
 * recipe itself demands. Ingredients without a category are never judged.
 */
#include "restaurant/recipes/RecipeBook.h"

#include <algorithm>

#include "engine/serialization/Archive.h"
#include "foundation/util/ArrayExtention.h"
#include "restaurant/recipes/stages/StationRecipeStages.h"

namespace julienne {

void RecipeBook::RecipeInfo::Fields(Archive& archive) {
    archive("defaultName", defaultName)("recipe", recipe)("recipeType", recipeType)("ingredients", ingredients);
}

void RecipeBook::FoodDecorationInfo::Fields(Archive& archive) {
    archive("valueType", valueType)("usageBonus", usageBonus);
}

bool RecipeBook::IngredientPair::ContainsAny(const std::vector<IngredientType>& types) const {
    return std::any_of(types.begin(), types.end(), [this](IngredientType type) { return Contains(type); });
}

std::string RecipeBook::IngredientPair::ToString() const { return EnumName(_first) + " - " + EnumName(_second); }

// As in Recipe, the stage classes have to be registered before a stage is read through its base
// class.
RecipeBook::RecipeBook() { RegisterRecipeStageTypes(); }

std::optional<IngredientCategory> RecipeBook::TryFindIngredientCategory(IngredientType ingredientType) const {
    for (const auto& [category, types] : ingredientTypesByCategories) {
        // The first category that lists the ingredient wins, so an ingredient listed under two is
        // judged by the one that comes first in the table.
        if (std::find(types.begin(), types.end(), ingredientType) != types.end()) return category;
    }
    return std::nullopt;
}

bool RecipeBook::AreCategoriesCompatible(IngredientCategory first, IngredientCategory second) const {
    // The enum's numbers serve directly as positions in the mask, so renumbering
    // IngredientCategory would change the meaning of the stored mask.
    return categoriesCompatibilityMask.Item(static_cast<int>(first), static_cast<int>(second));
}

bool RecipeBook::AreNewCategoryCompatible(const std::vector<IngredientCategory>& usedCategories,
                                          IngredientCategory newCategory) const {
    // With no used categories yet, any new category is accepted.
    return std::all_of(usedCategories.begin(), usedCategories.end(),
                       [&](IngredientCategory used) { return AreCategoriesCompatible(used, newCategory); });
}

std::vector<IngredientCategory> RecipeBook::GetCategories(const std::vector<IngredientType>& ingredientTypes) const {
    std::vector<IngredientCategory> categories;
    for (IngredientType type : ingredientTypes) {
        // Ingredients without a category are left out, so the result may be empty even when the
        // input is not.
        if (const std::optional<IngredientCategory> category = TryFindIngredientCategory(type)) {
            ArrayExtention::AddExclusive(categories, *category);
        }
    }
    return categories;
}

std::vector<RecipeBook::IngredientPair> RecipeBook::FindIncompatiblePairs(
    const std::vector<IngredientType>& ingredients) const {
    std::vector<IngredientType> list;
    for (IngredientType type : ingredients) ArrayExtention::AddExclusive(list, type);
    std::vector<IngredientPair> pairs;
    const size_t n = list.size();
    // Written as i + 1 < n because n is unsigned: n - 1 would wrap around for an empty list.
    for (size_t i = 0; i + 1 < n; ++i) {
        const std::optional<IngredientCategory> first = TryFindIngredientCategory(list[i]);
        if (!first) continue;
        // Starting after i visits each pair once and never pairs an entry with itself; three
        // entries give 0-1, 0-2 and 1-2. Two ingredients of the same category are looked up in the
        // mask like any others.
        for (size_t j = i + 1; j < n; ++j) {
            const std::optional<IngredientCategory> second = TryFindIngredientCategory(list[j]);
            if (second && !AreCategoriesCompatible(*first, *second)) pairs.emplace_back(list[i], list[j]);
        }
    }
    return pairs;
}

std::vector<RecipeBook::IngredientPair> RecipeBook::FindIncompatiblePairs(
    const std::vector<IngredientType>& ingredients, const std::vector<RecipeIngredientInfo>& recipeIngredients) const {
    std::vector<IngredientType> asked;
    for (const RecipeIngredientInfo& info : recipeIngredients) {
        // Incorrect lines name what the player must not use, so they excuse nothing.
        if (info.isCorrect) asked.push_back(info.type);
    }
    const auto isAsked = [&](IngredientType type) {
        return std::find(asked.begin(), asked.end(), type) != asked.end();
    };
    std::vector<IngredientPair> pairs = FindIncompatiblePairs(ingredients);
    // A pair is dropped only if the recipe asks for both sides. If Fish and Banana are asked for
    // and the mask forbids fish with fruit, Fish - Banana is forgiven, but Fish - Kiwi stays when
    // Kiwi is not asked for.
    std::erase_if(pairs, [&](const IngredientPair& pair) { return isAsked(pair.First()) && isAsked(pair.Second()); });
    return pairs;
}

const RecipeBook::RecipeInfo* RecipeBook::FindRecipeInfo(RecipeResultType type) const {
    const auto entry = std::find_if(recipesInfos.begin(), recipesInfos.end(),
                                    [type](const RecipeInfo& info) { return info.recipeType == type; });
    // Points into the book's own table, so the pointer must not be kept across changes to
    // recipesInfos.
    return entry == recipesInfos.end() ? nullptr : &*entry;
}

const std::vector<IngredientCategory>* RecipeBook::TryGetIngredients(RecipeResultType type) const {
    const RecipeInfo* info = FindRecipeInfo(type);
    // Null means that the book has no entry for the dish; an entry without ingredients gives an
    // empty list instead.
    return info ? &info->ingredients : nullptr;
}

void RecipeBook::Fields(Archive& archive) {
    archive("categoriesCompatibilityMask", categoriesCompatibilityMask)(
        "ingredientTypesByCategories", ingredientTypesByCategories)("recipesInfos", recipesInfos)(
        "incompatiblePairExistencePenalty", incompatiblePairExistencePenalty)(
        "incompatibleFoodDecorationExistencePenalty", incompatibleFoodDecorationExistencePenalty)("foodDecorationInfos",
                                                                                                  foodDecorationInfos);
}

}  // namespace julienne

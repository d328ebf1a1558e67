#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/singleton/AssetSingleton.h"
#include "foundation/util/BoolMask.h"
#include "restaurant/recipes/IngredientCategory.h"
#include "restaurant/recipes/IngredientType.h"
#include "restaurant/recipes/Recipe.h"

namespace julienne {

NAMED_ENUM(FoodDecorationValueType, None = 0, Default = 1, Premium = 2);

/// What the kitchen knows about ingredients: their categories, which categories go together, the price of combining
/// ones that do not, and one template recipe per kind of dish for the recipe generator.
class RecipeBook final : public AssetSingleton<RecipeBook> {
public:
    struct RecipeInfo {
        std::string defaultName;
        std::shared_ptr<Recipe> recipe;
        RecipeResultType recipeType = RecipeResultType::None;
        std::vector<IngredientCategory> ingredients;
        void Fields(Archive& archive);
    };
    struct FoodDecorationInfo {
        FoodDecorationValueType valueType = FoodDecorationValueType::None;
        float usageBonus = 0;
        void Fields(Archive& archive);
    };
    class IngredientPair {
    public:
        IngredientPair(IngredientType first, IngredientType second) : _first(first), _second(second) {}
        IngredientType First() const { return _first; }
        IngredientType Second() const { return _second; }
        bool Contains(IngredientType type) const { return type == _first || type == _second; }
        bool ContainsAny(const std::vector<IngredientType>& types) const;
        /// "Banana - Fish".
        std::string ToString() const;
        bool operator==(const IngredientPair&) const = default;

    private:
        IngredientType _first;
        IngredientType _second;
    };

    RecipeBook();

    const std::vector<RecipeInfo>& RecipesInfos() const { return recipesInfos; }
    float IncompatiblePairExistencePenalty() const { return incompatiblePairExistencePenalty; }
    float IncompatibleFoodDecorationExistencePenalty() const { return incompatibleFoodDecorationExistencePenalty; }
    const std::vector<FoodDecorationInfo>& FoodDecorationInfos() const { return foodDecorationInfos; }

    /// The first category, in stored order, that lists the type.
    std::optional<IngredientCategory> TryFindIngredientCategory(IngredientType ingredientType) const;
    /// False (logged by the mask) for a category the mask does not cover.
    bool AreCategoriesCompatible(IngredientCategory first, IngredientCategory second) const;
    bool AreNewCategoryCompatible(const std::vector<IngredientCategory>& usedCategories,
                                  IngredientCategory newCategory) const;
    /// Distinct known categories in first-seen order.
    std::vector<IngredientCategory> GetCategories(const std::vector<IngredientType>& ingredientTypes) const;
    /// Every unordered pair of distinct known ingredients whose categories do not go together, once each.
    std::vector<IngredientPair> FindIncompatiblePairs(const std::vector<IngredientType>& ingredients) const;
    /// As above, leaving out the pairs that the recipe itself asks for: two correct ingredients of one recipe go
    /// together, whatever their categories (fish and lemon).
    std::vector<IngredientPair> FindIncompatiblePairs(const std::vector<IngredientType>& ingredients,
                                                      const std::vector<RecipeIngredientInfo>& recipeIngredients) const;
    /// The categories of the first template of that dish kind, or null.
    const std::vector<IngredientCategory>* TryGetIngredients(RecipeResultType type) const;
    /// The first template entry of that dish kind, or null.
    const RecipeInfo* FindRecipeInfo(RecipeResultType type) const;

    void Fields(Archive& archive) override;

    BoolMask categoriesCompatibilityMask;
    /// In stored order; a vector of pairs keeps it.
    std::vector<std::pair<IngredientCategory, std::vector<IngredientType>>> ingredientTypesByCategories;
    std::vector<RecipeInfo> recipesInfos;
    float incompatiblePairExistencePenalty = 0.4f;
    float incompatibleFoodDecorationExistencePenalty = 0.1f;
    std::vector<FoodDecorationInfo> foodDecorationInfos;
};

}  // namespace julienne

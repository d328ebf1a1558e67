#pragma once

#include <memory>
#include <vector>

#include "restaurant/recipes/IngredientType.h"
#include "restaurant/recipes/RecipeStage.h"

namespace julienne {

/// The recipe data of the cutting board: what it spawns, when it spawns at all, and its progress steps. The recipe
/// generator rewrites the ingredient list and the spawn flag of a template's stage in place.
class CuttingBoardRecipeStage : public RecipeStage {
public:
    struct IngredientInfo {
        IngredientType ingredientType = IngredientType::None;
        int count = 1;
        int cutCount = 0;
        float minPartSize = 0.1f;
        float minMass = 1;
        float progressCutGrowCoefficient = 1;

        void Fields(Archive& archive);
    };
    struct CuttingProgressInfo {
        /// Weighted strokes per unit of the ingredients' cut budget.
        float needCutCountFactor = 0;
        int coinsReward = 0;
        float penalty = 0;

        void Fields(Archive& archive);
    };

    /// Shared entries: the generator hands the same records to every recipe made from a template.
    std::vector<std::shared_ptr<IngredientInfo>> ingredientsInfos;
    int maxIngredientsCount = 7;
    std::vector<CuttingProgressInfo> cuttingProgressInfos;
    bool spawnObjects = false;

    const std::vector<std::shared_ptr<IngredientInfo>>& IngredientsInfos() const { return ingredientsInfos; }
    const std::vector<CuttingProgressInfo>& CuttingProgressInfos() const { return cuttingProgressInfos; }
    int MaxIngredientsCount() const { return maxIngredientsCount; }
    bool SpawnObjects() const { return spawnObjects; }
    void SetSpawnObjects(bool value) { spawnObjects = value; }
    void SetIngredients(std::vector<std::shared_ptr<IngredientInfo>> ingredients) {
        ingredientsInfos = std::move(ingredients);
    }
    int CutCount() const;

    LevelStageType CurrentLevelStageType() const override { return LevelStageType::CuttingBoardStage; }
    void Fields(Archive& archive) override;
};

}  // namespace julienne

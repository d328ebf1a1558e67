/*
 * Reads and writes the cutting board's recipe data and works out its total cut budget from the
 * ingredient list.
 */
#include "restaurant/recipes/stages/CuttingBoardRecipeStage.h"

#include "engine/serialization/Archive.h"

namespace julienne {

void CuttingBoardRecipeStage::IngredientInfo::Fields(Archive& archive) {
    archive("ingredientType", ingredientType)("count", count)("cutCount", cutCount)("minPartSize", minPartSize)(
        "minMass", minMass)("progressCutGrowCoefficient", progressCutGrowCoefficient);
}

void CuttingBoardRecipeStage::CuttingProgressInfo::Fields(Archive& archive) {
    archive("needCutCountFactor", needCutCountFactor)("coinsReward", coinsReward)("penalty", penalty);
}

// Sums cuts per piece times pieces over the entries, skipping null ones. Two pieces of 5 cuts and
// one of 3 give 2 * 5 + 1 * 3 = 13; an empty list gives 0.
int CuttingBoardRecipeStage::CutCount() const {
    int total = 0;
    for (const std::shared_ptr<IngredientInfo>& info : ingredientsInfos) {
        if (info) total += info->cutCount * info->count;
    }
    return total;
}

void CuttingBoardRecipeStage::Fields(Archive& archive) {
    RecipeStage::Fields(archive);
    archive("ingredientsInfos", ingredientsInfos)("maxIngredientsCount", maxIngredientsCount)(
        "cuttingProgressInfos", cuttingProgressInfos)("SpawnObjects", spawnObjects);
}

}  // namespace julienne

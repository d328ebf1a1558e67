/*
 * Holds authored recipes and converts them to their remote form. A recipe keeps its stages as
 * RecipeStage objects, and exposes them to the shared scoring code through a list of the interface
 * type. Serialize copies the settings across and splits the stages: ordinary ones become keys,
 * while an authored fridge stage is copied into a new object.
 */
#include "restaurant/recipes/Recipe.h"

#include <algorithm>

#include "engine/serialization/Archive.h"
#include "restaurant/recipes/RecipeSerialized.h"
#include "restaurant/recipes/stages/StationRecipeStages.h"

namespace julienne {

Recipe::Recipe() {
    // The stages are read through their base class, which needs their classes known first.
    RegisterRecipeStageTypes();
}

const IRecipe::StageList& Recipe::Stages() const {
    // A vector of RecipeStage pointers cannot be passed as a vector of IRecipeStage pointers, so
    // the entries are copied into a member. Every call refills that same member, so iterators from
    // an earlier call must not be used after a new one, and calls on one recipe must not overlap
    // between threads.
    _stagesView.assign(stages.begin(), stages.end());
    return _stagesView;
}

std::shared_ptr<RecipeSerialized> Recipe::Serialize() const {
    auto serialized = std::make_shared<RecipeSerialized>();
    for (const std::shared_ptr<RecipeStage>& stage : stages) {
        // Authored fridge stages get no key because their content is carried whole further down.
        // Null stages are skipped, so positions in the key list can differ from those in stages.
        if (stage && !dynamic_cast<const FridgeRecipeStage*>(stage.get())) {
            serialized->recipeStagesKeys.push_back(stage->RecipeStageKey());
        }
    }
    // The recipe key and the customer settings are not copied into the remote form.
    serialized->recipeName = recipeName;
    serialized->showRewardCustomer = showRewardCustomer;
    serialized->resultType = resultType;
    serialized->ingredientInfos = ingredientInfos;
    serialized->ingredientCountInfos = ingredientCountInfos;
    serialized->correctIngredientMissPenalty = correctIngredientMissPenalty;
    serialized->incorrectIngredientPenalty = incorrectIngredientPenalty;
    serialized->defaultCoinsReward = defaultCoinsReward;
    serialized->coinsRewardInfos = coinsRewardInfos;
    serialized->unlockedItem = unlockedItem;
    serialized->showSurpriseBox = showSurpriseBox;
    // Only the first stage that reports the fridge station is considered. If it is not a
    // FridgeRecipeStage, no fridge content is copied, and that stage is represented by the key
    // added above.
    const auto fridge = std::find_if(stages.begin(), stages.end(), [](const std::shared_ptr<RecipeStage>& stage) {
        return stage && stage->CurrentLevelStageType() == LevelStageType::Fridge;
    });
    if (fridge != stages.end()) {
        if (const auto* authored = dynamic_cast<const FridgeRecipeStage*>(fridge->get())) {
            auto remote = std::make_shared<FridgeRecipeStageNew>();
            remote->fridgeContainerDatas = authored->fridgeContainerDatas;
            remote->fridgeOpeningType = authored->fridgeOpeningType;
            remote->misconductPenalty = authored->misconductPenalty;
            remote->unsuitableIngredientExistencePenalty = authored->unsuitableIngredientExistencePenalty;
            remote->currentLevelStageType = authored->CurrentLevelStageType();
            serialized->fridgeRecipeStageNew = std::move(remote);
        }
    }
    return serialized;
}

void Recipe::Fields(Archive& archive) {
    archive("recipeKey", recipeKey)("recipeName", recipeName)("showRewardCustomer", showRewardCustomer)(
        "customerSettings", customerSettings)("resultType", resultType)("ingredientInfos", ingredientInfos)(
        "ingredientCountInfos", ingredientCountInfos)("correctIngredientMissPenalty", correctIngredientMissPenalty)(
        "incorrectIngredientPenalty", incorrectIngredientPenalty)("defaultCoinsReward", defaultCoinsReward)(
        "coinsRewardInfos", coinsRewardInfos)("unlockedItem", unlockedItem)("showSurpriseBox", showSurpriseBox)(
        "stages", stages);
}

std::shared_ptr<Recipe> RecipeSet::GetRecipe(int index) const {
    if (index < 0 || index >= RecipesCount()) return nullptr;
    return recipes[index];
}

int RecipeSet::IndexOf(const Recipe* recipe) const {
    // Compares addresses, not contents: an equal copy of a recipe gives -1.
    for (int i = 0; i < RecipesCount(); ++i) {
        if (recipes[i].get() == recipe) return i;
    }
    return -1;
}

}  // namespace julienne

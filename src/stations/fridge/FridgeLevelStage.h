#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subscription.h"
#include "level/rating/LevelStageRating.h"
#include "level/stage/LevelStage.h"
#include "restaurant/recipes/RecipeBook.h"
#include "restaurant/recipes/RecipeRecords.h"
#include "restaurant/recipes/stages/FridgeRecipeStage.h"

namespace julienne {

class Fridge;
class IngredientsSpawnController;
class KitchenScalesContainer;
class LevelStageRatingController;

/// What the fridge stage found wrong with the choice; filled once, when the stage finishes.
class FridgeLevelStageRating : public LevelStageRating {
public:
    using LevelStageRating::LevelStageRating;
    std::vector<IngredientType> MissedIngredients;
    std::vector<IngredientType> IncorrectIngredients;
    std::vector<RecipeBook::IngredientPair> IncompatiblePairs;
};

/// The stage in which the player picks the recipe's ingredients out of the open fridge onto the kitchen scales, which
/// stand on the next stage's container. It ends by itself when the required count has landed, or by a skip, and
/// scores what is out of the fridge at that moment.
class FridgeLevelStage : public LevelStage {
public:
    /// In the stage's own frame: the level lays its stages out in a row, so the stage seldom sits at the origin.
    struct CameraPose {
        Vector3 position;
        Quaternion rotation;
    };

    Ref<julienne::IngredientsSpawnController> ingredientsSpawnController;
    Ref<julienne::Fridge> fridge;
    /// Seconds between the last landing and the next stage.
    float ingredientsContainerTranslateDelay = 0.5f;
    std::map<FridgeOpeningType, CameraPose> fridgeOpeningTypeToCameraTransform;

    LevelStageType StageType() const override { return LevelStageType::Fridge; }
    julienne::KitchenScalesContainer* GetKitchenScalesContainer() const { return _kitchenScales; }
    julienne::IngredientsSpawnController* IngredientsSpawnController() const { return ingredientsSpawnController; }
    julienne::Fridge* Fridge() const { return fridge; }
    const std::vector<IngredientCountInfo>& IngredientCountInfos() const;
    const Observable<bool>& IsMinProgressReached() const { return _isMinProgressReached; }
    const std::shared_ptr<FridgeLevelStageRating>& FridgeRating() const { return _fridgeLevelStageRating; }

    void OnCreate() override;
    void Initialize(Level& level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;
    void SetPlayerController(PlayerController* playerController) override;
    void SetInitialCameraTransform() override;

protected:
    std::string InterstitialPlace() const override { return "ad_interstitial_fridge_stage_completed"; }
    void StartStateInternal(ILevelStage* prevStage, Callback onFinish) override;
    void FinishStateInternal(ILevelStage* nextStage, Callback onFinish) override;
    void ClearStateInternal(Callback onFinish) override { onFinish(); }

private:
    void OnTargetMassReached();
    const std::vector<FridgeContainerData>* Layout(FridgeOpeningType& openingType) const;

    Ref<KitchenScalesContainer> _kitchenScales;
    std::shared_ptr<FridgeLevelStageRating> _fridgeLevelStageRating;
    Observable<bool> _isMinProgressReached{false};
    Subscription _massFactorSubscription;
    Subscription _targetMassSubscription;
    Subscription _targetDelay;
    Subscription _startedNextFrame;
};

}  // namespace julienne

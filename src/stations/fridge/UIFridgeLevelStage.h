#pragma once

#include "engine/reactive/Subscription.h"
#include "ui/game/UILevelStage.h"

namespace julienne {

class FridgeLevelStage;
class RibbonRecipe;
class UIAnimatedButtonWrapper;

/// The fridge's display: the recipe ribbon, a hand that shows the first pick until the player has picked once, and a
/// skip button that shows once the smallest step is reached.
class UIFridgeLevelStage : public UILevelStage {
public:
    Ref<RibbonRecipe> ribbonRecipe;
    Ref<MTweenAnimation> announcerHideAnimation;
    Ref<MTweenAnimation> tutorialHandShowAnimation;
    Ref<MTweenAnimation> tutorialHandHideAnimation;
    /// Optional.
    Ref<UIAnimatedButtonWrapper> nextStageButton;

    LevelStageType StageType() const override { return LevelStageType::Fridge; }
    void SetLevelStage(IGameScreenStage& stage) override;
    /// For callers that hold the stage itself.
    void SetFridgeStage(FridgeLevelStage& stage);
    FridgeLevelStage* BoundStage() const { return _stage; }

    void OnCreate() override;
    void OnDestroy() override;

protected:
    void ShowInternal(bool immediately) override;
    void HideInternal(bool immediately) override;

private:
    void OnFirstPick();

    Ref<FridgeLevelStage> _stage;
    Subscription _minProgress;
    Subscription _canSpawn;
    /// On the class-level start-of-flight event; left on hide and destruction, so a skipped fridge leaves no
    /// listener behind for the next level's pick.
    Subscription _firstPick;
};

}  // namespace julienne

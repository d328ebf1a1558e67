/*
 * Connects the fridge panel to its stage: the ribbon, the tutorial hand and the skip button.
 * SetLevelStage or SetFridgeStage comes first and subscribes the button to the stage's progress
 * and to the controller's permission to spawn. ShowInternal then fills the ribbon, starts the hand
 * if the tutorial is still due and arms the button. The first flight retires the hand for good
 * through a statistics flag, and HideInternal drops that listener and sends the ribbon away.
 */
#include "stations/fridge/UIFridgeLevelStage.h"

#include "engine/canvas/Button.h"
#include "engine/scene/Node.h"
#include "foundation/kit/BraskKitManager.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/tween/MTweenAnimation.h"
#include "level/Level.h"
#include "stations/fridge/FridgeLevelStage.h"
#include "stations/fridge/IngredientsSpawnController.h"
#include "stations/fridge/RibbonRecipe.h"
#include "ui/game/GameScreen.h"
#include "ui/game/LevelScreenLinks.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {

void UIFridgeLevelStage::OnCreate() {
    if (MTweenAnimation* hide = tutorialHandHideAnimation) hide->SetBeginState();
    if (MTweenAnimation* show = tutorialHandShowAnimation) show->SetBeginState();
}

void UIFridgeLevelStage::OnDestroy() { _firstPick.Dispose(); }

void UIFridgeLevelStage::SetLevelStage(IGameScreenStage& stage) {
    // The interface is cast across to Component so that the fridge stage can be looked up through
    // it. If there is none, the earlier binding stays.
    auto* link = dynamic_cast<Component*>(&stage);
    FridgeLevelStage* fridge = link ? link->Get<FridgeLevelStage>() : nullptr;
    if (fridge) SetFridgeStage(*fridge);
}

void UIFridgeLevelStage::SetFridgeStage(FridgeLevelStage& stage) {
    _stage = &stage;
    _minProgress.Dispose();
    _minProgress = stage.IsMinProgressReached().Subscribe(this, [this](const bool& reached) {
        UIAnimatedButtonWrapper* button = nextStageButton;
        if (!button) return;
        if (reached) {
            button->Show(false);
        } else {
            button->Hide(false);
        }
    });
    // Disposed even when the new stage has no controller, so the old stage's controller can't
    // disable the button.
    _canSpawn.Dispose();
    if (IngredientsSpawnController* spawner = stage.IngredientsSpawnController()) {
        _canSpawn = spawner->CanSpawnIngredients().Subscribe(this, [this](const bool& canSpawn) {
            UIAnimatedButtonWrapper* wrapper = nextStageButton;
            // Acts only when spawning closes: the click listeners go and the button stops
            // responding, so a skip can't be started from here any more.
            if (canSpawn || !wrapper || !wrapper->GetButton()) return;
            wrapper->GetButton()->onClick.RemoveAll();
            wrapper->GetButton()->SetInteractable(false);
        });
    }
}

void UIFridgeLevelStage::ShowInternal(bool /*immediately*/) {
    FridgeLevelStage* stage = _stage;
    Level* level = stage ? stage->CachedLevel() : nullptr;
    if (MTweenAnimation* announcer = announcerHideAnimation) announcer->SetEndState();
    // Without a bound stage, a level and a current recipe the ribbon is neither filled nor shown.
    if (RibbonRecipe* ribbon = ribbonRecipe; ribbon && stage && level && level->CurrentRecipe()) {
        ribbon->Init(*stage, level->CurrentRecipe()->ResultType(), level->CurrentRecipe()->IngredientInfos());
        ribbon->Show({});
    }
    StatisticsManager* statistics = StatisticsManager::Instance();
    if (statistics && !statistics->WasFridgeTutorialShown().Value()) {
        if (MTweenAnimation* hand = tutorialHandShowAnimation) hand->PlayForward();
        // Replaces a listener left from an earlier show, so one pick runs OnFirstPick once.
        _firstPick.Dispose();
        _firstPick = IngredientsSpawnController::OnIngredientStartSpawn.Add(this, [this] { OnFirstPick(); });
    }
    if (UIAnimatedButtonWrapper* wrapper = nextStageButton) {
        // Starts hidden without a transition; the minimum-progress subscription brings it in
        // later.
        wrapper->Hide(true);
        if (Button* button = wrapper->GetButton()) {
            button->onClick.Add(this, [this] {
                BraskKitManager::TrackClick("fridge_skip", "game_screen");
                // Cleared before the next stage starts, so a second click can't skip another
                // stage.
                if (UIAnimatedButtonWrapper* skip = nextStageButton; skip && skip->GetButton())
                    skip->GetButton()->onClick.RemoveAll();
                FridgeLevelStage* bound = _stage;
                if (Level* current = bound ? bound->CachedLevel() : nullptr) current->StartNextStage();
            });
        }
    }
}

void UIFridgeLevelStage::OnFirstPick() {
    // Later flights no longer matter: the event is raised for each one, and the hand must leave
    // only once.
    _firstPick.Dispose();
    if (StatisticsManager* statistics = StatisticsManager::Instance()) statistics->WasFridgeTutorialShown().Set(true);
    // Paused first, so that the show and hide animations don't both drive the hand.
    if (MTweenAnimation* show = tutorialHandShowAnimation) show->Pause();
    if (MTweenAnimation* hide = tutorialHandHideAnimation) hide->PlayForwardFromStart();
}

void UIFridgeLevelStage::HideInternal(bool immediately) {
    _firstPick.Dispose();
    if (MTweenAnimation* announcer = announcerHideAnimation) {
        if (immediately) {
            announcer->SetEndState();
        } else {
            announcer->PlayForwardFromStart();
        }
    }
    if (UIAnimatedButtonWrapper* wrapper = nextStageButton) wrapper->Hide(false);
    // The ribbon's food icons are models, which the panel's fade does not reach: the ribbon leaves by itself.
    if (RibbonRecipe* ribbon = ribbonRecipe; ribbon && ribbon->GetNode().ActiveSelf()) ribbon->Hide(true, {});
}

}  // namespace julienne

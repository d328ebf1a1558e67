/*
 * Connects the oven's title, tap hint and result message to the stage that drives them.
 * SetLevelStage finds the baker stage and listens for the end of its quick-time events;
 * ShowVerdict then judges the event's progress and picks the message. ShowInternal and
 * HideInternal play the animations, and the press, the verdict and the hiding share _isHintShown,
 * which records whether the hint is still up.
 */
#include "pastry_and_decoration/oven/UIBakerLevelStage.h"

#include "engine/scene/Node.h"
#include "foundation/tween/MTweenAnimation.h"
#include "input/joystick/Joystick.h"
#include "level/qte/ReleaseInTimeEvent.h"
#include "pastry_and_decoration/dough/UIDoughLevelStage.h"
#include "pastry_and_decoration/oven/BakerControllerStrategy.h"
#include "pastry_and_decoration/oven/BakerLevelStage.h"
#include "pastry_and_decoration/oven/BakerRecipeStage.h"
#include "ui/game/GameScreen.h"
#include "ui/game/IGameScreenLevel.h"

namespace julienne {

void UIBakerLevelStage::OnCreate() {
    if (hideTitle) hideTitle->SetEndState();
    if (tapToPlayShowAnimation) tapToPlayShowAnimation->SetBeginState();
    if (tapToPlayHideAnimation) tapToPlayHideAnimation->SetEndState();
}

void UIBakerLevelStage::OnDestroy() {
    _completion.Dispose();
    _firstPress.Dispose();
}

void UIBakerLevelStage::SetLevelStage(IGameScreenStage& stage) {
    // The cast to Component gives access to the node, where the concrete baker stage is looked up;
    // a stage that is no component, or whose node holds no baker, counts as none.
    auto* link = dynamic_cast<Component*>(&stage);
    BakerLevelStage* baker = link ? link->GetNode().Get<BakerLevelStage>() : nullptr;
    // Dropped before the null check, so even a stage without a baker ends the listening to the
    // previous one.
    _completion.Dispose();
    if (!baker) return;
    _stage = baker;
    _recipeStage = baker->CachedRecipeStage();
    if (BakerControllerStrategy* strategy = baker->Strategy()) {
        _completion = strategy->OnQuickTimeEventsCompleted().Add(this, [this] { ShowVerdict(); });
    }
}

void UIBakerLevelStage::ShowVerdict() {
    BakerLevelStage* stage = _stage.Get();
    GameScreen* screen = CachedGameScreen();
    BakerControllerStrategy* strategy = stage ? stage->Strategy() : nullptr;
    if (screen && strategy) {
        const ReleaseInTimeEvent& event = *strategy->ReleaseInTimeEvent();
        switch (BakerLevelStage::Judge(event.GetReleaseInTimeEventDesc(), event.RelativeCurvedProgress.Value())) {
            case BakeVerdict::Perfect:
                // Without a recipe stage the message gets a reward of 0.
                screen->ShowPerfectQteMessage(_recipeStage ? _recipeStage->PerfectQteReward() : 0);
                break;
            case BakeVerdict::Correct: screen->ShowCorrectQteMessage(); break;
            case BakeVerdict::Fail: screen->ShowFryingPanFailMessage(); break;
        }
    }
    _isHintShown = false;
    if (tapToPlayHideAnimation) tapToPlayHideAnimation->PlayForward();
}

void UIBakerLevelStage::ShowInternal(bool /*immediately*/) {
    if (tapToPlayShowAnimation) tapToPlayShowAnimation->PlayForwardFromStart();
    _isHintShown = true;
    OnNextPress(_firstPress, [this] {
        _isHintShown = false;
        if (tapToPlayHideAnimation) tapToPlayHideAnimation->PlayForwardFromStart();
    });
    if (showTitle) showTitle->PlayForwardFromStart();
}

void UIBakerLevelStage::HideInternal(bool immediately) {
    // A press after this point must not play the hint's hide animation again.
    _firstPress.Dispose();
    PlayOrJump(hideTitle, immediately);
    // If a press or the verdict has already sent the hint away, the flag is false and the
    // animation is not repeated.
    if (_isHintShown) PlayOrJump(tapToPlayHideAnimation, immediately);
    _isHintShown = false;
}

}  // namespace julienne

/*
 * Binds the display to a dough stage and plays its show and hide timelines. `SetLevelStage`
 * subscribes to the bag and to the stage's progress, `ShowInternal` starts the bar's delay and the
 * wait for the first press, and `HideInternal` ends both. `_isBarShown` and `_isHintShown` tell
 * which of the two still has to be hidden.
 */
#include "pastry_and_decoration/dough/UIDoughLevelStage.h"

#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "foundation/tween/MTweenAnimation.h"
#include "input/joystick/Joystick.h"
#include "pastry_and_decoration/dough/DoughBag.h"
#include "pastry_and_decoration/dough/DoughLevelStage.h"
#include "ui/bars/UIProgressBar.h"
#include "ui/game/GameScreen.h"
#include "ui/game/IGameScreenLevel.h"

namespace julienne {

void PlayOrJump(MTweenAnimation* animation, bool immediately) {
    if (!animation) return;
    if (immediately) {
        animation->SetEndState();
    } else {
        animation->PlayForwardFromStart();
    }
}

void UIDoughLevelStage::OnCreate() {
    // Jumping the hide timelines to their end makes the display start out hidden, with no
    // animation seen.
    if (hideProgressBar) hideProgressBar->SetEndState();
    if (hideTitle) hideTitle->SetEndState();
    if (tapToPlayHideAnimation) tapToPlayHideAnimation->SetEndState();
}

void UIDoughLevelStage::OnDestroy() {
    _empty.Dispose();
    _progress.Dispose();
    _barDelay.Dispose();
    _firstPress.Dispose();
}

void UIDoughLevelStage::SetLevelStage(IGameScreenStage& stage) {
    if (progressBar) progressBar->UpdateFill(0, true);
    auto* link = dynamic_cast<Component*>(&stage);
    DoughLevelStage* dough = link ? link->GetNode().Get<DoughLevelStage>() : nullptr;
    // The old subscriptions go before the test, so that a stage of another class does not leave
    // the display listening to the previous one.
    _empty.Dispose();
    _progress.Dispose();
    if (!dough) return;
    _stage = dough;
    if (DoughBag* bag = dough->DoughBag()) {
        _empty = bag->OnBecomeEmpty().Add(this, [this] {
            if (GameScreen* screen = CachedGameScreen()) screen->ShowSuccessMessage();
            // Cleared here so that `HideInternal` does not play the bar's hiding a second time.
            _isBarShown = false;
            if (hideProgressBar) hideProgressBar->PlayForwardFromStart();
        });
    }
    // `HideInternal` ends this subscription, so the bar follows the progress after a later show
    // only if `SetLevelStage` has run again.
    _progress = dough->StageProgress().Subscribe(this, [this](const float& progress) {
        if (progressBar) progressBar->UpdateFill(progress, false);
    });
}

void UIDoughLevelStage::ShowInternal(bool /*immediately*/) {
    // The flag goes up with the bar and not with the show: a hide within the delay finds it false
    // and plays nothing for the bar.
    _barDelay = Timer::After(this, showProgressBarDelay, [this] {
        _isBarShown = true;
        if (showProgressBar) showProgressBar->PlayForwardFromStart();
    });
    if (tapToPlayHideAnimation) tapToPlayHideAnimation->SetEndState();
    if (tapToPlayShowAnimation) tapToPlayShowAnimation->PlayForwardFromStart();
    _isHintShown = true;
    OnNextPress(_firstPress, [this] {
        _isHintShown = false;
        if (tapToPlayHideAnimation) tapToPlayHideAnimation->PlayForwardFromStart();
    });
    if (showTitle) showTitle->PlayForwardFromStart();
}

void UIDoughLevelStage::HideInternal(bool immediately) {
    // The waits are cancelled first, or the bar could still come in after the display has gone.
    _barDelay.Dispose();
    _firstPress.Dispose();
    _progress.Dispose();
    PlayOrJump(hideTitle, immediately);
    // The next button leaves the bar and the hint up; they go with the display.
    if (_isBarShown) PlayOrJump(hideProgressBar, immediately);
    if (_isHintShown) PlayOrJump(tapToPlayHideAnimation, immediately);
    _isBarShown = _isHintShown = false;
}

}  // namespace julienne

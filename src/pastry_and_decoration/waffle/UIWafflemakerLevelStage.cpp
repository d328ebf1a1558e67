/*
 * Turns the waffle stage's events into bar, title, hint and button changes. SetLevelStage
 * subscribes to the dough bag's two events, the stage's progress and its state; OnState then shows
 * and hides the pieces of each phase, while OnMinReached offers the button that empties the bag.
 * Four flags record what is up at the moment, so that HideInternal, which can come in any phase,
 * takes down just that. The subscriptions, the bar's delay and the press listener all call back
 * into this object, so both hiding and destruction drop them.
 */
#include "pastry_and_decoration/waffle/UIWafflemakerLevelStage.h"

#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "foundation/kit/BraskKitManager.h"
#include "foundation/tween/MTweenAnimation.h"
#include "input/joystick/Joystick.h"
#include "pastry_and_decoration/dough/DoughBag.h"
#include "pastry_and_decoration/dough/UIDoughLevelStage.h"
#include "pastry_and_decoration/waffle/WafflemakerLevelStage.h"
#include "ui/bars/UIProgressBar.h"
#include "ui/game/GameScreen.h"
#include "ui/game/IGameScreenLevel.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {

using WaffleState = WafflemakerLevelStage::WafflemakerLevelStageState;

void UIWafflemakerLevelStage::OnCreate() {
    // Setting the hide animations to their ends puts the bar, titles and hints in their hidden
    // pose without playing anything.
    for (MTweenAnimation* hidden : {hideProgressBar.Get(), doughHideTitle.Get(), doughTapToPlayHideAnimation.Get(),
                                    bakeHideTitle.Get(), bakeTapToPlayHideAnimation.Get()}) {
        if (hidden) hidden->SetEndState();
    }
    if (nextStageButton) nextStageButton->Hide(true);
}

void UIWafflemakerLevelStage::OnDestroy() {
    _bindings.Clear();
    _click.Dispose();
    _barDelay.Dispose();
    _firstPress.Dispose();
    if (nextStageButton) nextStageButton->OnClick().RemoveAll();
}

void UIWafflemakerLevelStage::SetLevelStage(IGameScreenStage& stage) {
    // Cleared first, so binding a second stage does not leave the first one's callbacks running
    // beside the new ones.
    _bindings.Clear();
    auto* link = dynamic_cast<Component*>(&stage);
    WafflemakerLevelStage* waffle = link ? link->GetNode().Get<WafflemakerLevelStage>() : nullptr;
    if (!waffle) return;
    _stage = waffle;
    if (progressBar) progressBar->UpdateFill(0, true);
    if (DoughBag* bag = waffle->DoughBag()) {
        _bindings.Add(bag->OnBecomeEmpty().Add(this, [this] {
            if (GameScreen* screen = CachedGameScreen()) screen->ShowSuccessMessage();
            _isBarShown = false;
            if (hideProgressBar) hideProgressBar->PlayForwardFromStart();
            HideButton(false);
        }));
        _bindings.Add(bag->OnMinProgressReached().Add(this, [this] { OnMinReached(); }));
    }
    _bindings.Add(waffle->StageProgress().Subscribe(this, [this](const float& progress) {
        if (progressBar) progressBar->UpdateFill(progress, false);
    }));
    // The state travels as an int because the header only forward-declares the stage class, and a
    // nested enum cannot be named through an incomplete class; OnState casts it back.
    _bindings.Add(waffle->CurrentWafflemakerLevelStageState().Subscribe(
        this, [this](const WaffleState& state) { OnState(static_cast<int>(state)); }));
}

void UIWafflemakerLevelStage::OnMinReached() {
    WafflemakerLevelStage* stage = _stage.Get();
    DoughBag* bag = stage ? stage->DoughBag() : nullptr;
    if (!nextStageButton) {
        // Without a button nothing else could end the piping: enough dough ends it.
        if (bag) bag->SetEmpty();
        return;
    }
    nextStageButton->Show(false);
    // The click may come much later than this call, so the bag is kept as a Ref and tested again
    // when it does.
    const Ref<DoughBag> held = bag;
    // Replace keeps a single click subscription in _click, even if the minimum is reported more
    // than once.
    _click.Replace(nextStageButton->OnClick().Add(this, [this, held] {
        _click.Dispose();
        if (nextStageButton) nextStageButton->OnClick().RemoveAll();
        BraskKitManager::TrackClick("wafflemaker_skip", "game_screen");
        if (held) held->SetEmpty();
    }));
}

// Serves both ways the button goes: animated when the bag runs empty, and with the caller's choice
// when the whole display hides.
void UIWafflemakerLevelStage::HideButton(bool immediately) {
    _click.Dispose();
    if (!nextStageButton) return;
    nextStageButton->Hide(immediately);
    nextStageButton->OnClick().RemoveAll();
}

void UIWafflemakerLevelStage::OnState(int value) {
    switch (static_cast<WaffleState>(value)) {
        case WaffleState::DoughBag:
            // The bar counts as shown only once the delay has run out. With the default 0.3 s, a
            // display hidden after 0.2 s cancels the timer with _isBarShown still false, so the
            // bar neither appears nor plays its hide animation.
            _barDelay = Timer::After(this, showProgressBarDelay, [this] {
                _isBarShown = true;
                if (showProgressBar) showProgressBar->PlayForwardFromStart();
            });
            if (doughTapToPlayHideAnimation) doughTapToPlayHideAnimation->SetEndState();
            if (doughTapToPlayShowAnimation) doughTapToPlayShowAnimation->PlayForwardFromStart();
            _isHintShown = true;
            OnNextPress(_firstPress, [this] {
                _isHintShown = false;
                if (doughTapToPlayHideAnimation) doughTapToPlayHideAnimation->PlayForwardFromStart();
            });
            _isDoughTitleShown = true;
            if (doughShowTitle) doughShowTitle->PlayForwardFromStart();
            break;
        case WaffleState::DoughBagFinished:
            _isDoughTitleShown = false;
            if (doughHideTitle) doughHideTitle->PlayForwardFromStart();
            // The hint is still up here only if the player has not pressed since the piping began;
            // otherwise the press has already played this animation.
            if (_isHintShown) PlayOrJump(doughTapToPlayHideAnimation, false);
            _isHintShown = false;
            // Without this, the first press during baking would play the dough hint's hide
            // animation.
            _firstPress.Dispose();
            break;
        case WaffleState::BakeWaffle:
            _isBakeTitleShown = true;
            if (bakeShowTitle) bakeShowTitle->PlayForwardFromStart();
            break;
        case WaffleState::BakeWaffleFinished:
            _isBakeTitleShown = false;
            if (bakeHideTitle) bakeHideTitle->PlayForwardFromStart();
            break;
        // Other states leave the display as it is.
        default: break;
    }
}

void UIWafflemakerLevelStage::HideInternal(bool immediately) {
    // Bindings and timer go before the animations, so no late progress, state or delay can bring a
    // piece back while the display is leaving.
    _bindings.Clear();
    _barDelay.Dispose();
    _firstPress.Dispose();
    HideButton(immediately);
    // The next button leaves whatever is up; it all goes with the display.
    if (_isBarShown) PlayOrJump(hideProgressBar, immediately);
    if (_isHintShown) PlayOrJump(doughTapToPlayHideAnimation, immediately);
    // Each title has its own flag: once DoughBagFinished and then BakeWaffle have passed, the
    // dough title's is false and the bake title's true, so only the bake title is hidden here.
    if (_isDoughTitleShown) PlayOrJump(doughHideTitle, immediately);
    if (_isBakeTitleShown) PlayOrJump(bakeHideTitle, immediately);
    // With all flags down, hiding again without a new phase plays none of these four animations.
    _isBarShown = _isHintShown = _isDoughTitleShown = _isBakeTitleShown = false;
}

}  // namespace julienne

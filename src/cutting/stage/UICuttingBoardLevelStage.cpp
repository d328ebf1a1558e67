/*
 * Turns the state of one cutting stage into what the game screen shows: progress bar, title,
 * hints, the button that ends cutting and the success message. SetLevelStage binds to the stage's
 * observables, and from then on the phase changes reported to OnStageState drive the rest.
 * Entering Cut starts feeding progress to the bar; entering CleanBoard stops that and swaps the
 * widgets over. The button works the other way, calling back into the stage to finish cutting.
 * Subscriptions and timers sit in member handles, so replacing or disposing a handle ends what it
 * held.
 */
#include "cutting/stage/UICuttingBoardLevelStage.h"

#include <algorithm>
#include <utility>

#include "cutting/stage/CuttingBoardLevelStage.h"
#include "engine/reactive/Timer.h"
#include "foundation/kit/BraskKitManager.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/tween/MTweenAnimation.h"
#include "input/joystick/Joystick.h"
#include "ui/bars/StagedProgressBar.h"
#include "ui/game/GameScreen.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {

namespace {

using State = CuttingBoardLevelStage::CuttingBoardLevelStageState;

/// Seconds the chopping hint takes to shrink away.
constexpr float kHintHideSeconds = 0.25f;

void PlayFromStart(MTweenAnimation* animation) {
    if (animation) animation->PlayForwardFromStart();
}

}  // namespace

// Puts the hide animations at their end, so bar, title and hint start out hidden until a show
// animation plays.
void UICuttingBoardLevelStage::OnCreate() {
    if (hideProgressBar) hideProgressBar->SetEndState();
    if (hideTitle) hideTitle->SetEndState();
    if (tapToPlayHideAnimation) tapToPlayHideAnimation->SetEndState();
}

void UICuttingBoardLevelStage::OnDestroy() {
    _updateProgressDisposable.Dispose();
    _currentStageStateDisposable.Dispose();
    _minCuttingProgressReachedDisposable.Dispose();
    if (nextStageButton) nextStageButton->OnClick().RemoveAll();
}

void UICuttingBoardLevelStage::SetLevelStage(IGameScreenStage& stage) {
    // Done before the stage is identified, so the bar is emptied even when the stage turns out not
    // to be a cutting one.
    if (progressBar) progressBar->UpdateFill(0, true);
    auto* link = dynamic_cast<CuttingBoardScreenLink*>(&stage);
    CuttingBoardLevelStage* cutting = link ? link->CuttingStage() : nullptr;
    if (!cutting) return;

    // Marker positions are fractions of the largest factor, so the last step sits at the bar's
    // end: factors 1, 2 and 4 give 0.25, 0.5 and 1. If no factor is above zero, the markers go to
    // 0 instead of dividing by zero.
    const auto& infos = cutting->CuttingProgressInfos();
    float largest = 0;
    for (const auto& info : infos) largest = std::max(largest, info.needCutCountFactor);
    std::vector<ProgressBarStage::Data> markers;
    for (const auto& info : infos) {
        markers.push_back({largest > 0 ? info.needCutCountFactor / largest : 0, info.coinsReward});
    }
    if (progressBar) progressBar->Initialize(markers);
    _cachedCuttingBoardLevelStage = cutting;

    // One-shot: the handler drops its own subscription after showing the button.
    _minCuttingProgressReachedDisposable.Replace(
        cutting->IsMinCuttingProgressReached().OnChange(this, [this](const bool& reached) {
            if (!reached) return;
            if (nextStageButton) nextStageButton->Show(false);
            _minCuttingProgressReachedDisposable.Dispose();
        }));
    _updateProgressDisposable.Dispose();
    _cuttingCompleteListener.Replace(cutting->OnCuttingComplete().Add(this, [this] {
        auto show = [this] {
            if (GameScreen* screen = CachedGameScreen()) screen->ShowSuccessMessage();
        };
        // The flag is read when cutting completes, not when this listener is added, so a click on
        // the button can still turn the delay off.
        if (isProgressBarHideDelayRequired) {
            _successMessage.Replace(Timer::After(this, successMessageShowDelay, show));
        } else {
            show();
        }
    }));
    _currentStageStateDisposable.Replace(cutting->CurrentStageState().OnChange(
        this, [this](const State& state) { OnStageState(static_cast<int>(state)); }));
}

// Acts on Cut and CleanBoard only; the other phases leave the widgets as they are.
void UICuttingBoardLevelStage::OnStageState(int state) {
    CuttingBoardLevelStage* stage = _cachedCuttingBoardLevelStage.Get();
    if (!stage) return;
    if (state == static_cast<int>(State::Cut)) {
        _showProgressDisposable.Replace(Timer::After(this, showDelay, [this] {
            PlayFromStart(showProgressBar.Get());
            PlayFromStart(showTitle.Get());
        }));
        _updateProgressDisposable.Replace(stage->StageProgress().OnChange(this, [this](const float& progress) {
            if (progressBar) progressBar->UpdateFill(progress, false);
            // The first slice shows the player has found the knife: the hint goes.
            if (progress > 0) HideChopHint();
        }));
    } else if (state == static_cast<int>(State::CleanBoard)) {
        auto hide = [this] {
            PlayFromStart(hideProgressBar.Get());
            PlayFromStart(hideTitle.Get());
        };
        if (isProgressBarHideDelayRequired) {
            _hideBar.Replace(Timer::After(this, hideProgressBarAnimationStartDelay, hide));
        } else {
            hide();
        }
        _updateProgressDisposable.Dispose();
        // Cutting may end before showDelay has run out; without this the pending timer would bring
        // the bar and title back after they were hidden.
        _showProgressDisposable.Dispose();
        // Keeps a late progress report from showing the button again once it is hidden below.
        _minCuttingProgressReachedDisposable.Dispose();
        // The chopping hint gives way to the sweeping one, where the player sweeps: a board that tips itself asks
        // nothing of the finger, and a hint would tell the player to do what happens anyway.
        HideChopHint();
        if (GameSettings::Instance().cuttingBoardCleanType == CuttingBoardCleanType::Default) {
            _sweepHintShown = true;
            PlayFromStart(sweepHintShowAnimation.Get());
        }
        if (nextStageButton) {
            nextStageButton->OnClick().RemoveAll();
            nextStageButton->Hide(false);
        }
    }
}

// Reached from the first press, from progress above zero and from CleanBoard, whichever comes
// first; the flag makes later calls do nothing, so the animation isn't restarted on each stroke.
void UICuttingBoardLevelStage::HideChopHint() {
    _firstPress.Dispose();
    if (_chopHintHidden) return;
    _chopHintHidden = true;
    PlayFromStart(tapToPlayHideAnimation.Get());
    // Gone for good once hidden: nothing that plays its showing later brings it back over the sweep.
    if (chopHint) {
        _chopHintOff.Replace(Timer::After(this, kHintHideSeconds, [this] {
            if (chopHint) chopHint->SetActive(false);
        }));
    }
}

void UICuttingBoardLevelStage::ShowInternal(bool /*immediately*/) {
    _chopHintHidden = false;
    _sweepHintShown = false;
    // A switch-off still pending from an earlier hide would otherwise deactivate the hint just
    // shown.
    _chopHintOff.Dispose();
    if (chopHint) chopHint->SetActive(true);
    if (tapToPlayHideAnimation) tapToPlayHideAnimation->SetEndState();
    if (sweepHintHideAnimation) sweepHintHideAnimation->SetEndState();
    PlayFromStart(tapToPlayShowAnimation.Get());
    GameScreen* screen = CachedGameScreen();
    if (screen && screen->joystick) {
        _firstPress.Replace(screen->joystick->onPointerDownEvent.Add(this, [this](Vector3) { HideChopHint(); }));
    }
    if (nextStageButton) {
        nextStageButton->Hide(true);
        nextStageButton->OnClick().Add(this, &UICuttingBoardLevelStage::OnFinishClicked);
    }
}

void UICuttingBoardLevelStage::OnFinishClicked() {
    // Handlers go first, so a second tap can't track or finish twice.
    if (nextStageButton) nextStageButton->OnClick().RemoveAll();
    // The kit reads the element first, then the screen.
    BraskKitManager::TrackClick("cutting_skip", "game_screen");
    // Must be cleared before FinishCutState: the completion and CleanBoard handlers read it to
    // choose between waiting and acting at once.
    isProgressBarHideDelayRequired = false;
    if (CuttingBoardLevelStage* stage = _cachedCuttingBoardLevelStage.Get()) stage->FinishCutState();
}

void UICuttingBoardLevelStage::HideInternal(bool /*immediately*/) {
    // Its fade starts from the shown hint: played for a hint never shown, it would flash it.
    if (std::exchange(_sweepHintShown, false)) PlayFromStart(sweepHintHideAnimation.Get());
    _currentStageStateDisposable.Dispose();
    _updateProgressDisposable.Dispose();
    _minCuttingProgressReachedDisposable.Dispose();
}

}  // namespace julienne

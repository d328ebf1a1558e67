#pragma once

#include "engine/reactive/Subscription.h"
#include "ui/game/GameScreen.h"  // the base holds a checked handle to it
#include "ui/game/UILevelStage.h"

namespace julienne {

class CuttingBoardLevelStage;
class StagedProgressBar;
class UIAnimatedButtonWrapper;

/// The cutting board's display: a tap-to-play hint until the first touch, a progress bar with a coin marker per
/// progress step, a title, and a finish button once the least step is reached. It also asks the game screen for the
/// success message when cutting completes.
class UICuttingBoardLevelStage final : public UILevelStage {
public:
    Ref<StagedProgressBar> progressBar;
    /// Seconds after cutting starts before the bar and title appear.
    float showDelay = 0;
    Ref<MTweenAnimation> showProgressBar;
    Ref<MTweenAnimation> hideProgressBar;
    Ref<MTweenAnimation> showTitle;
    Ref<MTweenAnimation> hideTitle;
    Ref<MTweenAnimation> tapToPlayShowAnimation;
    Ref<MTweenAnimation> tapToPlayHideAnimation;
    /// The hint of the sweep into the next container, shown once cutting is done when the player sweeps (not with
    /// automatic cleaning); may be absent.
    Ref<MTweenAnimation> sweepHintShowAnimation;
    Ref<MTweenAnimation> sweepHintHideAnimation;
    /// The chopping hint's node, switched off once the hint has gone; may be absent.
    Ref<Node> chopHint;
    /// Optional.
    Ref<UIAnimatedButtonWrapper> nextStageButton;
    /// Seconds; both apply only while `isProgressBarHideDelayRequired` (the finish button clears it).
    float hideProgressBarAnimationStartDelay = 0.5f;
    float successMessageShowDelay = 0.5f;
    bool isProgressBarHideDelayRequired = true;

    LevelStageType StageType() const override { return LevelStageType::CuttingBoardStage; }
    void SetLevelStage(IGameScreenStage& stage) override;
    CuttingBoardLevelStage* CachedStage() const { return _cachedCuttingBoardLevelStage.Get(); }

    void OnCreate() override;
    void OnDestroy() override;

protected:
    void ShowInternal(bool immediately) override;
    void HideInternal(bool immediately) override;

private:
    /// Plays the chopping hint's hide, once a showing.
    void HideChopHint();
    bool _chopHintHidden = false;
    bool _sweepHintShown = false;
    Subscription _chopHintOff;
    void OnStageState(int state);
    void OnFinishClicked();

    Ref<CuttingBoardLevelStage> _cachedCuttingBoardLevelStage;
    Subscription _updateProgressDisposable;
    Subscription _currentStageStateDisposable;
    Subscription _showProgressDisposable;
    Subscription _minCuttingProgressReachedDisposable;
    Subscription _cuttingCompleteListener;
    Subscription _successMessage;
    Subscription _hideBar;
    Subscription _firstPress;
};

}  // namespace julienne

#pragma once

#include "engine/reactive/Subscription.h"
#include "ui/game/UILevelStage.h"

namespace julienne {

class DoughLevelStage;
class UIProgressBar;

/// The dough stage's display: the bag's fill as a bar, a title and a tap-to-play hint that leaves at the first press.
class UIDoughLevelStage final : public UILevelStage {
public:
    Ref<UIProgressBar> progressBar;
    /// Seconds after the show before the bar comes in.
    float showProgressBarDelay = 0.3f;
    Ref<MTweenAnimation> showProgressBar;
    Ref<MTweenAnimation> hideProgressBar;
    Ref<MTweenAnimation> showTitle;
    Ref<MTweenAnimation> hideTitle;
    Ref<MTweenAnimation> tapToPlayShowAnimation;
    Ref<MTweenAnimation> tapToPlayHideAnimation;

    LevelStageType StageType() const override { return LevelStageType::Dough; }
    void SetLevelStage(IGameScreenStage& stage) override;
    void OnCreate() override;
    void OnDestroy() override;

protected:
    void ShowInternal(bool immediately) override;
    void HideInternal(bool immediately) override;

private:
    Ref<DoughLevelStage> _stage;
    Subscription _empty;
    Subscription _progress;
    Subscription _barDelay;
    Subscription _firstPress;
    bool _isBarShown = false;
    bool _isHintShown = false;
};

/// Plays the timeline, or jumps to its end.
void PlayOrJump(MTweenAnimation* animation, bool immediately);

}  // namespace julienne

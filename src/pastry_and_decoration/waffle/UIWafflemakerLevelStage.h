#pragma once

#include "engine/reactive/Subscription.h"
#include "ui/game/UILevelStage.h"

namespace julienne {

class UIAnimatedButtonWrapper;
class UIProgressBar;
class WafflemakerLevelStage;

/// The waffle iron's display: the landed dough as a bar, the titles of the two phases, a tap-to-play hint, and the
/// button that ends the piping once enough dough has landed. Without a button the piping ends at that moment.
class UIWafflemakerLevelStage final : public UILevelStage {
public:
    Ref<UIProgressBar> progressBar;
    float showProgressBarDelay = 0.3f;
    Ref<MTweenAnimation> showProgressBar;
    Ref<MTweenAnimation> hideProgressBar;
    Ref<MTweenAnimation> doughShowTitle;
    Ref<MTweenAnimation> doughHideTitle;
    Ref<MTweenAnimation> doughTapToPlayShowAnimation;
    Ref<MTweenAnimation> doughTapToPlayHideAnimation;
    Ref<MTweenAnimation> bakeShowTitle;
    Ref<MTweenAnimation> bakeHideTitle;
    /// Never played.
    Ref<MTweenAnimation> baketapToPlayShowAnimation;
    Ref<MTweenAnimation> bakeTapToPlayHideAnimation;
    Ref<UIAnimatedButtonWrapper> nextStageButton;

    LevelStageType StageType() const override { return LevelStageType::Wafflemaker; }
    void SetLevelStage(IGameScreenStage& stage) override;
    void OnCreate() override;
    void OnDestroy() override;

protected:
    void HideInternal(bool immediately) override;

private:
    void OnState(int state);
    void OnMinReached();
    void HideButton(bool immediately);

    Ref<WafflemakerLevelStage> _stage;
    Subscriptions _bindings;
    Subscription _click;
    Subscription _barDelay;
    Subscription _firstPress;
    bool _isBarShown = false;
    bool _isHintShown = false;
    bool _isDoughTitleShown = false;
    bool _isBakeTitleShown = false;
};

}  // namespace julienne

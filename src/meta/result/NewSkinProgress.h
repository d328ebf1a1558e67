#pragma once

#include "engine/core/Callback.h"
#include "engine/math/Curve.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace julienne {

class Button;
class Image;
class MTweenAnimation;
class Text;
class UIAnimatedButtonWrapper;

/// The skin bar on the level result: it fills by this level's share and, when full, offers the reward item with a
/// get-it button and, later, a no-thanks button. It reports back through the callback of `Show`.
///
/// The level's share is stored exactly once: when the fill ends, or on `ApplyProgress` (the screen calls it when the
/// player moves on early), or when the panel goes, whichever comes first.
class NewSkinProgress final : public Component {
public:
    Ref<MTweenAnimation> showAnimation;
    Ref<MTweenAnimation> hideAnimation;
    float showRewardDelay = 0.5f;
    Ref<Node> rewardTransform;
    Ref<MTweenAnimation> showRewardAnimation;
    Ref<MTweenAnimation> collectRewardAnimation;
    Ref<MTweenAnimation> hideRewardAnimation;
    Ref<Text> progressText;
    Ref<MTweenAnimation> bounceProgressTextAnimation;
    Ref<Image> progressBar;
    float updateProgressDelay = 0.5f;
    float fillProgressDuration = 1;
    float onFinishFillingShowDuration = 1;
    Curve fillProgressCurve = Curve::EaseInOut();
    float getItButtonShowDelay = 1;
    Ref<UIAnimatedButtonWrapper> getItButton;
    Ref<Button> additionalGetItButton;
    Ref<UIAnimatedButtonWrapper> noThanksButton;

    MTweenAnimation* ShowAnimation() const { return showAnimation.Get(); }
    MTweenAnimation* HideAnimation() const { return hideAnimation.Get(); }
    bool IsHide() const { return _isHide; }
    bool IsProgressApplied() const { return _progressApplied; }

    void Show(Callback onFinishCallback);
    void UpdateProgressRoutine(float startProgress, float finishProgress, std::function<void(bool)> onFinishResult);
    /// Stores this level's share unless it is stored already.
    void ApplyProgress();
    void GetItButton_OnClick();
    void NoThanksButton_OnClick();

    void OnCreate() override;
    void OnDestroy() override;

private:
    void SetProgressText(float fill);
    void ShowFullBar();

    Callback _onFinishCallback;
    bool _isHide = false;
    bool _isShown = false;
    bool _progressApplied = false;
    bool _isPurchasing = false;
    Subscriptions _clicks;
    Subscriptions _timers;
};

}  // namespace julienne

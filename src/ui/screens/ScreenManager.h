#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Template.h"
#include "foundation/audio/Feedback.h"
#include "ui/screens/Screen.h"

namespace julienne {

class MTween;
class RateUsPopupNew;
class UICollectEffect;
class UISharedObjects;

/// Shows one full screen at a time, each a fresh instance of its template, and holds what every screen shares: the
/// currency counters, the two collect effects, the two fades and the rate-us popup.
class ScreenManager final : public Component {
public:
    /// The shown screen and the callbacks of the request that made it.
    struct ActualScreenWrapper {
        Ref<Screen> screen;
        ScreenCallback onShowStart;
        ScreenCallback onShowComplete;
        ScreenCallback onHideStart;
        ScreenCallback onHideComplete;

        void Show(ScreenCallback onShowFinish) const;
        void Hide(ScreenCallback onHideFinish) const;
    };

    std::vector<Template> screens;
    Ref<UISharedObjects> uiSharedObjects;
    /// Covers the view, and uncovers it.
    Ref<MTween> fadeIn;
    Ref<MTween> fadeOut;
    /// Inactive except while it is open.
    Ref<RateUsPopupNew> rateUsPopup;
    Ref<UICollectEffect> coinsCollectEffect;
    Ref<UICollectEffect> gemsCollectEffect;
    Feedback screenTransitionFeedback;

    /// Hides and destroys the shown screen, then makes and shows a new one of that type. Requests that come while the
    /// old screen is still hiding replace each other: the last one is made, once.
    void ShowScreen(ScreenType screenType, ScreenCallback onShowStart, ScreenCallback onShowComplete);
    /// The callback comes on the frame after the fade has ended.
    void PlayFadeIn(Callback onFadeIn);
    void PlayFadeOut(Callback onFadeOut);
    void ShowRateUs(Callback onCloseCallback);

    /// Null before the first screen, and after a change to a type without a template.
    Screen* ActualScreen() const { return _actualScreenWrapper.screen.Get(); }
    const ActualScreenWrapper& ActualScreenRecord() const { return _actualScreenWrapper; }
    UISharedObjects* UiSharedObjects() const { return uiSharedObjects.Get(); }
    UICollectEffect* CoinsCollectEffect() const { return coinsCollectEffect.Get(); }
    UICollectEffect* GemsCollectEffect() const { return gemsCollectEffect.Get(); }
    bool IsChanging() const { return _pending.has_value(); }

    void OnCreate() override;

private:
    struct Request {
        ScreenType type;
        ScreenCallback onShowStart;
        ScreenCallback onShowComplete;
    };

    void MakeScreen(Request request);
    const Template* FindTemplate(ScreenType type) const;
    void PlayFade(MTween* fade, bool withFeedback, Callback onDone);

    ActualScreenWrapper _actualScreenWrapper;
    /// The request that waits for the old screen to finish hiding.
    std::optional<Request> _pending;
    Subscription _gems;
    Subscription _coinsButton;
    static constexpr int kCoinsButtonIcons = 20;
};

}  // namespace julienne

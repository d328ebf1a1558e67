/*
 * Swaps full screens one at a time and serves the shared fades, counters and rate-us popup. A
 * request is stored as pending while the old screen hides; the hide's completion destroys that
 * screen and makes the one pending by then. With no live screen the new one is made inside the
 * call. Results come back through callbacks, some of them a frame later.
 */
#include "ui/screens/ScreenManager.h"

#include "engine/core/Log.h"
#include "engine/reactive/Timer.h"
#include "foundation/kit/RateUsPopupNew.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/tween/MTween.h"
#include "foundation/util/CommonUtility.h"
#include "ui/counters/UICollectEffect.h"
#include "ui/counters/UISharedObjects.h"
#include "ui/counters/UIValueCounter.h"

namespace julienne {

void ScreenManager::ActualScreenWrapper::Show(ScreenCallback onShowFinish) const {
    if (!screen) return;
    // The manager's callback runs before the requester's.
    screen->Show(onShowStart, [onShowFinish, onShowComplete = onShowComplete](Screen& shown) {
        Call(onShowFinish, shown);
        Call(onShowComplete, shown);
    });
}

void ScreenManager::ActualScreenWrapper::Hide(ScreenCallback onHideFinish) const {
    if (!screen) return;
    // The callback is copied into the lambda because onHideFinish may lead to MakeScreen, which
    // overwrites this record before onHideComplete is called.
    screen->Hide(onHideStart, [onHideFinish, onHideComplete = onHideComplete](Screen& hidden) {
        Call(onHideFinish, hidden);
        Call(onHideComplete, hidden);
    });
}

void ScreenManager::OnCreate() {
    if (rateUsPopup) CommonUtility::SetObjectActive(rateUsPopup->GetNode(), false);
    // The profile may be made by this; it is wanted for the whole run anyway.
    _gems.Replace(Timer::NextFrame(this, [this] {
        StatisticsManager* profile = StatisticsManager::Instance();
        if (!profile) return;
        _gems.Replace(profile->GemsCount().Subscribe(this, [this](int gems) {
            if (uiSharedObjects && uiSharedObjects->gemsCounter) uiSharedObjects->gemsCounter->SetValue(gems);
        }));
    }));
    // The testers' coins fly in from the effect itself, a few icons for the whole sum.
    _coinsButton = StatisticsManager::OnCoinsButton().Add(this, [this](int amount) {
        if (UICollectEffect* effect = CoinsCollectEffect())
            effect->Collect(kCoinsButtonIcons, amount, effect->GetNode().Position(), {});
    });
}

void ScreenManager::ShowScreen(ScreenType screenType, ScreenCallback onShowStart, ScreenCallback onShowComplete) {
    Request request{screenType, std::move(onShowStart), std::move(onShowComplete)};
    // A pending request with a live screen means a hide is under way. If A is shown, B is
    // requested and then C, C replaces B, only C is made, and B's callbacks do not run.
    const bool isHiding = _pending.has_value() && _actualScreenWrapper.screen;
    if (isHiding) {
        _pending = std::move(request);
        return;
    }
    if (!_actualScreenWrapper.screen) {
        // A request can be left over if the old screen died while hiding; without the reset
        // IsChanging would stay true.
        _pending.reset();
        MakeScreen(std::move(request));
        return;
    }
    // Stored before Hide, because a screen without a hide animation completes inside that call and
    // the completion reads it.
    _pending = std::move(request);
    const Ref<ScreenManager> self = this;
    _actualScreenWrapper.Hide([self](Screen& hidden) {
        // Done before the manager is checked, so the old screen goes even if the manager is gone.
        hidden.GetNode().Destroy();
        if (!self || !self->_pending) return;
        Request next = std::move(*self->_pending);
        // Cleared before the new screen is made, so a request from its start callback is not taken
        // for one that came during a hide.
        self->_pending.reset();
        self->MakeScreen(std::move(next));
    });
}

// The first match wins. The pointer leads into the screens vector, so it holds only while that
// vector is unchanged.
const Template* ScreenManager::FindTemplate(ScreenType type) const {
    for (const Template& screen : screens) {
        const Screen* prototype = screen.Peek<Screen>();
        if (prototype && prototype->CurrentScreenType() == type) return &screen;
    }
    return nullptr;
}

void ScreenManager::MakeScreen(Request request) {
    // The old record goes in any case: its screen is hidden and on its way out.
    _actualScreenWrapper = {};
    const Template* source = FindTemplate(request.type);
    if (!source) {
        Log::Warning("ScreenManager: no screen template of type {}", static_cast<int>(request.type));
        // No screen is shown after this, and the request's callbacks are dropped.
        return;
    }
    Node* root = Instantiate(*source, &GetNode());
    Screen* screen = root ? root->Get<Screen>() : nullptr;
    if (!screen) return;
    // The hide callbacks stay empty, since a request carries none.
    _actualScreenWrapper = {screen, std::move(request.onShowStart), std::move(request.onShowComplete), {}, {}};
    _actualScreenWrapper.Show({});
}

void ScreenManager::PlayFade(MTween* fade, bool withFeedback, Callback onDone) {
    if (withFeedback) screenTransitionFeedback.Play();
    if (!fade) {
        // Even without a fade the callback waits a frame, so callers can rely on it not running
        // inside their call.
        Timer::NextFrame(this, std::move(onDone));
        return;
    }
    const Ref<MTween> tween = fade;
    fade->OnSetEndState().Add(this, [this, tween, onDone] {
        if (tween) tween->OnSetEndState().RemoveAll();
        // The extra frame lets the fade's end state stand before the caller goes on.
        Timer::NextFrame(this, onDone);
    });
    fade->PlayForwardFromStart();
}

void ScreenManager::PlayFadeIn(Callback onFadeIn) { PlayFade(fadeIn.Get(), true, std::move(onFadeIn)); }

void ScreenManager::PlayFadeOut(Callback onFadeOut) { PlayFade(fadeOut.Get(), false, std::move(onFadeOut)); }

void ScreenManager::ShowRateUs(Callback onCloseCallback) {
    if (!rateUsPopup) {
        Call(onCloseCallback);
        return;
    }
    // The node is inactive while the popup is closed, so it is activated before opening and
    // switched off again before the caller's callback.
    CommonUtility::SetObjectActive(rateUsPopup->GetNode(), true);
    const Ref<RateUsPopupNew> popup = rateUsPopup;
    rateUsPopup->OpenPopup([popup, onCloseCallback] {
        if (popup) CommonUtility::SetObjectActive(popup->GetNode(), false);
        Call(onCloseCallback);
    });
}

}  // namespace julienne

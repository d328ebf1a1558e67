/*
 * Runs two rating popups that share one flow and differ in the type of animation that drives them.
 * OnStart connects the buttons; OpenPopup resets the rating, keeps the opener's callback and
 * schedules the popup and its buttons. The first star tapped lights the row up to itself and
 * brings the buttons in early if they are still waiting. The rate and close buttons both end in
 * Finish, which starts the hiding and hands control back to the opener.
 */
#include "foundation/kit/RateUsPopupNew.h"

#include "engine/canvas/Button.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/reactive/Timer.h"
#include "foundation/tween/MBTweenAnimation.h"
#include "foundation/tween/MTweenAnimation.h"

namespace julienne {

namespace {

void OpenStorePage() {
    Platform::Current().OpenUrl(std::string(RateUsPopupNew::kStorePrefix) + Application::Identifier());
}

// A template so that both popup classes can use it; the popup is passed as the owner of each
// listener. Unset buttons are skipped without shifting the rest: with the second of three stars
// unset, the third still reports index 2.
template <class Popup>
void WireButtons(Popup& popup, const Ref<Button>& rate, const Ref<Button>& close, const std::vector<Ref<Button>>& stars,
                 Callback onRate, Callback onClose, std::function<void(int)> onStar) {
    if (rate) rate->onClick.Add(&popup, std::move(onRate));
    if (close) close->onClick.Add(&popup, std::move(onClose));
    for (size_t i = 0; i < stars.size(); ++i) {
        if (stars[i]) stars[i]->onClick.Add(&popup, [onStar, i] { onStar(static_cast<int>(i)); });
    }
}

}  // namespace

void RateUsPopupNew::OnStart() {
    WireButtons(
        *this, rateButton, closeButton, starButtons, [this] { OnRate(); }, [this] { OnClose(); },
        [this](int index) { OnStar(index); });
}

void RateUsPopupNew::OpenPopup(Callback onCloseCallback) {
    _ratingSet = false;
    _onCloseCallback = std::move(onCloseCallback);
    if (MTweenAnimation* buttons = buttonsShowAnimation.Get()) buttons->SetBeginState();
    for (const Ref<MTweenAnimation>& star : starOnAnimations) {
        if (star) star->SetBeginState();
    }
    _isButtonsShown = false;
    // Both delays count from the opening: with customPopupDelay 0.5 and buttonsDelay 4 the buttons
    // come in after 4.5 seconds.
    _showButtonsDisposable.Replace(Timer::After(this, buttonsDelay + customPopupDelay, [this] {
        _isButtonsShown = true;
        if (MTweenAnimation* buttons = buttonsShowAnimation.Get()) buttons->PlayForwardFromStart();
    }));
    // A new opening replaces a show still waiting from the last.
    _showDisposable.Replace(Timer::After(this, customPopupDelay, [this] {
        if (MTweenAnimation* show = showAnimation.Get()) show->PlayForwardFromStart();
    }));
}

void RateUsPopupNew::LightStars(int count) {
    for (int k = 0; k < count && k < static_cast<int>(starOnAnimations.size()); ++k) {
        // The first star has no delay; with count 3 and starsDelay 0.2 they start at 0, 0.2 and
        // 0.4 seconds. The reference is captured by value and tested again when the timer fires.
        Timer::After(this, starsDelay * static_cast<float>(k), [star = starOnAnimations[k]] {
            if (star) star->PlayForwardFromStart();
        });
    }
    if (!_isButtonsShown) ShowButtons();
}

void RateUsPopupNew::ShowButtons() {
    // Without this the waiting timer would later restart the buttons' animation from its
    // beginning.
    _showButtonsDisposable.Dispose();
    if (MTweenAnimation* buttons = buttonsShowAnimation.Get()) buttons->PlayForwardFromStart();
}

void RateUsPopupNew::OnStar(int index) {
    if (_ratingSet) return;
    _ratingSet = true;
    // The index is zero-based, so a tap on index 3 lights four stars.
    LightStars(index + 1);
}

void RateUsPopupNew::OnRate() {
    OpenStorePage();
    Finish();
}

void RateUsPopupNew::OnClose() { Finish(); }

void RateUsPopupNew::Finish() {
    if (MTweenAnimation* show = showAnimation.Get()) show->PlayBackwardFromEnd();
    // The field is emptied before the callback runs, so a second tap during the hiding cannot run
    // it again, and a callback that reopens the popup keeps the new one it stores.
    Call(std::exchange(_onCloseCallback, {}));
}

void RateUsPopup::OnStart() {
    WireButtons(
        *this, rateButton, closeButton, starButtons, [this] { Finish(true); }, [this] { Finish(false); },
        [this](int index) { OnStar(index); });
}

void RateUsPopup::OpenPopup(Callback onCloseCallback) {
    _ratingSet = false;
    _onCloseCallback = std::move(onCloseCallback);
    if (MBTweenAnimation* buttons = buttonsShowAnimation.Get()) buttons->SetBeginStateImmediately();
    for (const Ref<MBTweenAnimation>& star : starOnAnimations) {
        if (star) star->SetBeginStateImmediately();
    }
    _isButtonsShown = false;
    _showButtonsDisposable.Replace(Timer::After(this, buttonsDelay + customPopupDelay, [this] {
        _isButtonsShown = true;
        if (MBTweenAnimation* buttons = buttonsShowAnimation.Get()) buttons->SetEndState(0);
    }));
    // No timer is needed here: the delay goes to the animation itself, after a reset to its hidden
    // state.
    if (MBTweenAnimation* show = showAnimation.Get()) {
        show->SetBeginStateImmediately();
        show->SetEndState(customPopupDelay);
    }
}

void RateUsPopup::LightStars(int count) {
    for (int k = 0; k < count && k < static_cast<int>(starOnAnimations.size()); ++k) {
        // The stagger is passed as the animation's own delay, so star k starts k times starsDelay
        // after the call.
        if (MBTweenAnimation* star = starOnAnimations[k].Get()) star->SetEndState(starsDelay * static_cast<float>(k));
    }
    if (!_isButtonsShown) ShowButtons();
}

void RateUsPopup::ShowButtons() {
    _showButtonsDisposable.Dispose();
    if (MBTweenAnimation* buttons = buttonsShowAnimation.Get()) buttons->SetEndState(0);
}

void RateUsPopup::OnStar(int index) {
    if (_ratingSet) return;
    _ratingSet = true;
    LightStars(index + 1);
}

void RateUsPopup::Finish(bool rate) {
    if (rate) OpenStorePage();
    if (MBTweenAnimation* show = showAnimation.Get()) show->SetBeginState(0);
    Call(std::exchange(_onCloseCallback, {}));
}

}  // namespace julienne

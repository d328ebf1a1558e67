/*
 * Ties a button's clicks to its show timeline: they are enabled when the timeline reaches its end
 * and disabled as soon as hiding begins. Without a timeline, Show enables them and calls back at
 * once.
 */
#include "ui/widgets/UIAnimatedButtonWrapper.h"

#include "engine/canvas/Button.h"
#include "foundation/tween/MTweenAnimation.h"

namespace julienne {

Event<>& UIAnimatedButtonWrapper::OnClick() {
    // Lets callers subscribe without checking for a button. The event is shared by all wrappers
    // that have none, and no click raises it.
    static Event<> none;
    return button ? button->onClick : none;
}

bool UIAnimatedButtonWrapper::IsClickable() const { return button && button->Interactable(); }

void UIAnimatedButtonWrapper::SetClickable(bool clickable) {
    if (button) button->SetInteractable(clickable);
}

void UIAnimatedButtonWrapper::OnCreate() {
    if (!button) return;
    button->onClick.Add(this, [this] { GameFeedbacks::Instance().PlayButtonFeedback(buttonType); });
}

void UIAnimatedButtonWrapper::OnDestroy() {
    if (button) button->onClick.RemoveAll();
}

void UIAnimatedButtonWrapper::Show(bool immediately, Callback callback) {
    if (!showTween) {
        SetClickable(true);
        Call(callback);
        return;
    }
    if (immediately) {
        showTween->SetEndState();
        SetClickable(true);
        Call(callback);
        return;
    }
    // The listener keeps its own reference, so it clears the timeline it was added to even if
    // showTween has been reassigned meanwhile.
    const Ref<MTweenAnimation> tween = showTween;
    tween->OnSetEndState().Add(this, [this, tween, callback] {
        if (tween) tween->OnSetEndState().RemoveAll();
        SetClickable(true);
        Call(callback);
    });
    tween->PlayForward();
}

void UIAnimatedButtonWrapper::Hide(bool immediately) {
    // Comes before the timeline check, so a button without a timeline stops taking clicks too.
    SetClickable(false);
    if (!showTween) return;
    immediately ? showTween->SetBeginState() : showTween->PlayBackward();
}

}  // namespace julienne

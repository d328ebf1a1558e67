/*
 * Runs a popup's show and hide: start hook, optional timeline, finish hook, the caller's callback,
 * then the event shared by all popups. PopupManager drives it and destroys the popup from the hide
 * callback.
 */
#include "ui/popups/Popup.h"

#include "engine/core/Service.h"
#include "foundation/tween/MTweenAnimation.h"

namespace julienne {
namespace {

// One pair serves every popup, so listeners tell them apart by the argument.
struct PopupEvents {
    Event<Popup&> shown, hidden;
};

}  // namespace

Event<Popup&>& Popup::OnShow() { return Service<PopupEvents>().shown; }
Event<Popup&>& Popup::OnHide() { return Service<PopupEvents>().hidden; }

void Popup::OnCreate() {
    if (hideAnimation) hideAnimation->SetBeginState();
    // Set last, so where both timelines drive the same property the popup starts in its look
    // before showing.
    if (showAnimation) showAnimation->SetBeginState();
}

void Popup::Show(Callback onShowComplete) {
    ShowStart();
    if (!showAnimation) {
        FinishShow(std::move(onShowComplete));
        return;
    }
    const Ref<MTweenAnimation> animation = showAnimation;
    animation->OnSetEndState().Add(this, [this, animation, onShowComplete] {
        if (animation) animation->OnSetEndState().RemoveAll();
        FinishShow(onShowComplete);
    });
    animation->PlayForwardFromStart();
}

void Popup::FinishShow(Callback onShowComplete) {
    ShowFinish();
    Call(onShowComplete);
    OnShow().Raise(*this);
}

void Popup::Hide(Callback onHideComplete) {
    // Queued before the check below, so a repeated call is answered too: two calls give one
    // HideStart, one playback and two callbacks, in call order.
    _hideCompletions.push_back(std::move(onHideComplete));
    if (_isHiding) return;
    _isHiding = true;
    HideStart();
    if (hideAnimation) {
        // The listener keeps the timeline it was added to, because the public field may be given
        // another one meanwhile.
        const Ref<MTweenAnimation> animation = hideAnimation;
        animation->OnSetEndState().Add(this, [this, animation] {
            if (animation) animation->OnSetEndState().RemoveAll();
            FinishHide();
        });
        animation->PlayForwardFromStart();
    } else if (showAnimation) {
        const Ref<MTweenAnimation> animation = showAnimation;
        // Backward playback ends at the begin state, so that event marks the end of the hide.
        animation->OnSetBeginState().Add(this, [this, animation] {
            if (animation) animation->OnSetBeginState().RemoveAll();
            FinishHide();
        });
        animation->PlayBackwardFromEnd();
    } else {
        FinishHide();
    }
}

void Popup::FinishHide() {
    HideFinish();
    // The list is emptied before the loop, so a callback that touches it cannot disturb the
    // iteration.
    for (const Callback& completion : std::exchange(_hideCompletions, {})) Call(completion);
    OnHide().Raise(*this);
}

}  // namespace julienne

/*
 * Shows and hides an element by two separate timelines, stopping one before the other starts so
 * that they do not pull at the element together.
 */
#include "ui/widgets/BasePanel.h"

#include "foundation/tween/MTweenAnimation.h"

namespace julienne {

bool BasePanel::IsShown() const {
    if (showAnimation && showAnimation->CurrentState() == MTweenState::EndState) return true;
    return hideAnimation && hideAnimation->CurrentState() == MTweenState::BeginState;
}

void BasePanel::Show(bool immediately, bool fromStart, Callback onShow) {
    if (hideAnimation) hideAnimation->Stop();
    if (!showAnimation) return;
    if (immediately) {
        showAnimation->SetEndState();
        return;
    }
    // The listener ends its own subscription when it runs, so later arrivals at the end do not
    // repeat the callback. It is added before playing starts, so that even an end reached within
    // the play call is heard.
    _showListener.Replace(showAnimation->OnSetEndState().Add(this, [this, onShow] {
        _showListener.Dispose();
        Call(onShow);
    }));
    fromStart ? showAnimation->PlayForwardFromStart() : showAnimation->PlayForward();
}

void BasePanel::Hide(bool immediately, bool fromStart) {
    if (showAnimation) showAnimation->Stop();
    if (!hideAnimation) return;
    if (immediately) {
        hideAnimation->SetEndState();
    } else {
        fromStart ? hideAnimation->PlayForwardFromStart() : hideAnimation->PlayForward();
    }
}

}  // namespace julienne

/*
 * Runs a screen's show and hide around optional animations, with start callback and start hook
 * first. Show and hide keep their listeners in separate slots.
 */
#include "ui/screens/Screen.h"

#include "foundation/tween/MBTweenAnimation.h"

namespace julienne {

void Screen::Show(ScreenCallback onShowStart, ScreenCallback onShowComplete) {
    Call(onShowStart, *this);
    ShowStart();
    if (!showAnimation) {
        ShowFinish();
        Call(onShowComplete, *this);
        return;
    }
    // Listening starts before the animation does, so an end reached inside that call is still
    // heard. The listener drops itself when it fires, so a later show does not repeat this
    // callback.
    _showListener.Replace(showAnimation->OnEndStateSet().Add(this, [this, onShowComplete] {
        _showListener.Dispose();
        Call(onShowComplete, *this);
        ShowFinish();
    }));
    showAnimation->SetEndState(0);
}

void Screen::Hide(ScreenCallback onHideStart, ScreenCallback onHideComplete) {
    Call(onHideStart, *this);
    HideStart();
    if (!hideAnimation) {
        HideFinish();
        Call(onHideComplete, *this);
        return;
    }
    _hideListener.Replace(hideAnimation->OnEndStateSet().Add(this, [this, onHideComplete] {
        _hideListener.Dispose();
        Call(onHideComplete, *this);
        HideFinish();
    }));
    hideAnimation->SetEndState(0);
}

}  // namespace julienne

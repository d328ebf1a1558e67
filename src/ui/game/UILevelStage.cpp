#include "ui/game/UILevelStage.h"

#include "foundation/tween/MTweenAnimation.h"
#include "input/joystick/Joystick.h"
#include "ui/game/GameScreen.h"

namespace julienne {

void UILevelStage::Play(MTweenAnimation* animation, bool immediately, Callback onFinishcallback) {
    if (immediately || !animation) {
        Call(onFinishcallback);
        return;
    }
    const Ref<MTweenAnimation> timeline = animation;
    animation->OnSetEndState().Add(this, [timeline, onFinishcallback] {
        if (timeline) timeline->OnSetEndState().RemoveAll();
        Call(onFinishcallback);
    });
    animation->PlayForwardFromStart();
}

void UILevelStage::Show(bool immediately, Callback onFinishcallback) {
    Play(showAnimation.Get(), immediately, std::move(onFinishcallback));
    ShowInternal(immediately);
}

void UILevelStage::Hide(bool immediately, Callback onFinishcallback) {
    Play(hideAnimation.Get(), immediately, std::move(onFinishcallback));
    HideInternal(immediately);
}

void UIDragObjectsLevelStage::OnCreate() {
    if (tapToPlayButtonShowAnimation) tapToPlayButtonShowAnimation->SetBeginState();
}

void UIDragObjectsLevelStage::ShowInternal(bool) {
    if (tapToPlayButtonShowAnimation) tapToPlayButtonShowAnimation->PlayForwardFromStart();
    GameScreen* screen = CachedGameScreen();
    if (!screen || !screen->joystick) return;
    _firstPress.Replace(screen->joystick->onPointerDownEvent.Add(this, [this](Vector3) {
        _firstPress.Dispose();
        if (tapToPlayButtonHideAnimation) tapToPlayButtonHideAnimation->PlayForwardFromStart();
    }));
}

}  // namespace julienne

/*
 * Runs the show and hide timelines of the stage displays and reports their end through a callback.
 * Show and Hide start the timeline first and then call the subclass hook, so an immediate change
 * runs the callback before the hook. The drag-objects display uses its hook to play a hint and to
 * wait for one joystick press.
 */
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
    // The listener is added before playback starts and clears the event when it fires, so a later
    // replay does not call this callback again.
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

void UILevelStage::OnNextPress(Subscription& slot, Callback onPress) {
    GameScreen* screen = CachedGameScreen();
    // Without a screen or joystick no listener is armed, and the hint's hide animation is not
    // started from here.
    if (!screen || !screen->joystick) return;
    // The slot is the display's own, and the listener dies with the display.
    slot.Replace(screen->joystick->onPointerDownEvent.Add(this, [&slot, onPress = std::move(onPress)](Vector3) {
        slot.Dispose();
        onPress();
    }));
}

void UIDragObjectsLevelStage::OnCreate() {
    // Puts the hint at the start of its show timeline, where it waits until ShowInternal plays it.
    if (tapToPlayButtonShowAnimation) tapToPlayButtonShowAnimation->SetBeginState();
}

void UIDragObjectsLevelStage::ShowInternal(bool) {
    if (tapToPlayButtonShowAnimation) tapToPlayButtonShowAnimation->PlayForwardFromStart();
    OnNextPress(_firstPress, [this] {
        if (tapToPlayButtonHideAnimation) tapToPlayButtonHideAnimation->PlayForwardFromStart();
    });
}

}  // namespace julienne

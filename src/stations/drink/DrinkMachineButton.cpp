/*
 * Plays the click animation forward on a press and backward on a release, and takes `onPress` from
 * the animation's end state, not from the touch.
 */
#include "stations/drink/DrinkMachineButton.h"

#include "foundation/tween/MTweenAnimation.h"

namespace julienne {

void DrinkMachineButton::OnCreate() {
    if (MTweenAnimation* animation = clickAnimation) {
        _pressed = animation->onSetEndState.Add(this, [this] { onPress.Raise(); });
    }
}

void DrinkMachineButton::OnDestroy() { _pressed.Dispose(); }

void DrinkMachineButton::Press() {
    pressFeedback.Play();
    if (MTweenAnimation* animation = clickAnimation) animation->PlayForward();
}

void DrinkMachineButton::WringOut() {
    MTweenAnimation* animation = clickAnimation;
    if (!animation) return;
    // Read the state before sending the animation back; a release halfway down raises no event.
    if (animation->CurrentState() == MTweenState::EndState) onWringOut.Raise();
    animation->PlayBackward();
}

}  // namespace julienne

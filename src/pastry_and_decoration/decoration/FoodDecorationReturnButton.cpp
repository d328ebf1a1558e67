/*
 * Forwards presses of a button to one event shared by all instances, so a listener tells them
 * apart by the argument it receives.
 */
#include "pastry_and_decoration/decoration/FoodDecorationReturnButton.h"

#include "engine/canvas/Button.h"
#include "pastry_and_decoration/decoration/BaseDecoration.h"

namespace julienne {

Event<FoodDecorationReturnButton&>& FoodDecorationReturnButton::OnClick() {
    static Event<FoodDecorationReturnButton&> event;
    return event;
}

void FoodDecorationReturnButton::OnCreate() {
    if (!button) return;
    Ref<FoodDecorationReturnButton> self(this);
    // Registered under this object as key, which is what OnDestroy uses to remove it; the Ref
    // check keeps a destroyed instance from being raised.
    button->onClick.Add(*this, [self] {
        if (self) OnClick().Raise(*self);
    });
}

void FoodDecorationReturnButton::OnDestroy() {
    if (button) button->onClick.Remove(*this);
}

void FoodDecorationReturnButton::SetIsEnabled(bool enabled) {
    if (button) button->SetInteractable(enabled);
}

}  // namespace julienne

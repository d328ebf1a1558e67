/*
 * Drives a button that can be clicked only while it is fully shown, and passes its clicks to one
 * event shared by all such buttons. Show and Hide each cancel what the other began, and `_shown`
 * holds the wait for the end of a running show.
 */
#include "pastry_and_decoration/decoration/DecorationSelectionButton.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "foundation/tween/MTweenAnimation.h"

namespace julienne {

Event<DecorationSelectionButton&>& DecorationSelectionButton::OnClick() {
    // One event serves every instance; listeners tell the buttons apart by the reference they
    // receive.
    static Event<DecorationSelectionButton&> event;
    return event;
}

void DecorationSelectionButton::OnCreate() {
    if (showAnimation) showAnimation->SetBeginState();
    if (hideAnimation) hideAnimation->SetBeginState();
    SetClickable(false);
    if (!button) return;
    Ref<DecorationSelectionButton> self(this);
    button->onClick.Add(*this, [self] {
        if (self && self->Enabled()) OnClick().Raise(*self);
    });
}

void DecorationSelectionButton::OnDestroy() {
    _shown.Dispose();
    if (button) button->onClick.Remove(*this);
}

void DecorationSelectionButton::Initialize(SpritePtr icon) {
    if (icon && iconImage) iconImage->SetSprite(std::move(icon));
}

void DecorationSelectionButton::Show(bool immediately) {
    // Drops the wait of an earlier show, so that calling Show twice leaves one subscription.
    _shown.Dispose();
    if (hideAnimation) hideAnimation->Stop();
    if (!showAnimation || immediately) {
        if (showAnimation) showAnimation->SetEndState();
        SetClickable(true);
        return;
    }
    // Clickable from the moment the show reaches its end, and not before.
    Ref<DecorationSelectionButton> self(this);
    _shown = showAnimation->onSetEndState.Add(*this, [self] {
        if (!self) return;
        // The wait is for one end only; a later show subscribes again.
        self->_shown.Dispose();
        self->SetClickable(true);
    });
    showAnimation->PlayForward();
}

void DecorationSelectionButton::Hide(bool immediately) {
    // Without this, a show that was cut short could still make a hidden button clickable.
    _shown.Dispose();
    SetClickable(false);
    if (showAnimation) showAnimation->Stop();
    if (!hideAnimation) return;
    if (immediately) {
        hideAnimation->SetEndState();
    } else {
        hideAnimation->PlayForward();
    }
}

void DecorationSelectionButton::SetClickable(bool clickable) {
    if (button) button->SetInteractable(clickable);
}

}  // namespace julienne

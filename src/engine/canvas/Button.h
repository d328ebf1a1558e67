#pragma once

#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Node.h"

namespace julienne {

/// Raises `onClick` when a finger presses one of its graphics and is lifted there without having strayed beyond the
/// drag threshold, so that a swipe that starts on it does not press it. A disabled button looks the same and does
/// nothing.
class Button final : public Component, public IPointerHandler {
public:
    Event<> onClick;
    /// Squashed while the button is held. Its scale belongs to the button, so animate a node above it.
    Ref<Node> face;

    /// A second switch beside `Enabled`, so that two owners need not agree.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsHeld() const { return _isHeld; }

    bool AcceptsPointer() const override { return _interactable; }
    bool WantsStillPress() const override { return true; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { _isHeld = false; }
    void OnPointerClick(const PointerEvent&) override { onClick.Raise(); }
    void OnUpdate() override;
    void OnDisable() override { Relax(); }
    void CopyFrom(const Component& source, const CopyMap& map) override;

private:
    void Relax();

    bool _interactable = true;
    bool _isHeld = false;
    bool _isMoving = false;
    /// 0 at rest, 1 pressed; it swings past both.
    float _squash = 0;
    float _squashSpeed = 0;
};

}  // namespace julienne

#pragma once

#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Node.h"

namespace julienne {

/// Turns presses on its graphics into events, with no look of its own.
class TapArea final : public Component, public IPointerHandler {
public:
    Event<> onPointerDown;
    Event<> onPointerUp;
    Event<> onClick;

    void OnPointerDown(const PointerEvent&) override { onPointerDown.Raise(); }
    void OnPointerUp(const PointerEvent&) override { onPointerUp.Raise(); }
    void OnPointerClick(const PointerEvent&) override { onClick.Raise(); }
    void CopyFrom(const Component&, const CopyMap&) override {}
};

}  // namespace julienne

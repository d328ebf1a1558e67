#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Node.h"

namespace julienne {

/// A button or other area that a finger could press right now.
struct PressableArea {
    Ref<Node> node;
    /// Screen pixels: its middle, or another free spot when the middle is covered.
    Vector2 point;
};

/// Delivers touches to the pointer and drag handlers on the screen's canvases, as long as it is active and enabled.
///
/// Switching it off, also from inside a handler, stops all presses, drags and clicks. A finger that is still held when
/// the next frame begins is let go: its handlers get their up and their end of drag, but no click, and it counts for
/// nothing until it is lifted. A pause does the same. Fingers work independently, but an element obeys only its first.
class EventSystem final : public Component {
public:
    /// How far a finger moves before it drags, in design pixels.
    static constexpr float kDragThreshold = 24;

    /// For the engine's loop: delivers this frame's touches.
    static void Dispatch();

    static bool AcceptsInput();
    /// Whether the oldest finger is, or last was, on a graphic that takes touches.
    static bool IsPointerOverUI();
    /// From back to front; none while input is off.
    static std::vector<PressableArea> PressableAreas();

    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool paused) override;
};

}  // namespace julienne

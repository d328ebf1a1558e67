#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace julienne {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. The mouse's left button is a finger too.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Screen pixels, y up. A drag may leave the screen.
    Vector2 position;
    /// Since the last frame.
    Vector2 delta;

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The fingers on the screen in this frame. Each has one phase a frame: moves are merged, and a tap that is shorter
/// than a frame is spread over two.
class Input {
public:
    /// In order of arrival, with those that were lifted in this frame.
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    /// Where the oldest finger is, or last was.
    static Vector2 PointerPosition();
    static bool WasRightClicked();

    // For the platform. A move or release without a press is ignored.
    static void Press(int fingerId, Vector2 position);
    static void Move(int fingerId, Vector2 position);
    static void Release(int fingerId, Vector2 position);
    static void RightClick();
    /// Ends every touch as `Canceled`.
    static void CancelTouches();

    /// For the engine's loop: turns what the platform reported into this frame's touches.
    static void BeginFrame();
};

}  // namespace julienne

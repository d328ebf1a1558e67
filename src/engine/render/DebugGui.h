#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/math/Vector.h"

namespace julienne {

struct Shot;

/// Immediate-mode widgets over the whole picture, for testers. Call them from a per-frame hook, in every frame in which
/// they should show. They answer to `Input`, and work whether or not frames are drawn.
class DebugGui {
public:
    /// A panel that holds the widgets made by `contents`. False when its close button was pressed.
    static bool Panel(const std::string& title, const Callback& contents);
    static void Label(const std::string& text);
    /// A named, read-only value.
    static void Field(const std::string& name, const std::string& value);
    /// True in the frame in which it is released.
    static bool Button(const std::string& label);

    /// Whether a panel of this frame or the last lies under a screen point, so that the game can leave the touch alone.
    static bool Covers(Vector2 screenPoint);
    /// For the render system: nothing when no widget was made in this frame.
    static std::optional<Shot> TakeShot();
};

}  // namespace julienne

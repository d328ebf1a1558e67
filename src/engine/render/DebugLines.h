#pragma once

#include "engine/render/DrawItem.h"

namespace julienne {

struct View;

/// Thin lines over the scene, for looking into geometry. Cameras that see the default layer show them.
class DebugLines {
public:
    /// Shown in this frame and for `seconds` of game time after it.
    static void Draw(Vector3 from, Vector3 to, Color color = Color::White(), float seconds = 0);

    /// For cameras.
    static void Collect(const View& view, std::vector<DrawItem>& items);
};

}  // namespace julienne

#pragma once

#include "foundation/scene/BaseObject.h"

namespace julienne {

/// A marker for looking at a point while testing; it draws nothing in the game.
class DebugGizmoObject final : public BaseObject {
public:
    float radius = 0.5f;

    /// On a new, empty node.
    static DebugGizmoObject& Create() { return Node::Create("DebugGizmoObject").Add<DebugGizmoObject>(); }
};

}  // namespace julienne

#pragma once

#include "engine/scene/Component.h"

namespace julienne {

/// Shrinks or grows a node's scale over a time, then destroys its own node. Add it to the object that is to go.
class ObjectScaler final : public Component {
public:
    /// Scales `target` from its scale now towards `finishScale` times one over `duration` scaled seconds; the end
    /// scale itself is never shown, since the node goes when the time is up. Without a target the time still runs.
    void ScaleAndDestroy(Node& target, float finishScale, float duration);

private:
    Routine Scale(Ref<Node> target, float finishScale, float duration);

    Subscription _routine;
};

}  // namespace julienne

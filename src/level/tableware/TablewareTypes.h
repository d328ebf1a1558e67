#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/math/Curve.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace julienne {

class Archive;
class Node;

/// Which of a container's authored objects are shown.
NAMED_ENUM(TablewareContainerState, None = 0, Default = 1, Loading = 2, Unloading = 3, Free = 4, Decoration = 5);

/// The point of a container that a move carries to its target.
NAMED_ENUM(TransformType, Unload = 0, Default = 1, Current = 2);

/// The look of one container state.
struct TablewareContainerStateInfo {
    TablewareContainerState state = TablewareContainerState::None;
    /// Shown only in this state.
    std::vector<Ref<Node>> activateObjects;
    /// Raised each time the state is entered.
    Event<> onActiveEvent;
};

/// How a container moves.
struct TranslateSettings {
    float duration = 2;
    /// Units a second, for users that time a move by its length; container moves use `duration`.
    float velocity = 0;
    /// Maps the elapsed share of the move to the share of the way.
    Curve curve;

    void Fields(Archive& archive);
};

/// The tray under a served dish.
class Tray : public Component {
public:
    /// Where the dish stands.
    Ref<Node> tablewareTransform;

    Node* TablewareTransform() const { return tablewareTransform; }
};

}  // namespace julienne

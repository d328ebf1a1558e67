#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace julienne {

/// A paying-at-the-till step that no level uses yet; it keeps its states for levels to come.
class CashboxStage final : public Component {
public:
    NESTED_NAMED_ENUM(State, None = 0, Starting = 1, Started = 2, Finishing = 3, Finished = 4);

    void Initialize() {}
};

}  // namespace julienne

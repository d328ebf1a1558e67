#pragma once

#include "engine/reactive/Event.h"

namespace julienne {

/// A stage the player may leave once it has something to show: it tells when its least and its greatest amount
/// were first reached.
class ISkippableLevelStage {
public:
    virtual ~ISkippableLevelStage() = default;
    virtual Event<>& OnMinProgressReached() = 0;
    virtual Event<>& OnMaxProgressReached() = 0;
};

}  // namespace julienne

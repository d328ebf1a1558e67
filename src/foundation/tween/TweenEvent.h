#pragma once

#include <string>

#include "engine/reactive/Event.h"
#include "foundation/tween/TweenTypes.h"

namespace julienne {

/// A named mark on a tween's time line that fires when the tween's time crosses it. Owned by its tween's list.
class TweenEvent {
public:
    /// Run-time listeners, told the event's name.
    Event<const std::string&>& OnExecute() { return _onExecute; }

    std::string eventName;
    /// Seconds from the tween's begin.
    float time = 0;
    /// `time` over the tween's duration, kept by the tween's authoring operations.
    float relativeTime = 0;
    ExecuteFlag executeFlag = ExecuteFlag::Forward | ExecuteFlag::Backward;
    // Authored but not consulted: an event fires on every crossing.
    bool executeForever = true;
    int loopsCount = 1;
    /// The authored listeners, which take no arguments.
    Event<> currentEvent;

    int CurrentLoop() const { return _currentLoop; }
    void Execute(int loopCount);
    void SetLoop(int loop) { _currentLoop = loop; }
    void Reset() { _currentLoop = 0; }

private:
    int _currentLoop = 0;
    Event<const std::string&> _onExecute;
};

}  // namespace julienne

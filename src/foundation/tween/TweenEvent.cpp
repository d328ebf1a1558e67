#include "foundation/tween/TweenEvent.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace julienne {

void TweenEvent::Execute(int loopCount) {
    _currentLoop = loopCount;
    // Only while debugging: hundreds of timelines would flood the log.
    if (Application::Current().isDebugBuild) Log::Info("Execute Event {0}   {1}", loopCount, eventName);
    // A listener may rename or drop this event; the others still hear the name it fired under.
    const std::string name = eventName;
    currentEvent.Raise();
    _onExecute.Raise(name);
}

}  // namespace julienne

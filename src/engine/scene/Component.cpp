/*
 * Decides when a component runs and calls its enable and disable hooks on each change. Flags are
 * updated before hooks or the scene are called, so nested calls see the new state.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace julienne {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    UpdateRunning();
}

void Component::DestroyComponent() {
    if (std::exchange(_isDoomed, true)) return;
    Scene::Current().DestroyLater(*this);
}

bool Component::IsDoomed() const { return _isDoomed || _node->IsDoomed(); }

Subscription Component::StartRoutine(Routine routine) {
    Subscription started;
    RestartRoutine(started, std::move(routine));
    return started;
}

void Component::RestartRoutine(Subscription& slot, Routine routine) {
    // The old routine stops even when the new one cannot start. Only the node's activity is
    // checked, not `_enabled`.
    slot.Dispose();
    if (!_node->ActiveInHierarchy()) {
        Log::Warning("{} cannot start a routine: \"{}\" is inactive", TypeName(typeid(*this)), _node->Name());
        return;
    }
    Routine::Start(this, std::move(routine), _routines, slot);
}

void Component::CopyFrom(const Component&, const CopyMap&) {
    Log::Error("{} on \"{}\" cannot be copied: it has no CopyFrom", TypeName(typeid(*this)), _node->Name());
}

void Component::UpdateRunning() {
    const bool shouldRun = _isCreated && !_isDestroyed && _enabled && _node->ActiveInHierarchy();
    if (shouldRun == std::exchange(_isRunning, shouldRun)) return;
    if (!shouldRun) return OnDisable();
    // Happens once in a component's life: disabling and enabling it again calls `OnEnable` but
    // schedules no second start.
    if (!std::exchange(_isScheduled, true)) Scene::Current().ScheduleStart(*this);
    OnEnable();
}

}  // namespace julienne

/*
 * Turns the enter and exit events of the trigger zones into the share of zones that hold a
 * collider. `_inside` and `_covered` are parallel to `levelTriggerHandlers`, and the progress is
 * recounted when a zone's flag flips. Once all the flags are up, completion is raised and the
 * listeners are dropped, so later exits no longer lower the progress.
 */
#include "pastry_and_decoration/dough/DoughLevelProgressChecker.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "foundation/physics/TriggerHandler.h"

namespace julienne {

void DoughLevelProgressChecker::OnCreate() {
    _progress.Set(0);
    _doughDropLayer = Layers::Find(doughDropLayerName);
    // Sized by the whole list, unset zones included, so that one index serves all three vectors.
    _inside.assign(levelTriggerHandlers.size(), {});
    _covered.assign(levelTriggerHandlers.size(), false);
    for (const Ref<TriggerHandler>& zone : levelTriggerHandlers) {
        if (!zone) continue;
        _listeners.Add(zone->onIngredientEnteredEvent.Add(
            this, [this](TriggerHandler& handler, Collider& other) { OnEnter(handler, other); }));
        _listeners.Add(zone->onTriggerExitEvent.Add(
            this, [this](TriggerHandler& handler, Collider& other) { OnExit(handler, other); }));
    }
}

void DoughLevelProgressChecker::ClearListeners() {
    _listeners.Clear();
    onOperationComplete.RemoveAll();
}

int DoughLevelProgressChecker::IndexOf(const TriggerHandler& zone) const {
    for (std::size_t i = 0; i < levelTriggerHandlers.size(); ++i) {
        if (levelTriggerHandlers[i].Get() == &zone) return static_cast<int>(i);
    }
    return -1;
}

void DoughLevelProgressChecker::UpdateProgress() {
    const auto covered = std::ranges::count(_covered, true);
    // An empty list gives 0 instead of dividing by zero; three covered zones of four give 0.75.
    _progress.Set(_covered.empty() ? 0.0f : static_cast<float>(covered) / static_cast<float>(_covered.size()));
}

void DoughLevelProgressChecker::OnEnter(TriggerHandler& zone, Collider& other) {
    const int index = IndexOf(zone);
    if (index < 0) return;
    auto& inside = _inside[static_cast<std::size_t>(index)];
    // A collider reported twice is listed once, so that a single exit takes it out.
    if (std::ranges::any_of(inside, [&](const Ref<Collider>& c) { return c.Get() == &other; })) return;
    inside.emplace_back(&other);
    if (_covered[static_cast<std::size_t>(index)]) return;
    _covered[static_cast<std::size_t>(index)] = true;
    UpdateProgress();
    if (std::ranges::all_of(_covered, [](bool c) { return c; })) {
        onOperationComplete.Raise();
        ClearListeners();
    }
}

void DoughLevelProgressChecker::OnExit(TriggerHandler& zone, Collider& other) {
    const int index = IndexOf(zone);
    if (index < 0) return;
    auto& inside = _inside[static_cast<std::size_t>(index)];
    const auto found = std::ranges::find_if(inside, [&](const Ref<Collider>& c) { return c.Get() == &other; });
    if (found == inside.end()) return;
    inside.erase(found);
    // Drops destroyed meanwhile leave no exit; they no longer hold the zone.
    std::erase_if(inside, [](const Ref<Collider>& c) { return !c; });
    // The zone stays covered while another collider is left in it. With three zones of four
    // covered, emptying one takes the progress from 0.75 to 0.5.
    if (!inside.empty() || !_covered[static_cast<std::size_t>(index)]) return;
    _covered[static_cast<std::size_t>(index)] = false;
    UpdateProgress();
}

}  // namespace julienne

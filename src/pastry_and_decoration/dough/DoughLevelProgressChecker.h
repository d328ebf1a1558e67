#pragma once

#include <string>
#include <vector>

#include "engine/reactive/Event.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace julienne {

class Collider;
class TriggerHandler;

/// How much of the pan the dough covers, as the share of its zones that hold anything. Nothing reads it yet.
class DoughLevelProgressChecker : public Component {
public:
    Event<> onOperationComplete;
    std::string doughDropLayerName;
    std::vector<Ref<TriggerHandler>> levelTriggerHandlers;

    const Observable<float>& Progress() const { return _progress; }
    Event<>& OnOperationComplete() { return onOperationComplete; }
    int DoughDropLayer() const { return _doughDropLayer; }
    void ClearListeners();

    void OnCreate() override;
    void OnDestroy() override { ClearListeners(); }

private:
    void OnEnter(TriggerHandler& zone, Collider& other);
    void OnExit(TriggerHandler& zone, Collider& other);
    int IndexOf(const TriggerHandler& zone) const;
    void UpdateProgress();

    int _doughDropLayer = -1;
    /// Per zone, the colliders inside it; held weakly, as drops come and go.
    std::vector<std::vector<Ref<Collider>>> _inside;
    std::vector<bool> _covered;
    Observable<float> _progress{0};
    Subscriptions _listeners;
};

}  // namespace julienne

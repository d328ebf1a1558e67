#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/app/TimeScaleController.h"
#include "level/qte/QuickTimeEvent.h"
#include "stations/frying_pan/IPanControllerStrategy.h"

namespace julienne {

class PanController;

using QuickTimeEventInfoEvent = Event<const QuickTimeEventInfo&>;

/// The pan's gesture game: a row of quick-time events, each after its wait, each answered by a toss or an error.
class PanControllerStrategy1 : public Component, public IPanControllerStrategy {
public:
    Event<> onQuickTimeEventsCompleted;
    /// Raised as each event's wait begins.
    QuickTimeEventInfoEvent onQuickTimeEventInfoEventStarted;
    TimeScaleDesc onQteTriggered{.resultTimeScale = 0.4f, .duration = 0.2f};
    /// Must return the time scale to 1: every stop applies it.
    TimeScaleDesc onQteFinished{.resultTimeScale = 1, .duration = 0.2f};

    Event<>& OnQuickTimeEventsCompleted() override { return onQuickTimeEventsCompleted; }
    QuickTimeEventInfoEvent& OnQuickTimeEventInfoEventStarted() { return onQuickTimeEventInfoEventStarted; }
    const std::deque<QuickTimeEventInfo>& FryingPanQuickTimeEventDescs() const { return _infos; }
    QuickTimeEvent* CurrentQuickTimeEvent() const { return _currentQuickTimeEvent; }

    /// Builds one event per descriptor from the first template of its gesture, under `parent`. Descriptors whose
    /// gesture has no template are skipped.
    void SetQuickTimeEvents(const std::vector<Ref<QuickTimeEvent>>& templates,
                            const std::vector<QuickTimeEventDesc>& descs, Node& parent);

    void StartInteract() override;
    /// Ends the running event and drops those still waiting, so nothing of the game outlives it.
    void StopInteract() override;
    void PointerDown(Vector3 position) override;
    void Drag(Vector3 position) override;
    void PointerUp(Vector3 position) override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void NextEvent();
    void Trigger(QuickTimeEventInfo info);
    void OnEventEnded(bool completed);

    Ref<PanController> _panController;
    std::deque<QuickTimeEventInfo> _infos;
    Ref<QuickTimeEvent> _currentQuickTimeEvent;
    Subscription _pending;
    Subscription _unlock;
    Subscriptions _eventListeners;
    bool _isPlayerControllerInputExist = false;
    Vector3 _playerControllerInput;
};

}  // namespace julienne

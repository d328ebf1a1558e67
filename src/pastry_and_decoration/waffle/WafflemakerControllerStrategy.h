#pragma once

#include <memory>

#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "input/IInteractable.h"

namespace julienne {

class IngameRoundProgressBar;
class ReleaseInTimeEvent;
struct ReleaseInTimeEventDesc;

/// A timing dial for the waffle iron that can be set up and switched on and off. Nothing starts it: the waffle bakes
/// for a fixed time, so its completion is never raised.
class WafflemakerControllerStrategy : public Component, public IInteractable {
public:
    Event<> onQuickTimeEventsCompleted;

    Event<>& OnQuickTimeEventsCompleted() { return onQuickTimeEventsCompleted; }
    const std::shared_ptr<julienne::ReleaseInTimeEvent>& ReleaseInTimeEvent() const { return _releaseInTimeEvent; }
    bool IsInteracting() const { return _isInteracting; }

    void SetProgressBar(IngameRoundProgressBar* progressBar);
    void SetReleaseInTimeEvent(std::shared_ptr<const ReleaseInTimeEventDesc> preset);
    void StartInteract() { _isInteracting = true; }
    void StopInteract() { _isInteracting = false; }
    void PointerDown(Vector3) override {}
    void Drag(Vector3) override {}
    void PointerUp(Vector3) override {}

    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<IngameRoundProgressBar> _progressBar;
    std::shared_ptr<const ReleaseInTimeEventDesc> _preset;
    std::shared_ptr<julienne::ReleaseInTimeEvent> _releaseInTimeEvent;
    Subscription _update;
    bool _isInteracting = false;
};

}  // namespace julienne

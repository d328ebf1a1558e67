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

/// What the oven's controller drives: a timing event with its completion, and the pointer.
class IBakerControllerStrategy : public IInteractable {
public:
    virtual Event<>& OnQuickTimeEventsCompleted() = 0;
    virtual void StartInteract() = 0;
    virtual void StopInteract() = 0;
};

/// The bake's timing: a dial whose hand turns once while the pie bakes. One tap past the threshold takes the pie
/// out; a full dial ends it too. Either way the completion is raised once.
class BakerControllerStrategy : public Component, public IBakerControllerStrategy {
public:
    /// Run-time listeners go after the raise.
    Event<> onQuickTimeEventsCompleted;

    Event<>& OnQuickTimeEventsCompleted() override { return onQuickTimeEventsCompleted; }
    const std::shared_ptr<julienne::ReleaseInTimeEvent>& ReleaseInTimeEvent() const { return _releaseInTimeEvent; }
    IngameRoundProgressBar* ProgressBar() const { return _progressBar.Get(); }
    bool IsInteracting() const { return _isInteracting; }
    bool IsRunning() const { return _update.IsActive(); }

    void SetProgressBar(IngameRoundProgressBar* progressBar);
    void SetReleaseInTimeEvent(std::shared_ptr<const ReleaseInTimeEventDesc> preset);
    void StartInteract() override;
    void StopInteract() override;
    /// Also ends the run without raising the completion: for a stage that is left before the verdict.
    void Cancel();
    void PointerDown(Vector3 position) override;
    void Drag(Vector3) override {}
    void PointerUp(Vector3) override {}

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Complete();

    Ref<IngameRoundProgressBar> _progressBar;
    std::shared_ptr<const ReleaseInTimeEventDesc> _preset;
    std::shared_ptr<julienne::ReleaseInTimeEvent> _releaseInTimeEvent;
    Subscription _update;
    Subscription _state;
    bool _isInteracting = false;
};

}  // namespace julienne

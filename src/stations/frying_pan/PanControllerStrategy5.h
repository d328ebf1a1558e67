#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "stations/frying_pan/IPanControllerStrategy.h"
#include "stations/frying_pan/PanControllerStrategy5Timer.h"

namespace julienne {

class PanController;
class PanControllerStrategy5ProgressBar;
class ParticleSystem;

/// The pan's hold-to-heat game: the heat rises while a finger is down and falls when it lifts; the heat timer's
/// zones switch the grill, the sizzle effects and the idle animation, and its result ends the game a second later.
class PanControllerStrategy5 : public Component, public IPanControllerStrategy {
public:
    Event<> onQuickTimeEventsCompleted;
    Ref<ParticleSystem> defaultGrillEffect;
    Ref<ParticleSystem> higherGrillEffect;

    Event<>& OnQuickTimeEventsCompleted() override { return onQuickTimeEventsCompleted; }
    const std::shared_ptr<julienne::PanControllerStrategy5Timer>& PanControllerStrategy5Timer() const { return _timer; }
    void SetProgressBar(PanControllerStrategy5ProgressBar* bar);
    bool IsInteracted() const { return _isInteracted; }

    /// Follows the timer's zones and result for the strategy's lifetime.
    void Initialize(std::shared_ptr<julienne::PanControllerStrategy5Timer> timer);

    void StartInteract() override;
    void StopInteract() override;
    void PointerDown(Vector3 position) override;
    void Drag(Vector3 position) override;
    void PointerUp(Vector3 position) override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnState(PanControllerStrategy5Timer::State state);
    void OnComplete(PanControllerStrategy5Timer::CompleteState state);

    Ref<PanController> _panController;
    Ref<PanControllerStrategy5ProgressBar> _progressBar;
    std::shared_ptr<julienne::PanControllerStrategy5Timer> _timer;
    Subscription _frameStream;
    Subscription _completion;
    Subscriptions _timerListeners;
    bool _isInteracted = false;
};

}  // namespace julienne

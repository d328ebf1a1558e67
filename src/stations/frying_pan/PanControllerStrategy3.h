#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/reactive/Observable.h"
#include "engine/scene/Component.h"
#include "foundation/app/TimeScaleController.h"
#include "level/qte/QuickTimeEvent.h"
#include "stations/frying_pan/IPanControllerStrategy.h"

namespace julienne {

class IngameProgressBar;
class PanController;

/// The pan's pairs game: a tap on a back-and-forth timing bar, then a toss for a hit or an error for a miss; one
/// pair after another. `PanControllerStrategy2` plays the same pairs with a bar that runs only while held.
class PanControllerStrategy3 : public Component, public IPanControllerStrategy {
public:
    enum class State : int { None = 0, ReleaseInTimeEventState = 1, QTEState = 2 };
    enum class QTEResult : int { None = 0, Success = 1, Fail = 2 };

    Event<> onQuickTimeEventsCompleted;
    /// Must return the time scale to 1: the stop applies it.
    TimeScaleDesc onQteFinished{.resultTimeScale = 1, .duration = 0.2f};

    Event<>& OnQuickTimeEventsCompleted() override { return onQuickTimeEventsCompleted; }
    const Observable<std::shared_ptr<ReleaseInTimeEvent>>& CurrentReleaseInTimeEvent() const {
        return _currentReleaseInTimeEvent;
    }
    const Observable<std::shared_ptr<QuickTimeEventInfo>>& CurrentQuickTimeEventInfo() const {
        return _currentQuickTimeEventInfo;
    }
    State CurrentState() const { return _currentState; }
    std::size_t PairsLeft() const { return _quickTimeEventsPairs.size(); }
    /// The last timing result.
    QTEResult LastResult() const { return _lastResult; }

    void SetQuickTimeEvents(const std::vector<Ref<QuickTimeEvent>>& templates,
                            const std::vector<QuickTimeEventsPairDesc>& descs, Node& parent);
    void SetProgressBar(IngameProgressBar* bar);

    void StartInteract() override;
    void StopInteract() override;
    void PointerDown(Vector3 position) override;
    void Drag(Vector3 position) override;
    void PointerUp(Vector3 position) override;

    void OnCreate() override;
    void OnDestroy() override;

protected:
    /// Whether a pointer press or release decides the timing step.
    virtual bool DecidesOnPress() const { return true; }
    /// Starts the bar's advance for the timing step.
    virtual void StartAdvance();
    void StopAdvance() { _advance.Dispose(); }
    void Judge();
    void PlayTimingStep(std::shared_ptr<ReleaseInTimeEvent> event);
    void EndTimingStep(QTEResult result);

    Ref<PanController> _panController;
    Subscription _advance;
    State _currentState = State::None;
    Observable<std::shared_ptr<ReleaseInTimeEvent>> _currentReleaseInTimeEvent;

private:
    void NextPair();
    void PlayReaction(QTEResult result);

    Ref<IngameProgressBar> _ingameProgressBar;
    std::deque<QuickTimeEventsPair> _quickTimeEventsPairs;
    QuickTimeEventsPair _currentPair;
    Observable<std::shared_ptr<QuickTimeEventInfo>> _currentQuickTimeEventInfo;
    Ref<QuickTimeEvent> _currentQuickTimeEvent;
    Subscriptions _timingStep;
    Subscription _reaction;
    QTEResult _lastResult = QTEResult::None;
    bool _isPlayerControllerInputExist = false;
    Vector3 _playerControllerInput;
};

/// Like the pairs game, but the bar runs only while the finger is down and the release decides; not chosen by any
/// recipe.
class PanControllerStrategy2 final : public PanControllerStrategy3 {
public:
    void PointerDown(Vector3 position) override;
    void PointerUp(Vector3 position) override;

protected:
    bool DecidesOnPress() const override { return false; }
    void StartAdvance() override {}
};

}  // namespace julienne

#pragma once

#include <deque>
#include <map>
#include <memory>

#include "engine/reactive/Observable.h"
#include "engine/scene/Component.h"
#include "foundation/app/TimeScaleController.h"
#include "level/qte/MultiReleaseInTimeEvent.h"
#include "level/qte/QuickTimeEvent.h"
#include "stations/frying_pan/IPanControllerStrategy.h"

namespace julienne {

class IngameMultiProgressBar;
class PanController;

/// The pan's windows game: one timing bar with several windows; each tap is judged against the window under the
/// cursor, and each window that passes without a hit counts as missed.
class PanControllerStrategy4 : public Component, public IPanControllerStrategy {
public:
    enum class State : int { None = 0, ReleaseInTimeEventState = 1, QTEState = 2 };
    enum class QTEResult : int { None = 0, Success = 1, Fail = 2, MissOut = 3 };
    /// (result, whether the last window was missed).
    using QTEResultEvent = Event<QTEResult, bool>;

    /// Seconds after a judged tap during which further taps are ignored.
    static constexpr float TOUCH_LOCK_SECONDS = 0.8f;

    Event<> onQuickTimeEventsCompleted;
    QTEResultEvent onActionEvent;
    TimeScaleDesc onQteFinished{.resultTimeScale = 1, .duration = 0.2f};

    Event<>& OnQuickTimeEventsCompleted() override { return onQuickTimeEventsCompleted; }
    QTEResultEvent& OnActionEvent() { return onActionEvent; }
    const std::shared_ptr<MultiReleaseInTimeEvent>& CurrentMultiReleaseInTimeEvent() const {
        return _currentMultiReleaseInTimeEvent;
    }
    const Observable<std::shared_ptr<MultiReleaseInTimeEvent>>& CurrentReleaseInTimeEvent() const {
        return _currentReleaseInTimeEvent;
    }
    bool IsLastAnnouncerMissed() const { return _isLastAnnounserMissed; }

    /// A random preset; none (or no presets) gives a bar without windows.
    void SetMultiReleaseInTimeEvent(const MultiReleaseInTimeEvents* events);
    void SetMultiReleaseInTimeEvent(std::shared_ptr<const MultiReleaseInTimeEventDesc> desc);
    void SetProgressBar(IngameMultiProgressBar* bar);
    /// Builds pairs as the pairs game does; the windows game keeps them and plays none.
    void SetQuickTimeEvents(const std::vector<Ref<QuickTimeEvent>>& templates,
                            const std::vector<QuickTimeEventsPairDesc>& descs, Node& parent);
    std::size_t PairsCount() const { return _quickTimeEventsPairs.size(); }

    void StartInteract() override;
    void StopInteract() override;
    void PointerDown(Vector3 position) override;
    void Drag(Vector3 position) override;
    void PointerUp(Vector3 position) override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Judge();
    void PlayAnimation(MultiReleaseInTimeEventDesc::AnimationType type);

    Ref<PanController> _panController;
    Ref<IngameMultiProgressBar> _ingameProgressBar;
    std::deque<QuickTimeEventsPair> _quickTimeEventsPairs;
    std::shared_ptr<MultiReleaseInTimeEvent> _currentMultiReleaseInTimeEvent;
    Observable<std::shared_ptr<MultiReleaseInTimeEvent>> _currentReleaseInTimeEvent;
    State _currentState = State::None;
    Subscriptions _run;
    Subscription _advance;
    Subscription _unlock;
    Subscription _end;
    bool _canTouch = true;
    int _lastHitWindow = -1;
    bool _isLastEvent = false;
    bool _isLastAnnounserMissed = true;
};

}  // namespace julienne

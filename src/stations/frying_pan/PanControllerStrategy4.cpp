/*
 * Runs one round of a timing bar for the pan. StartInteract takes the prepared event, attaches the
 * listeners, publishes the event to the bar and then advances it every frame, while taps go
 * through PointerDown to Judge. Hits, failed taps and missed windows leave through onActionEvent,
 * and the end of the round through onQuickTimeEventsCompleted. The _run, _advance, _unlock and
 * _end handles hold the round's callbacks, and StopInteract releases them all.
 */
#include "stations/frying_pan/PanControllerStrategy4.h"

#include "engine/core/Time.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "level/bars/IngameProgressBars.h"
#include "level/qte/RandomPreset.h"
#include "stations/frying_pan/Pan.h"
#include "stations/frying_pan/PanController.h"
#include "stations/frying_pan/PanStrategyCommon.h"

namespace julienne {

using MState = MultiReleaseInTimeEvent::State;
using AnimationType = MultiReleaseInTimeEventDesc::AnimationType;

void PanControllerStrategy4::SetProgressBar(IngameMultiProgressBar* bar) { _ingameProgressBar = bar; }

void PanControllerStrategy4::SetQuickTimeEvents(const std::vector<Ref<QuickTimeEvent>>& templates,
                                                const std::vector<QuickTimeEventsPairDesc>& descs, Node& parent) {
    _quickTimeEventsPairs = MakeQuickTimeEventsPairs(templates, descs, parent);
}

void PanControllerStrategy4::OnCreate() { _panController = Get<PanController>(); }

void PanControllerStrategy4::OnDestroy() {
    onQuickTimeEventsCompleted.RemoveAll();
    onActionEvent.RemoveAll();
}

void PanControllerStrategy4::SetMultiReleaseInTimeEvent(const MultiReleaseInTimeEvents* events) {
    // A null table and a failed draw both end as a null descriptor, which is replaced by a default
    // one, so the event is initialized with a real object.
    std::shared_ptr<const MultiReleaseInTimeEventDesc> desc =
        events ? RandomPreset(events->MultiReleaseInTimeEventsPresets()) : nullptr;
    SetMultiReleaseInTimeEvent(desc ? desc : std::make_shared<MultiReleaseInTimeEventDesc>());
}

// Builds a new event instead of reinitializing the old one. A running round keeps its own event,
// because StartInteract captured that pointer; the replacement is picked up at the next start.
void PanControllerStrategy4::SetMultiReleaseInTimeEvent(std::shared_ptr<const MultiReleaseInTimeEventDesc> desc) {
    _currentMultiReleaseInTimeEvent = std::make_shared<MultiReleaseInTimeEvent>();
    _currentMultiReleaseInTimeEvent->Initialize(std::move(desc));
}

void PanControllerStrategy4::StartInteract() {
    if (Pan* pan = _panController ? _panController->CurrentPan() : nullptr) {
        pan->StartInteract();
        pan->StartGrill();
    }
    // A bare nullptr selects the raw pointer overload, which falls back to a default descriptor.
    if (!_currentMultiReleaseInTimeEvent) SetMultiReleaseInTimeEvent(nullptr);
    // This local copy is captured by the callbacks below, so the round's event outlives a change
    // of the member.
    const std::shared_ptr<MultiReleaseInTimeEvent> event = _currentMultiReleaseInTimeEvent;
    _canTouch = true;
    _lastHitWindow = -1;
    _isLastEvent = false;
    // Listeners of an earlier round must go first, or one state change would be handled twice.
    _run.Clear();
    // A window that the cursor has just left without a hit is a miss.
    _run.Add(event->CurrentState.SubscribePairs(this, [this, event](const MState& previous, const MState&) {
        if (previous != MState::InCorrectTime) return;
        MultiReleaseInTimeEvent::EventTime window;
        // The cursor is already past the window when this runs, so the lookup goes back by 0.02:
        // for a window ending at 0.50 and a cursor at 0.51, it asks for 0.49. A window whose id
        // was stored by a hit is not reported as missed.
        bool isLast = false;
        if (event->TryGetQuickTimeEventDesc(event->RelativeCurvedProgress.Value() - 0.02f, window, isLast) &&
            window.id != _lastHitWindow) {
            onActionEvent.Raise(QTEResult::MissOut, false);
        }
    }));
    _currentState = State::ReleaseInTimeEventState;
    _currentReleaseInTimeEvent.Set(event);
    if (_ingameProgressBar) {
        _ingameProgressBar->SetReleaseInTimeEvent(event);
        _ingameProgressBar->Show(false);
    }
    _run.Add(event->CurrentState.OnChange(this, [this](const MState& state) {
        if (state != MState::CompleteFilling) return;
        // The full bar stops advancing at once, but the round stays published for another half
        // second before the result is raised and the event is withdrawn.
        _advance.Dispose();
        _end = Timer::After(this, 0.5f, [this] {
            onActionEvent.Raise(QTEResult::Success, _isLastAnnounserMissed);
            _run.Clear();
            _currentReleaseInTimeEvent.Set(nullptr);
            if (_panController) _panController->StopAnimate();
            onQuickTimeEventsCompleted.Raise();
        });
    }));
    if (_panController) _panController->PlayIdleAnimation();
    // Updating starts last, when the listeners and the bar are attached, so they see the round
    // from its first step.
    _advance = Timer::EveryFrame(this, [event] { event->Update(Time::Delta()); });
}

void PanControllerStrategy4::PointerDown(Vector3 /*position*/) {
    if (_currentState != State::ReleaseInTimeEventState) return;
    if (_panController) _panController->StopAnimate();
    const auto& event = _currentReleaseInTimeEvent.Value();
    // A tap before the bar has moved stops the idle animation but is not judged, so it costs no
    // touch lock.
    if (event && event->RelativeProgress.Value() > 0) Judge();
}

void PanControllerStrategy4::Drag(Vector3 /*position*/) {}
void PanControllerStrategy4::PointerUp(Vector3 /*position*/) {}

void PanControllerStrategy4::PlayAnimation(AnimationType type) {
    if (!_panController) return;
    switch (type) {
        case AnimationType::SwipeRight: _panController->PlaySwipeRightAnimation(); break;
        case AnimationType::SwipeLeft: _panController->PlaySwipeLeftAnimation(); break;
        // Any type other than the two swipes plays as a toss.
        default: _panController->PlayTossAnimation(); break;
    }
}

// Judges one tap by the curved progress, the same value the miss check uses. A hit plays the
// window's animation and a tap outside the windows plays the error one; both then lock further
// taps for TOUCH_LOCK_SECONDS.
void PanControllerStrategy4::Judge() {
    if (!_canTouch) return;
    _canTouch = false;
    if (Pan* pan = _panController ? _panController->CurrentPan() : nullptr) {
        pan->SetCanPlayerRotate(false);
        pan->SetRotation(Vector3::Up());
    }
    const auto& event = _currentReleaseInTimeEvent.Value();
    MultiReleaseInTimeEvent::EventTime window;
    bool isLast = false;
    if (event && event->TryGetQuickTimeEventDesc(event->RelativeCurvedProgress.Value(), window, isLast)) {
        PlayAnimation(window.quickTimeEventType);
        onActionEvent.Raise(QTEResult::Success, false);
        _isLastEvent = isLast;
        // Keeps the miss check quiet for this window: after a hit on id 2, leaving the window
        // finds id 2 again and raises nothing.
        _lastHitWindow = window.id;
        if (isLast) _isLastAnnounserMissed = false;
    } else {
        onActionEvent.Raise(QTEResult::Fail, false);
        if (_panController) _panController->PlayErrorAnimation();
    }
    // Hitting the last window completes the game when this lock runs out, without waiting for the
    // bar to fill.
    _unlock = Timer::After(this, TOUCH_LOCK_SECONDS, [this] {
        _canTouch = true;
        if (_isLastEvent) onQuickTimeEventsCompleted.Raise();
    });
}

// Ends the round early or after completion. Listeners of onActionEvent are dropped here and must
// subscribe again for another round, while those of onQuickTimeEventsCompleted stay until
// OnDestroy.
void PanControllerStrategy4::StopInteract() {
    ChangePanTimeScale(onQteFinished);
    if (Pan* pan = _panController ? _panController->CurrentPan() : nullptr) pan->StopInteract();
    if (_panController) _panController->StopAnimate();
    _run.Clear();
    // Releasing these two timers keeps a pending completion from being raised after the stop.
    _unlock.Dispose();
    _end.Dispose();
    onActionEvent.RemoveAll();
    _advance.Dispose();
    _currentState = State::None;
}

}  // namespace julienne

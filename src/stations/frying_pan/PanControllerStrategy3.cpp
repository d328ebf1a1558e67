/*
 * Plays pairs of a timing bar and a reaction, one after another. `NextPair` takes a pair,
 * `PlayTimingStep` runs its bar, and either `Judge` or a bar that fills up leads to
 * `EndTimingStep`; `PlayReaction` then shows the result and returns to `NextPair`. `_currentState`
 * tells the input methods which half is running, so a press during the reaction is not judged.
 * `PanControllerStrategy2` keeps this chain but moves the bar only between press and release, and
 * judges on release.
 */
#include "stations/frying_pan/PanControllerStrategy3.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "level/bars/IngameProgressBars.h"
#include "stations/frying_pan/Pan.h"
#include "stations/frying_pan/PanController.h"
#include "stations/frying_pan/PanStrategyCommon.h"

namespace julienne {

using RState = ReleaseInTimeEvent::State;

void PanControllerStrategy3::SetProgressBar(IngameProgressBar* bar) { _ingameProgressBar = bar; }

void PanControllerStrategy3::OnCreate() { _panController = Get<PanController>(); }

void PanControllerStrategy3::OnDestroy() { onQuickTimeEventsCompleted.RemoveAll(); }

void PanControllerStrategy3::SetQuickTimeEvents(const std::vector<Ref<QuickTimeEvent>>& templates,
                                                const std::vector<QuickTimeEventsPairDesc>& descs, Node& parent) {
    _quickTimeEventsPairs = MakeQuickTimeEventsPairs(templates, descs, parent);
}

void PanControllerStrategy3::StartInteract() {
    if (Pan* pan = _panController ? _panController->CurrentPan() : nullptr) {
        pan->StartInteract();
        pan->StartGrill();
    }
    NextPair();
}

void PanControllerStrategy3::NextPair() {
    // Unlike the waits between pairs, completion is raised at once, even from within
    // `StartInteract` when no pairs were set.
    if (_quickTimeEventsPairs.empty()) {
        onQuickTimeEventsCompleted.Raise();
        return;
    }
    // Copied before the pop, since `PlayReaction` still needs the pair's second half after the bar
    // is done.
    _currentPair = _quickTimeEventsPairs.front();
    _quickTimeEventsPairs.pop_front();
    PlayTimingStep(_currentPair.releaseInTimeEvent);
}

void PanControllerStrategy3::PlayTimingStep(std::shared_ptr<ReleaseInTimeEvent> event) {
    _currentState = State::ReleaseInTimeEventState;
    _currentReleaseInTimeEvent.Set(event);
    if (_ingameProgressBar) {
        _ingameProgressBar->SetReleaseInTimeEvent(event);
        _ingameProgressBar->Show(false);
    }
    _timingStep.Clear();
    // A pair without a timing event counts as a miss, so the game moves on instead of waiting for
    // a tap that could not be judged.
    if (!event) {
        EndTimingStep(QTEResult::Fail);
        return;
    }
    // A bar that fills completely means that no decision came in time. Its advance is stopped
    // before the miss is recorded.
    _timingStep.Add(event->CurrentState.OnChange(this, [this](const RState& state) {
        if (state != RState::CompleteFilling) return;
        StopAdvance();
        EndTimingStep(QTEResult::Fail);
    }));
    if (_panController) _panController->PlayIdleAnimation();
    // Virtual: here the bar starts moving at once, while `PanControllerStrategy2` leaves it still
    // until a press.
    StartAdvance();
}

void PanControllerStrategy3::StartAdvance() {
    _advance = Timer::EveryFrame(this, [this] {
        // The event is looked up on each frame, so a tick after `EndTimingStep` has set it to null
        // does nothing.
        if (const auto& event = _currentReleaseInTimeEvent.Value()) event->UpdatePingPong(Time::Delta());
    });
}

void PanControllerStrategy3::Judge() {
    // The local pointer keeps the event alive while `EndTimingStep` clears the shared one.
    const std::shared_ptr<ReleaseInTimeEvent> event = _currentReleaseInTimeEvent.Value();
    if (!event) return;
    // A tap this early would stop the bar for good without a verdict; it is ignored and the bar runs on.
    if (!(event->RelativeProgress.Value() > event->GetReleaseInTimeEventDesc().minThreshold)) return;
    if (_panController) _panController->StopAnimate();
    StopAdvance();
    const RState state = event->CurrentState.Value();
    // The perfect window lies inside the correct one: a hit there counts as a hit.
    EndTimingStep(state == RState::InCorrectTime || state == RState::PerfectTime ? QTEResult::Success
                                                                                 : QTEResult::Fail);
}

// Both ways of ending the bar meet here. Dropping the listeners and the current event first means
// the same bar cannot give a second verdict during the reaction.
void PanControllerStrategy3::EndTimingStep(QTEResult result) {
    _timingStep.Clear();
    _currentReleaseInTimeEvent.Set(nullptr);
    if (_panController) _panController->StopAnimate();
    _lastResult = result;
    PlayReaction(result);
}

void PanControllerStrategy3::PlayReaction(QTEResult result) {
    _currentState = State::QTEState;
    if (_ingameProgressBar) _ingameProgressBar->Hide(false, true);
    // Shared with the timer's lambda, so the info outlives the moment when `NextPair` replaces
    // `_currentPair`.
    auto info = std::make_shared<QuickTimeEventInfo>(_currentPair.quickTimeEvent);
    _currentQuickTimeEventInfo.Set(info);
    // A negative delay counts as zero. With a delay of 0.3 the animation starts 0.3 seconds after
    // the verdict and the next pair 1.5 seconds later, at 1.8.
    _reaction = Timer::After(this, std::max(info->delay, 0.0f), [this, info, result] {
        _currentQuickTimeEvent = info->quickTimeEvent;
        Pan* pan = _panController ? _panController->CurrentPan() : nullptr;
        if (pan) {
            pan->SetCanPlayerRotate(false);
            pan->SetRotation(Vector3::Up());
        }
        if (_panController) {
            if (result == QTEResult::Success) {
                // The animation for a hit is drawn at random and does not depend on the pair's
                // gesture type; any value but 0 and 1 swipes left.
                switch (Random::Range(0, 3)) {
                    case 0: _panController->PlayTossAnimation(); break;
                    case 1: _panController->PlaySwipeRightAnimation(); break;
                    default: _panController->PlaySwipeLeftAnimation(); break;
                }
            } else {
                _panController->PlayErrorAnimation();
            }
        }
        // Uses the same `_reaction` slot as the first wait, so the single `Dispose` in
        // `StopInteract` cancels whichever of the two is pending.
        _reaction = Timer::After(this, 1.5f, [this] {
            if (Pan* pan = _panController ? _panController->CurrentPan() : nullptr) pan->SetCanPlayerRotate(true);
            NextPair();
        });
    });
}

void PanControllerStrategy3::PointerDown(Vector3 position) {
    _playerControllerInput = position;
    _isPlayerControllerInputExist = true;
    // For `PanControllerStrategy2` the second condition is false, so its press only records the
    // input here.
    if (_currentState == State::ReleaseInTimeEventState && DecidesOnPress()) Judge();
}

void PanControllerStrategy3::Drag(Vector3 position) {
    _playerControllerInput = position;
    if (_currentState == State::QTEState && _currentQuickTimeEvent) _currentQuickTimeEvent->Drag(position);
}

void PanControllerStrategy3::PointerUp(Vector3 position) {
    _playerControllerInput = position;
    _isPlayerControllerInputExist = false;
}

void PanControllerStrategy3::StopInteract() {
    ChangePanTimeScale(onQteFinished);
    if (Pan* pan = _panController ? _panController->CurrentPan() : nullptr) pan->StopInteract();
    if (_panController) _panController->StopAnimate();
    // Listeners and timers go before the waiting events are stopped, so nothing can call
    // `NextPair` during the cleanup.
    _timingStep.Clear();
    _reaction.Dispose();
    StopAdvance();
    for (QuickTimeEventsPair& pair : _quickTimeEventsPairs) {
        if (pair.quickTimeEvent.quickTimeEvent) pair.quickTimeEvent.quickTimeEvent->StopEvent();
    }
    _quickTimeEventsPairs.clear();
    // With the state at `None`, a later press or release finds no timing step to judge.
    _currentState = State::None;
}

void PanControllerStrategy2::PointerDown(Vector3 position) {
    PanControllerStrategy3::PointerDown(position);
    if (_panController) _panController->PlayIdleAnimation();
    // During a reaction the bar must stay still, so the press goes no further than the idle
    // animation.
    if (_currentState != State::ReleaseInTimeEventState) return;
    _advance = Timer::EveryFrame(this, [this] {
        if (const auto& event = _currentReleaseInTimeEvent.Value()) event->Update(Time::Delta());
    });
}

void PanControllerStrategy2::PointerUp(Vector3 position) {
    PanControllerStrategy3::PointerUp(position);
    if (_panController) _panController->StopAnimate();
    // If the bar filled while held, the miss is already recorded and the state has moved on; this
    // return keeps the release from being judged as well.
    if (_currentState != State::ReleaseInTimeEventState) return;
    StopAdvance();
    // A release at or below the threshold gives no verdict: the bar stays where it stopped, and
    // the next press carries on from there.
    Judge();
}

}  // namespace julienne

/*
 * Runs the bake dial frame by frame and raises one completion, for a valid press or a full dial.
 * SetProgressBar has to come before SetReleaseInTimeEvent, which hands the event to the bar.
 * StartInteract then advances the dial until Complete or Cancel disposes the update; StopInteract
 * alone only hides the bar and blocks presses.
 */
#include "pastry_and_decoration/oven/BakerControllerStrategy.h"

#include "engine/core/Time.h"
#include "engine/reactive/Timer.h"
#include "level/bars/IngameProgressBars.h"
#include "level/qte/ReleaseInTimeEvent.h"

namespace julienne {

void BakerControllerStrategy::OnCreate() { _releaseInTimeEvent = std::make_shared<julienne::ReleaseInTimeEvent>(); }

void BakerControllerStrategy::OnDestroy() {
    _update.Dispose();
    _state.Dispose();
    onQuickTimeEventsCompleted.RemoveAll();
}

void BakerControllerStrategy::SetProgressBar(IngameRoundProgressBar* progressBar) { _progressBar = progressBar; }

void BakerControllerStrategy::SetReleaseInTimeEvent(std::shared_ptr<const ReleaseInTimeEventDesc> preset) {
    _preset = std::move(preset);
    if (_preset) _releaseInTimeEvent->Initialize(_preset);
    if (_progressBar) _progressBar->SetReleaseInTimeEvent(_releaseInTimeEvent);
    // A full dial completes the run; without a dial as well, or the bake would never end untouched.
    _state = _releaseInTimeEvent->CurrentState.Subscribe(this, [this](const julienne::ReleaseInTimeEvent::State& s) {
        if (s == julienne::ReleaseInTimeEvent::State::CompleteFilling) Complete();
    });
}

void BakerControllerStrategy::StartInteract() {
    if (_progressBar) _progressBar->Show(false);
    _isInteracting = true;
    const auto event = _releaseInTimeEvent;
    _update = Timer::EveryFrame(this, [event] { event->Update(Time::Delta()); });
}

void BakerControllerStrategy::StopInteract() {
    if (_progressBar) _progressBar->Hide(false, true);
    _isInteracting = false;
}

void BakerControllerStrategy::Cancel() {
    _update.Dispose();
    onQuickTimeEventsCompleted.RemoveAll();
    StopInteract();
}

// The press must lie strictly past the threshold: at a minThreshold of 0.1 a press at 0.1 is
// ignored and one at 0.11 completes the run.
void BakerControllerStrategy::PointerDown(Vector3 /*position*/) {
    if (_isInteracting &&
        _releaseInTimeEvent->RelativeProgress.Value() > _releaseInTimeEvent->GetReleaseInTimeEventDesc().minThreshold)
        Complete();
}

// The dial stops before the listeners run, so they read the position it was completed at. Removing
// them afterwards keeps a second call from reaching them again.
void BakerControllerStrategy::Complete() {
    _update.Dispose();
    onQuickTimeEventsCompleted.Raise();
    onQuickTimeEventsCompleted.RemoveAll();
}

}  // namespace julienne

/*
 * Runs a timed prompt that ends in completion, failure or a silent stop. `StartEvent` starts a
 * per-frame clock which fails the prompt when time runs out, while the swipe variant ends it
 * earlier from the pointer's movement. Listeners serve one run: they are removed once an outcome
 * is raised, so they must be added again before the next start.
 */
#include "level/qte/QuickTimeEvent.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/reactive/Timer.h"
#include "engine/serialization/Archive.h"

namespace julienne {

void QuickTimeEvent::SetTimer(float value) {
    _eventTimer.Set(value);
    // A duration of 0 keeps the relative time at 0 instead of dividing by zero.
    _eventRelativeTimer.Set(_eventDuration != 0 ? value / _eventDuration : 0.0f);
}

void QuickTimeEvent::StartEvent(float eventDuration) {
    // A second start of a running prompt would otherwise leave two clocks running.
    _updateDisposable.Dispose();
    _eventDuration = eventDuration;
    SetTimer(0);
    onStartEvent.Raise();
    onStartEvent.RemoveAll();
    _updateDisposable = Timer::EveryFrame(this, [this] {
        // The test comes before the step, so the timer may pass the duration by part of a frame.
        // With duration 1 and steps of 0.4 it reads 0.4, 0.8, 1.2, and the fourth tick fails.
        if (_eventDuration > _eventTimer.Value()) {
            SetTimer(_eventTimer.Value() + Time::Delta());
        } else {
            FailEvent();
        }
    });
}

void QuickTimeEvent::CompleteEvent() {
    onCompleteEvent.Raise();
    onCompleteEvent.RemoveAll();
    // The opposite outcome's listeners go too, so a later failure of this run reaches none of
    // them.
    onFailEvent.RemoveAll();
    _updateDisposable.Dispose();
}

void QuickTimeEvent::FailEvent() {
    onFailEvent.Raise();
    onFailEvent.RemoveAll();
    onCompleteEvent.RemoveAll();
    _updateDisposable.Dispose();
}

// Ends the run without raising anything; start listeners are dropped as well.
void QuickTimeEvent::StopEvent() {
    _updateDisposable.Dispose();
    onStartEvent.RemoveAll();
    onCompleteEvent.RemoveAll();
    onFailEvent.RemoveAll();
}

void SwipeQuickTimeEvent::OnCreate() {
    const Vector2 screen = Platform::Current().ScreenSize();
    const float dimension = EventType() == QuickTimeEventType::SwipeRight ? screen.x : screen.y;
    // Worked out once, at creation: 20 percent of 1000 pixels gives 200.
    _swipeDistance = swipeDistancePercent * dimension / 100;
}

void SwipeQuickTimeEvent::PointerUp(Vector3 position) {
    _horizontalOffset = position;
    const float dx = position.x - _verticalOffset.x;
    const float dy = position.y - _verticalOffset.y;
    // A tap leaves the prompt running, so the player can still swipe. Movement of exactly the
    // swipe distance counts as a tap.
    if (std::abs(dx) <= _swipeDistance && std::abs(dy) <= _swipeDistance) {
        Log::Info("Tap");
        return;
    }
    QuickTimeEventType direction;
    // The longer axis decides, and a tie goes to the vertical: 300 right and 300 down is a down
    // swipe.
    if (std::abs(dx) > std::abs(dy)) {
        direction = dx > 0 ? QuickTimeEventType::SwipeRight : QuickTimeEventType::SwipeLeft;
        Log::Info("{}", dx > 0 ? "Right Swipe" : "Left Swipe");
    } else {
        direction = dy > 0 ? QuickTimeEventType::SwipeUp : QuickTimeEventType::SwipeDown;
        Log::Info("{}", dy > 0 ? "Up Swipe" : "Down Swipe");
    }
    if (direction == EventType()) {
        CompleteEvent();
    } else {
        // A swipe the wrong way fails at once, without waiting for the clock.
        FailEvent();
    }
}

void QuickTimeEventDesc::Fields(Archive& archive) {
    archive("quickTimeEventType", quickTimeEventType)("delay", delay)("duration", duration);
}

void QuickTimeEventsPreset::Fields(Archive& archive) { archive("quickTimeEventDescs", quickTimeEventDescs); }

void QuickTimeEvents::Fields(Archive& archive) { archive("quickTimeEventsPresets", quickTimeEventsPresets); }

void QuickTimeEventsPairDesc::Fields(Archive& archive) {
    archive("quickTimeEvent", quickTimeEvent)("releaseInTimeEventDesc", releaseInTimeEventDesc);
}

void QuickTimeEventsPairsPresets::Fields(Archive& archive) {
    archive("quickTimeEventsPairsPresets", quickTimeEventsPairsPresets);
}

void QuickTimeEventsPairs::Fields(Archive& archive) {
    archive("quickTimeEventsPairsPresets", quickTimeEventsPairsPresets);
}

}  // namespace julienne

/*
 * Runs the clock of a bar with several windows and tells whether its cursor is inside one.
 * `Update` turns elapsed time into a plain share, bends it with the curve and compares the result
 * with the windows. `EventsTimes` gives the same windows as shares for drawing, and
 * `TryGetQuickTimeEventDesc` looks one up by time. Before `Initialize` the description is an empty
 * one of duration 0, so the first update completes it.
 */
#include "level/qte/MultiReleaseInTimeEvent.h"

#include "engine/math/Random.h"
#include "engine/math/Scalar.h"
#include "engine/serialization/Archive.h"

namespace julienne {

void MultiReleaseInTimeEventDesc::Event::Fields(Archive& archive) {
    archive("correctTimeDelay", correctTimeDelay)("correctTimeDuration", correctTimeDuration)("quickTimeEventType",
                                                                                              quickTimeEventType);
}

void MultiReleaseInTimeEventDesc::Fields(Archive& archive) {
    archive("generalDuration", generalDuration)("timerCurve", timerCurve)("events", events);
}

void MultiReleaseInTimeEvents::Fields(Archive& archive) {
    archive("multiReleaseInTimeEventsPresets", multiReleaseInTimeEventsPresets);
}

float MultiReleaseInTimeEvent::Share(float seconds) const {
    // A duration of 0 or less gives 1, which avoids a division by zero.
    return _desc->generalDuration > 0 ? seconds / _desc->generalDuration : 1.0f;
}

void MultiReleaseInTimeEvent::Update(float deltaTime) {
    if (CurrentState.Value() == State::CompleteFilling) return;
    _timer += deltaTime;
    const float g = _desc->generalDuration;
    const float p = g > 0 ? Clamp01(_timer / g) : 1.0f;
    RelativeProgress.Set(p);
    RelativeCurvedProgress.Set(_desc->timerCurve.Evaluate(p));
    const float v = RelativeCurvedProgress.Value();
    State state = State::OutCorrectTime;
    for (const MultiReleaseInTimeEventDesc::Event& window : _desc->events) {
        // The curved value is tested, not the plain one. With duration 4, delay 1 and window
        // length 1, the window is 0.25 to 0.5, both bounds included.
        if (Share(window.correctTimeDelay) <= v && v <= Share(window.correctTimeDelay + window.correctTimeDuration)) {
            state = State::InCorrectTime;
            break;
        }
    }
    CurrentState.Set(state);
    // Set after the window state, so on the last update observers can see the in or out state
    // before completion.
    if (_timer >= g) CurrentState.Set(State::CompleteFilling);
}

std::vector<MultiReleaseInTimeEvent::EventTime> MultiReleaseInTimeEvent::EventsTimes() const {
    std::vector<EventTime> times;
    for (size_t i = 0; i < _desc->events.size(); ++i) {
        const MultiReleaseInTimeEventDesc::Event& window = _desc->events[i];
        EventTime time;
        time.id = static_cast<int>(i);
        const auto& types = window.quickTimeEventType;
        // A window that names no animation plays `Toss`.
        time.quickTimeEventType = types.empty()
                                      ? MultiReleaseInTimeEventDesc::AnimationType::Toss
                                      : types[static_cast<size_t>(Random::Range(0, static_cast<int>(types.size())))];
        time.relativeCurvedCorrectTimeDelay = Share(window.correctTimeDelay);
        // This is the window's end, not its length.
        time.relativeCurvedCorrectTimeDuration = Share(window.correctTimeDelay + window.correctTimeDuration);
        times.push_back(time);
    }
    return times;
}

bool MultiReleaseInTimeEvent::TryGetQuickTimeEventDesc(float relativeTime, EventTime& eventTime, bool& isLast) const {
    // The list is built afresh, so two lookups of the same time may name different animations.
    const std::vector<EventTime> times = EventsTimes();
    for (size_t i = 0; i < times.size(); ++i) {
        if (times[i].relativeCurvedCorrectTimeDelay <= relativeTime &&
            relativeTime <= times[i].relativeCurvedCorrectTimeDuration) {
            eventTime = times[i];
            // Last in authored order, which need not be the latest in time.
            isLast = i + 1 == times.size();
            return true;
        }
    }
    // A miss resets the result, leaving its id at -1.
    eventTime = {};
    isLast = false;
    return false;
}

}  // namespace julienne

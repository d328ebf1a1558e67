/*
 * Turns elapsed time into a cursor position and a window state for one timing bar. Each update
 * advances the timer, takes its share of the duration, passes that through the preset's curve and
 * compares the result with the two windows. The window bounds go through the same share and curve,
 * so the cursor and the bounds can be compared directly. Both progress values are set before the
 * state, so they already belong to the current frame when the state changes. The one-way and the
 * back-and-forth update share the timer, and both do nothing once the state is CompleteFilling.
 */
#include "level/qte/ReleaseInTimeEvent.h"

#include "engine/math/Scalar.h"
#include "engine/serialization/Archive.h"

namespace julienne {

void ReleaseInTimeEventDesc::Fields(Archive& archive) {
    archive("minThreshold", minThreshold)("correctTimeDelay", correctTimeDelay)(
        "correctTimeDuration", correctTimeDuration)("generalDuration", generalDuration)(
        "perfectTimeDelay", perfectTimeDelay)("perfectTimeDuration", perfectTimeDuration)(
        "correctSpaceFactor", correctSpaceFactor)("perfectSpaceFactor", perfectSpaceFactor)("timerCurve", timerCurve);
}

void ReleaseInTimeEvents::Fields(Archive& archive) {
    archive("releaseInTimeEventsPresets", releaseInTimeEventsPresets);
}

float ReleaseInTimeEvent::Share(float seconds) const {
    const float g = _releaseInTimeEventDesc->generalDuration;
    // Without a positive duration every bound lies at the end, where the cursor goes at once.
    return g > 0 ? seconds / g : 1.0f;
}

float ReleaseInTimeEvent::RelativeCorrectTimeDelay() const { return Share(_releaseInTimeEventDesc->correctTimeDelay); }
// A window's end is its delay plus its length: delay 1, length 0.5 and duration 2 give 1.5 / 2 =
// 0.75. The share is not clamped, so a window reaching past the duration ends above 1.
float ReleaseInTimeEvent::RelativeCorrectTimeDuration() const {
    return Share(_releaseInTimeEventDesc->correctTimeDelay + _releaseInTimeEventDesc->correctTimeDuration);
}
float ReleaseInTimeEvent::RelativePerfectTimeDelay() const { return Share(_releaseInTimeEventDesc->perfectTimeDelay); }
float ReleaseInTimeEvent::RelativePerfectTimeDuration() const {
    return Share(_releaseInTimeEventDesc->perfectTimeDelay + _releaseInTimeEventDesc->perfectTimeDuration);
}
float ReleaseInTimeEvent::RelativeCurvedCorrectTimeDelay() const { return Curved(RelativeCorrectTimeDelay()); }
float ReleaseInTimeEvent::RelativeCurvedCorrectTimeDuration() const { return Curved(RelativeCorrectTimeDuration()); }
float ReleaseInTimeEvent::RelativeCurvedPerfectTimeDelay() const { return Curved(RelativePerfectTimeDelay()); }
float ReleaseInTimeEvent::RelativeCurvedPerfectTimeDuration() const { return Curved(RelativePerfectTimeDuration()); }

void ReleaseInTimeEvent::Update(float deltaTime) {
    if (CurrentState.Value() == State::CompleteFilling) return;
    _timer += deltaTime;
    const float g = _releaseInTimeEventDesc->generalDuration;
    // Clamped because the last frame usually overshoots: 2.1 s of 2 s would give 1.05 and is held
    // at 1.
    const float p = g > 0 ? Clamp01(_timer / g) : 1.0f;
    RelativeProgress.Set(p);
    RelativeCurvedProgress.Set(Curved(p));
    const float a = RelativeCurvedCorrectTimeDelay(), b = RelativeCurvedCorrectTimeDuration();
    const float c = RelativeCurvedPerfectTimeDelay(), d = RelativeCurvedPerfectTimeDuration();
    const float v = RelativeCurvedProgress.Value();
    // The perfect window is tested first, so it wins where the two overlap; the bounds are
    // inclusive. Ahead of both windows no branch matches and the state keeps its last value, None
    // at the start of a run.
    if (c <= v && v <= d) {
        CurrentState.Set(State::PerfectTime);
    } else if (a <= v && v <= b) {
        CurrentState.Set(State::InCorrectTime);
    } else if (v >= b) {
        CurrentState.Set(State::OutCorrectTime);
    }
    // Comes last so that completion overrides whichever window state the final frame has just set.
    if (_timer >= g) CurrentState.Set(State::CompleteFilling);
}

void ReleaseInTimeEvent::UpdatePingPong(float deltaTime) {
    if (CurrentState.Value() == State::CompleteFilling) return;
    _timer += deltaTime;
    const float g = _releaseInTimeEventDesc->generalDuration;
    // The timer keeps growing while the share folds back: with a duration of 2, a timer of 2.5
    // gives 1.5 / 2 = 0.75 on the way down.
    const float q = g > 0 ? PingPong(_timer, g) / g : 1.0f;
    RelativeProgress.Set(Clamp01(q));
    RelativeCurvedProgress.Set(Curved(q));
    const float a = RelativeCurvedCorrectTimeDelay(), b = RelativeCurvedCorrectTimeDuration();
    const float c = RelativeCurvedPerfectTimeDelay(), d = RelativeCurvedPerfectTimeDuration();
    const float v = RelativeCurvedProgress.Value();
    if (c <= v && v <= d) {
        CurrentState.Set(State::PerfectTime);
    } else if (a <= v && v <= b) {
        CurrentState.Set(State::InCorrectTime);
    } else {
        // Unlike in the one-way run, a cursor ahead of the windows counts as outside too, since it
        // comes back there on each return.
        CurrentState.Set(State::OutCorrectTime);
    }
}

}  // namespace julienne

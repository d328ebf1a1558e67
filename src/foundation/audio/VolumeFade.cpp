/*
 * Runs each fade from a `State` that this object owns and that in turn owns the frame timer. The
 * timer's callback reaches the state through a weak pointer, since a strong one would form a cycle
 * that keeps both alive. `isDone` marks both completion and cancellation.
 */
#include "foundation/audio/VolumeFade.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/reactive/Timer.h"

namespace julienne {

struct VolumeFade::State {
    Subscription subscription;
    Ref<AudioSource> source;
    float from = 0, to = 0, seconds = 0, elapsed = 0;
    Curve curve;
    Callback onComplete;
    bool isDone = false;
};

void VolumeFade::Start(AudioSource& source, float targetVolume, float seconds, const Curve& curve,
                       Callback onComplete) {
    Cancel();
    _target = targetVolume;
    // Written as a negation so that NaN also takes the immediate path, as zero and negative times
    // do.
    if (!(seconds > 0)) {
        source.SetVolume(targetVolume);
        Call(onComplete);
        return;
    }
    auto state = std::make_shared<State>();
    state->source = &source;
    state->from = source.Volume();
    state->to = targetVolume;
    state->seconds = seconds;
    state->curve = curve;
    state->onComplete = std::move(onComplete);
    _state = state;
    // The fade holds its state; this object only holds a way to cancel it.
    state->subscription = Timer::EveryFrame(&source, [weak = std::weak_ptr<State>(state)] {
        const std::shared_ptr<State> fade = weak.lock();
        if (!fade || fade->isDone) return;
        fade->elapsed += Time::UnscaledDelta();
        const float t = std::min(fade->elapsed / fade->seconds, 1.0f);
        // Fading from 0.2 to 1 over 2 seconds, 0.5 elapsed gives t = 0.25, and a linear curve then
        // sets 0.4.
        fade->source->SetVolume(fade->from + (fade->to - fade->from) * fade->curve.Evaluate(t));
        if (t < 1) return;
        // The fade is closed before the callback runs, so the callback may start another one; the
        // local `fade` pointer keeps this state alive meanwhile.
        fade->isDone = true;
        fade->subscription.Dispose();
        Call(std::exchange(fade->onComplete, nullptr));
    });
}

void VolumeFade::Cancel() {
    if (const std::shared_ptr<State> state = std::exchange(_state, nullptr)) {
        state->isDone = true;
        state->subscription.Dispose();
    }
}

bool VolumeFade::IsRunning() const { return _state && !_state->isDone && _state->subscription.IsActive(); }

}  // namespace julienne

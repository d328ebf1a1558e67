/*
 * Repeats a randomly picked sound and a randomly picked haptic until stopped. Both cycles work the
 * same way at first: one subscription slot holds the start-delay timer, and that timer's callback
 * puts the repeat timer into the same slot. The sound cycle then goes back to `TryPlayAudio` for a
 * fresh pick, while the haptic cycle keeps its pick until `TryPlayHaptic` runs again. A looping
 * sound sets no repeat timer and is held in `_loopAudioObject` instead.
 */
#include "foundation/audio/PeriodicFeedback.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/reactive/Timer.h"
#include "foundation/audio/AudioManagerPro.h"
#include "foundation/audio/VibrationManager.h"

namespace julienne {

void PeriodicFeedback::AudioInfo::Fields(Archive& archive) {
    archive("type", type)("audioName", audioName)("startDelay", startDelay)("loop", loop)(
        "intermediateDelay", intermediateDelay)("volume", volume)("pitch", pitch);
}

void PeriodicFeedback::HapticInfo::Fields(Archive& archive) {
    archive("hapticType", hapticType)("startDelay", startDelay)("intermediateDelay", intermediateDelay);
}

void PeriodicFeedback::Fields(Archive& archive) { archive("audioInfos", audioInfos)("hapticInfos", hapticInfos); }

PeriodicFeedback::PeriodicFeedback(const PeriodicFeedback& other)
    : Object(), audioInfos(other.audioInfos), hapticInfos(other.hapticInfos) {}

// Self-assignment leaves running cycles alone. Otherwise both end before the lists change, and the
// new lists stay silent until `Start`.
PeriodicFeedback& PeriodicFeedback::operator=(const PeriodicFeedback& other) {
    if (this == &other) return *this;
    Stop();
    audioInfos = other.audioInfos;
    hapticInfos = other.hapticInfos;
    return *this;
}

// The timers die with this object anyway; the looping sound must not outlive it either.
PeriodicFeedback::~PeriodicFeedback() { Stop(); }

void PeriodicFeedback::Start() {
    TryPlayAudio();
    TryPlayHaptic();
}

void PeriodicFeedback::Stop() {
    _audioCycle.Dispose();
    _hapticCycle.Dispose();
    _loopAudioObject = nullptr;
}

void PeriodicFeedback::TryPlayAudio() {
    if (audioInfos.empty()) return;
    // The entry is copied, so the delayed callback does not depend on the list staying unchanged.
    // The index relies on `Range` leaving out its upper bound.
    const AudioInfo entry = audioInfos[Random::Range(0, static_cast<int>(audioInfos.size()))];
    // The timers are this object's own, so they never run after it has gone.
    _audioCycle.Replace(Timer::After(this, entry.startDelay, [this, entry] {
        if (!entry.loop) return PlayEntry(entry);
        _loopAudioObject = nullptr;
        AudioManagerPro* audio = AudioManagerPro::Instance();
        std::unique_ptr<AudioObject> loop;
        // Without a sound the cycle ends here, because only `PlayEntry` schedules another pick.
        if (!audio || !audio->TryCreateAudio(entry.type, entry.audioName, loop)) return;
        AudioSource& source = *loop->AudioSource();
        source.SetVolume(entry.volume);
        source.SetPitch(entry.pitch.Random());
        source.SetLoop(true);
        source.Play();
        _loopAudioObject = std::move(loop);
    }));
}

void PeriodicFeedback::PlayEntry(const AudioInfo& entry) {
    AudioSource* source = nullptr;
    AudioManagerPro* audio = AudioManagerPro::Instance();
    if (audio && audio->TryPlayAudio(entry.type, entry.audioName, source)) {
        source->SetVolume(entry.volume);
        source->SetPitch(entry.pitch.Random());
    }
    // Scheduled even when nothing played, so one failed sound does not end the cycle. The first
    // tick calls `TryPlayAudio`, which replaces this timer, so the gap is this delay plus the next
    // entry's start delay: 2 and 0.5 give 2.5 seconds.
    _audioCycle.Replace(Timer::Every(this, entry.intermediateDelay, [this] { TryPlayAudio(); }));
}

void PeriodicFeedback::TryPlayHaptic() {
    if (hapticInfos.empty()) return;
    const HapticInfo entry = hapticInfos[Random::Range(0, static_cast<int>(hapticInfos.size()))];
    _hapticCycle.Replace(Timer::After(this, entry.startDelay, [this, entry] {
        VibrationManager::PlayHaptic(entry.hapticType);
        // With a start delay of 1 and an intermediate delay of 0.5, pulses come at 1, 1.5 and 2
        // seconds.
        _hapticCycle.Replace(Timer::Every(this, entry.intermediateDelay,
                                          [type = entry.hapticType] { VibrationManager::PlayHaptic(type); }));
    }));
}

}  // namespace julienne

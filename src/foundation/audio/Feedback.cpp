/*
 * Picks one sound and one haptic pulse, independently of each other, and hands each to a timer
 * that plays it after its own delay. An empty list yields nothing of its kind.
 */
#include "foundation/audio/Feedback.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/reactive/Timer.h"
#include "foundation/audio/AudioManagerPro.h"
#include "foundation/audio/VibrationManager.h"

namespace julienne {

void Feedback::AudioInfo::Fields(Archive& archive) {
    archive("type", type)("audioName", audioName)("delay", delay)("volume", volume)("loop", loop)("pitch", pitch);
}

void Feedback::HapticInfo::Fields(Archive& archive) { archive("hapticType", hapticType)("delay", delay); }

void Feedback::Fields(Archive& archive) { archive("audioInfos", audioInfos)("hapticInfos", hapticInfos); }

void Feedback::Play() const {
    TryPlayAudio();
    TryPlayHaptic();
}

void Feedback::TryPlayAudio() const {
    if (audioInfos.empty()) return;
    const AudioInfo& picked = audioInfos[Random::Range(0, static_cast<int>(audioInfos.size()))];
    // Nobody owns the delay: the sound comes even when the feedback's holder has been destroyed meanwhile.
    Timer::After(kUnowned, picked.delay, [entry = picked] {
        // The manager is looked up when the delay ends, so a sound that comes due without one is
        // dropped.
        AudioManagerPro* audio = AudioManagerPro::Instance();
        AudioSource* source = nullptr;
        if (!audio || !audio->TryPlayAudio(entry.type, entry.audioName, source)) return;
        // These settings must follow the play, because TryPlayAudio resets the source to volume 1,
        // no loop and pitch 1. Pitch is drawn afresh each time, so bounds of 0.9 and 1.1 vary it
        // between plays.
        source->SetVolume(entry.volume);
        source->SetLoop(entry.loop);
        source->SetPitch(entry.pitch.Random());
    });
}

void Feedback::TryPlayHaptic() const {
    if (hapticInfos.empty()) return;
    const HapticInfo& picked = hapticInfos[Random::Range(0, static_cast<int>(hapticInfos.size()))];
    Timer::After(kUnowned, picked.delay, [type = picked.hapticType] { VibrationManager::PlayHaptic(type); });
}

}  // namespace julienne

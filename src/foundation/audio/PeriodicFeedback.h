#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/Subscription.h"
#include "foundation/audio/AudioCategoryType.h"
#include "foundation/audio/AudioObject.h"
#include "foundation/audio/HapticType.h"
#include "foundation/util/MinMax.h"

namespace julienne {

/// Sounds and haptic pulses repeated for as long as an action lasts, until `Stop`. Its timers belong to it, so they
/// end when it does; a copy takes the authored lists and starts idle.
class PeriodicFeedback : public Object {
public:
    struct AudioInfo {
        AudioCategoryType type = AudioCategoryType::Effects;
        std::string audioName;
        /// Seconds before this sound.
        float startDelay = 0;
        /// Plays until `Stop` instead of once.
        bool loop = false;
        /// Seconds after a one-shot sound before the next pick.
        float intermediateDelay = 0;
        float volume = 1;
        MinMaxFloat pitch{1, 1};

        void Fields(Archive& archive);
    };
    struct HapticInfo {
        HapticType hapticType = HapticType::None;
        float startDelay = 0;
        float intermediateDelay = 0;

        void Fields(Archive& archive);
    };

    std::vector<AudioInfo> audioInfos;
    std::vector<HapticInfo> hapticInfos;

    PeriodicFeedback() = default;
    PeriodicFeedback(const PeriodicFeedback& other);
    PeriodicFeedback& operator=(const PeriodicFeedback& other);
    ~PeriodicFeedback() override;

    /// Starts, or restarts, each cycle that has entries.
    void Start();
    /// Ends both cycles and the looping sound; one-shot sounds already playing are not cut.
    void Stop();
    void TryPlayAudio();
    void TryPlayHaptic();
    /// The looping sound that plays now; null when there is none.
    const AudioObject* LoopAudioObject() const { return _loopAudioObject.get(); }

    void Fields(Archive& archive);

private:
    void PlayEntry(const AudioInfo& entry);

    std::unique_ptr<AudioObject> _loopAudioObject;
    Subscription _audioCycle;
    Subscription _hapticCycle;
};

}  // namespace julienne

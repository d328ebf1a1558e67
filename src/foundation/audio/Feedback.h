#pragma once

#include <string>
#include <vector>

#include "foundation/audio/AudioCategoryType.h"
#include "foundation/audio/HapticType.h"
#include "foundation/util/MinMax.h"

namespace julienne {

/// An authored recipe for how an event feels: one sound and one haptic pulse, each picked at random from its list and
/// played after its delay. What it plays is copied when it is asked, so it sounds even if its holder has gone.
struct Feedback {
    struct AudioInfo {
        AudioCategoryType type = AudioCategoryType::Effects;
        std::string audioName;
        /// Seconds.
        float delay = 0;
        float volume = 1;
        bool loop = false;
        MinMaxFloat pitch{1, 1};

        void Fields(Archive& archive);
    };
    struct HapticInfo {
        HapticType hapticType = HapticType::None;
        /// Seconds.
        float delay = 0;

        void Fields(Archive& archive);
    };

    std::vector<AudioInfo> audioInfos;
    std::vector<HapticInfo> hapticInfos;

    void Play() const;
    void TryPlayAudio() const;
    void TryPlayHaptic() const;

    void Fields(Archive& archive);
};

}  // namespace julienne

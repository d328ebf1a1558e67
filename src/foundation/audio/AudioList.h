#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/Assets.h"

namespace julienne {

class AudioClip;

/// The game's sounds by name. Clips are named by their asset keys.
class AudioList final : public Asset {
public:
    struct AudioInfo {
        std::string audioName;
        std::shared_ptr<AudioClip> audioClip;
        /// When not empty, a play picks one of these at random instead of `audioClip`.
        std::vector<std::shared_ptr<AudioClip>> audioClips;

        void Fields(Archive& archive);
    };

    std::vector<AudioInfo> audioInfos;

    /// The first entry of exactly that name; false when there is none or it has no clip.
    bool TryGetClip(std::string_view audioName, std::shared_ptr<AudioClip>& clip) const;
    std::vector<std::string> GetAudioNames() const;

    void Fields(Archive& archive) override;
};

}  // namespace julienne

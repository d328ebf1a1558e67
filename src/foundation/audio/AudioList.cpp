/*
 * Looks sounds up by name in a plain list, where the first matching entry decides the result.
 */
#include "foundation/audio/AudioList.h"

#include "engine/audio/AudioClip.h"
#include "engine/math/Random.h"

namespace julienne {

void AudioList::AudioInfo::Fields(Archive& archive) {
    archive("audioName", audioName)("audioClip", audioClip)("audioClips", audioClips);
}

bool AudioList::TryGetClip(std::string_view audioName, std::shared_ptr<AudioClip>& clip) const {
    for (const AudioInfo& info : audioInfos) {
        if (info.audioName != audioName) continue;
        // A non-empty audioClips wins even over a set audioClip. With three clips the bounds are 0
        // and 3, so the index relies on Range leaving out its upper end.
        clip = info.audioClips.empty() ? info.audioClip
                                       : info.audioClips[Random::Range(0, static_cast<int>(info.audioClips.size()))];
        return clip != nullptr;
    }
    clip = nullptr;
    return false;
}

std::vector<std::string> AudioList::GetAudioNames() const {
    std::vector<std::string> names;
    for (const AudioInfo& info : audioInfos) names.push_back(info.audioName);
    return names;
}

void AudioList::Fields(Archive& archive) { archive("audioInfos", audioInfos); }

}  // namespace julienne

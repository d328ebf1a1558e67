/*
 * Gathers the sound names of the loaded audio lists into one flat list of choices.
 */
#include "foundation/audio/AudioListAttribute.h"

#include "foundation/audio/AudioList.h"

namespace julienne {

std::vector<std::string> AudioListAttribute::Options() {
    Assets::AddType<AudioList>();
    return Options(Assets::LoadAll<AudioList>());
}

std::vector<std::string> AudioListAttribute::Options(const std::vector<std::shared_ptr<AudioList>>& lists) {
    std::vector<std::string> options;
    for (const std::shared_ptr<AudioList>& list : lists) {
        if (!list) continue;
        // The count includes null lists, so one real list beside a null one still gets its header
        // line.
        if (lists.size() > 1) options.push_back("---------- " + list->AssetKey() + " ----------");
        for (std::string& name : list->GetAudioNames()) options.push_back(std::move(name));
    }
    return options;
}

}  // namespace julienne

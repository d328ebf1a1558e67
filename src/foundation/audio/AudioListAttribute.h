#pragma once

#include <memory>
#include <string>
#include <vector>

namespace julienne {

class AudioList;

/// For authoring tools: marks a text field as a sound name, and gives the names it may take.
class AudioListAttribute {
public:
    AudioListAttribute() = delete;

    /// The settings folder that holds the audio lists.
    static constexpr const char* Path = "AudioLists";

    /// The names of every audio list of the settings, list by list. With more than one list, each list's names follow
    /// a header line of "---------- ", the list's name and " ----------".
    static std::vector<std::string> Options();
    static std::vector<std::string> Options(const std::vector<std::shared_ptr<AudioList>>& lists);
};

}  // namespace julienne

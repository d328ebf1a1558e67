#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/Archive.h"

namespace julienne {

class HubScene;

/// The record of a hub's object levels, kept in the preference store between visits.
class HubSceneSerialization {
public:
    struct Data {
        struct HubContentData {
            std::string contentKey;
            int contentLevel = 0;
            void Fields(Archive& archive) { archive("contentKey", contentKey)("contentLevel", contentLevel); }
        };
        /// Absent, null and empty lists are told apart on reading; entries may be null.
        std::optional<std::vector<std::optional<HubContentData>>> contentsData;
        void Fields(Archive& archive) { archive("contentsData", contentsData); }
    };

    /// One entry per object, in the scene's order: {"contentsData":[{"contentKey":K,"contentLevel":L},...]}.
    static std::string CreateSerializeString(const HubScene& scene);
    /// Empty text: every object at level 0. A record without entries changes nothing; an entry sets the first
    /// object of its key. A text that does not parse is logged as an error and changes nothing; false then.
    static bool Deserialize(HubScene& scene, std::string_view text);
};

}  // namespace julienne

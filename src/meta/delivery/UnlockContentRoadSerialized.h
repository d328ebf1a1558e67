#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/serialization/Archive.h"

namespace julienne {

class UnlockContentRoad;

/// The wire form of the unlock road: per day, the identification keys of the stations it unlocks. Absent lists and
/// keys are told from empty ones, so that a remote record without days can be refused.
struct UnlockContentRoadSerialized {
    struct Day {
        int dayNumber = 0;
        std::vector<std::optional<std::string>> unlockedItemsKeys;
        void Fields(Archive& archive) { archive("dayNumber", dayNumber)("unlockedItemsKeys", unlockedItemsKeys); }
    };

    std::optional<std::vector<Day>> days = std::vector<Day>{};

    void Fields(Archive& archive) { archive("days", days); }

    /// One day per day of the road, in order, empty days included.
    static UnlockContentRoadSerialized Create(const UnlockContentRoad& road);
};

}  // namespace julienne

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "meta/delivery/UnlockContentRoadSerialized.h"

namespace julienne {

class ContentItem;

/// Which stations each day unlocks. Nothing in play reads it; it is kept for the tools and the remote table.
class UnlockContentRoad {
public:
    struct Day {
        int dayNumber = 0;
        std::vector<std::shared_ptr<ContentItem>> unlockedItems;
    };

    std::vector<Day> days;

    /// Keeps the record's days in their order, each with the items whose identification keys it names (exactly;
    /// unknown and empty keys are dropped, repeated ones repeat), and drops the days left without items.
    static UnlockContentRoad Create(const UnlockContentRoadSerialized& record,
                                    const std::vector<std::shared_ptr<ContentItem>>& items);
    /// The first day with that number.
    std::optional<Day> TryGetDay(int dayNumber) const;
};

}  // namespace julienne

/*
 * Converts between a road that holds its items by pointer and a record that names them by key. The
 * two directions are not symmetric: reading drops unknown keys and days left empty, while writing
 * keeps empty days.
 */
#include "meta/delivery/UnlockContentRoad.h"

#include "meta/delivery/ContentItem.h"

namespace julienne {

UnlockContentRoad UnlockContentRoad::Create(const UnlockContentRoadSerialized& record,
                                            const std::vector<std::shared_ptr<ContentItem>>& items) {
    UnlockContentRoad road;
    // An absent day list gives an empty road, the same as a list without days.
    if (!record.days) return road;
    for (const UnlockContentRoadSerialized::Day& serialized : *record.days) {
        Day day{serialized.dayNumber, {}};
        for (const std::optional<std::string>& key : serialized.unlockedItemsKeys) {
            if (!key || key->empty()) continue;
            for (const std::shared_ptr<ContentItem>& item : items) {
                if (item && item->IdentificationKey() == *key) {
                    day.unlockedItems.push_back(item);
                    // The first item with the key wins, so one key adds at most one item.
                    break;
                }
            }
        }
        // With the single item "a", a record of day 1 ["a", "x"] and day 2 ["x"] becomes a road of
        // day 1 alone.
        if (!day.unlockedItems.empty()) road.days.push_back(std::move(day));
    }
    return road;
}

std::optional<UnlockContentRoad::Day> UnlockContentRoad::TryGetDay(int dayNumber) const {
    for (const Day& day : days) {
        if (day.dayNumber == dayNumber) return day;
    }
    return std::nullopt;
}

UnlockContentRoadSerialized UnlockContentRoadSerialized::Create(const UnlockContentRoad& road) {
    UnlockContentRoadSerialized record;
    for (const UnlockContentRoad::Day& day : road.days) {
        Day serialized{day.dayNumber, {}};
        for (const std::shared_ptr<ContentItem>& item : day.unlockedItems) {
            if (item) serialized.unlockedItemsKeys.emplace_back(item->IdentificationKey());
        }
        // The list can be used straight away because `days` starts as an empty list, not an absent
        // one.
        record.days->push_back(std::move(serialized));
    }
    return record;
}

}  // namespace julienne

/*
 * Looks up stations and their boxes, and converts the unlock road between its live form and its
 * wire form. Lookups by box go through contentItemsDescs, while FindItem and the building of the
 * road use contentItems. A road read from text takes the same path as a remote record, through
 * ApplyRemotes.
 */
#include "meta/delivery/ContentManager.h"

#include "engine/core/Log.h"
#include "engine/serialization/Json.h"

namespace julienne {

bool ContentManager::TryGetContentBox(const ContentItem* item, Template& contentBox) const {
    // Cleared first, so a failed lookup does not leave the caller with an earlier box.
    contentBox = {};
    for (const ContentDesc& desc : contentItemsDescs) {
        // Compares addresses, so an equal copy of an item does not match.
        if (desc.contentItem.get() != item) continue;
        contentBox = desc.contentBox;
        return static_cast<bool>(contentBox);
    }
    return false;
}

void ContentManager::ApplyRemotes(const UnlockContentRoadSerialized& record) {
    // A record without days would otherwise wipe the present road.
    if (!record.days || record.days->empty()) return;
    unlockContentRoad = UnlockContentRoad::Create(record, contentItems);
}

std::vector<std::shared_ptr<ContentItem>> ContentManager::GetContentItems(ContentItemType type) const {
    std::vector<std::shared_ptr<ContentItem>> items;
    for (const ContentDesc& desc : contentItemsDescs) {
        if (desc.contentItem && desc.contentItem->ItemType() == type) items.push_back(desc.contentItem);
    }
    return items;
}

std::shared_ptr<ContentItem> ContentManager::FindItem(ContentItemType type) const {
    for (const std::shared_ptr<ContentItem>& item : contentItems) {
        if (item && item->ItemType() == type) return item;
    }
    return nullptr;
}

void ContentManager::SerializeRecipes() {
    unlockContentRoadSerializedString = Json::Write(UnlockContentRoadSerialized::Create(unlockContentRoad));
}

void ContentManager::DeserializeRecipes() {
    UnlockContentRoadSerialized record;
    // A failed parse returns before the record is applied, so the present road stays.
    if (const JsonResult result = Json::Read(unlockContentRoadSerializedString, record); !result.parsed) {
        Log::Warning("unlockContentRoadSerializedString is not JSON of its record ({})", result.Describe());
        return;
    }
    ApplyRemotes(record);
}

void ContentManager::Fields(Archive& archive) {
    // The road is stored in its wire form and rebuilt from the items on reading.
    UnlockContentRoadSerialized road = UnlockContentRoadSerialized::Create(unlockContentRoad);
    archive("contentItems", contentItems)("unlockContentRoad", road)("contentItemsDescs", contentItemsDescs)(
        "unlockContentRoadSerializedString", unlockContentRoadSerializedString);
    // Has to follow the archive call: on reading, both the wire form and the items it is built
    // from are filled there.
    unlockContentRoad = UnlockContentRoad::Create(road, contentItems);
}

}  // namespace julienne

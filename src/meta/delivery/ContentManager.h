#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "foundation/singleton/AssetSingleton.h"
#include "meta/delivery/ContentItem.h"
#include "meta/delivery/UnlockContentRoad.h"

namespace julienne {

/// A deliverable station and the template of the box that brings it.
struct ContentDesc {
    std::shared_ptr<ContentItem> contentItem;
    Template contentBox;
    void Fields(Archive& archive) { archive("contentItem", contentItem)("contentBox", contentBox); }
};

/// The deliverable stations, their boxes and the unlock road.
class ContentManager final : public AssetSingleton<ContentManager> {
public:
    std::vector<std::shared_ptr<ContentItem>> contentItems;
    UnlockContentRoad unlockContentRoad;
    std::vector<ContentDesc> contentItemsDescs;
    std::string unlockContentRoadSerializedString;

    /// The box of the first entry for that very item; false when there is none or it names no box.
    bool TryGetContentBox(const ContentItem* item, Template& contentBox) const;
    /// A record with at least one day replaces the road (built from `contentItems`); any other leaves it.
    void ApplyRemotes(const UnlockContentRoadSerialized& record);

    const UnlockContentRoad& GetUnlockContentRoad() const { return unlockContentRoad; }
    const std::vector<ContentDesc>& ContentItems() const { return contentItemsDescs; }
    const std::vector<std::shared_ptr<ContentItem>>& CurrentContentItems() const { return contentItems; }
    /// The items of the boxes whose item has that kind, in list order.
    std::vector<std::shared_ptr<ContentItem>> GetContentItems(ContentItemType type) const;
    /// The first station of that kind among `contentItems`; null without one.
    std::shared_ptr<ContentItem> FindItem(ContentItemType type) const;

    /// Writes the road's wire form into `unlockContentRoadSerializedString`.
    void SerializeRecipes();
    /// Reads `unlockContentRoadSerializedString` and applies it as a remote record.
    void DeserializeRecipes();

    void Fields(Archive& archive) override;
};

}  // namespace julienne

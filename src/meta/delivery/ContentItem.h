#pragma once

#include <string>

#include "engine/canvas/Image.h"
#include "engine/scene/Template.h"
#include "engine/serialization/Assets.h"
#include "restaurant/recipes/ContentItemType.h"

namespace julienne {

/// A kitchen station that can be delivered: its shown name, its kind, the model that sits in its delivery box and
/// the icon of the levels bar.
class ContentItem final : public Asset {
public:
    /// Kept for readers of the key's form; the open flag itself is stored under the key + "_is_open".
    static constexpr const char* IS_OPEN = "is_open";

    std::string itemName;
    bool isDefaultOpen = false;
    std::string itemKey;
    ContentItemType itemType = ContentItemType::None;
    Template itemTemplate;
    /// Set by the content that registers the item; not stored.
    SpritePtr iconSprite;

    const std::string& ItemName() const { return itemName; }
    const std::string& ItemKey() const { return itemKey; }
    ContentItemType ItemType() const { return itemType; }
    const Template& ItemTemplate() const { return itemTemplate; }
    const SpritePtr& IconSprite() const { return iconSprite; }
    /// The key and the kind's member name, for example "fryer_FryingPan".
    std::string IdentificationKey() const;

    /// Whether the station is open; `isDefaultOpen` until a value is stored.
    bool IsOpen() const;
    /// Stored without flushing the preference store.
    void SetIsOpen(bool value);

    void Fields(Archive& archive) override {
        archive("itemName", itemName)("isDefaultOpen", isDefaultOpen)("itemKey", itemKey)("itemType", itemType)(
            "itemTemplate", itemTemplate);
    }
};

}  // namespace julienne

#pragma once

#include <string>
#include <string_view>

#include "economy/items/OpenItemMethodType.h"
#include "engine/reactive/Event.h"
#include "engine/serialization/Assets.h"

namespace julienne {

class Node;

/// Anything the player can unlock. Its open flag is kept in the preference store under its content key followed by
/// "_is_open", written once, when a non-consumable item opens, and never cleared. Items are shared settings assets,
/// owned by the lists that name them.
class ContentItemBase : public Asset {
public:
    /// The JSON envelope of one item's remote data.
    struct BaseSerializedData {
        std::string contentKey;
        /// The item's own JSON text, or empty.
        std::string serializedData;

        void Fields(Archive& archive) { archive("contentKey", contentKey)("serializedData", serializedData); }
    };

    /// Raised after every successful `Open`, so that badges and buttons can look again.
    static Event<ContentItemBase&>& OnOpened();

    /// Read from the store on every call: a default item is open until a flag is stored.
    virtual bool IsOpen() const;
    /// Stores the flag (unless consumable), runs the item's effect and raises `OnOpened`; nothing when already open.
    virtual void Open(OpenItemMethodType openMethodType, Ref<Node> transform = {});

    const std::string& ContentKey() const { return contentKey; }
    void SetContentKey(std::string key) { contentKey = std::move(key); }
    bool IsDefault() const { return isDefault; }
    void SetIsDefault(bool value) { isDefault = value; }
    std::string OpenFlagKey() const { return contentKey + "_is_open"; }

    std::string Serialize() const;
    /// Applies an envelope's inner text; the envelope's key is not compared with this item's. Text that is not an
    /// envelope, or inner text that the item cannot read, is logged and changes nothing; false then.
    bool Deserialize(std::string_view jsonData);

    void Fields(Archive& archive) override;

    std::string contentKey;
    /// Opened again and again, never stored as open: currency packs.
    bool consumable = false;
    /// Open until a flag is stored; never offered as a random purchase.
    bool isDefault = false;

protected:
    virtual void OpenInternal(OpenItemMethodType openMethodType, Ref<Node> transform);
    /// False when the text cannot be read; the item is then unchanged.
    virtual bool DeserializeInternal(std::string_view jsonData) = 0;
    virtual std::string SerializeInternal() const = 0;
};

}  // namespace julienne

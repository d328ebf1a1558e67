#pragma once

#include "economy/items/ShopItemBase.h"

namespace julienne {

/// A consumable pack of coins. Opening flies the coins into the shared counter and credits them when the effect
/// ends, straight into the profile (no currency analytics, no "item" event).
class CoinsShopItem final : public ShopItemBase {
public:
    struct CoinsShopItemData {
        int coinsCount = 0;
        void Fields(Archive& archive) { archive("coinsCount", coinsCount); }
    };

    ItemType CurrentItemType() const override { return ItemType::Coins; }
    int CoinsCount() const { return coinsCount; }
    void Fields(Archive& archive) override;

    int coinsCount = 0;

protected:
    void OpenInternal(OpenItemMethodType openMethodType, Ref<Node> transform) override;
    bool DeserializeInternal(std::string_view jsonData) override;
    std::string SerializeInternal() const override;
};

/// The same for gems; unlike coins packs it sends the "item" event.
class GemsShopItem final : public ShopItemBase {
public:
    struct CoinsShopItemData {
        int gemsCount = 0;
        void Fields(Archive& archive) { archive("gemsCount", gemsCount); }
    };

    ItemType CurrentItemType() const override { return ItemType::Gems; }
    int GemsCount() const { return gemsCount; }
    void Fields(Archive& archive) override;

    int gemsCount = 0;

protected:
    void OpenInternal(OpenItemMethodType openMethodType, Ref<Node> transform) override;
    bool DeserializeInternal(std::string_view jsonData) override;
    std::string SerializeInternal() const override;
};

}  // namespace julienne

/*
 * Pays out coins and gems packs. Opening runs the base item's steps, then hands the amount to the
 * shared collect effect, whose finish callback adds it to the profile counter. The two kinds
 * mirror each other on separate counters, and their own JSON data carries just the amount.
 */
#include "economy/items/CurrencyPacks.h"

#include "economy/items/CurrencyEffects.h"
#include "engine/serialization/Json.h"
#include "foundation/profile/StatisticsManager.h"

namespace julienne {

void CoinsShopItem::Fields(Archive& archive) {
    ShopItemBase::Fields(archive);
    archive("coinsCount", coinsCount);
}

void CoinsShopItem::OpenInternal(OpenItemMethodType openMethodType, Ref<Node> transform) {
    ShopItemBase::OpenInternal(openMethodType, transform);
    // Copied out so that the callback needs nothing from the item later. The balance is read when
    // the effect finishes: 100 coins at that moment and a pack of 50 give 150.
    const int count = coinsCount;
    CurrencyEffects::Collect(ItemType::Coins, count, transform, [count] {
        IntPrefsProperty& coins = StatisticsManager::Instance()->CoinsCount();
        coins.Set(coins.Value() + count);
    });
}

bool CoinsShopItem::DeserializeInternal(std::string_view jsonData) {
    // Read into a temporary, so text that fails to parse leaves the amount as it was.
    CoinsShopItemData data{coinsCount};
    if (!Json::Read(jsonData, data)) return false;
    coinsCount = data.coinsCount;
    return true;
}

std::string CoinsShopItem::SerializeInternal() const { return Json::Write(CoinsShopItemData{coinsCount}); }

void GemsShopItem::Fields(Archive& archive) {
    ShopItemBase::Fields(archive);
    archive("gemsCount", gemsCount);
}

void GemsShopItem::OpenInternal(OpenItemMethodType openMethodType, Ref<Node> transform) {
    ShopItemBase::OpenInternal(openMethodType, transform);
    const int count = gemsCount;
    CurrencyEffects::Collect(ItemType::Gems, count, transform, [count] {
        IntPrefsProperty& gems = StatisticsManager::Instance()->GemsCount();
        gems.Set(gems.Value() + count);
    });
}

bool GemsShopItem::DeserializeInternal(std::string_view jsonData) {
    CoinsShopItemData data{gemsCount};
    if (!Json::Read(jsonData, data)) return false;
    gemsCount = data.gemsCount;
    return true;
}

std::string GemsShopItem::SerializeInternal() const { return Json::Write(CoinsShopItemData{gemsCount}); }

}  // namespace julienne

#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "economy/rewards/RewardIngredientsData.h"
#include "economy/shop/ItemType.h"
#include "economy/shop/PurchaseResult.h"
#include "economy/shop/ShopInfo.h"
#include "foundation/singleton/AssetSingleton.h"

namespace julienne {

class CostValue;
class IShopItem;
class IngredientShopItem;
class Shop;
class ShopItemBase;
struct CostsInfosSerializable;
struct IngredientShopItemData;

/// The economy's settings: every shop item and cost, the shop layout, the ingredient items and offers, and the four
/// shops. The one entry point for purchases, item look-ups and the "something can be bought" badges.
class ShopManager final : public AssetSingleton<ShopManager> {
public:
    /// A shop and those of an item's costs that it can take now.
    struct ShopPurchase {
        Shop* shop = nullptr;
        std::vector<std::shared_ptr<CostValue>> affordableCosts;
    };

    ShopManager();
    ~ShopManager() override;

    const ShopInfo& GetShopInfo() const { return shopInfo; }
    const std::vector<std::shared_ptr<ShopItemBase>>& ShopItems() const { return shopItems; }
    const std::vector<std::shared_ptr<CostValue>>& CostValues() const { return costValues; }
    const std::vector<std::shared_ptr<IngredientShopItem>>& IngredientsShopItems() const {
        return ingredientsShopItems;
    }
    RewardIngredientsData& GetRewardIngredientsData() { return rewardIngredientsData; }

    // Purchases. The cost must be given.
    bool CanPurchase(CostValue* costValue, IShopItem& shopItemBase) const;
    void Buy(IShopItem& shopItemBase, CostValue* costValue, PurchaseCallback onFinishPurchaseCallback);
    /// The badge of a shop tab: a group of the type has a closed, non-default item and a cost payable now.
    bool CanPurchaseAnyItem(ItemType itemType);
    /// The badge of the main menu's shop button.
    bool CanPurchaseAnyShopItem();
    /// Per shop, the item's costs (from its first group) that it can take now. The game does not call it.
    bool CanBuy(const std::shared_ptr<ShopItemBase>& shopItemBase, std::vector<ShopPurchase>& purchases);

    // Look-ups.
    bool TryGetShopItem(const std::string& itemKey, std::shared_ptr<ShopItemBase>& item);
    /// The cached list of the type; callers must not change it.
    bool TryGetAll(ItemType type, const std::vector<std::shared_ptr<ShopItemBase>>*& items);
    bool TryGetAll(ItemType type, bool opened, std::vector<std::shared_ptr<ShopItemBase>>& items);
    /// The item of that key when it is of that type, else the type's first default item, else a random one.
    bool TryGetCurrentOrDefaultShopItem(const std::string& itemKey, ItemType itemType,
                                        std::shared_ptr<ShopItemBase>& item);

    const std::unordered_map<std::string, std::shared_ptr<ShopItemBase>>& ShopItemsSet();
    const std::unordered_map<ItemType, std::vector<std::shared_ptr<ShopItemBase>>, ItemTypeComparer, ItemTypeComparer>&
    TypedShopItemsSet();
    const std::unordered_map<const ShopItemBase*, std::vector<std::shared_ptr<CostValue>>>& ShopItemsCostsSet();

    void OnInstanceCreated() override;
    /// Releases every cost; at the application's quit.
    void Release();

    // Remote records; each has its own acceptance rule, and a refused record changes nothing.
    void ApplyRemotes(const ShopInfosSerializable& shopInfosSerializable);
    void ApplyRemotes(const CostsInfosSerializable& costsInfosSerializable);
    void ApplyRemotes(const IngredientShopItemData& ingredientShopItemData);
    void ApplyRemotes(const RewardIngredientsData& data);

    // Editing: gather every item or cost asset of the resources, giving each without a key a new decimal one, and
    // report keys that are not decimal or are given twice.
    void CollectAllShopItems();
    void CollectAllCostValues();
    // Editing: the four remote records to and from their string fields.
    void SerializeShopInfo();
    void DeserializeShopInfo();
    void SerializeCostValues();
    void DeserializeCostValues();
    void SerializeIngredientsValues();
    void DeserializeIngredientsValues();
    void SerializeRewardIngredientsData();
    void DeserializeRewardIngredientsData();

    void Fields(Archive& archive) override;

    std::vector<std::shared_ptr<ShopItemBase>> shopItems;
    std::vector<std::shared_ptr<CostValue>> costValues;
    ShopInfo shopInfo;
    std::vector<std::shared_ptr<IngredientShopItem>> ingredientsShopItems;
    RewardIngredientsData rewardIngredientsData;
    std::string shopInfoSerializedString;
    std::string costValuesSerializedString;
    std::string ingredientsSerializedString;
    std::string rewardIngredientsDataSerializedString;

private:
    Shop* FindShop(const CostValue* costValue) const;

    std::vector<std::unique_ptr<Shop>> _shops;
    std::optional<std::unordered_map<const ShopItemBase*, std::vector<std::shared_ptr<CostValue>>>>
        _cachedShopItemsCostsSet;
    std::optional<
        std::unordered_map<ItemType, std::vector<std::shared_ptr<ShopItemBase>>, ItemTypeComparer, ItemTypeComparer>>
        _cachedTypedShopItemsSet;
    std::optional<std::unordered_map<std::string, std::shared_ptr<ShopItemBase>>> _cachedShopItemsSet;
    Subscription _quitting;
};

}  // namespace julienne

/*
 * Holds the shop's items, costs and layout, and routes each purchase to the shop that handles its
 * kind of cost. Lookup tables by key, by type and by item are built from the lists and the layout
 * on first use, and the queries read them. Remote records replace or update the data through the
 * ApplyRemotes overloads. The Deserialize methods feed JSON text through those same overloads,
 * while the Serialize methods write that text. Layout records refer to costs and items by key, so
 * both lists are collected before a layout is written or read.
 */
#include "economy/shop/ShopManager.h"

#include <algorithm>
#include <charconv>

#include "economy/costs/CostValues.h"
#include "economy/costs/CostsInfosSerializable.h"
#include "economy/items/IngredientShopItem.h"
#include "economy/items/ShopItemAdapter.h"
#include "economy/items/ShopItemBase.h"
#include "economy/shop/Shops.h"
#include "engine/platform/Application.h"
#include "engine/serialization/Json.h"
#include "foundation/util/ArrayExtention.h"
#include "foundation/util/UniqueIDCreater.h"

namespace julienne {

namespace {

// Parses `text` into a fresh record and hands it to `apply` only when that worked; on failure it
// logs a warning and the caller's data stays as it was.
template <class T>
void ReadEditingCopy(const std::string& text, const char* field, const std::function<void(const T&)>& apply) {
    T record{};
    if (const JsonResult result = Json::Read(text, record); !result.parsed) {
        Log::Warning("The editing copy {} is not JSON of its record ({})", field, result.Describe());
        return;
    }
    apply(record);
}

/// Registers the decimal keys of `assets`, reporting the others, then gives every asset without a key a fresh one.
template <class T>
void AssignKeys(const std::vector<std::shared_ptr<T>>& assets, std::string T::*key) {
    // The id register is shared, so it is emptied before use and again at the end to keep one
    // run's ids out of the next. Existing keys are all registered before new ones are made, so
    // that a new id can't repeat a registered one.
    UniqueIDCreater::Clear();
    for (const auto& asset : assets) {
        const std::string& text = (*asset).*key;
        if (text.empty()) continue;
        int id = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
        // The whole text must be a number that fits an int: "12" passes, while "12a" stops the
        // parse before its end and is reported. A reported key is left unchanged.
        if (error != std::errc{} || end != text.data() + text.size() || !UniqueIDCreater::AddID(id)) {
            Log::Error("Cannot parse ID [{}]", text);
        }
    }
    for (const auto& asset : assets) {
        if (((*asset).*key).empty()) (*asset).*key = std::to_string(UniqueIDCreater::GetNewID());
    }
    UniqueIDCreater::Clear();
}

}  // namespace

// FindShop takes the first shop whose cost type matches, so the order here would decide between
// two shops of one type.
ShopManager::ShopManager() {
    _shops.push_back(std::make_unique<CoinsShop>());
    _shops.push_back(std::make_unique<RewardedVideoShop>());
    _shops.push_back(std::make_unique<CoinsUpgradableShop>());
    _shops.push_back(std::make_unique<GemsUpgradableShop>());
}

// Defined here, where Shops.h is included, because deleting the shops through unique_ptr needs
// their full type.
ShopManager::~ShopManager() = default;

void ShopManager::Fields(Archive& archive) {
    archive("shopItems", shopItems)("costValues", costValues)("shopInfo", shopInfo)(
        "ingredientsShopItems", ingredientsShopItems)("rewardIngredientsData", rewardIngredientsData)(
        "shopInfoSerializedString", shopInfoSerializedString)("costValuesSerializedString", costValuesSerializedString)(
        "ingredientsSerializedString", ingredientsSerializedString)("rewardIngredientsDataSerializedString",
                                                                    rewardIngredientsDataSerializedString);
}

// Null for a null cost or one that no shop handles; callers treat both as a purchase that can't be
// made.
Shop* ShopManager::FindShop(const CostValue* costValue) const {
    if (!costValue) return nullptr;
    for (const auto& shop : _shops) {
        if (shop->CostType() == costValue->CostType()) return shop.get();
    }
    return nullptr;
}

bool ShopManager::CanPurchase(CostValue* costValue, IShopItem& shopItemBase) const {
    Shop* shop = FindShop(costValue);
    return shop && shop->CanPurchase(costValue, shopItemBase);
}

// With a shop found, the callback is handed over and calling it becomes the shop's task. Without
// one, it is called here at once with Error, before Buy returns. An empty callback is allowed on
// that path.
void ShopManager::Buy(IShopItem& shopItemBase, CostValue* costValue, PurchaseCallback onFinishPurchaseCallback) {
    if (Shop* shop = FindShop(costValue))
        return shop->Buy(shopItemBase, costValue, std::move(onFinishPurchaseCallback));
    if (onFinishPurchaseCallback) {
        onFinishPurchaseCallback({PurchaseResult::PurchaseResultState::Error, costValue, &shopItemBase});
    }
}

// For each cost of each group in the type's tabs, one random locked item stands for the group, and
// the first cost that can be paid ends the search. In a group of 6 with 1 default and 2 open
// items, the pick is among 3 and openCount is 2.
bool ShopManager::CanPurchaseAnyItem(ItemType itemType) {
    for (const ShopInfo::ShopItemsTypesGroupInfo& tab : shopInfo.data) {
        if (tab.type != itemType) continue;
        for (const ShopInfo::ShopItemsGroupInfo& group : tab.costsGroups) {
            for (const auto& cost : group.costsValues) {
                std::vector<std::shared_ptr<ShopItemBase>> closed;
                int openCount = 0;
                for (const auto& item : group.shopItems) {
                    if (!item || item->isDefault) continue;
                    if (item->IsOpen()) {
                        ++openCount;
                    } else {
                        closed.push_back(item);
                    }
                }
                // A group with nothing left to sell can't count, and the pick below is
                // dereferenced, so it must not come from an empty list.
                if (closed.empty()) continue;
                const std::shared_ptr<ShopItemBase> picked = ArrayExtention::RandomObject(closed);
                // The shop page prices a growing group by its open, non-default items; the badge follows it.
                if (dynamic_cast<const CoinsUpgradableCostValue*>(cost.get())) {
                    // The adapter passes the open count along with the item, for costs that depend
                    // on it. It lives only for this check.
                    ShopItemAdapter offered(*picked, openCount);
                    if (CanPurchase(cost.get(), offered)) return true;
                } else if (CanPurchase(cost.get(), *picked)) {
                    return true;
                }
            }
        }
    }
    return false;
}

// Stops at the first type that has something to buy; a type without a tab in the layout gives
// false.
bool ShopManager::CanPurchaseAnyShopItem() {
    return std::any_of(kAllItemTypes.begin(), kAllItemTypes.end(),
                       [this](ItemType type) { return CanPurchaseAnyItem(type); });
}

// Groups the item's costs by shop. True means that some shop handles one of its costs, not that
// the player can pay: read affordableCosts for that. If two costs belong to one shop and only the
// first can be paid, and a third belongs to another shop and can't, the result is two entries, one
// with a single cost and one with none.
bool ShopManager::CanBuy(const std::shared_ptr<ShopItemBase>& shopItemBase, std::vector<ShopPurchase>& purchases) {
    purchases.clear();
    const auto& costsSet = ShopItemsCostsSet();
    const auto entry = costsSet.find(shopItemBase.get());
    if (!shopItemBase || entry == costsSet.end()) return false;
    for (const auto& cost : entry->second) {
        Shop* shop = FindShop(cost.get());
        if (!shop) continue;
        auto purchase = std::find_if(purchases.begin(), purchases.end(), [&](const auto& p) { return p.shop == shop; });
        // The entry is added before the cost is checked, so a shop with no payable cost is still
        // listed. Inserting may move the vector's storage, hence the iterator is taken from
        // insert.
        if (purchase == purchases.end()) purchase = purchases.insert(purchases.end(), ShopPurchase{shop, {}});
        if (shop->CanPurchase(cost.get(), *shopItemBase)) purchase->affordableCosts.push_back(cost);
    }
    return !purchases.empty();
}

const std::unordered_map<std::string, std::shared_ptr<ShopItemBase>>& ShopManager::ShopItemsSet() {
    if (!_cachedShopItemsSet) {
        _cachedShopItemsSet.emplace();
        for (const auto& item : shopItems) {
            // When two items have the same key, the first in shopItems keeps it.
            if (item) _cachedShopItemsSet->try_emplace(item->contentKey, item);
        }
    }
    return *_cachedShopItemsSet;
}

const std::unordered_map<ItemType, std::vector<std::shared_ptr<ShopItemBase>>, ItemTypeComparer, ItemTypeComparer>&
ShopManager::TypedShopItemsSet() {
    if (!_cachedTypedShopItemsSet) {
        auto& set = _cachedTypedShopItemsSet.emplace();
        for (const ShopInfo::ShopItemsTypesGroupInfo& tab : shopInfo.data) {
            // Only the first tab of a type is used; a later tab of the same type adds nothing.
            if (set.contains(tab.type)) continue;
            // Creates the entry even if the tab turns out to hold no items, so the type counts as
            // having a tab and is not filled from shopItems below.
            std::vector<std::shared_ptr<ShopItemBase>>& list = set[tab.type];
            for (const ShopInfo::ShopItemsGroupInfo& group : tab.costsGroups) {
                for (const auto& item : group.shopItems) {
                    if (item) list.push_back(item);
                }
            }
        }
        // A type without a tab gets its own items only, so that defaults and analytics counts stay of that type.
        std::vector<ItemType> untabbed;
        // Types are gathered before any item is added. If one loop did both, the first item of a
        // type would create its entry and the second would then look as if its type had a tab.
        for (const auto& item : shopItems) {
            if (item && !set.contains(item->CurrentItemType())) untabbed.push_back(item->CurrentItemType());
        }
        for (const auto& item : shopItems) {
            if (item && std::find(untabbed.begin(), untabbed.end(), item->CurrentItemType()) != untabbed.end()) {
                set[item->CurrentItemType()].push_back(item);
            }
        }
    }
    return *_cachedTypedShopItemsSet;
}

const std::unordered_map<const ShopItemBase*, std::vector<std::shared_ptr<CostValue>>>&
ShopManager::ShopItemsCostsSet() {
    if (!_cachedShopItemsCostsSet) {
        auto& set = _cachedShopItemsCostsSet.emplace();
        for (const ShopInfo::ShopItemsTypesGroupInfo& tab : shopInfo.data) {
            for (const ShopInfo::ShopItemsGroupInfo& group : tab.costsGroups) {
                for (const auto& item : group.shopItems) {
                    // An item listed in several groups keeps the costs of the first. The key is
                    // the item's address, so a lookup needs the same object and not merely one
                    // with an equal key.
                    if (item) set.try_emplace(item.get(), group.costsValues);
                }
            }
        }
    }
    return *_cachedShopItemsCostsSet;
}

// On failure `item` is set to null, so nothing from before the call remains in it.
bool ShopManager::TryGetShopItem(const std::string& itemKey, std::shared_ptr<ShopItemBase>& item) {
    const auto& set = ShopItemsSet();
    const auto found = set.find(itemKey);
    item = found == set.end() ? nullptr : found->second;
    return item != nullptr;
}

// Points `items` into the cached table without copying. A type with an empty list gives false but
// a non-null pointer; a type not in the table gives null.
bool ShopManager::TryGetAll(ItemType type, const std::vector<std::shared_ptr<ShopItemBase>>*& items) {
    const auto& set = TypedShopItemsSet();
    const auto found = set.find(type);
    items = found == set.end() ? nullptr : &found->second;
    return items && !items->empty();
}

bool ShopManager::TryGetAll(ItemType type, bool opened, std::vector<std::shared_ptr<ShopItemBase>>& items) {
    items.clear();
    const std::vector<std::shared_ptr<ShopItemBase>>* all = nullptr;
    // The result is ignored on purpose, as only the pointer matters here: an empty list simply
    // leaves nothing to filter.
    TryGetAll(type, all);
    if (!all) return false;
    for (const auto& item : *all) {
        if (item->IsOpen() == opened) items.push_back(item);
    }
    return !items.empty();
}

bool ShopManager::TryGetCurrentOrDefaultShopItem(const std::string& itemKey, ItemType itemType,
                                                 std::shared_ptr<ShopItemBase>& item) {
    // The key must name an item of the wanted type. The lookup may have filled `item` with one of
    // another type, which is why it is reset below.
    if (TryGetShopItem(itemKey, item) && item->CurrentItemType() == itemType) return true;
    item = nullptr;
    const std::vector<std::shared_ptr<ShopItemBase>>* all = nullptr;
    if (!TryGetAll(itemType, all)) return false;
    const auto found =
        std::find_if(all->begin(), all->end(), [](const auto& candidate) { return candidate->isDefault; });
    // The first default item wins. Without one the choice is random, so repeated calls may give
    // different items.
    item = found != all->end() ? *found : ArrayExtention::RandomObject(*all);
    return true;
}

void ShopManager::OnInstanceCreated() {
    AssetSingleton::OnInstanceCreated();
    for (const auto& cost : costValues) {
        if (cost) cost->Initialize();
    }
    rewardIngredientsData.Initialize();
    // Release undoes the costs' Initialize when the application quits; the result of Add is kept
    // in a member.
    _quitting = Application::Current().onQuitting.Add(this, [this] { Release(); });
}

void ShopManager::Release() {
    for (const auto& cost : costValues) {
        if (cost) cost->Release();
    }
}

void ShopManager::ApplyRemotes(const ShopInfosSerializable& shopInfosSerializable) {
    // An absent or empty list leaves the current layout alone. Otherwise the layout is replaced as
    // a whole, with keys resolved against the costs and items held now, so those lists must be
    // filled first.
    if (!shopInfosSerializable.data || shopInfosSerializable.data->empty()) return;
    shopInfo = shopInfosSerializable.Convert(costValues, shopItems);
}

void ShopManager::ApplyRemotes(const CostsInfosSerializable& costsInfosSerializable) {
    if (!costsInfosSerializable.data || costsInfosSerializable.data->empty()) return;
    CostsInfosSerializable::SetValuesData(costsInfosSerializable, costValues);
}

void ShopManager::ApplyRemotes(const IngredientShopItemData& ingredientShopItemData) {
    // The record applies itself; this method only guards against one without data.
    if (!ingredientShopItemData.datas || ingredientShopItemData.datas->empty()) return;
    ingredientShopItemData.Deserialize();
}

void ShopManager::ApplyRemotes(const RewardIngredientsData& data) {
    const auto present = [](const auto& list) { return list && !list->empty(); };
    // All or nothing: if one of the three lists is absent or empty, none is taken, so prices and
    // ingredients from different records don't mix.
    if (!present(data.rewardIngredientsCost) || !present(data.rewardIngredientsInfos) ||
        !present(data.epicRewardIngredientsInfos)) {
        return;
    }
    // The lists are copied one by one because assigning the whole struct would also take over the
    // counter pointers of `data`, which may still be null.
    rewardIngredientsData.rewardIngredientsInfos = data.rewardIngredientsInfos;
    rewardIngredientsData.epicRewardIngredientsInfos = data.epicRewardIngredientsInfos;
    rewardIngredientsData.rewardIngredientsCost = data.rewardIngredientsCost;
    rewardIngredientsData.Initialize();
}

void ShopManager::CollectAllShopItems() {
    std::vector<std::shared_ptr<ShopItemBase>> items;
    // Nulls are dropped here because AssignKeys dereferences each entry.
    for (const auto& item : Assets::LoadAll<ShopItemBase>()) {
        if (item) items.push_back(item);
    }
    // The temporary vector holds base-class pointers to the same objects, so keys assigned through
    // it also show in `items`. The member list is replaced only afterwards, once each item has a
    // key.
    AssignKeys<ContentItemBase>({items.begin(), items.end()}, &ContentItemBase::contentKey);
    shopItems = std::move(items);
}

void ShopManager::CollectAllCostValues() {
    std::vector<std::shared_ptr<CostValue>> costs;
    for (const auto& cost : Assets::LoadAll<CostValue>()) {
        if (cost) costs.push_back(cost);
    }
    AssignKeys(costs, &CostValue::costKey);
    costValues = std::move(costs);
}

void ShopManager::SerializeShopInfo() {
    // Both lists are collected first, which gives a key to costs and items that had none; the
    // layout written next refers to them by key.
    CollectAllCostValues();
    CollectAllShopItems();
    shopInfoSerializedString = Json::Write(shopInfo.Convert());
}

void ShopManager::DeserializeShopInfo() {
    // Collecting comes before reading, since ApplyRemotes resolves the record's keys against these
    // lists and drops those it can't find.
    CollectAllCostValues();
    CollectAllShopItems();
    ReadEditingCopy<ShopInfosSerializable>(shopInfoSerializedString, "shopInfoSerializedString",
                                           [this](const auto& record) { ApplyRemotes(record); });
}

void ShopManager::SerializeCostValues() {
    CollectAllCostValues();
    CollectAllShopItems();
    // Runs after the collection, so the record covers the costs just loaded, with their keys.
    costValuesSerializedString = Json::Write(CostsInfosSerializable::CreateData(costValues));
}

void ShopManager::DeserializeCostValues() {
    CollectAllCostValues();
    CollectAllShopItems();
    // Values are applied to the costs collected above. Text that parses but holds no data changes
    // nothing, as ApplyRemotes returns early.
    ReadEditingCopy<CostsInfosSerializable>(costValuesSerializedString, "costValuesSerializedString",
                                            [this](const auto& record) { ApplyRemotes(record); });
}

void ShopManager::SerializeIngredientsValues() {
    IngredientShopItemData record;
    // The record fills itself, so neither list has to be collected for it.
    record.Serialize();
    ingredientsSerializedString = Json::Write(record);
}

void ShopManager::DeserializeIngredientsValues() {
    ReadEditingCopy<IngredientShopItemData>(ingredientsSerializedString, "ingredientsSerializedString",
                                            [this](const auto& record) { ApplyRemotes(record); });
}

void ShopManager::SerializeRewardIngredientsData() {
    rewardIngredientsDataSerializedString = Json::Write(rewardIngredientsData);
}

void ShopManager::DeserializeRewardIngredientsData() {
    // Text that lacks one of the three lists parses without a warning but is then turned down by
    // ApplyRemotes, leaving the current data in place.
    ReadEditingCopy<RewardIngredientsData>(rewardIngredientsDataSerializedString,
                                           "rewardIngredientsDataSerializedString",
                                           [this](const auto& record) { ApplyRemotes(record); });
}

}  // namespace julienne

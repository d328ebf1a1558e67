/*
 * Prepares the economy for a run in one call: `RegisterEconomy` raises a flag, adds the asset
 * classes, binds remote tables to the managers that apply them, and installs the debug action that
 * opens the shop's items. The flag sits in a service record, which is how `IsEconomyRegistered`
 * sees it. The receivers ask for their manager's `Instance()` when they are called, so binding
 * them does not itself reach for a manager.
 */
#include "economy/Economy.h"

#include "economy/costs/CostValues.h"
#include "economy/costs/CostsInfosSerializable.h"
#include "economy/day/DayProgressController.h"
#include "economy/items/CurrencyPacks.h"
#include "economy/items/IngredientShopItem.h"
#include "economy/items/ShopItems.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/progression/SurpriseBoxManager.h"
#include "economy/rewards/RewardCustomerManager.h"
#include "economy/shop/ShopManager.h"
#include "engine/core/Service.h"
#include "foundation/debug/DebugOptions.h"
#include "foundation/remote/RemoteConfiguration.h"

namespace julienne {

namespace {
struct EconomyRegistration {
    bool registered = false;
};
}  // namespace

// The record starts with `registered` false, so asking before `RegisterEconomy` is allowed,
// answers false and registers nothing.
bool IsEconomyRegistered() { return Service<EconomyRegistration>().registered; }

void RegisterEconomy() {
    Service<EconomyRegistration>().registered = true;
    // A new item, cost or manager class needs its own line here. `UpgradableCostValue` has none
    // because it is abstract; its two concrete classes are added instead.
    Assets::AddType<KnifeShopItem>();
    Assets::AddType<TablewarePackShopItem>();
    Assets::AddType<PlateShopItem>();
    Assets::AddType<PiePlateShopItem>();
    Assets::AddType<WafflePlateShopItem>();
    Assets::AddType<BowlShopItem>();
    Assets::AddType<TrayShopItem>();
    Assets::AddType<CoinsShopItem>();
    Assets::AddType<GemsShopItem>();
    Assets::AddType<IngredientShopItem>();
    Assets::AddType<CoinsCostValue>();
    Assets::AddType<CoinsUpgradableCostValue>();
    Assets::AddType<GemsUpgradableCostValue>();
    Assets::AddType<RewardedVideoCostValue>();
    Assets::AddType<ShopManager>();
    Assets::AddType<ProgressionManager>();
    Assets::AddType<SurpriseBoxManager>();
    Assets::AddType<RewardCustomerManager>();
    Assets::AddType<DayProgressController>();

    // Each receiver ties a record type to the name of its remote text. The lambdas are generic, so
    // the type given to `SetReceiver` is what selects the `ApplyRemotes` that runs; `ShopManager`
    // takes four different records this way. Changing a name here cuts the table off from its
    // remote text.
    RemoteConfiguration::SetReceiver<ShopInfosSerializable>(
        "shopInfoSerializedString", [](const auto& record) { ShopManager::Instance().ApplyRemotes(record); });
    RemoteConfiguration::SetReceiver<CostsInfosSerializable>(
        "costValuesSerializedString", [](const auto& record) { ShopManager::Instance().ApplyRemotes(record); });
    RemoteConfiguration::SetReceiver<CustomerRewardSettingsInfoSerialized>(
        "recipeCustomerSerializedString",
        [](const auto& record) { RewardCustomerManager::Instance().ApplyRemotes(record); });
    RemoteConfiguration::SetReceiver<ProgressionSettingsInfo>(
        "progressionSettingsInfoSerializedString",
        [](const auto& record) { ProgressionManager::Instance().ApplyRemotes(record); });
    RemoteConfiguration::SetReceiver<SurpriseBoxManager::SurpriseBoxSettings>(
        "surpriseBoxSettingsSerializedString",
        [](const auto& record) { SurpriseBoxManager::Instance().ApplyRemotes(record); });
    RemoteConfiguration::SetReceiver<DayProgressController::DayProgressSettings>(
        "dayProgressSettingsSerializedString",
        [](const auto& record) { DayProgressController::Instance().ApplyRemotes(record); });
    RemoteConfiguration::SetReceiver<RewardIngredientsData>(
        "rewardIngredientsDataSerializedString",
        [](const auto& record) { ShopManager::Instance().ApplyRemotes(record); });
    RemoteConfiguration::SetReceiver<IngredientShopItemData>(
        "ingredientsSerializedString", [](const auto& record) { ShopManager::Instance().ApplyRemotes(record); });

    // The testers' button: every item of every type, for free. Open items stay as they are.
    DebugOptions::Current().operations.openAll = [] {
        for (const ItemType type : kAllItemTypes) {
            const std::vector<std::shared_ptr<ShopItemBase>>* items = nullptr;
            // A type without a list in the shop is passed over, and the remaining types are still
            // opened.
            if (!ShopManager::Instance().TryGetAll(type, items)) continue;
            // A copy, since opening an item may change the shop's lists.
            for (const std::shared_ptr<ShopItemBase>& item : std::vector(*items)) {
                // The copied shared pointers also keep the items alive until the loop ends, even
                // if opening one drops it from the shop's list. Empty slots are skipped.
                if (item) item->Open(OpenItemMethodType::Free);
            }
        }
    };
}

}  // namespace julienne

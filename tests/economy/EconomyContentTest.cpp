/*
 * Holds the authored economy tables to the rules the game needs: unique numeric keys, one default
 * of each skin type, skins that coins can buy, and a progression bar that fills in four or five
 * levels. The first test only reads the tables through the shop and the managers. The others act
 * as a player or tester would, buying, skipping and opening items through the public calls, so
 * their later steps depend on what the earlier ones opened or spent.
 */
#include <set>

#include "economy/EconomyFixture.h"
#include "economy/day/DayProgressController.h"
#include "economy/items/CurrencyPacks.h"
#include "economy/items/IngredientShopItem.h"
#include "economy/items/ShopItemAdapter.h"
#include "economy/items/ShopItems.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/progression/SurpriseBoxManager.h"
#include "economy/rewards/RewardCustomerManager.h"
#include "foundation/debug/DebugOptions.h"

namespace julienne {
namespace {

using EconomyContentTest = EconomyTest;

TEST_F(EconomyContentTest, TheAuthoredTablesLoadWholeWithUniqueDecimalKeysAndOneDefaultOfEachSkin) {
    ShopManager& shop = Shop();
    // Shop items and ingredients share this one set, so an ingredient that reuses a shop item's
    // key fails as well. Costs get their own set further down, because a cost and an item may
    // carry the same key.
    std::set<std::string> keys;
    std::map<ItemType, int> counts, defaults;
    for (const auto& item : shop.ShopItems()) {
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(keys.insert(item->contentKey).second) << item->contentKey;
        // std::stoi throws when the text does not start with a number or the number does not fit
        // in an int.
        EXPECT_NO_THROW((void)std::stoi(item->contentKey));
        EXPECT_FALSE(item->shopItemName.empty());
        ++counts[item->CurrentItemType()];
        // The bool adds 0 or 1, and operator[] starts a missing type at zero, so this counts the
        // defaults of each type.
        defaults[item->CurrentItemType()] += item->isDefault;
        if (item->CurrentItemType() == ItemType::Coins || item->CurrentItemType() == ItemType::Gems) {
            EXPECT_TRUE(item->consumable) << item->shopItemName;
        }
        // The cast gives null for other item types, so only packs are checked, and a pack needs
        // all five pieces.
        if (auto pack = std::dynamic_pointer_cast<TablewarePackShopItem>(item)) {
            EXPECT_TRUE(pack->plateShopItem && pack->piePlateShopItem && pack->wafflePlateShopItem &&
                        pack->bowlShopItem && pack->trayShopItem)
                << pack->shopItemName;
        }
        if (auto knife = std::dynamic_pointer_cast<KnifeShopItem>(item)) {
            EXPECT_FALSE(knife->handTemplate.Name().empty());
        }
    }
    // Lower bounds let the tables grow without touching this test, while the default counts below
    // are exact: no default fails just as two do.
    EXPECT_GE(counts[ItemType::Knife], 9);
    EXPECT_GE(counts[ItemType::TablewarePack], 9);
    EXPECT_EQ(defaults[ItemType::Knife], 1);
    EXPECT_EQ(defaults[ItemType::TablewarePack], 1);
    EXPECT_GE(counts[ItemType::Coins], 1);
    EXPECT_GE(counts[ItemType::Gems], 1);

    // One shop group holds more than a page of knives.
    size_t largest = 0;
    for (const auto& tab : shop.GetShopInfo().data)
        for (const auto& group : tab.costsGroups) largest = std::max(largest, group.shopItems.size());
    // Ten is the smallest size that passes, so cutting the largest group down to nine items fails
    // here.
    EXPECT_GT(largest, 9u);

    for (const auto& item : shop.IngredientsShopItems()) {
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(keys.insert(item->contentKey).second) << item->contentKey;
    }
    std::set<std::string> costKeys;
    for (const auto& cost : shop.CostValues()) EXPECT_TRUE(costKeys.insert(cost->costKey).second);

    EXPECT_FALSE(ProgressionManager::Instance().mainItemInfos.empty());
    EXPECT_FALSE(SurpriseBoxManager::Instance().mainRewardInfos.empty());
    // The test of the remote gems table also expects four entries after a refused update, so
    // change both together.
    EXPECT_EQ(DayProgressController::Instance().gemsRewardInfos.size(), 4u);

    // Every prize entry can always draw: an epic coins prize and three non-zero epic weights.
    for (const auto& entry : RewardCustomerManager::Instance().customerRewardSettingsInfo.settings) {
        EXPECT_EQ(entry.epicRewardsWeights.size(), 3u);
        for (const WeightIndex& weight : entry.epicRewardsWeights) EXPECT_GT(weight.weight, 0);
        // One matching prize is enough. An entry with an empty prize list fails, since any_of is
        // false on an empty range.
        EXPECT_TRUE(std::any_of(entry.rewardCustomerRewards.begin(), entry.rewardCustomerRewards.end(), [](auto& r) {
            return r.rewardType == RewardType::Epic && r.showItem->CurrentItemType() == ItemType::Coins;
        }));
    }
    // Ordinary and epic ingredient offers do not overlap.
    const RewardIngredientsData& offers = shop.GetRewardIngredientsData();
    // Compares every ordinary offer with every epic one, by ingredient type alone. Both lists are
    // dereferenced, so both must be present.
    for (const auto& ordinary : *offers.rewardIngredientsInfos)
        for (const auto& epic : *offers.epicRewardIngredientsInfos)
            EXPECT_NE(ordinary.ingredientType, epic.ingredientType);
    // Comes last so that errors logged by the reads above are covered too.
    EXPECT_TRUE(log.TakeErrors().empty());
}

TEST_F(EconomyContentTest, EveryLastingItemOfTheShopCanBeBoughtFromItsPageWithCoins) {
    // A page charges a fixed number of coins or coins by the group's open items; a shop item has no level of its
    // own, so a group priced only in gems by level, or only by video, could never sell its skins.
    SetCoins(1000000);
    for (const auto& tab : Shop().GetShopInfo().data) {
        for (const auto& group : tab.costsGroups) {
            std::vector<std::shared_ptr<ShopItemBase>> lasting;
            for (const auto& item : group.shopItems) {
                // Consumables and the default skin are left out, and a group with nothing else in
                // it needs no price in coins.
                if (!item->consumable && !item->isDefault) lasting.push_back(item);
            }
            if (lasting.empty()) continue;
            const auto cost = std::find_if(group.costsValues.begin(), group.costsValues.end(), [](const auto& c) {
                return c->CostType() == CostType::Coins || c->CostType() == CostType::CoinsUpgradable;
            });
            // Must be an ASSERT, because the iterator is dereferenced for the purchase below.
            ASSERT_NE(cost, group.costsValues.end()) << group.groupKey << " has no price in coins";
            for (const auto& item : lasting) {
                // Recounted for each item, since every purchase opens one more. In a group of one
                // default and two closed skins, the first is offered at level 0 and the second at
                // level 1.
                const int level = static_cast<int>(std::count_if(group.shopItems.begin(), group.shopItems.end(),
                                                                 [](auto& i) { return i->IsOpen() && !i->isDefault; }));
                ShopItemAdapter offered(*item, level);
                PurchaseResult::PurchaseResultState state{};
                // The callback writes to a local of this loop pass and the result is checked right
                // after the call, so Buy has to answer before it returns.
                Shop().Buy(offered, cost->get(),
                           [&](const PurchaseResult& result) { state = result.purchaseResultState; });
                EXPECT_EQ(state, PurchaseResult::PurchaseResultState::OK)
                    << group.groupKey << " " << item->shopItemName;
            }
        }
    }
}

TEST_F(EconomyContentTest, AGoodPlayerEarnsTheFirstSkinInFiveLevelsAndTheBarFillsEveryFourOrFive) {
    ProgressionManager& progression = ProgressionManager::Instance();
    int levels = 0;
    std::vector<int> fills;
    for (int reward = 0; reward < 4; ++reward) {
        int levelsThisBar = 0;
        // The cap of 50 ends the loop if the bar never fills, and the limits at the end of the
        // test then report it.
        while (progression.CurrentProgressionValue() < 1.0f && levelsThisBar < 50) {
            progression.IncreaseProgression();
            ++levelsThisBar;
        }
        levels += levelsThisBar;
        fills.push_back(levelsThisBar);
        // Alternate taking and skipping, as players do.
        if (reward % 2 == 0) {
            // Runs for rewards 0 and 2. The balance is set afresh each time, so what the first
            // purchase cost cannot make the second one fail.
            SetCoins(10000);
            RewardInfo info;
            ASSERT_TRUE(progression.TryGetCurrentItemInfo(info));
            // This test does not start the kit that plays rewarded videos, so a reward priced by
            // video is skipped instead of bought.
            if (info.costValue->CostType() == CostType::RewardedVideo) {
                progression.SkipCurrentItemPurchase();
            } else {
                bool taken = false;
                progression.TryPurchaseItem(info, [&](bool ok) { taken = ok; });
                EXPECT_TRUE(taken);
            }
        } else {
            progression.SkipCurrentItemPurchase();
        }
    }
    EXPECT_LE(fills[0], 5);
    for (int fill : fills) {
        EXPECT_GE(fill, 4);
        EXPECT_LE(fill, 5);
    }
}

TEST_F(EconomyContentTest, TheTestersOpenAllOpensEveryItemByTypeAndASecondPressOnlyTheConsumables) {
    std::vector<ShopItemBase*> opened;
    // Records items in the order they open. The list is declared before the subscription and so
    // outlives it, as locals are destroyed in reverse order.
    const Subscription listening = ContentItemBase::OnOpened().Add(
        kUnowned, [&](ContentItemBase& item) { opened.push_back(dynamic_cast<ShopItemBase*>(&item)); });
    DebugOptions::Current().OpenAll();
    ASSERT_FALSE(opened.empty());
    for (size_t i = 1; i < opened.size(); ++i) {
        ASSERT_NE(opened[i], nullptr);
        // Neighbours may share a type but the enum value must not drop, so the types open as
        // ascending blocks.
        EXPECT_LE(static_cast<int>(opened[i - 1]->CurrentItemType()), static_cast<int>(opened[i]->CurrentItemType()));
    }
    for (const std::shared_ptr<ShopItemBase>& item : Shop().ShopItems()) {
        EXPECT_TRUE(item->consumable || item->IsOpen()) << item->contentKey;
    }
    // Without this the items of the first press would be judged as part of the second.
    opened.clear();
    DebugOptions::Current().OpenAll();
    for (const ShopItemBase* item : opened) EXPECT_TRUE(item->consumable) << item->contentKey;
}

}  // namespace
}  // namespace julienne

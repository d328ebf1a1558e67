#include "economy/EconomyFixture.h"
#include "economy/shop/Shops.h"

namespace julienne {
namespace {

using ShopManagerTest = EconomyTest;

TEST_F(ShopManagerTest, TheEquippedItemOfATypeFallsBackToItsDefaultOrARandomOne) {
    std::shared_ptr<ShopItemBase> item;
    const struct {
        std::string key;
        ItemType type;
        std::string expected;
    } cases[] = {{"", ItemType::Knife, "knife_chef"},
                 {Item("knife_nakiri")->contentKey, ItemType::Knife, "knife_nakiri"},
                 {Item("tableware_picnic")->contentKey, ItemType::Knife, "knife_chef"},
                 {"no such key", ItemType::TablewarePack, "tableware_classic"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Shop().TryGetCurrentOrDefaultShopItem(c.key, c.type, item)) << c.key;
        EXPECT_EQ(item->AssetKey(), c.expected) << c.key;
    }
    // A tab without a default gives one of its items at random (the currency tab sells gems packs too).
    ASSERT_TRUE(Shop().TryGetCurrentOrDefaultShopItem("", ItemType::Coins, item));
    EXPECT_TRUE(item == Item("coins_150") || item == Item("gems_10")) << item->AssetKey();
    EXPECT_FALSE(Shop().TryGetCurrentOrDefaultShopItem("", ItemType::Plate, item));
    EXPECT_EQ(item, nullptr);
}

TEST_F(ShopManagerTest, ATypeWithoutATabListsOnlyItsOwnItems) {
    // Take the currency tab away before the first look-up builds the table.
    auto& tabs = Shop().shopInfo.data;
    tabs.erase(std::remove_if(tabs.begin(), tabs.end(), [](auto& tab) { return tab.type == ItemType::Coins; }),
               tabs.end());
    const std::vector<std::shared_ptr<ShopItemBase>>* gems = nullptr;
    ASSERT_TRUE(Shop().TryGetAll(ItemType::Gems, gems));
    EXPECT_EQ(gems->size(), 2u);
    for (const auto& item : *gems) EXPECT_EQ(item->CurrentItemType(), ItemType::Gems);
    // Opening a gems pack counts only gems packs: none is open, so nothing is reported.
    Item("gems_25")->Open(OpenItemMethodType::SoftMoney);
    for (const std::string& call : BraskKit::calls()) EXPECT_EQ(call.find("trackEvent item"), std::string::npos);
}

TEST_F(ShopManagerTest, TheTabBadgePricesAGrowingGroupByItsOpenItemsAsTheShopPageDoes) {
    // Knives: 150 coins at level 0, 700 at level 4 (150 to 1800 over 12 levels, in fifties). No video is ready.
    SetCoins(150);
    EXPECT_TRUE(Shop().CanPurchaseAnyItem(ItemType::Knife));
    for (const char* key : {"knife_santoku", "knife_cleaver", "knife_bread", "knife_fillet"}) {
        Item(key)->Open(OpenItemMethodType::Free);
    }
    SetCoins(699);
    EXPECT_FALSE(Shop().CanPurchaseAnyItem(ItemType::Knife));
    SetCoins(700);
    EXPECT_TRUE(Shop().CanPurchaseAnyItem(ItemType::Knife));

    // Gems never light a tab; a group whose items are all open or default never lights.
    SetCoins(0);
    SetGems(100000);
    EXPECT_FALSE(Shop().CanPurchaseAnyItem(ItemType::Knife));
    EXPECT_FALSE(Shop().CanPurchaseAnyShopItem());
    SetCoins(1000);  // a gems pack costs 1000 coins
    EXPECT_TRUE(Shop().CanPurchaseAnyItem(ItemType::Coins));
    EXPECT_TRUE(Shop().CanPurchaseAnyShopItem());
    EXPECT_FALSE(Shop().CanPurchaseAnyItem(ItemType::Plate));
}

TEST_F(ShopManagerTest, CanBuyGroupsAnItemsCostsByShop) {
    SetCoins(150);
    std::vector<ShopManager::ShopPurchase> purchases;
    ASSERT_TRUE(Shop().CanBuy(Item("knife_santoku"), purchases));
    ASSERT_EQ(purchases.size(), 2u);
    EXPECT_EQ(purchases[0].shop->CostType(), CostType::CoinsUpgradable);
    EXPECT_EQ(purchases[0].affordableCosts.size(), 0u);  // a plain item has no level
    EXPECT_EQ(purchases[1].shop->CostType(), CostType::RewardedVideo);
    EXPECT_TRUE(purchases[1].affordableCosts.empty());
    EXPECT_FALSE(Shop().CanBuy(Item("plate_classic"), purchases));
}

TEST_F(ShopManagerTest, TheRemoteLayoutReplacesTheTabsAndIsRefusedWithoutAny) {
    const std::string knife = Item("knife_nakiri")->contentKey;
    // The wire form; lists left out read as empty, keys of nothing are dropped, a key given twice counts twice.
    const std::string text = R"({"data":[{"type":0,"costsGroups":[{"groupKey":"remote_knives","buttonsGroupType":1,)"
                             R"("costsKeys":["2","nope"],"itemsKeys":[")" +
                             knife + R"(","nope",")" + knife +
                             R"("]},{"groupKey":"bare","buttonsGroupType":2}]},)"
                             R"({"type":3}]})";
    const auto record = Json::Parse<ShopInfosSerializable>(text);
    ASSERT_TRUE(record);
    Shop().ApplyRemotes(ShopInfosSerializable{});
    Shop().ApplyRemotes(*Json::Parse<ShopInfosSerializable>(R"({"data":[]})"));
    EXPECT_EQ(Shop().GetShopInfo().data.size(), 3u);  // the authored layout

    Shop().ApplyRemotes(*record);
    const ShopInfo& layout = Shop().GetShopInfo();
    ASSERT_EQ(layout.data.size(), 2u);
    ASSERT_EQ(layout.data[0].costsGroups.size(), 2u);
    const auto& group = layout.data[0].costsGroups[0];
    EXPECT_EQ(group.groupKey, "remote_knives");
    EXPECT_EQ(group.buttonsGroupType, ButtonsGroupType::CoinsAndCoinsForAds);
    ASSERT_EQ(group.costsValues.size(), 1u);
    EXPECT_EQ(group.costsValues[0], Cost<CostValue>("cost_ad_knife"));
    EXPECT_EQ(group.shopItems.size(), 2u);
    EXPECT_TRUE(layout.data[0].costsGroups[1].shopItems.empty());
    EXPECT_TRUE(layout.data[1].costsGroups.empty());

    // The look-ups follow the remote layout.
    const std::vector<std::shared_ptr<ShopItemBase>>* knives = nullptr;
    ASSERT_TRUE(Shop().TryGetAll(ItemType::Knife, knives));
    EXPECT_EQ(knives->size(), 2u);

    // What the shop writes for editing is the same layout.
    Shop().SerializeShopInfo();
    EXPECT_EQ(Json::Write(*Json::Parse<ShopInfosSerializable>(Shop().shopInfoSerializedString)),
              Json::Write(layout.Convert()));
}

TEST_F(ShopManagerTest, CostsStopWatchingWhenTheApplicationQuits) {
    const auto cost = Cost<CoinsCostValue>("cost_coins_gems");
    (void)Shop();
    EXPECT_TRUE(cost->IsInitialized());
    Shop().Release();
    EXPECT_FALSE(cost->IsInitialized());
}

}  // namespace
}  // namespace julienne

namespace julienne {
namespace {

TEST_F(ShopManagerTest, TheCollectorsGatherEveryAssetAndReportKeysThatAreNotDecimalOrRepeated) {
    const size_t listed = Shop().ShopItems().size();
    Shop().CollectAllShopItems();
    // Tableware pieces and ingredients are items too.
    EXPECT_GT(Shop().ShopItems().size(), listed);
    EXPECT_TRUE(log.TakeErrors().empty());

    Item("knife_chef")->contentKey = "chef";
    Item("knife_cleaver")->contentKey = Item("knife_santoku")->contentKey;
    Item("knife_bread")->contentKey.clear();
    Shop().CollectAllShopItems();
    const std::vector<std::string> errors = log.TakeErrors();
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.find("Cannot parse ID [") != std::string::npos; }),
              2);
    EXPECT_FALSE(Item("knife_bread")->contentKey.empty());
    EXPECT_NO_THROW((void)std::stoi(Item("knife_bread")->contentKey));
}

}  // namespace
}  // namespace julienne

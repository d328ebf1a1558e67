/*
 * Checks how economy state gets in from outside: from the saved store after a restart, and from
 * remote configuration texts. The restart tests write through the managers or straight into the
 * store, restart the game, then read through the same managers. The remote tests fill text fields
 * of one configuration object, apply it once and look for each value in the table it belongs to.
 * Damaged input has to leave a warning and must not stop the rest from loading.
 */
#include "economy/EconomyFixture.h"
#include "economy/day/DayProgressController.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/progression/SurpriseBoxManager.h"
#include "economy/rewards/RewardCustomerManager.h"
#include "foundation/prefs/CustomPrefs.h"
#include "foundation/remote/RemoteConfiguration.h"
#include "kit/BraskKitGameConfig.h"

namespace julienne {
namespace {

using EconomyPersistenceTest = EconomyTest;

TEST_F(EconomyPersistenceTest, OpenFlagsEquippedItemsProgressionAndTheDaySurviveARestart) {
    Item("knife_nakiri")->Open(OpenItemMethodType::SoftMoney);
    Profile().CurrentShopEquippedItems().EquipItem(ItemType::Knife, Item("knife_nakiri")->contentKey);
    Profile().CurrentShopEquippedItems().EquipItem(ItemType::TablewarePack, Item("tableware_classic")->contentKey);
    // Fills part of the first bar, skips that item and fills part of the next. This leaves item
    // index 1 with a bar that is not at its starting value, so a reset of either would show after
    // the restart.
    ProgressionManager::Instance().IncreaseProgression();
    ProgressionManager::Instance().SkipCurrentItemPurchase();
    ProgressionManager::Instance().IncreaseProgression();
    SurpriseBoxManager::Instance().SkipCurrentRewardPurchase();
    // Writes level 1 while level 0 has no entry. The gap is filled with a default entry, which is
    // why two entries are expected after the restart.
    DayProgressController::SetLevelResultData(1, {CustomerReactionType::Happy, 35, 0.75f});
    // Has to be read before the restart, as it is the value the restored bar is compared with.
    const float bar = ProgressionManager::Instance().CurrentProgressionValue();

    // The application flushes the store when it pauses or quits.
    CustomPrefs::Save();
    RestartGame();
    EXPECT_TRUE(Item("knife_nakiri")->IsOpen());
    // A knife that was not opened shows that the flags are restored item by item.
    EXPECT_FALSE(Item("knife_cleaver")->IsOpen());
    std::shared_ptr<ShopItemBase> knife, pack;
    std::string key;
    Profile().CurrentShopEquippedItems().TryGetEquippedItem(ItemType::Knife, key);
    ASSERT_TRUE(Shop().TryGetCurrentOrDefaultShopItem(key, ItemType::Knife, knife));
    // Compares pointers, not contents: the shop and the asset loader must hand out the same
    // object.
    EXPECT_EQ(knife, Item("knife_nakiri"));
    EXPECT_EQ(Profile().CurrentShopEquippedItems().equippedShopItems.size(), 2u);
    // The knife was equipped first, so this also checks that the order of the records is kept.
    EXPECT_EQ(Profile().CurrentShopEquippedItems().equippedShopItems[0].itemType, ItemType::Knife);
    EXPECT_FLOAT_EQ(ProgressionManager::Instance().CurrentProgressionValue(), bar);
    EXPECT_EQ(ProgressionManager::Instance().CurrentProgressionItemIndex(), 1);
    EXPECT_EQ(SurpriseBoxManager::Instance().CurrentRewardIndex(), 1);
    const auto last = DayProgressController::GetLastLevelResultData();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->coinsReward, 35);
    EXPECT_EQ(DayProgressController::GetDayProgressData().levelResultDatas.size(), 2u);
}

TEST_F(EconomyPersistenceTest, DamagedStoredRecordsAreLoggedAndReadAsEmpty) {
    // Both texts break off in the middle of the JSON, as a half-written record would. They go
    // straight into the store, and the restart makes the profile and the day's record read them.
    CustomPrefs::SetString(ShopEquippedItems::SHOP_EQUIPPED_ITEMS_KEY, "{\"equippedShopItems\":[{", true);
    CustomPrefs::SetString(DayProgressController::DayProgressDataPrefsKey, "[1, 2", true);
    RestartGame();
    EXPECT_TRUE(Profile().CurrentShopEquippedItems().equippedShopItems.empty());
    EXPECT_TRUE(DayProgressController::GetDayProgressData().levelResultDatas.empty());
    EXPECT_FALSE(DayProgressController::GetLastLevelResultData());
    EXPECT_TRUE(Warned("shop_equipped_items_key"));
    EXPECT_TRUE(Warned("day's record is damaged"));
    // The next entry starts a sound record.
    DayProgressController::SetLevelResultData(0, {CustomerReactionType::Sad, 5, 0.2f});
    EXPECT_EQ(DayProgressController::GetDayProgressData().levelResultDatas.size(), 1u);
}

TEST_F(EconomyPersistenceTest, TheRemoteConfigurationReachesEveryEconomyTable) {
    BraskKitGameConfig config;
    const std::string knife = Item("knife_nakiri")->contentKey;
    // The real content key of the knife is spliced between two raw strings, so that the group
    // refers to an item that exists.
    config.shopInfoSerializedString =
        R"({"data":[{"type":0,"costsGroups":[{"groupKey":"g","buttonsGroupType":0,"costsKeys":["7"],"itemsKeys":[")" +
        knife + R"("]}]}]})";
    // The cost sits in a string inside a string, so its quotes are escaped once per level. Key 7
    // belongs to cost_coins_gems, whose value is read back below.
    config.costValuesSerializedString =
        R"({"data":[{"costId":"7","serializedData":"{\"costKey\":\"7\",\"serializedData\":\"{\\\"coinsValue\\\":321}\"}"}]})";
    config.recipeCustomerSerializedString =
        R"({"seed":77,"settings":[{"startRewardNumber":0,"epicRewardsWeights":[{"index":1,"weight":1}],"rewardCustomerRewards":[]}]})";
    config.progressionSettingsInfoSerializedString =
        R"({"progressionSettings":[{"startRewardNumber":0,"progressionPerLevel":0.125}]})";
    config.surpriseBoxSettingsSerializedString = R"({"mainRewardInfos":[],"cycleRewardInfos":[]})";
    // Reaction type 1 is VeryHappy, so a day with one such customer must pay the 7 gems checked
    // below.
    config.dayProgressSettingsSerializedString = R"({"gemsRewardInfos":[{"customerReactionType":1,"gemsCount":7}]})";
    config.rewardIngredientsDataSerializedString =
        R"({"rewardIngredientsInfos":[{"ingredientType":1}],"epicRewardIngredientsInfos":[{"ingredientType":2}],"rewardIngredientsCost":[{"cost1":9,"cost2":9,"reward":9}]})";
    // Each entry of this list is itself a JSON text. Marking the banana as default is enough for
    // IsOpen to report it as open.
    config.ingredientsSerializedString = R"({"datas":["{\"contentKey\":\")" +
                                         Assets::Load<ShopItemBase>("ingredient_banana")->contentKey +
                                         R"(\",\"serializedData\":\"{\\\"isDefault\\\":true}\"}"]})";
    RemoteConfiguration::Apply(config);

    // The remote layout replaces the authored one instead of joining it, so one tab is left.
    EXPECT_EQ(Shop().GetShopInfo().data.size(), 1u);
    EXPECT_EQ(Cost<CoinsCostValue>("cost_coins_gems")->coinsValue, 321);
    EXPECT_EQ(RewardCustomerManager::Instance().customerRewardSettingsInfo.seed, 77);
    EXPECT_FLOAT_EQ(ProgressionManager::Instance().ProgressionPerLevel(), 0.125f);
    // An empty list is a valid update here and clears the rewards.
    EXPECT_TRUE(SurpriseBoxManager::Instance().mainRewardInfos.empty());
    EXPECT_EQ(DayProgressController::Instance().GetTotalGemsReward({CustomerReactionType::VeryHappy}), 7);
    EXPECT_EQ((*Shop().GetRewardIngredientsData().rewardIngredientsCost)[0].cost1, 9);
    EXPECT_TRUE(Assets::Load<ShopItemBase>("ingredient_banana")->IsOpen());
}

TEST_F(EconomyPersistenceTest, ARemoteTextThatIsNotJsonLeavesItsTableAndTheRestApplies) {
    BraskKitGameConfig config;
    config.shopInfoSerializedString = "{{{";
    config.dayProgressSettingsSerializedString = R"({"gemsRewardInfos":[]})";
    RemoteConfiguration::Apply(config);
    // Three is the number of authored tabs, so the unreadable text changed nothing, while the gems
    // table after it was still emptied.
    EXPECT_EQ(Shop().GetShopInfo().data.size(), 3u);
    EXPECT_TRUE(DayProgressController::Instance().gemsRewardInfos.empty());
    EXPECT_TRUE(Warned("shopInfoSerializedString"));
}

}  // namespace
}  // namespace julienne

/*
 * Checks the player's profile: balances, level, progression, tutorial flags and equipped items,
 * all kept in the preferences. The profile reads stored values when it is made, so tests of stored
 * data write the preferences first and only then ask for it. Currency changes go through methods
 * that update a property and report to the analytics facade, whose lines are picked out of the
 * log. Damaged, mistyped or out-of-range data must still give a usable profile.
 */
#include <gmock/gmock.h>

#include <limits>

#include "foundation/kit/BraskKitManager.h"
#include "foundation/prefs/CustomPrefs.h"
#include "foundation/profile/StatisticsManager.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StatisticsManagerTest : public EngineTest {
protected:
    // Asks for the instance on every call, so that code after Restart gets the new profile instead
    // of holding on to the one before.
    StatisticsManager& Profile() { return *StatisticsManager::Instance(); }

    std::vector<std::string> FacadeLines() {
        std::vector<std::string> lines;
        // The exchange empties the log, so a second call returns only what came later. Lines from
        // elsewhere are dropped in the process, not kept for another check.
        for (const std::string& line : std::exchange(log.infos, {}))
            if (line.starts_with(BraskKitManager::kPrefix)) lines.push_back(line);
        return lines;
    }
};

TEST_F(StatisticsManagerTest, AFreshInstallStartsAtZeroOnItsFirstLaunch) {
    StatisticsManager& profile = Profile();
    // The first request creates the profile and places it under this shared node; the test sets up
    // no scene object for it.
    EXPECT_EQ(profile.GetNode().Parent()->Name(), "AutoSingletons");
    for (IntPrefsProperty* counter : {&profile.CurrentLevelNumber(), &profile.CoinsCount(), &profile.GemsCount(),
                                      &profile.CurrentProgressionItemIndex(), &profile.CurrentSurpriseBoxRewardIndex(),
                                      &profile.CurrentFryingPanQteIndex()}) {
        EXPECT_EQ(counter->Value(), 0) << counter->CurrentPrefsKey();
    }
    EXPECT_EQ(profile.CurrentProgressionValue().Value(), 0.0f);
    EXPECT_TRUE(profile.IsFirstLaunch().Value());
    EXPECT_FALSE(profile.WasDecorationTutorialShown().Value());
    EXPECT_FALSE(profile.WasFridgeTutorialShown().Value());
    EXPECT_TRUE(profile.CurrentShopEquippedItems().equippedShopItems.empty());
}

TEST_F(StatisticsManagerTest, CurrencyChangesReportTheBalanceBeforeTheChange) {
    StatisticsManager& profile = Profile();
    profile.CoinsCount().Set(120);
    profile.GemsCount().Set(4);
    // Drops whatever the setup logged, leaving only the four changes below.
    log.infos.clear();

    profile.AddCoins(50, "level_finish");
    EXPECT_EQ(profile.CoinsCount().Value(), 170);
    profile.RemoveCoins(200, "reward_ingredients_screen");
    // Unchecked: the caller makes sure the player can pay.
    EXPECT_EQ(profile.CoinsCount().Value(), -30);
    profile.AddGems(3, "day_result_screen");
    profile.RemoveGems(1, "shop");
    EXPECT_EQ(profile.GemsCount().Value(), 6);
    // The total is the balance before the change. Coins go 120 + 50 = 170, then 170 - 200 = -30,
    // reported with 120 and 170; gems go 4 + 3 = 7, then 7 - 1 = 6, reported with 4 and 7. Amounts
    // stay positive for outcomes too, since the name of the event carries the direction.
    EXPECT_THAT(FacadeLines(),
                ElementsAre("-----[BraskKit]: TrackSoftIncome  amount:50 total:120 place:level_finish",
                            "-----[BraskKit]: TrackSoftOutcome  amount:200 total:170 place:reward_ingredients_screen",
                            "-----[BraskKit]: TrackHardIncome  amount:3 total:4 place:day_result_screen",
                            "-----[BraskKit]: TrackHardOutcome  amount:1 total:7 place:shop"));
}

TEST_F(StatisticsManagerTest, AZeroChangeIsReportedButNeitherWrittenNorTold) {
    StatisticsManager& profile = Profile();
    int notices = 0;
    Node& watcher = Node::Create("Watcher");
    // Unlike Subscribe, OnChange does not call the listener with the present value, so the count
    // starts at 0 and would show even a single notice.
    profile.CoinsCount().OnChange(&watcher, [&](int) { ++notices; });
    profile.AddCoins(0, "result_screen");
    EXPECT_EQ(notices, 0);
    // The property ignores a value equal to its own, so the key is not even created, while the
    // report is sent regardless.
    EXPECT_FALSE(CustomPrefs::HasKey("coins_count"));
    EXPECT_EQ(FacadeLines().size(), 1u);
}

TEST_F(StatisticsManagerTest, BalancesStopAtTheEndsOfTheirRange) {
    StatisticsManager& profile = Profile();
    profile.CoinsCount().Set(std::numeric_limits<int>::max() - 5);
    // The plain sum would pass the largest int by 95; the balance stops at the limit instead of
    // wrapping round to a negative one.
    profile.AddCoins(100, "level_finish");
    EXPECT_EQ(profile.CoinsCount().Value(), std::numeric_limits<int>::max());
    profile.GemsCount().Set(std::numeric_limits<int>::min() + 1);
    // The start is one above the smallest int, so nearly the whole amount lies beyond the range
    // and the balance stops at the lower end.
    profile.RemoveGems(std::numeric_limits<int>::max(), "shop");
    EXPECT_EQ(profile.GemsCount().Value(), std::numeric_limits<int>::min());
}

TEST_F(StatisticsManagerTest, TheTestersButtonsAddAThousandUnreported) {
    StatisticsManager& profile = Profile();
    std::vector<int> effects;
    // The event carries the amount added. It belongs to the coins button alone: after both buttons
    // are pressed a single 1000 has been heard.
    StatisticsManager::OnCoinsButton().Add(kUnowned, [&](int amount) { effects.push_back(amount); });
    log.infos.clear();
    profile.AddCoinsButton();
    profile.AddGemsButton();
    EXPECT_EQ(profile.CoinsCount().Value(), 1000);
    EXPECT_EQ(profile.GemsCount().Value(), 1000);
    EXPECT_THAT(effects, ElementsAre(1000));
    // These buttons bypass the reports that AddCoins and AddGems send, so testing does not distort
    // the currency figures.
    EXPECT_TRUE(FacadeLines().empty());
}

TEST_F(StatisticsManagerTest, TheProfileSurvivesARestart) {
    Profile().CoinsCount().Set(250);
    Profile().CurrentLevelNumber().Set(7);
    Profile().IsFirstLaunch().Set(false);
    Profile().WasFridgeTutorialShown().Set(true);
    // Written as raw text in the stored form, since the profile reads its equipped items from this
    // key when it is made. Type 0 is the knife, as the lookup below confirms.
    CustomPrefs::SetString("shop_equipped_items_key",
                           R"({"equippedShopItems":[{"itemType":0,"itemKey":"knife_red"}]})");
    // One save covers the four properties and the raw text, because the store is written as a
    // whole.
    CustomPrefs::Save();
    Restart();

    StatisticsManager& profile = Profile();
    EXPECT_EQ(profile.CoinsCount().Value(), 250);
    EXPECT_EQ(profile.CurrentLevelNumber().Value(), 7);
    EXPECT_FALSE(profile.IsFirstLaunch().Value());
    EXPECT_TRUE(profile.WasFridgeTutorialShown().Value());
    std::string key = "unchanged";
    EXPECT_TRUE(profile.CurrentShopEquippedItems().TryGetEquippedItem(ItemType::Knife, key));
    EXPECT_EQ(key, "knife_red");
    // The tray has no entry, yet the call returns true and overwrites the key left by the knife.
    // The return value alone therefore does not tell whether something is equipped.
    EXPECT_TRUE(profile.CurrentShopEquippedItems().TryGetEquippedItem(ItemType::Tray, key));
    EXPECT_EQ(key, "");
}

TEST_F(StatisticsManagerTest, DamagedEquippedItemsAreReportedAndReadAsNone) {
    // Stored before the first call to Profile, which reads it. The text breaks off in the middle
    // of an entry, and not even the part before the break is used.
    CustomPrefs::SetString("shop_equipped_items_key", R"({"equippedShopItems":[{"itemType":0,)");
    EXPECT_TRUE(Profile().CurrentShopEquippedItems().equippedShopItems.empty());
    EXPECT_THAT(log.warnings, testing::Contains(HasSubstr("shop_equipped_items_key")));
    EXPECT_EQ(Profile().CoinsCount().Value(), 0);
}

TEST_F(StatisticsManagerTest, AValueOfAnotherTypeIsNamedAndReadsAsTheDefault) {
    CustomPrefs::SetString("coins_count", "lots");
    // A sound value between two of the wrong type: it is read as stored and draws no warning, so
    // one bad key does not affect its neighbours.
    CustomPrefs::SetInt("gems_count", 12);
    CustomPrefs::SetString("is_first_launch", "no");
    StatisticsManager& profile = Profile();
    EXPECT_EQ(profile.CoinsCount().Value(), 0);
    EXPECT_EQ(profile.GemsCount().Value(), 12);
    // Here the default is true, so an unreadable flag makes the player count as new.
    EXPECT_TRUE(profile.IsFirstLaunch().Value());
    EXPECT_THAT(log.warnings, testing::Contains(HasSubstr("\"coins_count\"")));
    EXPECT_THAT(log.warnings, testing::Contains(HasSubstr("\"is_first_launch\"")));
    EXPECT_THAT(log.warnings, testing::Not(testing::Contains(HasSubstr("gems_count"))));
}

// Found by mutated profiles: the order screen counts on from the level number, the result screen shows the
// progression as a percentage, and both overflowed.
TEST_F(StatisticsManagerTest, AStoredNumberOutOfRangeIsKeptInRange) {
    struct Case {
        int level;
        float progression;
        int expectedLevel;
        float expectedProgression;
    };
    // Levels are held between 0 and 1,000,000,000 and the progression between 0 and 1. The first
    // row exceeds the level's top and the progression's bottom, the second does the reverse, and
    // the third passes through unchanged.
    for (const Case& c :
         {Case{2147483647, -1e32f, 1'000'000'000, 0}, Case{-5, 3.5f, 0, 1}, Case{12, 0.42f, 12, 0.42f}}) {
        CustomPrefs::SetInt("current_level_number", c.level);
        CustomPrefs::SetFloat("current_progression_value", c.progression);
        // Made directly for each row instead of through Instance, since a profile reads the store
        // only when constructed and a shared one would keep the first row's numbers.
        StatisticsManager profile;
        EXPECT_EQ(profile.CurrentLevelNumber().Value(), c.expectedLevel) << c.level;
        EXPECT_FLOAT_EQ(profile.CurrentProgressionValue().Value(), c.expectedProgression) << c.progression;
    }
}

}  // namespace
}  // namespace julienne

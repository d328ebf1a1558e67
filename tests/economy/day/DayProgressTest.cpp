/*
 * Checks the day's record of level results and the gems paid for customer reactions. The record is
 * reached through static calls and is cleared first where its exact contents matter; the gems
 * table belongs to the instance, and remote settings replace it whole.
 */
#include "economy/EconomyFixture.h"
#include "economy/day/DayProgressController.h"
#include "foundation/prefs/CustomPrefs.h"

namespace julienne {
namespace {

using Day = DayProgressController;
using Reaction = CustomerReactionType;
using DayProgressTest = EconomyTest;

TEST_F(DayProgressTest, ALevelsEntryFillsTheGapBeforeItAndReplacesInPlace) {
    Day::ClearData();
    EXPECT_FALSE(Day::GetLastLevelResultData());
    EXPECT_TRUE(Day::GetDayProgressData().levelResultDatas.empty());
    const Day::LevelResultData sad{Reaction::Sad, 40, 0.3f};
    const Day::LevelResultData happy{Reaction::Happy, 80, 0.7f};
    // Index 2 goes into an empty record, so indexes 0 and 1 get default entries; the next call
    // then replaces index 0.
    Day::SetLevelResultData(2, sad);
    Day::SetLevelResultData(0, happy);
    EXPECT_EQ(Day::GetDayProgressData().levelResultDatas,
              (std::vector<Day::LevelResultData>{happy, Day::DefaultLevelResultData, sad}));
    // Last means the highest level, not the latest write.
    EXPECT_EQ(*Day::GetLastLevelResultData(), sad);
}

TEST_F(DayProgressTest, TheDaysGemsAreTheFirstTableEntryOfEachReaction) {
    Day& day = Day::Instance();
    // The second VeryHappy row is ignored, so two VeryHappy and one Sad pay 5 + 5 + 1 = 11.
    day.gemsRewardInfos = {{Reaction::VeryHappy, 5}, {Reaction::Sad, 1}, {Reaction::VeryHappy, 50}};
    EXPECT_EQ(day.GetTotalGemsReward({Reaction::VeryHappy, Reaction::VeryHappy, Reaction::Sad}), 11);
    EXPECT_EQ(day.GetTotalGemsReward({Reaction::Happy}), 0);
    EXPECT_EQ(day.GetTotalGemsReward({}), 0);
}

TEST_F(DayProgressTest, TheRemoteGemsTableMayBeEmptyButNotAbsent) {
    Day& day = Day::Instance();
    // A missing list and a list holding null are both refused, leaving the four authored entries.
    for (const char* refused : {"{}", R"({"gemsRewardInfos":[null]})"}) {
        Day::DayProgressSettings settings;
        Json::Read(refused, settings);
        day.ApplyRemotes(settings);
        EXPECT_EQ(day.gemsRewardInfos.size(), 4u) << refused;
    }
    day.ApplyRemotes(
        *Json::Parse<Day::DayProgressSettings>(R"({"gemsRewardInfos":[{"customerReactionType":2,"gemsCount":9}]})"));
    // Only Happy pays now, as the old VeryHappy row went with the replaced table.
    EXPECT_EQ(day.GetTotalGemsReward({Reaction::Happy, Reaction::VeryHappy}), 9);
    day.ApplyRemotes(*Json::Parse<Day::DayProgressSettings>(R"({"gemsRewardInfos":[]})"));
    EXPECT_EQ(day.GetTotalGemsReward({Reaction::Happy}), 0);
}

}  // namespace
}  // namespace julienne

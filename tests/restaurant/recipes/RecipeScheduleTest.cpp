/*
 * Checks how a level index is turned into a day, a set and a recipe, and how a manager accepts a
 * schedule from outside. The walk uses up the day sets once and then loops over the cycle sets,
 * while the day number keeps growing. Small schedules with telling names such as e1 make the
 * expected position readable. The last two tests feed parsed JSON through ApplyRemotes, where
 * stages or recipes are found by key among those the manager already holds.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/serialization/Json.h"
#include "restaurant/random/RecipeServices.h"
#include "restaurant/recipes/RecipeManager.h"
#include "restaurant/recipes/stages/StationRecipeStages.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class RecipeScheduleTest : public EngineTest {
protected:
    /// A day set of `count` recipes named after the day's letter and their position.
    static std::shared_ptr<RecipeDaySet> Day(const std::string& name, int count) {
        auto day = std::make_shared<RecipeDaySet>();
        for (int i = 0; i < count; ++i) {
            auto recipe = std::make_shared<Recipe>();
            recipe->recipeName = name + std::to_string(i);
            // The key equals the name and is unique within a schedule as long as the day letters
            // differ, which the key form test depends on.
            recipe->recipeKey = name + std::to_string(i);
            recipe->stages = {std::make_shared<BowlRecipeStage>()};
            day->recipes.push_back(recipe);
        }
        return day;
    }
    /// Day sets of 3, 4 and 5 recipes, then cycle sets A of 2 and B of 3.
    static RecipeManagerData Example() {
        // The day sets cover indexes 0 to 11. From 12 on, each loop of the cycle takes 5 recipes
        // and 2 days.
        RecipeManagerData data;
        data.recipeDaysSets = {Day("d", 3), Day("e", 4), Day("f", 5)};
        data.cycleRecipeDaysSets = {Day("A", 2), Day("B", 3)};
        return data;
    }
    // Turns a missing recipe into the text none, so a failing lookup shows up as a mismatch and
    // not as a null dereference.
    static std::string NameAt(const IRecipeManagerData& data, int index) {
        const RecipeData found = data.CalculateRecipeData(index);
        return found.recipe ? found.recipe->RecipeName() : "none";
    }
};

TEST_F(RecipeScheduleTest, WalkCountsDaysThroughTheCycle) {
    const RecipeManagerData data = Example();
    // Each case is index, day, name. For index 26, 26 - 12 = 14 is two full loops of 5 with 4 left
    // over: A takes 2, so the recipe is B2, and the day is 3 + 2 * 2 + 1 = 8.
    const std::tuple<int, int, std::string> cases[] = {
        {0, 0, "d0"},  {2, 0, "d2"},  {3, 1, "e0"},  {11, 2, "f4"}, {12, 3, "A0"},
        {14, 4, "B0"}, {16, 4, "B2"}, {17, 5, "A0"}, {22, 7, "A0"}, {26, 8, "B2"},
    };
    for (const auto& [index, day, name] : cases) {
        const RecipeData found = data.CalculateRecipeData(index);
        EXPECT_EQ(found.day, day) << index;
        EXPECT_EQ(NameAt(data, index), name) << index;
        // The day set of the reported day is the reported set.
        EXPECT_EQ(data.GetRecipeDaySet(found.day), found.recipeSet) << index;
    }
    // The first set has positions 0 to 2, so 3 lies just past its end and gives null.
    EXPECT_EQ(data.GetRecipeDaySet(0)->GetRecipe(3), nullptr);
    EXPECT_EQ(data.GetRecipeDaySet(0)->IndexOf(nullptr), -1);
}

TEST_F(RecipeScheduleTest, EmptyDaySetIsADayButNeverTheCurrentSet) {
    RecipeManagerData data;
    data.recipeDaysSets = {Day("d", 2), Day("x", 0), Day("e", 1)};
    data.cycleRecipeDaysSets = {Day("A", 1)};
    // The empty set takes up day 1 without using an index, so after d0 and d1 the walk goes
    // straight to e0 on day 2. The first cycle recipe then falls on day 3.
    EXPECT_EQ(data.CalculateRecipeData(2).day, 2);
    EXPECT_EQ(NameAt(data, 2), "e0");
    EXPECT_EQ(data.CalculateRecipeData(3).day, 3);
}

// A block starts at the day rounded down to a multiple of the block length: day 4 with blocks of 3
// starts at day 3. The current index counts from the start of the block, so B2 is 2 recipes of A
// plus position 2, which is 4.
TEST_F(RecipeScheduleTest, BlocksOfDaysHoldTheCurrentDay) {
    const RecipeManagerData data = Example();
    int current = -1;
    // Index 12 is day 3: days 3 to 5 are A, B, A.
    std::vector<std::shared_ptr<IRecipe>> block = data.GetRecipes(12, 3, current);
    EXPECT_EQ(block.size(), 7u);
    EXPECT_EQ(current, 0);
    // Index 16 is day 4 (B2): day 3 (A, 2 recipes) comes first.
    block = data.GetRecipes(16, 3, current);
    EXPECT_EQ(current, 4);
    EXPECT_EQ(block[current]->RecipeName(), "B2");
    // Day 0 with blocks of 3: days 0 to 2.
    block = data.GetRecipes(1, 3, current);
    EXPECT_EQ(block.size(), 12u);
    EXPECT_EQ(current, 1);
}

TEST_F(RecipeScheduleTest, OddLevelNumbersStillGiveARecipe) {
    RecipeManagerData data = Example();
    // A negative index is treated as the start of the schedule.
    EXPECT_EQ(NameAt(data, -5), "d0");
    const RecipeData huge = data.CalculateRecipeData(INT_MAX);
    ASSERT_NE(huge.recipe, nullptr);
    // Also guards against overflow, since a wrapped day number could turn negative.
    EXPECT_GT(huge.day, 3);
    int current = 0;
    EXPECT_FALSE(data.GetRecipes(INT_MAX, 3, current).empty());
    EXPECT_FALSE(data.GetRecipes(5, 0, current).empty());  // a block of no days counts as one

    // Without cycle recipes the day sets repeat rather than divide by zero.
    data.cycleRecipeDaysSets = {Day("x", 0)};
    EXPECT_EQ(NameAt(data, 12), "d0");
    EXPECT_EQ(data.CalculateRecipeData(12).day, 3);
    EXPECT_EQ(NameAt(data, 12 * 1000 + 4), "e1");
    EXPECT_NE(data.GetRecipeDaySet(40), nullptr);

    // With no sets at all there is nothing to fall back on, so callers must be ready for a null
    // recipe and a null day set.
    RecipeManagerData empty;
    EXPECT_EQ(empty.CalculateRecipeData(7).recipe, nullptr);
    EXPECT_EQ(empty.GetRecipeDaySet(7), nullptr);
    EXPECT_FALSE(empty.FindUnplayable().empty());
}

TEST_F(RecipeScheduleTest, ManagerTakesOnlyPlayableRemoteSchedules) {
    RecipeManager manager;
    *manager.data = Example();
    manager.OnInstanceCreated();
    auto bowl = std::make_shared<BowlRecipeStage>();
    bowl->recipeStageKey = "7";
    // The only stage the manager knows, so key 7 resolves in the texts below and key 8 does not.
    manager.recipeStages = {bowl};
    RecipeServices::Current().currentLevelNumber = [] { return 1; };

    // Falls back to an empty record when parsing fails, so the test reports the text and goes on.
    // A fatal assert cannot be used here, because the lambda returns a value.
    const auto remote = [](const std::string& text) {
        std::optional<RecipeManagerDataNew> record = Json::Parse<RecipeManagerDataNew>(text);
        EXPECT_TRUE(record) << text;
        return record.value_or(RecipeManagerDataNew{});
    };
    // No day set, no stage that resolves, no recipe at all: each keeps the authored schedule with a warning.
    const char* rejected[] = {
        R"({"recipeDaysSets":[],"cycleRecipeDaysSets":[{"recipes":[{"recipeName":"x","recipeStagesKeys":["7"]}]}]})",
        R"({"recipeDaysSets":[{"recipes":[{"recipeName":"x","recipeStagesKeys":["8"]}]}]})",
        R"({"recipeDaysSets":[{"recipes":[]},{"recipes":[]}],"cycleRecipeDaysSets":[]})",
    };
    for (const char* text : rejected) {
        EXPECT_FALSE(manager.ApplyRemotes(remote(text))) << text;
        // Level 1 of the authored schedule is d1; seeing it after each refusal shows that nothing
        // was half applied.
        EXPECT_EQ(manager.GetCurrentRecipe().recipe->RecipeName(), "d1") << text;
    }
    EXPECT_EQ(log.warnings.size(), 2u);  // the first has no day set and is passed over quietly

    // One without cycle sets is taken and loops its day sets.
    EXPECT_TRUE(manager.ApplyRemotes(remote(
        R"({"recipeDaysSets":[{"recipes":[{"recipeName":"Soup","recipeStagesKeys":["7"]},{"recipeName":"Tea","recipeStagesKeys":["7"]}]}]})")));
    // The schedule has one day of two recipes, so level 1 is Tea, a negative level gives Soup, and
    // INT_MAX still finds a recipe by looping.
    EXPECT_EQ(manager.GetCurrentRecipe().recipe->RecipeName(), "Tea");
    RecipeServices::Current().currentLevelNumber = [] { return -3; };
    EXPECT_EQ(manager.GetCurrentRecipe().recipe->RecipeName(), "Soup");
    RecipeServices::Current().currentLevelNumber = [] { return INT_MAX; };
    EXPECT_NE(manager.GetCurrentRecipe().recipe, nullptr);
    // Compares pointers: the recipe uses the very stage object from recipeStages, not a copy.
    EXPECT_EQ(manager.GetCurrentRecipe().recipe->Stages().front(), bowl);
}

TEST_F(RecipeScheduleTest, KeyFormReadsBackIntoTheSameSchedule) {
    RecipeManagerData data = Example();
    data.recipeDaysSets.push_back(Day("g", 0));
    // A recipe without a key must still keep its place. It stands at index 12 and A0 follows at
    // 13; if it were dropped on reading back, A0 would move up to 12 and the comparison at the end
    // would fail.
    data.recipeDaysSets.back()->recipes.push_back(std::make_shared<Recipe>());  // a recipe without a key
    const RecipeManagerSerializable exported =
        RecipeManagerSerializable::CreateData(data.recipeDaysSets, data.cycleRecipeDaysSets);
    ASSERT_EQ(exported.recipeDaysSets.size(), 4u);
    EXPECT_EQ(exported.recipeDaysSets[1].recipeKeys, (std::vector<std::string>{"e0", "e1", "e2", "e3"}));
    EXPECT_EQ(exported.recipeDaysSets[3].recipeKeys, (std::vector<std::string>{""}));

    RecipeManager manager;
    // The exported form carries only keys, so the reading manager needs the recipe objects in its
    // own list before ApplyRemotes.
    for (const auto* sets : {&data.recipeDaysSets, &data.cycleRecipeDaysSets}) {
        for (const auto& set : *sets)
            manager.recipes.insert(manager.recipes.end(), set->recipes.begin(), set->recipes.end());
    }
    manager.recipesSetsSerializedString = Json::Write(exported);
    std::optional<RecipeManagerSerializable> read =
        Json::Parse<RecipeManagerSerializable>(manager.recipesSetsSerializedString);
    ASSERT_TRUE(read);
    manager.ApplyRemotes(*read);
    // Thirteen indexes cover the day sets and the other 17 run through the cycle of 5 more than
    // three times.
    for (int index = 0; index < 30; ++index) EXPECT_EQ(NameAt(*manager.data, index), NameAt(data, index)) << index;
}

}  // namespace
}  // namespace julienne

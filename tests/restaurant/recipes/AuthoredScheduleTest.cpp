/*
 * Checks the schedule in the RecipeManager asset and the generated one that can replace it, by
 * walking both level by level from level 0. The fixture loads the manager, and the tests read its
 * authored data directly or go through GetCurrentRecipe, which takes the level from
 * RecipeServices. Exported and generated schedules arrive as JSON, are parsed into a record and
 * pass through ApplyRemotes before recipes are asked for. Level order matters throughout, because
 * a station may appear in a recipe only after an earlier level delivered it. The last test
 * compares the levels bar's block of days with sizes counted from the authored day sets.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/math/Random.h"
#include "engine/serialization/Json.h"
#include "restaurant/customers/ICustomerRecipes.h"
#include "restaurant/random/RecipeServices.h"
#include "restaurant/recipes/RecipeManager.h"
#include "restaurant/recipes/stages/StationRecipeStages.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class AuthoredScheduleTest : public EngineTest {
protected:
    // Uses fatal asserts because the test bodies dereference manager without checking it;
    // GoogleTest skips the body when SetUp fails fatally.
    void SetUp() override {
        manager = Assets::Load<RecipeManager>("RecipeManager");
        ASSERT_NE(manager, nullptr);
        manager->OnInstanceCreated();
    }
    // Maps a null stage to None instead of dropping it, so positions and length stay those of
    // Stages(). A recipe with a fridge, a null and a drink stage gives Fridge, None, Drink, which
    // lets callers detect the gap by counting None.
    static std::vector<LevelStageType> TypesOf(const IRecipe& recipe) {
        std::vector<LevelStageType> types;
        for (const auto& stage : recipe.Stages())
            types.push_back(stage ? stage->CurrentLevelStageType() : LevelStageType::None);
        return types;
    }
    std::shared_ptr<RecipeManager> manager;
};

// Makes two passes over the authored data. The first visits the day and cycle sets as stored and
// checks each recipe by itself; the second plays levels 0 to 24 in order, because deliveries and
// first appearances depend on what came earlier.
TEST_F(AuthoredScheduleTest, StartsSimpleAndShowsEverythingByLevel25) {
    const RecipeManagerData& data = *manager->data;
    ASSERT_EQ(&manager->CurrentData(), &data);
    EXPECT_GE(data.recipeDaysSets.size(), 8u);
    EXPECT_GT(data.CycleRecipesTotal(), 0);
    EXPECT_EQ(data.FindUnplayable(), "");

    // A set, so the minimum of 24 below counts distinct names; a recipe that returns on several
    // days counts once.
    std::set<std::string> names;
    for (const auto* sets : {&data.recipeDaysSets, &data.cycleRecipeDaysSets}) {
        for (const auto& set : *sets) {
            std::set<const Recipe*> inDay;
            for (int i = 0; i < set->RecipesCount(); ++i) {
                const auto& recipe = set->recipes[i];
                ASSERT_NE(recipe, nullptr);
                EXPECT_FALSE(recipe->recipeName.empty());
                names.insert(recipe->recipeName);
                // Compares recipe objects, not names: the same shared recipe may return on another
                // day but not twice in one set.
                EXPECT_TRUE(inDay.insert(recipe.get()).second) << recipe->recipeName << " twice in one day";
                // A delivery on a day's last recipe would skip the day's result.
                if (i == set->RecipesCount() - 1) {
                    EXPECT_EQ(recipe->unlockedItem, ContentItemType::None) << recipe->recipeName;
                }
                const std::vector<LevelStageType> types = TypesOf(*recipe);
                // TypesOf yields None for a null stage, so this also catches an empty slot in the
                // recipe's stage list.
                EXPECT_EQ(std::count(types.begin(), types.end(), LevelStageType::None), 0) << recipe->recipeName;
                // Applies only to recipes that open with the fridge; these must carry exactly
                // three ingredient count infos. The empty check has to come first, since types[0]
                // needs an element.
                if (!types.empty() && types[0] == LevelStageType::Fridge) {
                    EXPECT_EQ(recipe->ingredientCountInfos.size(), 3u) << recipe->recipeName;
                }
            }
        }
    }
    EXPECT_GE(names.size(), 24u);

    std::set<RecipeResultType> kinds;
    std::set<LevelStageType> stageTypes;
    // Kept as a vector because the final check compares order and repeats as well as content.
    std::vector<ContentItemType> deliveries;
    bool rewardCustomer = false, surpriseBox = false, hotDishEarly = false;
    for (int level = 0; level < 25; ++level) {
        const RecipeData at = data.CalculateRecipeData(level);
        ASSERT_NE(at.recipe, nullptr);
        // The authored schedule holds Recipe objects, so the static cast is valid here and gives
        // access to fields that IRecipe does not offer, such as showSurpriseBox. The null assert
        // above must stay ahead of the dereference.
        const auto& recipe = static_cast<const Recipe&>(*at.recipe);
        kinds.insert(recipe.resultType);
        const std::vector<LevelStageType> types = TypesOf(recipe);
        stageTypes.insert(types.begin(), types.end());
        // A station is used only once it has been delivered.
        const std::pair<LevelStageType, ContentItemType> needs[] = {
            {LevelStageType::FryingPanStage, ContentItemType::FryingPan},
            {LevelStageType::BlenderStage, ContentItemType::Blender},
            {LevelStageType::Baker, ContentItemType::Baker},
            {LevelStageType::Wafflemaker, ContentItemType::Wafflemaker}};
        for (const auto& [stage, station] : needs) {
            if (std::find(types.begin(), types.end(), stage) == types.end()) continue;
            EXPECT_NE(std::find(deliveries.begin(), deliveries.end(), station), deliveries.end()) << recipe.recipeName;
        }
        // Recorded after the station check, so a recipe that delivers the frying pan cannot itself
        // count as having it; the first use must come at a later level.
        if (recipe.unlockedItem != ContentItemType::None) deliveries.push_back(recipe.unlockedItem);
        rewardCustomer = rewardCustomer || recipe.showRewardCustomer;
        surpriseBox = surpriseBox || recipe.showSurpriseBox;
        // Levels count from 0, so the hot dish has to appear at level 0, 1 or 2.
        hotDishEarly = hotDishEarly || (level < 3 && recipe.resultType == RecipeResultType::HotDish);
    }
    EXPECT_EQ(kinds.size(), 5u);
    // An exact count: adding a new stage type to the first 25 levels, or removing the last use of
    // one, means changing this number.
    EXPECT_EQ(stageTypes.size(), 19u);
    EXPECT_TRUE(stageTypes.contains(LevelStageType::Drink));
    // Whole-vector equality demands these four deliveries in this order, each once, with no other
    // unlocked item in the first 25 levels.
    EXPECT_EQ(deliveries, (std::vector<ContentItemType>{ContentItemType::FryingPan, ContentItemType::Blender,
                                                        ContentItemType::Baker, ContentItemType::Wafflemaker}));
    EXPECT_TRUE(rewardCustomer);
    EXPECT_TRUE(surpriseBox);
    EXPECT_TRUE(hotDishEarly);
    EXPECT_TRUE(log.TakeErrors().empty());
}

// Sends the authored schedule through its text form into a second manager, then compares both
// level by level. A lost or reordered recipe shows up as a different name or day from that level
// on.
TEST_F(AuthoredScheduleTest, ExportReadsBackAsTheSameSchedule) {
    manager->data->SerializeRecipes();
    const std::string text = manager->data->serializedString;
    std::optional<RecipeManagerDataNew> remote = Json::Parse<RecipeManagerDataNew>(text);
    ASSERT_TRUE(remote);

    RecipeManager reader;
    // The text names stages by key, and the reader looks them up in its own recipeStages. They
    // must be in place before ApplyRemotes, or the recipes would have no stage that resolves.
    reader.recipeStages = manager->recipeStages;
    reader.OnInstanceCreated();
    ASSERT_TRUE(reader.ApplyRemotes(*remote));
    for (int level = 0; level < 60; ++level) {
        const RecipeData authored = manager->CalculateRecipeData(level);
        const RecipeData read = reader.CalculateRecipeData(level);
        ASSERT_NE(read.recipe, nullptr) << level;
        EXPECT_EQ(read.day, authored.day) << level;
        EXPECT_EQ(read.recipe->RecipeName(), authored.recipe->RecipeName()) << level;
        EXPECT_EQ(read.recipe->ResultType(), authored.recipe->ResultType()) << level;
        EXPECT_EQ(read.recipe->IngredientInfos(), authored.recipe->IngredientInfos()) << level;
        EXPECT_EQ(read.recipe->UnlockedItem(), authored.recipe->UnlockedItem()) << level;
        EXPECT_EQ(TypesOf(*read.recipe), TypesOf(*authored.recipe)) << level;  // the fridge is first in both
    }
    // And the key form.
    const RecipeManagerSerializable keys =
        RecipeManagerSerializable::CreateData(manager->data->recipeDaysSets, manager->data->cycleRecipeDaysSets);
    EXPECT_EQ(keys.recipeDaysSets.size(), manager->data->recipeDaysSets.size());
    // The key form holds only recipe keys, grouped by set, so position 0 of set 0 must carry the
    // key of the recipe standing there.
    EXPECT_EQ(keys.recipeDaysSets[0].recipeKeys[0], manager->data->recipeDaysSets[0]->recipes[0]->recipeKey);
}

TEST_F(AuthoredScheduleTest, KeysAreUniqueDecimals) {
    std::set<std::string> recipeKeys, stageKeys;
    for (const auto& recipe : manager->recipes) {
        ASSERT_NE(recipe, nullptr);
        // insert reports false for a key already present, and the message then names the repeated
        // key.
        EXPECT_TRUE(recipeKeys.insert(recipe->recipeKey).second) << recipe->recipeKey;
    }
    for (const auto& stage : manager->recipeStages) {
        ASSERT_NE(stage, nullptr);
        EXPECT_TRUE(stageKeys.insert(stage->recipeStageKey).second) << stage->recipeStageKey;
    }
    // The key command keeps good keys and reports none.
    manager->CollectAllRecipesButton();
    EXPECT_TRUE(log.TakeErrors().empty());
    // The set was filled before the command ran, so a key that the command had rewritten would be
    // missing from it.
    for (const auto& recipe : manager->recipes) EXPECT_TRUE(recipeKeys.contains(recipe->recipeKey));
    // Searches by an existing key. Since keys are unique, exactly one recipe may be found.
    manager->resipekKey = manager->recipes.front()->recipeKey;
    manager->FindRecipes();
    EXPECT_EQ(manager->recipesFounded.size(), 1u);
}

// Mirrors the nesting of the remote file. The schedule inside is itself JSON held in a string, so
// reading it takes two parses: one for this struct and one for randomDataSerializedString.
struct RemoteFile {
    struct GameSettings {
        int useRandomRecipes = 0;
        std::string randomDataSerializedString;
        void Fields(Archive& archive) {
            archive("useRandomRecipes", useRandomRecipes)("randomDataSerializedString", randomDataSerializedString);
        }
    };
    GameSettings game_settings;
    void Fields(Archive& archive) { archive("game_settings", game_settings); }
};

// Follows the generated schedule through GetCurrentRecipe for levels 0 to 39, keeping track of
// deliveries on the way.
TEST_F(AuthoredScheduleTest, GeneratedScheduleFileSwitchesToPlayableGeneratedRecipes) {
    const std::optional<std::string> text = Assets::ReadFile("remote_config/generated_recipes.json");
    ASSERT_TRUE(text);
    RemoteFile file;
    ASSERT_TRUE(Json::Read(*text, file).parsed);
    EXPECT_EQ(file.game_settings.useRandomRecipes, 1);
    std::optional<RecipeManagerRandomData> record =
        Json::Parse<RecipeManagerRandomData>(file.game_settings.randomDataSerializedString);
    ASSERT_TRUE(record);
    EXPECT_GE(record->recipeDaysSets.size(), 8u);
    EXPECT_FALSE(record->cycleRecipeDaysSets.empty());

    manager->SetUseRandomData(file.game_settings.useRandomRecipes == 1);
    ASSERT_TRUE(manager->ApplyRemotes(*record));
    std::set<RecipeResultType> kinds;
    std::set<ContentItemType> delivered;
    // Leaves out Salad, which needs no delivered station. The lookup below then returns end() for
    // it and the delivery check is skipped.
    const std::map<RecipeResultType, ContentItemType> stationOf = {
        {RecipeResultType::HotDish, ContentItemType::FryingPan},
        {RecipeResultType::Drink, ContentItemType::Blender},
        {RecipeResultType::Pie, ContentItemType::Baker},
        {RecipeResultType::Waffle, ContentItemType::Wafflemaker}};
    for (int level = 0; level < 40; ++level) {
        // Captures the level by value, so the function stays valid after the loop variable is
        // gone. After the loop it still answers 39, the level that GetRecipes works with further
        // down.
        RecipeServices::Current().currentLevelNumber = [level] { return level; };
        const RecipeData current = manager->GetCurrentRecipe();
        ASSERT_NE(current.recipe, nullptr) << level;
        EXPECT_FALSE(current.recipe->Stages().empty());
        EXPECT_FALSE(current.recipe->RecipeName().empty());
        kinds.insert(current.recipe->ResultType());
        if (const auto station = stationOf.find(current.recipe->ResultType()); station != stationOf.end()) {
            EXPECT_TRUE(delivered.contains(station->second)) << "level " << level;
        }
        // Comes after the check, so a station delivered at this level counts only from the next
        // one. None is inserted too, which is harmless because no entry of stationOf maps to it.
        delivered.insert(current.recipe->UnlockedItem());
    }
    EXPECT_EQ(kinds.size(), 5u);
    int index = -1;
    EXPECT_FALSE(manager->GetRecipes(3, index).empty());
    EXPECT_GE(index, 0);
}

TEST_F(AuthoredScheduleTest, TheLevelsBarSeesTheBlockOfThreeDaysWithoutDisturbingTheGame) {
    // The schedule below is built without being given a manager, so the sizes counted from this
    // one are comparable only if it is also the shared instance.
    ASSERT_EQ(&RecipeManager::Instance(), manager.get());
    ScheduleCustomerRecipes schedule;
    // Returns the number of recipes before the given day, which is also the index of that day's
    // first level. With days of 3, 4 and 5 recipes, day 2 gives 7. The difference of two calls is
    // the size of the days between them.
    const auto recipesOfDay = [&](int day) {
        int level = 0;
        for (int d = 0; d < day; ++d) level += manager->data->GetRecipeDaySet(d)->RecipesCount();
        return level;
    };
    const int blockSize = recipesOfDay(3);
    ASSERT_GT(blockSize, manager->data->GetRecipeDaySet(0)->RecipesCount());
    // The authored pass runs first, because the generated pass switches the manager over and does
    // not switch it back.
    for (const bool generated : {false, true}) {
        SCOPED_TRACE(generated ? "generated" : "authored");
        if (generated) {
            const std::optional<std::string> text = Assets::ReadFile("remote_config/generated_recipes.json");
            ASSERT_TRUE(text);
            RemoteFile file;
            ASSERT_TRUE(Json::Read(*text, file).parsed);
            std::optional<RecipeManagerRandomData> record =
                Json::Parse<RecipeManagerRandomData>(file.game_settings.randomDataSerializedString);
            ASSERT_TRUE(record);
            manager->SetUseRandomData(true);
            ASSERT_TRUE(manager->ApplyRemotes(*record));
        }
        // The second level of the first day (days 0 to 2), then the first of the fifth (days 3 to 5).
        struct Case {
            int levelNumber, size, index;
        };
        for (const Case& c : {Case{1, blockSize, 1}, Case{recipesOfDay(4), recipesOfDay(6) - recipesOfDay(3),
                                                          recipesOfDay(4) - recipesOfDay(3)}}) {
            // A plain copy for the lambda, which stays in RecipeServices after this Case is gone.
            const int number = c.levelNumber;
            RecipeServices::Current().currentLevelNumber = [number] { return number; };
            // Takes the first value after seed 7, then seeds again and asks for the block. If
            // building the block used up random numbers without restoring the state, the next
            // value would differ from the expected one.
            Random::Seed(7);
            const float expected = Random::Value();
            Random::Seed(7);
            int index = -1;
            const std::vector<std::shared_ptr<IRecipe>> block = schedule.GetBlockRecipes(3, index);
            EXPECT_EQ(Random::Value(), expected) << "the shared generator goes on as before";
            // The exact sizes in Case come from the authored day sets and say nothing about
            // generated days, so this pass checks only a lower bound.
            if (generated) {
                EXPECT_GE(block.size(), 3u);
                continue;
            }
            EXPECT_EQ(static_cast<int>(block.size()), c.size);
            EXPECT_EQ(index, c.index);
        }
    }
}

}  // namespace
}  // namespace julienne

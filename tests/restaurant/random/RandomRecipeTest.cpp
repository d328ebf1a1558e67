/*
 * Checks random recipe generation from the bottom up: box footprints, first-fit placement in a 3x3
 * grid, fridge layouts, seed numbering over days, whole recipes, and finally whether a generated
 * schedule is accepted. Whole-recipe tests fill a RandomRecipeInfo, run it through the generator,
 * and compare the ingredient lines, count steps and stages that come out. The generator reads
 * shared state (the Random generator, RecipeServices::Current(), the RecipeBook templates and
 * LastIngredients), so a test has to change that state before it generates. Grid cells are
 * numbered row by row as y * 3 + x, so cell 5 is x 2, y 1.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/math/Random.h"
#include "engine/serialization/Json.h"
#include "restaurant/random/FridgeLayout.h"
#include "restaurant/random/RecipeManagerRandomData.h"
#include "restaurant/random/RecipeNew.h"
#include "restaurant/random/RecipeServices.h"
#include "restaurant/recipes/LastIngredients.h"
#include "restaurant/recipes/RecipeBook.h"
#include "restaurant/recipes/RecipeManager.h"
#include "restaurant/recipes/stages/CuttingBoardRecipeStage.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using I = IngredientType;
using F = FridgeContainerType;

class RandomRecipeTest : public EngineTest {
protected:
    // Fields not set here, such as isStrict and spawnObjects, keep their defaults, so a test that
    // needs them sets them on the returned copy.
    static RandomRecipeInfo Info(RecipeResultType kind, int correct, int incorrect, int seed,
                                 FridgeOpeningType opening = FridgeOpeningType::ThreeRows) {
        RandomRecipeInfo info;
        info.resultType = kind;
        info.correctCount = correct;
        info.incorrectCount = incorrect;
        info.randomSeed = seed;
        info.fridgeOpeningType = opening;
        return info;
    }
    // Builds a fresh generator per call, so two calls share only global state and the info passed
    // in. The cast yields null when the result is not a RecipeNew, which is why some tests assert
    // on the pointer before using it.
    static std::shared_ptr<RecipeNew> Make(const RandomRecipeInfo& info) {
        return std::dynamic_pointer_cast<RecipeNew>(RecipeManagerRandomData().CreateRandomRecipe(info));
    }
    /// Every cell the boxes cover, failing on overlaps and on cells outside the usable rows.
    static std::set<int> CoveredCells(const FridgeRecipeStageNew& fridge) {
        std::set<int> cells;
        // Rows fill from the high end: OneRow leaves row 2 (cells 6 to 8), TwoRows rows 1 and 2
        // (cells 3 to 8), and ThreeRows everything.
        const int firstRow = fridge.fridgeOpeningType == FridgeOpeningType::OneRow    ? 2
                             : fridge.fridgeOpeningType == FridgeOpeningType::TwoRows ? 1
                                                                                      : 0;
        for (const FridgeContainerData& box : fridge.fridgeContainerDatas) {
            const Matrix2D::Position size = FridgeLayout::GetSize(box.type);
            // One counter walks the box along its long side. A 2x1 box at 0,2 gives 0,2 and 1,2,
            // so cells 6 and 7. This relies on boxes being one cell thick in at least one
            // direction; a 2x2 box would advance x and y together and needs two nested loops.
            for (int d = 0; d < size.x * size.y; ++d) {
                const int x = box.cellIndexByX + (size.x > 1 ? d : 0);
                const int y = box.cellIndexByZ + (size.y > 1 ? d : 0);
                // EXPECT is used because ASSERT returns without a value and cannot be used in a
                // function that returns a set; it also lets the remaining cells be checked after a
                // failure.
                EXPECT_TRUE(x < 3 && y < 3 && y >= firstRow) << EnumName(box.type) << " at " << x << "," << y;
                // insert reports false in second when the cell number is already in the set, which
                // means that two boxes claim the same cell.
                EXPECT_TRUE(cells.insert(y * 3 + x).second) << "overlap at " << x << "," << y;
            }
        }
        return cells;
    }
};

TEST_F(RandomRecipeTest, BoxNamesGiveFootprintAndIngredient) {
    EXPECT_EQ(FridgeLayout::GetSize(F::Empty_2x1), (Matrix2D::Position{2, 1}));
    EXPECT_EQ(FridgeLayout::GetSize(F::Leek_1x2), (Matrix2D::Position{1, 2}));
    // Even None has a footprint of one cell, so CoveredCells would count such a box as occupying a
    // place.
    EXPECT_EQ(FridgeLayout::GetSize(F::None), (Matrix2D::Position{1, 1}));
    EXPECT_EQ(FridgeLayout::GetIngredientType(F::Apple_1x2), I::None);
    EXPECT_EQ(FridgeLayout::GetIngredientType(F::Empty_1x1), I::None);
    // The two enums differ in case here, Pineapple against PineApple, so an exact comparison of
    // the names would not pair them.
    EXPECT_EQ(FridgeLayout::GetIngredientType(F::Pineapple_1x2), I::PineApple);
    EXPECT_EQ(FridgeLayout::GetIngredientType(F::FishSteak_2x1), I::FishSteak);
    EXPECT_EQ(FridgeLayout::GetIngredientType(F::Watermelon_1x2), I::Watermelon);
}

TEST_F(RandomRecipeTest, GridPlacesFirstFitInRowOrder) {
    Matrix2D grid({3, 3});
    // Cells 0 and 1 are taken here, so the tall box on the next line cannot start before x 2.
    EXPECT_EQ(grid.TryPlace({2, 1}, F::Banana_2x1), (Matrix2D::Position{0, 0}));
    EXPECT_EQ(grid.TryPlace({1, 2}, F::Leek_1x2), (Matrix2D::Position{2, 0}));  // covers cells 2 and 5
    EXPECT_FALSE(grid.CellsList()[5].isEmpty);
    EXPECT_EQ(grid.CellsList()[5].type, F::Leek_1x2);
    // Only row 2 left free past the first 1x2: another 1x2 fits nowhere and changes nothing.
    EXPECT_EQ(grid.TryPlace({2, 1}, F::Salad_2x1), (Matrix2D::Position{0, 1}));
    // Cells 0 to 5 are now full. The free cells 6, 7 and 8 all lie in the last row, where a box
    // two rows high has nothing above it to extend into.
    EXPECT_EQ(grid.TryPlace({1, 2}, F::Fish_1x2), std::nullopt);
    EXPECT_TRUE(grid.CellsList()[6].isEmpty && grid.CellsList()[7].isEmpty && grid.CellsList()[8].isEmpty);
    EXPECT_EQ(grid.TryUpGetCell(grid.CellsList()[8]), nullptr);
    // Up means the next higher row index, so cell 0 leads to cell 3 and a cell in row 2 has no
    // upper neighbour. An occupied neighbour is still returned.
    EXPECT_EQ(grid.TryUpGetCell(grid.CellsList()[0]), &grid.CellsList()[3]);
    // Cell 3 starts row 1. The lookup must not wrap round to cell 2, although its index is only
    // one lower.
    EXPECT_EQ(grid.TryLeftGetCell(grid.CellsList()[3]), nullptr);
}

TEST_F(RandomRecipeTest, LayoutPutsRecipeIngredientsFirstWithinTheOpening) {
    const FridgeRecipeStage fridgeTemplate;
    const std::vector<FridgeIngredientItem> items = {{I::Banana, {F::Banana_2x1, F::Banana_1x2}},
                                                     {I::Leek, {F::Leek_1x2, F::Leek_1x1}}};
    // CreateFridge is called directly here, without the seeding that comes with generating a whole
    // recipe, so the test seeds the shared generator itself.
    Random::Seed(1);
    RandomRecipeInfo info = Info(RecipeResultType::Salad, 1, 1, 1, FridgeOpeningType::ThreeRows);
    std::shared_ptr<FridgeRecipeStageNew> fridge =
        RecipeManagerRandomData::CreateFridge(fridgeTemplate, items, {{I::Banana, true}, {I::Leek, false}}, info);
    // Guards the two index accesses below. Boxes after the first two are filling, so their number
    // is left open and only the recipe's own boxes are pinned to exact places.
    ASSERT_GE(fridge->fridgeContainerDatas.size(), 2u);
    EXPECT_EQ(fridge->fridgeContainerDatas[0], (FridgeContainerData{F::Banana_2x1, 0, 0}));
    EXPECT_EQ(fridge->fridgeContainerDatas[1], (FridgeContainerData{F::Leek_1x2, 2, 0}));
    EXPECT_EQ(fridge->CurrentLevelStageType(), LevelStageType::Fridge);
    // The returned set is not needed; the call matters for the overlap and range expectations
    // inside it.
    CoveredCells(*fridge);

    info.fridgeOpeningType = FridgeOpeningType::OneRow;
    fridge = RecipeManagerRandomData::CreateFridge(fridgeTemplate, items, {{I::Banana, true}}, info);
    ASSERT_FALSE(fridge->fridgeContainerDatas.empty());
    EXPECT_EQ(fridge->fridgeContainerDatas[0], (FridgeContainerData{F::Banana_2x1, 0, 2}));  // cells 6 and 7
    // The gap at cell 8 is one cell wide in a single usable row, so only a 1x1 box can close it.
    // Comparing with the exact set also shows that rows 0 and 1 stay unused.
    EXPECT_EQ(CoveredCells(*fridge), (std::set<int>{6, 7, 8}));  // the filling took the last cell

    // No open items: nothing placed, and the filling ends.
    fridge = RecipeManagerRandomData::CreateFridge(fridgeTemplate, {}, {{I::Banana, true}}, info);
    EXPECT_TRUE(fridge->fridgeContainerDatas.empty());
}

TEST_F(RandomRecipeTest, SeedsRunThroughDaysAndCycle) {
    RecipeManagerRandomData data;
    data.randomSeed = 100;
    // Each entry is its own object with seed 0, so the numbers read back later can only come from
    // Initialize.
    const auto day = [](int count) {
        auto set = std::make_shared<RecipeRandomDaySet>();
        for (int i = 0; i < count; ++i)
            set->recipes.push_back(std::make_shared<RandomRecipeInfo>(Info(RecipeResultType::Salad, 2, 1, 0)));
        return set;
    };
    data.recipeDaysSets = {day(3), day(2)};
    data.cycleRecipeDaysSets = {day(4)};
    // Numbers the entries from the base seed, through the normal days and on into the cycle: 100
    // to 102, 103 and 104, then 105 to 108. Both lists have to be filled before this call.
    data.Initialize();
    std::vector<int> seeds;
    for (const auto* sets : {&data.recipeDaysSets, &data.cycleRecipeDaysSets}) {
        for (const auto& set : *sets) {
            for (const auto& info : set->recipes) seeds.push_back(info->randomSeed);
        }
    }
    EXPECT_EQ(seeds, (std::vector<int>{100, 101, 102, 103, 104, 105, 106, 107, 108}));
    // The fourth cycle entry comes from seed 108 on every pass, and its day finds it again.
    for (int index : {8, 12, 16}) {
        // Five entries come before the cycle of four, so index 8 gives (8 - 5) % 4 = 3, and 12 and
        // 16 also give 3. That is the last cycle entry.
        const RecipeData found = data.CalculateRecipeData(index);
        const auto* recipe = dynamic_cast<const RecipeNew*>(found.recipe.get());
        ASSERT_NE(recipe, nullptr);
        // The recipe carries its seed as its ID, which ties a generated recipe to the schedule
        // entry it came from.
        EXPECT_EQ(recipe->recipeID, 108);
        EXPECT_EQ(found.recipeSet->IndexOf(recipe), 3);
    }
    Recipe authored;
    // A recipe that was not generated from the day yields 0, not a negative index, so a result of
    // 0 does not prove that the recipe belongs to the day.
    EXPECT_EQ(data.cycleRecipeDaysSets[0]->IndexOf(&authored), 0);
    EXPECT_TRUE(data.cycleRecipeDaysSets[0]->Recipes().empty());
    // Index 4 is one past the last of the four entries; the answer is null, so callers have to
    // check.
    EXPECT_EQ(data.cycleRecipeDaysSets[0]->GetRecipe(4), nullptr);
}

TEST_F(RandomRecipeTest, SameSeedAndProfileGiveTheSameRecipe) {
    RandomRecipeInfo info = Info(RecipeResultType::HotDish, 3, 2, 4242);
    const std::shared_ptr<RecipeNew> first = Make(info);
    // This draw moves the shared generator on, so the second run starts from a different state.
    // Equal results then show that generation seeds the generator itself, and the equal draw
    // afterwards shows that both runs consumed the same amount.
    const float after = Random::Value();
    const std::shared_ptr<RecipeNew> second = Make(info);
    EXPECT_EQ(Random::Value(), after);  // generation leaves the shared generator where the seed leads
    // Two distinct objects are required, otherwise the comparisons below would compare a recipe
    // with itself.
    ASSERT_NE(first, second);
    EXPECT_EQ(first->ingredientInfos, second->ingredientInfos);
    EXPECT_EQ(first->ingredientCountInfos, second->ingredientCountInfos);
    ASSERT_NE(first->FridgeStage(), nullptr);
    EXPECT_EQ(first->FridgeStage()->fridgeContainerDatas, second->FridgeStage()->fridgeContainerDatas);
    // Three correct plus two incorrect lines, with enough open ingredients to supply them all.
    EXPECT_EQ(first->ingredientInfos.size(), 5u);
    EXPECT_EQ(first->recipeName, RecipeBook::Instance().FindRecipeInfo(RecipeResultType::HotDish)->defaultName);

    // A different profile (other open items) may give another recipe, but the recipe stays well formed.
    RecipeServices::Current().openIngredients = [] {
        return std::vector<FridgeIngredientItem>{{I::Steak, {F::Steak_2x1}}, {I::Kiwi, {F::Kiwi_1x1}}};
    };
    const std::shared_ptr<RecipeNew> narrow = Make(info);
    // The info still asks for three correct and two incorrect lines, but only two items are open.
    // The list gets shorter; Steak is not repeated and Kiwi is not turned into a correct line.
    EXPECT_EQ(narrow->ingredientInfos, (std::vector<RecipeIngredientInfo>{{I::Steak, true}, {I::Kiwi, false}}));
}

TEST_F(RandomRecipeTest, RecentlyUnlockedComeFirstAndAreTrimmedToThree) {
    // Five unlocks go in, and the list read after generating holds the first three added, so Onion
    // and Steak are the ones dropped.
    for (I type : {I::Watermelon, I::Kiwi, I::Pear, I::Onion, I::Steak}) LastIngredients::AddIngredient(type);
    // Two correct lines for three recent fruits leave exactly one over, which the fridge check at
    // the end depends on.
    const std::shared_ptr<RecipeNew> recipe = Make(Info(RecipeResultType::Pie, 2, 0, 7));
    EXPECT_EQ(LastIngredients::GetIngredients(), (std::vector<IngredientType>{I::Watermelon, I::Kiwi, I::Pear}));
    // Picked in pool order (the book's fruit order), not in the order they were opened.
    std::vector<IngredientType> order;
    // Despite its name, this list is used only for membership: it holds the recent ingredients
    // that are open. The expected sequence comes from walking the pool below.
    for (const FridgeIngredientItem& item : RecipeServices::Current().OpenIngredients()) {
        if (item.ingredientType == I::Watermelon || item.ingredientType == I::Kiwi || item.ingredientType == I::Pear) {
            order.push_back(item.ingredientType);
        }
    }
    const std::vector<IngredientCategory> fruit = {IngredientCategory::Fruit};
    const auto pool =
        RecipeManagerRandomData::FindNeededIngredients(RecipeServices::Current().OpenIngredients(), fruit);
    std::vector<IngredientType> expected;
    for (const auto& item : pool) {
        if (std::find(order.begin(), order.end(), item.ingredientType) != order.end())
            expected.push_back(item.ingredientType);
    }
    // Cuts the matches to the two correct lines requested, keeping the earliest in pool order.
    expected.resize(2);
    EXPECT_EQ(recipe->ingredientInfos, (std::vector<RecipeIngredientInfo>{{expected[0], true}, {expected[1], true}}));
    // The third recent one is not in the recipe, so the fridge shows it too.
    const I third = expected[0] != I::Watermelon && expected[1] != I::Watermelon ? I::Watermelon
                    : expected[0] != I::Kiwi && expected[1] != I::Kiwi           ? I::Kiwi
                                                                                 : I::Pear;
    bool shown = false;
    for (const FridgeContainerData& box : recipe->FridgeStage()->fridgeContainerDatas) {
        shown = shown || FridgeLayout::GetIngredientType(box.type) == third;
    }
    EXPECT_TRUE(shown);
}

TEST_F(RandomRecipeTest, CountStepsFollowTheLayout) {
    RandomRecipeInfo info = Info(RecipeResultType::Salad, 3, 1, 55);
    info.isStrict = true;
    const std::shared_ptr<RecipeNew> strict = Make(info);
    const std::vector<FridgeContainerTemplate> templates = RecipeServices::Current().ContainerTemplates();
    // Gives the number of objects in one box of this type, or 0 when no container template has the
    // type.
    const auto countOf = [&](F type) {
        for (const auto& container : templates) {
            if (container.type == type) return container.count;
        }
        return 0;
    };
    int correctObjects = 0;
    for (const RecipeIngredientInfo& line : strict->ingredientInfos) {
        if (!line.isCorrect) continue;
        for (const FridgeContainerData& box : strict->FridgeStage()->fridgeContainerDatas) {
            if (FridgeLayout::GetIngredientType(box.type) == line.type) {
                correctObjects += countOf(box.type);
                // Only the first box of each correct ingredient counts. Further boxes of the same
                // ingredient may come from the filling and must not raise the expected total.
                break;
            }
        }
    }
    const std::vector<IngredientCountInfo>& templateSteps =
        RecipeBook::Instance().FindRecipeInfo(RecipeResultType::Salad)->recipe->IngredientCountInfos();
    ASSERT_EQ(strict->ingredientCountInfos.size(), 3u);
    EXPECT_EQ(strict->ingredientCountInfos[0], templateSteps[0]);
    // In strict mode the last step asks for every object counted above.
    EXPECT_EQ(strict->ingredientCountInfos[2].count, correctObjects);
    // The middle step is half of the last, rounded up: 7 objects give 4, and 6 give 3. The first
    // step stays as in the template, and rewards are kept while counts change.
    EXPECT_EQ(strict->ingredientCountInfos[1].count, (correctObjects + 1) / 2);
    EXPECT_EQ(strict->ingredientCountInfos[2].coinsReward, templateSteps[2].coinsReward);

    info.isStrict = false;
    const std::shared_ptr<RecipeNew> loose = Make(info);
    // The template asks for 6 at most and a full fridge holds more.
    EXPECT_EQ(loose->ingredientCountInfos[2].count, std::min(templateSteps[2].count, 6));
    // Half of a last step of 6, rounded up as in the strict case: (6 + 1) / 2 is 3 in integer
    // arithmetic.
    EXPECT_EQ(loose->ingredientCountInfos[1].count, 3);
}

TEST_F(RandomRecipeTest, StagesAreWiredForFridgeOrSpawning) {
    RandomRecipeInfo info = Info(RecipeResultType::Waffle, 2, 1, 9);
    const std::shared_ptr<Recipe> recipeTemplate =
        RecipeBook::Instance().FindRecipeInfo(RecipeResultType::Waffle)->recipe;
    // This is the template's own stage object, not a copy. Generating a recipe writes its spawn
    // settings into it, so the checks on it describe the latest Make call and have to run before
    // the next one.
    const auto cut = std::dynamic_pointer_cast<CuttingBoardRecipeStage>(recipeTemplate->Stages()[1]);
    ASSERT_NE(cut, nullptr);

    const std::shared_ptr<RecipeNew> fromFridge = Make(info);
    EXPECT_EQ(fromFridge->stages.size(), recipeTemplate->Stages().size());
    EXPECT_NE(fromFridge->FridgeStage(), nullptr);
    EXPECT_FALSE(cut->SpawnObjects());
    EXPECT_TRUE(cut->IngredientsInfos().empty());

    info.spawnObjects = true;
    const std::shared_ptr<RecipeNew> spawning = Make(info);
    // One stage fewer than the template, because spawning ingredients at the cutting board
    // replaces the fridge stage.
    EXPECT_EQ(spawning->stages.size(), recipeTemplate->Stages().size() - 1);
    for (const auto& stage : spawning->stages) {
        ASSERT_NE(stage, nullptr);
        EXPECT_NE(stage->CurrentLevelStageType(), LevelStageType::Fridge);
    }
    EXPECT_TRUE(cut->SpawnObjects());
    EXPECT_FALSE(cut->IngredientsInfos().empty());
    // Incorrect lines are checked as well: without a fridge, the cutting board is where the player
    // meets the wrong ingredients too.
    for (const RecipeIngredientInfo& line : spawning->ingredientInfos) {
        bool spawned = false;
        for (const auto& ingredient : cut->IngredientsInfos())
            spawned = spawned || ingredient->ingredientType == line.type;
        EXPECT_TRUE(spawned) << EnumName(line.type);
    }
}

TEST_F(RandomRecipeTest, OddTemplatesGiveRecipesWithoutEmptyStages) {
    // A reference into the shared book, so each edit below changes what later Make calls in this
    // test generate from.
    Recipe& recipeTemplate = *RecipeBook::Instance().FindRecipeInfo(RecipeResultType::Salad)->recipe;
    // Two steps instead of the three seen for the normal Salad template. The generator then copies
    // the steps unchanged and logs one warning, rather than indexing a missing third step.
    recipeTemplate.ingredientCountInfos = {{1, 0}, {4, 20}};
    const std::shared_ptr<RecipeNew> shortSteps = Make(Info(RecipeResultType::Salad, 2, 1, 3));
    EXPECT_EQ(shortSteps->ingredientCountInfos, recipeTemplate.ingredientCountInfos);
    EXPECT_EQ(log.warnings.size(), 1u);

    // Spawning without a cutting board, and a fridge stage of another class: no empty entry reaches the level.
    std::erase_if(recipeTemplate.stages, [](const auto& stage) {
        return stage->CurrentLevelStageType() == LevelStageType::CuttingBoardStage;
    });
    RandomRecipeInfo info = Info(RecipeResultType::Salad, 2, 1, 3);
    info.spawnObjects = true;
    const std::shared_ptr<RecipeNew> spawning = Make(info);
    for (const auto& stage : spawning->stages) EXPECT_NE(stage, nullptr);
    struct OtherFridge : FridgeRecipeStage {};
    // Replaces the first stage with a class the generator does not recognise as its fridge
    // template. The stage is left out of the result, hence one fewer below, instead of appearing
    // as a null entry.
    recipeTemplate.stages.front() = std::make_shared<OtherFridge>();
    const std::shared_ptr<RecipeNew> other = Make(Info(RecipeResultType::Salad, 2, 1, 3));
    EXPECT_EQ(other->stages.size(), recipeTemplate.stages.size() - 1);
    for (const auto& stage : other->stages) EXPECT_NE(stage, nullptr);
}

TEST_F(RandomRecipeTest, AThousandSeedsKeepEveryRequiredIngredientInAFridgeWithoutOverlaps) {
    // Writing the loaded schedule to JSON and parsing it back gives the test separate objects, and
    // it puts the real data through the same format that remote schedules use.
    std::optional<RecipeManagerRandomData> data =
        Json::Parse<RecipeManagerRandomData>(Json::Write(*Assets::Load<RecipeManager>("RecipeManager")->randomData));
    ASSERT_TRUE(data);
    std::vector<RandomRecipeInfo> infos;
    for (const auto* sets : {&data->recipeDaysSets, &data->cycleRecipeDaysSets}) {
        for (const auto& set : *sets) {
            for (const auto& info : set->recipes) infos.push_back(*info);
        }
    }
    // Also protects the modulo below, which would divide by zero on an empty list.
    ASSERT_FALSE(infos.empty());
    for (int seed = 0; seed < 1000; ++seed) {
        // Cycles through the real profiles: with 10 of them, seed 23 would use entry 3. The info
        // is a copy, so changing its seed leaves the list alone.
        RandomRecipeInfo info = infos[seed % infos.size()];
        // Spreads the seeds apart; the largest, 999 * 7919 = 7911081, fits easily in an int.
        info.randomSeed = seed * 7919;
        const std::shared_ptr<RecipeNew> recipe = Make(info);
        ASSERT_NE(recipe, nullptr);
        ASSERT_FALSE(recipe->stages.empty());
        int correct = 0;
        for (const auto& line : recipe->ingredientInfos) correct += line.isCorrect;
        EXPECT_EQ(correct, info.correctCount) << seed;
        // Collects what the player can actually reach, from the cutting board when spawning and
        // from the fridge boxes otherwise, so one check below serves both modes.
        std::vector<IngredientType> held;
        if (info.spawnObjects) {
            for (const auto& stage : recipe->stages) {
                ASSERT_NE(stage, nullptr);
                if (const auto* cut = dynamic_cast<const CuttingBoardRecipeStage*>(stage.get())) {
                    for (const auto& ingredient : cut->IngredientsInfos()) held.push_back(ingredient->ingredientType);
                }
            }
        } else {
            const std::shared_ptr<FridgeRecipeStageNew> fridge = recipe->FridgeStage();
            ASSERT_NE(fridge, nullptr) << seed;
            CoveredCells(*fridge);
            for (const auto& box : fridge->fridgeContainerDatas)
                held.push_back(FridgeLayout::GetIngredientType(box.type));
        }
        for (const auto& line : recipe->ingredientInfos) {
            // Only correct ingredients must be present, since the dish cannot be made without
            // them; a missing incorrect one is tolerated.
            if (line.isCorrect) {
                EXPECT_NE(std::find(held.begin(), held.end(), line.type), held.end())
                    << "seed " << seed << " misses " << EnumName(line.type);
            }
        }
        // EXPECT failures do not end the loop, so this stops after the first bad seed, including
        // failures raised inside CoveredCells, and keeps the output readable.
        if (HasFailure()) break;
    }
}

TEST_F(RandomRecipeTest, UnplayableGeneratedSchedulesAreRefused) {
    RecipeManager manager;
    manager.OnInstanceCreated();
    // The texts are meant to parse, so a refusal below comes from ApplyRemotes and not from
    // malformed JSON. If one does fail, value_or supplies an empty record instead of reading an
    // empty optional.
    const auto parse = [](const char* text) {
        std::optional<RecipeManagerRandomData> record = Json::Parse<RecipeManagerRandomData>(text);
        EXPECT_TRUE(record) << text;
        return record.value_or(RecipeManagerRandomData{});
    };
    // A dish kind without a template (None is the default) has no stages; an empty entry gives no recipe.
    EXPECT_FALSE(
        manager.ApplyRemotes(parse(R"({"randomSeed":1,"recipeDaysSets":[{"recipes":[{"correctCount":2}]}]})")));
    EXPECT_FALSE(manager.ApplyRemotes(parse(R"({"randomSeed":1,"recipeDaysSets":[{"recipes":[null]}]})")));
    EXPECT_FALSE(manager.ApplyRemotes(parse(R"({"randomSeed":1,"recipeDaysSets":[]})")));
    // Refused schedules leave the manager on its authored data; compare the accepted case, where
    // it switches to randomData.
    EXPECT_EQ(&manager.CurrentData(), manager.data.get());
    log.TakeErrors();
    EXPECT_TRUE(manager.ApplyRemotes(parse(
        R"({"randomSeed":1,"recipeDaysSets":[{"recipes":[{"resultType":3,"correctCount":2,"incorrectCount":1}]}]})")));
    EXPECT_EQ(&manager.CurrentData(), manager.randomData.get());
    // Without cycle entries the generated days repeat.
    RecipeServices::Current().currentLevelNumber = [] { return 1000000; };
    const RecipeData current = manager.GetCurrentRecipe();
    ASSERT_NE(current.recipe, nullptr);
    EXPECT_EQ(current.recipe->ResultType(), RecipeResultType::Salad);
    // The day number keeps counting with the level, at one recipe per day, and does not restart
    // when the schedule repeats.
    EXPECT_EQ(current.day, 1000000);
}

}  // namespace
}  // namespace julienne

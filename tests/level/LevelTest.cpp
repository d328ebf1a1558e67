/*
 * Builds levels from registered templates and follows them from the first stage to the last: the
 * row's layout, state order, input blocking, ratings, interstitials, camera moves and the
 * hand-over of food. LevelManager instantiates the level's template, InitializeLevel matches the
 * recipe to stage templates, and StartLevel and StartNextStage then drive the stages. The
 * templates are lambdas that run only when a level is built, so a test sets the fields they read
 * beforehand. Stages write to a shared journal and ratings gather in a controller that the fixture
 * keeps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/prefs/CustomPrefs.h"
#include "foundation/profile/StatisticsManager.h"
#include "level/ILevelCamera.h"
#include "level/LevelFixture.h"
#include "level/LevelManager.h"
#include "level/tableware/TablewareContainer.h"

namespace julienne {
namespace {

using State = Level::State;
using Type = LevelStageType;

class LevelTest : public LevelTestBase {
protected:
    void SetUp() override {
        LevelTestBase::SetUp();
        // The fixture shares ownership with the level, so a test can read the ratings from here
        // after the stages have finished.
        controller = std::make_shared<LevelStageRatingController>();
        // The widths 10, 12 and 8 decide where the stages stand in the row, and the plate is the
        // one without a rating or an interstitial.
        RegisterStage("Cutting", Type::CuttingBoardStage, 10, "ad_interstitial_cutting_board_stage_completed");
        RegisterStage("Pan", Type::FryingPanStage, 12, "ad_interstitial_frying_pan_completed");
        RegisterStage("Plate", Type::PlateStage, 8, "", false);
        Template::Register("TestLevel", [this](Node& root) {
            root.Add<Level>([this](Level& level) {
                level.stagesTemplate = {Template::Named("Cutting"), Template::Named("Pan"), Template::Named("Plate")};
                level.ratingController = controller;
            });
        });
    }

    void RegisterStage(const std::string& name, Type type, float width, std::string place, bool rates = true) {
        Template::Register(name, [this, type, width, place, rates](Node& root) {
            root.Add<TestStage>([&](TestStage& stage) {
                stage.type = type;
                stage.width = width;
                stage.place = place;
                stage.rates = rates;
                // Read when the stage is made, not when it is registered, so a test that wants
                // deferred callbacks sets the flag before Build.
                stage.deferred = deferred;
                stage.journal = &journal;
            });
        });
    }

    Level& Build(std::vector<Type> types) {
        LevelManager::Instance().levels = {Template::Named("TestLevel")};
        Level* built = nullptr;
        // The callback runs inside TryBuildLevel, which is why the pointer can be used right after
        // it. The level comes back initialised but not started.
        EXPECT_TRUE(LevelManager::Instance().TryBuildLevel({0, nullptr}, [&](Level& level) { built = &level; }));
        built->InitializeLevel(RecipeOf(types), nullptr, nullptr);
        return *built;
    }

    // The cast is valid because the templates registered by this fixture create TestStages; i must
    // lie within the row that was really built, which can be shorter than the recipe.
    TestStage& StageAt(Level& level, size_t i) { return static_cast<TestStage&>(*level.CurrentLevelStages()[i]); }

    std::shared_ptr<LevelStageRatingController> controller;
    std::vector<std::string> journal;
    bool deferred = false;
};

TEST_F(LevelTest, BuildsTheRowFromTheRecipeEndingAtTheOrigin) {
    Level& level = Build({Type::CuttingBoardStage, Type::Glass, Type::FryingPanStage, Type::PlateStage});
    // No template for the glass: the row closes over the gap.
    ASSERT_EQ(level.CurrentLevelStages().size(), 3u);
    // The row is laid out by width so that it ends at 0: the total is 30, so the stages start at
    // -30, then -30 + 10 = -20, then -20 + 12 = -8, and the last width of 8 closes it.
    const float expected[] = {-30, -20, -8};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(StageAt(level, i).GetNode().LocalPosition().x, expected[i]);
        EXPECT_EQ(StageAt(level, i).GetNode().Parent(), &level.GetNode());
        // Each stage keeps its own recipe entry in spite of the gap: the pan is second in the row
        // but belongs to the third entry.
        EXPECT_EQ(StageAt(level, i).RecipeStage()->CurrentLevelStageType(), StageAt(level, i).StageType());
    }
    EXPECT_EQ(level.CurrentState().Value(), State::Initialized);
}

TEST_F(LevelTest, RunsStagesInOrderWithInputBlockedAcrossEverySwitch) {
    // The recipe puts the plate before the pan, unlike the list of templates, so the order seen
    // below can come only from the recipe.
    Level& level = Build({Type::CuttingBoardStage, Type::PlateStage, Type::FryingPanStage});
    std::vector<State> states;
    // Subscribe reports the present value at once, which is why Initialized heads the list of
    // states.
    level.CurrentState().Subscribe(kUnowned, [&](const State& state) {
        states.push_back(state);
        // The last rating is added after the level has announced its end.
        if (state == State::Finish) {
            // One rating, the board's: the plate makes none and the pan's is still to come. A
            // listener for Finish cannot count on the full list.
            EXPECT_EQ(controller->LevelStageRatings().size(), 1u);
        }
    });
    // Input is off when a stage has started or finished, and when the next one begins starting: across a switch.
    for (size_t i = 0; i < 3; ++i) {
        StageAt(level, i).CurrentState().OnChange(kUnowned, [&, i](const LevelBehaviourState& state) {
            // Two moments are left out of the check: a stage entering Finishing, and the first
            // stage entering Starting, which has no stage before it to hold a block.
            if (state != LevelBehaviourState::Finishing && (i > 0 || state != LevelBehaviourState::Starting)) {
                EXPECT_FALSE(blockers.empty()) << i << " " << static_cast<int>(state);
            }
        });
    }
    level.StartLevel();
    EXPECT_EQ(StageAt(level, 0).CurrentState().Value(), LevelBehaviourState::Started);
    EXPECT_EQ(level.CurrentState().Value(), State::GamePlay);
    EXPECT_TRUE(blockers.empty());

    // One call does the whole switch here, since the stages report at once: it finishes the first,
    // starts the second and leaves input on.
    level.StartNextStage();
    EXPECT_EQ(StageAt(level, 0).CurrentState().Value(), LevelBehaviourState::Finished);
    EXPECT_EQ(StageAt(level, 1).CurrentState().Value(), LevelBehaviourState::Started);
    EXPECT_EQ(level.CurrentLevelStage().Value(), &StageAt(level, 1));
    EXPECT_EQ(StageAt(level, 1).PrevStage(), &StageAt(level, 0));
    EXPECT_TRUE(blockers.empty());
    // The first of these two calls moves from the plate to the pan; the second finishes the pan
    // and with it the level.
    level.StartNextStage();
    level.StartNextStage();
    EXPECT_EQ(StageAt(level, 2).CurrentState().Value(), LevelBehaviourState::Finished);
    EXPECT_EQ(states,
              (std::vector<State>{State::Initialized, State::GamePlay, State::LastStageFinishing, State::Finish}));
    // The plate makes no rating.
    ASSERT_EQ(controller->LevelStageRatings().size(), 2u);
    EXPECT_EQ(controller->LevelStageRatings()[1]->LevelStageType(), Type::FryingPanStage);
    // 20 is the board, 22 the plate and 21 the pan. Each stage finishes before the next starts.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"20:start", "20:finish", "22:start", "22:finish", "21:start", "21:finish"}));
    // Once for each finished stage, the last one and the unrated plate included.
    EXPECT_EQ(lastIngredientClears, 3);
    EXPECT_TRUE(blockers.empty());

    // After the end nothing moves.
    level.StartNextStage();
    EXPECT_EQ(journal.size(), 6u);
}

TEST_F(LevelTest, DeferredCallbacksKeepTheOrderAndIgnoreCallsOutOfTurn) {
    // Has to come before Build, where the stage templates copy it.
    deferred = true;
    Level& level = Build({Type::CuttingBoardStage, Type::FryingPanStage});
    TestStage& first = StageAt(level, 0);
    TestStage& second = StageAt(level, 1);
    level.StartLevel();
    EXPECT_EQ(first.CurrentState().Value(), LevelBehaviourState::Starting);
    // The level counts as being in play while its first stage is still starting, so GamePlay alone
    // does not mean that input is on.
    EXPECT_EQ(level.CurrentState().Value(), State::GamePlay);
    EXPECT_FALSE(blockers.empty());

    // While starting, a call would finish the stage into itself; it is ignored.
    level.StartNextStage();
    EXPECT_EQ(first.CurrentState().Value(), LevelBehaviourState::Starting);
    first.ReleaseStart();
    EXPECT_EQ(first.CurrentState().Value(), LevelBehaviourState::Started);
    EXPECT_TRUE(blockers.empty());

    level.StartNextStage();
    level.StartNextStage();  // while finishing: told false, nothing starts twice
    EXPECT_EQ(first.CurrentState().Value(), LevelBehaviourState::Finishing);
    EXPECT_FALSE(blockers.empty());
    // Reporting the end starts the next stage within the same call, so there is no moment between
    // the two without a blocker.
    first.ReleaseFinish();
    EXPECT_EQ(second.CurrentState().Value(), LevelBehaviourState::Starting);
    EXPECT_FALSE(blockers.empty()) << "the next stage blocks before the finishing one lets go";
    second.ReleaseStart();
    EXPECT_TRUE(blockers.empty());
    // Of the two calls made during the switch only one led to a start.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "21:start"), 1);

    level.StartNextStage();
    // The level waits in this state for the last stage's own report and becomes Finish only after
    // it.
    EXPECT_EQ(level.CurrentState().Value(), State::LastStageFinishing);
    second.ReleaseFinish();
    EXPECT_EQ(level.CurrentState().Value(), State::Finish);
    EXPECT_EQ(controller->LevelStageRatings().size(), 2u);
    EXPECT_TRUE(blockers.empty());
}

TEST_F(LevelTest, StagesRefuseCallsOutOfOrderAndReportOnce) {
    deferred = true;
    Level& level = Build({Type::CuttingBoardStage});
    TestStage& stage = StageAt(level, 0);
    int calls = 0;
    // Refused outright: the state stays None and the callback is dropped, not kept for later.
    stage.FinishStage(nullptr, [&] { ++calls; });  // before starting
    EXPECT_EQ(stage.CurrentState().Value(), LevelBehaviourState::None);
    stage.StartStage(nullptr, nullptr, [&] { ++calls; });
    // Copied so that it can be called twice; ReleaseStart would empty the slot at the first call.
    Callback completion = stage.pendingStart;
    // Adds 10 where the others add 1, so the total tells which callback ran. The expected 1 means
    // the first start's callback, once.
    stage.StartStage(nullptr, nullptr, [&] { calls += 10; });  // second start ignored
    completion();
    completion();  // a second report changes nothing
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(blockers.empty());
}

TEST_F(LevelTest, InterstitialFollowsTheDelayFromTheBeginningOfFinishing) {
    Level& level = Build({Type::CuttingBoardStage, Type::FryingPanStage, Type::PlateStage});
    level.StartLevel();
    level.StartNextStage();  // the board finishes at once
    // Nothing after 0.4 seconds, shown by 0.6: the delay lies between the two, and the next stage
    // has long been running by then.
    Wait(0.4f);
    EXPECT_TRUE(interstitials.empty());
    Wait(0.2f);
    EXPECT_EQ(interstitials, (std::vector<std::string>{"ad_interstitial_cutting_board_stage_completed"}));

    // A stage destroyed before the delay shows none; the plate has no place at all.
    level.StartNextStage();
    // The pan has finished and its interstitial is still waiting for the delay. Its destruction
    // must cancel the wait, so the count stays at the board's one.
    StageAt(level, 1).GetNode().Destroy();
    level.StartNextStage();
    Wait(1);
    EXPECT_EQ(interstitials.size(), 1u);
}

TEST_F(LevelTest, GeneratedRecipeOpensItsIngredientAtEachStageEnd) {
    LevelManager::Instance().levels = {Template::Named("TestLevel")};
    Level* level = nullptr;
    LevelManager::Instance().TryBuildLevel({0, nullptr}, [&](Level& built) { level = &built; });
    auto recipe = RecipeOf({Type::CuttingBoardStage, Type::PlateStage});
    // The ingredient belongs to the recipe as a whole, not to one of its stages.
    recipe->unlock = IngredientType::Kiwi;
    level->InitializeLevel(recipe, nullptr, nullptr);
    level->StartLevel();
    level->StartNextStage();
    // Opened at the end of the first stage, with the plate still to be played, so the unlock does
    // not wait for the level's end.
    EXPECT_EQ(opened, (std::vector<IngredientType>{IngredientType::Kiwi}));
    EXPECT_EQ(lastIngredientClears, 1);
}

TEST_F(LevelTest, EmptyRecipeStaysInGamePlayAndANewLevelSeedsTheGenerator) {
    // Takes the first value that seed 7 gives. The level number below is also 7, so building the
    // level must seed the generator again and draw nothing from it before the comparison.
    Random::Seed(7);
    const float expected = Random::Value();
    LevelServices::Current().currentLevelNumber = [] { return 7; };
    // No template is registered for the glass, so the row is empty.
    Level& level = Build({Type::Glass});
    EXPECT_EQ(Random::Value(), expected);
    level.StartLevel();
    level.StartNextStage();
    // With no stage to finish, the level neither moves on nor fails.
    EXPECT_EQ(level.CurrentState().Value(), State::GamePlay);
}

TEST_F(LevelTest, UnwiredServicesFallBackOnTheProfileAndThePreferenceStore) {
    // Takes away hooks that the level otherwise goes through, so that it has to find the level
    // number and clear the ingredients by itself.
    LevelServices::Current().currentLevelNumber = nullptr;
    LevelServices::Current().clearLastIngredients = nullptr;
    // The profile's level number now provides the seed: 4 here, and the same 4 below for the
    // expected value.
    StatisticsManager::Instance()->CurrentLevelNumber().Set(4);
    // Gives the store something to clear, so that the clearing at the stage's end can be seen.
    CustomPrefs::SetString(LevelServices::kLastIngredientsKey, "[5,6]");
    Random::Seed(4);
    const float expected = Random::Value();
    Level& level = Build({Type::PlateStage});
    EXPECT_EQ(Random::Value(), expected);
    level.StartLevel();
    level.StartNextStage();
    EXPECT_EQ(CustomPrefs::GetString(LevelServices::kLastIngredientsKey, "absent"), "");
}

TEST_F(LevelTest, ManagerCountsLevelNumbersRoundItsTemplates) {
    for (const char* name : {"L0", "L1", "L2"}) {
        Template::Register(name, [name](Node& root) {
            root.SetName(name);
            root.Add<Level>();
        });
    }
    LevelManager& manager = LevelManager::Instance();
    manager.levels = {Template::Named("L0"), Template::Named("L1"), Template::Named("L2")};
    // The number is taken modulo the three templates with a result that is never negative: 3 gives
    // 0, -1 gives 2, -3 gives 0. The plain C++ remainder of -1 by 3 is -1, which would be no index
    // at all.
    const std::pair<int, std::string> cases[] = {{0, "L0"}, {1, "L1"}, {2, "L2"}, {3, "L0"}, {-1, "L2"}, {-3, "L0"}};
    for (const auto& [number, name] : cases) {
        std::string built;
        EXPECT_TRUE(manager.TryBuildLevel({number, nullptr}, [&](Level& level) { built = level.GetNode().Name(); }));
        EXPECT_EQ(built, name) << number;
    }
    // Without templates there is nothing to count round: the call returns false, logs one error
    // and leaves the callback alone.
    manager.levels.clear();
    bool called = false;
    EXPECT_FALSE(manager.TryBuildLevel({0, nullptr}, [&](Level&) { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(LevelTest, ResultsAreClampedOnEveryWrite) {
    Level& level = Build({});
    level.SetLevelResult(0.05f);
    // 0.05 - 0.15 is -0.1, which is stored as 0. Since the stored value is the clamped one, a
    // later gain counts from 0 and not from the debt.
    level.SetLevelResult(level.LevelResult() - 0.15f);
    EXPECT_EQ(level.LevelResult(), 0);
    // The warning carries the value after clamping.
    EXPECT_EQ(log.warnings.back(), "LevelResult = 0");
    level.SetLevelResult(0.7f);
    EXPECT_FLOAT_EQ(level.TotalLevelResult(), 0.7f);
    // 0.7 + 0.6 would be 1.3; the total stops at 1.
    level.SetAdditionalLevelResult(0.6f);
    EXPECT_EQ(level.TotalLevelResult(), 1);
    level.SetCoinsReward(-5);
    // Coins are not a result between 0 and 1 and keep their negative value.
    EXPECT_EQ(level.CoinsReward(), -5);
}

/// A container that holds its food until told; enough for the stage's check.
class HoldingContainer : public TablewareContainer {
public:
    // Reports the unloading as done without moving anything, so the food is still inside when the
    // stage checks it.
    void UnloadCookedObjects(ITablewareContainer&, Callback onFinish) override { Call(onFinish); }
};

TEST_F(LevelTest, UnsuitableFoodCostsOncePerStage) {
    // Tells food by its node's name; a name it does not know has no ingredient.
    LevelServices::Current().ingredientOf = [](const Node& food) -> std::optional<IngredientType> {
        if (food.Name() == "banana") return IngredientType::Banana;
        if (food.Name() == "tomato") return IngredientType::Tomato;
        return std::nullopt;
    };
    Template::Register("Fry", [](Node& root) {
        Node& pan = root.AddChild("pan");
        Node& anchor = pan.AddChild("anchor");
        Node& inside = pan.AddChild("inside");
        // The container is made before the stage because the stage's settings below take its
        // address.
        auto& container = pan.Add<HoldingContainer>([&](HoldingContainer& c) {
            c.defaultTransform = &anchor;
            c.objectParentTransform = &inside;
        });
        root.Add<TestStage>([&](TestStage& stage) {
            stage.type = Type::FryingPanStage;
            stage.tablewareContainer = &container;
            stage.unsuitableIngredients = {IngredientType::Banana};
            stage.unsuitableIngredientExistenceRatingType = LevelStageNegativeRatingType::UnsuitableFryingIngredient;
        });
    });
    Template::Register("FryLevel", [this](Node& root) {
        root.Add<Level>([this](Level& level) {
            level.stagesTemplate = {Template::Named("Fry")};
            level.ratingController = controller;
        });
    });
    LevelManager::Instance().levels = {Template::Named("FryLevel")};
    Level* level = nullptr;
    LevelManager::Instance().TryBuildLevel({0, nullptr}, [&](Level& built) { level = &built; });
    level->InitializeLevel(RecipeOf({Type::FryingPanStage}), nullptr, nullptr);
    TestStage& stage = static_cast<TestStage&>(*level->CurrentLevelStages()[0]);
    std::vector<Rigidbody*> food;
    // A banana is unsuitable for this stage, a tomato is not. Two bananas go in, and one is
    // destroyed again before the check.
    for (const char* name : {"banana", "tomato", "banana"}) food.push_back(&Node::Create(name).Add<Rigidbody>());
    ITablewareContainer* container = stage.TablewareContainer();
    container->PutCookedObjectsInside(food);
    food[2]->GetNode().Destroy();  // gone before the check: skipped
    // Lets the destruction take effect before the stage looks through its container.
    Step();
    level->StartLevel();
    level->StartNextStage();
    const auto& rating = *controller->LevelStageRatings()[0];
    // The ingredient and its negative type are each listed once, and the tomato is not listed.
    EXPECT_EQ(rating.UnsuitableIngredients, std::vector<IngredientType>{IngredientType::Banana});
    EXPECT_EQ(rating.NegativeRatingTypes,
              std::vector<LevelStageNegativeRatingType>{LevelStageNegativeRatingType::UnsuitableFryingIngredient});
    EXPECT_FALSE(rating.IsCorrect());
    // One deduction of 0.15 from a full result of 1.
    EXPECT_FLOAT_EQ(level->LevelResult(), 0.85f);
}

class RecordingCamera : public ILevelCamera {
public:
    void TranslateTo(const Node& target, const CameraTranslateSettings*, bool immediately, Callback done) override {
        moves.push_back(target.Name() + (immediately ? " now" : " later"));
        // Kept and not called: a move to a node never arrives here unless a test runs the callback
        // itself. That shows whether the stage waits for the camera. Moves to a bare pose report
        // at once.
        pending = done;
    }
    void TranslateTo(Vector3 position, Quaternion, const CameraTranslateSettings*, bool, Callback done) override {
        moves.push_back("pose " + std::to_string(static_cast<int>(position.x)));
        Call(done);
    }
    void SetPose(Vector3 position, Quaternion) override {
        // The cast drops the fraction, so tests use whole x positions: -7 is noted as "set -7".
        moves.push_back("set " + std::to_string(static_cast<int>(position.x)));
    }
    std::vector<std::string> moves;
    Callback pending;
};

TEST_F(LevelTest, StagesMoveTheLevelsCameraToTheirViews) {
    Template::Register("Viewed", [](Node& root) {
        Node& view = root.AddChild("view", {3, 5, -4});
        Node& loading = root.AddChild("loading");
        // The view is placed relative to the stage, so the camera pose depends on where the row
        // puts the stage.
        root.Add<TestStage>([&](TestStage& stage) {
            stage.type = Type::Bowl;
            stage.defaultCameraTransform = &view;
            stage.loadingCameraTransform = &loading;
        });
    });
    Template::Register("ViewedLevel", [](Node& root) {
        root.Add<Level>([](Level& level) { level.stagesTemplate = {Template::Named("Viewed")}; });
    });
    LevelManager::Instance().levels = {Template::Named("ViewedLevel")};
    Level* level = nullptr;
    LevelManager::Instance().TryBuildLevel({0, nullptr}, [&](Level& built) { level = &built; });
    RecordingCamera camera;
    level->InitializeLevel(RecipeOf({Type::Bowl}), &camera, nullptr);
    LevelStage& stage = *level->CurrentLevelStages()[0];
    stage.SetInitialCameraTransform();
    bool arrived = false;
    stage.TranslateCamera(false, [&] { arrived = true; });
    stage.TranslateCameraToLoad(true, {});
    // A pose given directly is passed on as it stands, in world space, without the stage's offset.
    stage.TranslateCamera({7, 0, 0}, {}, nullptr, true, {});
    // The stage stands at x = -10, so its view lies at -7.
    EXPECT_EQ(camera.moves, (std::vector<std::string>{"set -7", "view later", "loading now", "pose 7"}));
    // The camera has kept the callback, and the stage must not report an arrival on its own.
    EXPECT_FALSE(arrived);
}

TEST_F(LevelTest, AStageWithoutACameraPoseStillCallsBackSoTheLevelGoesOn) {
    // The stage gets neither a default nor a loading view.
    Template::Register("Blind",
                       [](Node& root) { root.Add<TestStage>([](TestStage& stage) { stage.type = Type::Bowl; }); });
    Template::Register("BlindLevel", [](Node& root) {
        root.Add<Level>([](Level& level) { level.stagesTemplate = {Template::Named("Blind")}; });
    });
    LevelManager::Instance().levels = {Template::Named("BlindLevel")};
    Level* level = nullptr;
    LevelManager::Instance().TryBuildLevel({0, nullptr}, [&](Level& built) { level = &built; });
    RecordingCamera camera;
    level->InitializeLevel(RecipeOf({Type::Bowl}), &camera, nullptr);
    LevelStage& stage = *level->CurrentLevelStages()[0];
    // Hides the fixture's capture of the same name, so the count below covers just the two calls
    // that follow.
    LogCapture log;
    int calls = 0;
    stage.TranslateCamera(false, [&] { ++calls; });
    stage.TranslateCameraToLoad(false, [&] { ++calls; });
    // Each call logs an error and still reports, without touching the camera. If the callback were
    // dropped, a stage waiting for its camera would never go on.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(camera.moves.empty());
    EXPECT_EQ(log.TakeErrors().size(), 2u);
}

/// Takes the food at once and notes it.
class NotingReceiver : public HoldingContainer {
public:
    // The note comes before the callback, so "pour" always stands ahead of what the hand-over does
    // next.
    void PutObjectsFromTablewareContainer(ITablewareContainer&, Callback onFinish) override {
        journal->push_back("pour");
        onFinish();
    }
    std::vector<std::string>* journal = nullptr;
};

class HandingStage : public TestStage {
public:
    using LevelStage::HandOverToNext;
};

TEST_F(LevelTest, TheHandOverFliesToTheReceiversSpotThenPoursOrFinishesAtOnceWithNothingToHandOver) {
    // Seen from the receiving stage: its container, the unload spot above it (turned over), a pan's own pose beside.
    const Vector3 receiverAt{20, 0, 0}, unloadAt{20, 6, 0}, ownAt{26, 3, 0};
    using Notes = std::vector<std::string>;
    // Whether the carrier should end turned over like the unload spot, keep its own rotation, or
    // is not checked for it.
    enum class Turn { Unchecked, Spot, Kept };
    struct Case {
        const char* name;
        // Changes the hand-over that the loop has prepared, so each case states only how it
        // differs from the plain one.
        std::function<void(StageHandOver&, Notes&)> options;
        bool withUnloadPose;
        Notes moves, notes;
        // Whether the finish callback has already run when HandOverToNext returns, before a frame
        // has passed.
        bool finishesAtOnce;
        /// Where the carrier ends; none: where it stood.
        std::optional<Vector3> at;
        Turn turn = Turn::Unchecked;
    };
    const auto none = [](StageHandOver&, Notes&) {};
    // The fields go by position: name, options, unload pose present, camera moves, notes in order,
    // finished at once, end position, turn. The refused hand-overs move neither camera nor carrier
    // but still finish, so the level is not left waiting.
    const Case cases[] = {
        {"straight", none, true, {"loading later"}, {"arrived", "pour", "finish"}, false, unloadAt, Turn::Spot},
        {"curved",
         [](StageHandOver& h, Notes&) { h.curved = true; },
         true,
         {"loading later"},
         {"arrived", "pour", "finish"},
         false,
         unloadAt,
         Turn::Spot},
        {"camera to the stage's own view",
         [](StageHandOver& h, Notes&) { h.cameraToLoad = false; },
         true,
         {"view later"},
         {"arrived", "pour", "finish"},
         false,
         unloadAt},
        {"the receiver's own pose first",
         [](StageHandOver& h, Notes&) { h.ownPose = "PanUnloadTransform"; },
         true,
         {"loading later"},
         {"arrived", "pour", "finish"},
         false,
         ownAt},
        {"the receiver itself without an unload pose",
         none,
         false,
         {"loading later"},
         {"arrived", "pour", "finish"},
         false,
         receiverAt},
        {"no unload pose where one is needed",
         [](StageHandOver& h, Notes&) { h.needsUnloadPose = true; },
         false,
         {},
         {"finish"},
         true,
         std::nullopt},
        {"no carrier", [](StageHandOver& h, Notes&) { h.carrier = nullptr; }, true, {}, {"finish"}, true, std::nullopt},
        {"no pour",
         [](StageHandOver& h, Notes&) { h.pours = false; },
         true,
         {"loading later"},
         {"arrived", "finish"},
         false,
         unloadAt,
         Turn::Spot},
        {"level",
         [](StageHandOver& h, Notes&) { h.staysLevel = true; },
         true,
         {"loading later"},
         {"arrived", "pour", "finish"},
         false,
         unloadAt,
         Turn::Kept},
        {"in place",
         [](StageHandOver& h, Notes&) { h.staysInPlace = true; },
         true,
         {"loading later"},
         {"arrived", "pour", "finish"},
         true,
         std::nullopt},
        {"work after the pour",
         [](StageHandOver& h, Notes& notes) {
             // This step is handed the finish callback and has to call it; the hand-over ends only
             // then.
             h.poured = [&notes](const Callback& finish) {
                 notes.push_back("poured");
                 finish();
             };
         },
         true,
         {"loading later"},
         {"arrived", "pour", "poured", "finish"},
         false,
         unloadAt},
    };
    // The receiver's template reads the case under way.
    const Case* current = nullptr;
    Notes notes;
    Template::Register("Giver", [](Node& root) {
        Node& carrier = root.AddChild("carrier", {0, 2, 0});
        root.Add<HandingStage>([&](HandingStage& stage) {
            stage.type = Type::FryingPanStage;
            stage.tablewareContainer = &carrier.Add<HoldingContainer>();
        });
    });
    Template::Register("Taker", [&](Node& root) {
        Node& view = root.AddChild("view");
        Node& loading = root.AddChild("loading");
        Node& receiverNode = root.AddChild("receiver", receiverAt);
        // Child positions are relative to the receiver: (20, 6, 0) - (20, 0, 0) puts the spot 6
        // above it. The turn of -150 degrees about z is what the carrier should take over.
        Node& unload = receiverNode.AddChild("unload", unloadAt - receiverAt, {0, 0, -150});
        receiverNode.AddChild("PanUnloadTransform", ownAt - receiverAt);
        auto& receiver = receiverNode.Add<NotingReceiver>([&](NotingReceiver& r) {
            // The receiver writes to the same list as the arrival, the later work and the finish,
            // so one comparison covers the order of them all.
            r.journal = &notes;
            // Left unset otherwise, which makes the hand-over fall back on the receiver itself or,
            // where a pose is needed, give up.
            if (current->withUnloadPose) r.unloadContainerTransform = &unload;
        });
        root.Add<TestStage>([&](TestStage& stage) {
            stage.type = Type::PlateStage;
            stage.defaultCameraTransform = &view;
            stage.loadingCameraTransform = &loading;
            stage.tablewareContainer = &receiver;
        });
    });
    Template::Register("HandingLevel", [](Node& root) {
        root.Add<Level>([](Level& level) {
            level.stagesTemplate = {Template::Named("Giver"), Template::Named("Taker")};
        });
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        current = &c;
        notes.clear();
        LevelManager::Instance().levels = {Template::Named("HandingLevel")};
        Level* level = nullptr;
        LevelManager::Instance().TryBuildLevel({0, nullptr}, [&](Level& built) { level = &built; });
        RecordingCamera camera;
        level->InitializeLevel(RecipeOf({Type::FryingPanStage, Type::PlateStage}), &camera, nullptr);
        auto& giver = static_cast<HandingStage&>(*level->CurrentLevelStages()[0]);
        LevelStage& taker = *level->CurrentLevelStages()[1];
        auto* carrier = static_cast<TablewareContainer*>(giver.TablewareContainer());
        // Taken before the hand-over: cases without an end position expect the carrier to be here
        // still.
        const Vector3 from = carrier->Position();
        const Vector3 turnedFrom = carrier->GetNode().EulerAngles();

        StageHandOver handOver{.carrier = carrier, .settings = TranslateSettings{0.5f}};
        // Set before the case's options are applied, so that a case could replace it.
        handOver.arrived = [&notes] { notes.push_back("arrived"); };
        c.options(handOver, notes);
        bool finished = false;
        giver.HandOverToNext(&taker, handOver, [&] {
            notes.push_back("finish");
            finished = true;
        });
        // Has to be checked before the wait, which would let every case finish.
        EXPECT_EQ(finished, c.finishesAtOnce);
        Wait(1);
        // The camera never reports its moves to a node, yet the notes reach "finish": the
        // hand-over goes by the carrier's flight and not by the camera.
        EXPECT_EQ(camera.moves, c.moves);
        EXPECT_EQ(notes, c.notes);
        // The end positions are given relative to the receiving stage, so its place in the row is
        // added.
        const Vector3 expected = c.at ? taker.GetNode().Position() + *c.at : from;
        EXPECT_NEAR((carrier->Position() - expected).Magnitude(), 0, 1e-3f);
        const Vector3 turned = carrier->GetNode().EulerAngles();
        // The same turn can read as -150 or as 210 degrees, so only the size of the angle is
        // tested.
        if (c.turn == Turn::Spot) {
            EXPECT_GT(std::abs(turned.z), 100) << "turned over as the spot is";
        } else if (c.turn == Turn::Kept) {
            EXPECT_NEAR((turned - turnedFrom).Magnitude(), 0, 0.1f);
        }
        // The level is gone before the next case builds its own, and also before the local camera,
        // to which it was given a pointer, goes out of scope.
        level->GetNode().Destroy();
        Step();
    }
}

TEST_F(LevelTest, OlderBindingInitialisesAuthoredStagesWithoutBuilding) {
    Template::Register("Authored", [](Node& root) {
        auto& board = root.AddChild("board").Add<TestStage>([](TestStage& s) { s.type = Type::CuttingBoardStage; });
        auto& pan = root.AddChild("pan").Add<TestStage>([](TestStage& s) { s.type = Type::FryingPanStage; });
        // These stages already stand in the level's own template, the board first and the pan
        // second.
        root.Add<Level>([&](Level& level) { level.stages = {&board, &pan}; });
    });
    Level& level = *Instantiate<Level>(Template::Named("Authored"));
    // The opposite order to the authored one, so that matching by index would give the wrong
    // pairs.
    auto recipe = RecipeOf({Type::FryingPanStage, Type::CuttingBoardStage});
    level.SetRecipe(recipe);
    // No row is built in this way of binding; the authored stages stay in their own list.
    EXPECT_TRUE(level.CurrentLevelStages().empty());
    EXPECT_EQ(level.stages[1]->Recipe(), recipe);
    // Matched by type: the pan is second among the stages and gets the recipe's first entry, and
    // the board the other way round.
    EXPECT_EQ(level.stages[1]->RecipeStage(), recipe->stages[0].get());
    EXPECT_EQ(level.stages[0]->RecipeStage(), recipe->stages[1].get());
}

}  // namespace
}  // namespace julienne

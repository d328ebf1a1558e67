/*
 * Checks the fridge stage's rules from layout to payout: where boxes and fillers go, how picks
 * fly, land and return, when the stage ends, and how its rating turns into penalties and coins.
 * Most tests build and start the level, tap through the fixture, wait for landings, and then
 * either fill the required count or call StartNextStage before reading the rating. A pick is
 * counted when it takes off but joins SpawnedIngredients when it lands, so many checks depend on
 * whether they stand before or after a wait. The last test needs no level and covers the layout
 * record's JSON form.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "cutting/CuttablesController.h"
#include "cutting/ParticleSystemAutoDestroy.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Camera.h"
#include "restaurant/random/FridgeIngredients.h"
#include "stations/fridge/FridgeFixture.h"
#include "stations/fridge/FridgeRecipeStageData.h"

namespace julienne {
namespace {

using I = IngredientType;
using T = FridgeContainerType;
using N = LevelStageNegativeRatingType;

// Adds nothing to the base; TEST_F names the suite after the class, so this gives these tests a
// suite of their own.
class FridgeStageTest : public FridgeTestBase {};

bool Has(const std::vector<N>& types, N type) { return std::find(types.begin(), types.end(), type) != types.end(); }

TEST_F(FridgeStageTest, BuildsTheLayoutWithFillersAndLeavesTheRegistryEmpty) {
    Build();
    const std::vector<FridgeContainer*> boxes = Boxes();
    // Three layout boxes, then fillers in the five cells left, column by column.
    ASSERT_EQ(boxes.size(), 8u);
    // Layout boxes keep the order of the recipe's entries, so index 0 is the first entry and index
    // 2 the third.
    EXPECT_EQ(boxes[0]->Type(), T::Tomato_1x1);
    EXPECT_EQ(boxes[2]->Type(), T::Banana_2x1);
    for (size_t i = 3; i < boxes.size(); ++i) EXPECT_EQ(boxes[i]->Type(), T::Empty_1x1);
    const Fridge& fridge = *stage->Fridge();
    const Vector3 expectedFillers[] = {fridge.CellPosition(0, 2), fridge.CellPosition(1, 2), fridge.CellPosition(2, 0),
                                       fridge.CellPosition(2, 1), fridge.CellPosition(2, 2)};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(boxes[3 + i]->GetNode().LocalPosition(), expectedFillers[i]);
    // The pieces were created under the still-closed drawer, and none of them counts as used.
    EXPECT_FALSE(fridge.containersRoot->ActiveInHierarchy());
    // As many pieces as the recipe generator's table counts on.
    EXPECT_EQ(static_cast<int>(Box(T::Tomato_1x1)->Ingredients().size()),
              FridgeContainerTemplates::Instance().Find(T::Tomato_1x1)->count);
    EXPECT_FALSE(Box(T::Tomato_1x1)->premiumRoot->ActiveSelf());
    EXPECT_TRUE(CuttablesController::Cuttables().empty());
    // The scales stand in the second stage, so the fridge stage must reach the next stage's
    // container to find them.
    EXPECT_EQ(stage->GetKitchenScalesContainer(),
              level->CurrentLevelStages()[1]->TablewareContainer()->CurrentTransform().Get<KitchenScalesContainer>());
}

TEST_F(FridgeStageTest, CellPositionsFollowTheGrid) {
    Build();
    Fridge& fridge = *stage->Fridge();
    const float areaX = fridge.containersAreaSizeByX, areaZ = fridge.containersAreaSizeByZ;
    // An area of 3 over three cells makes each cell 1 wide, with centres at -1, 0 and 1. A higher
    // column raises x and a higher row lowers z, so (2, 2) lies at (1, 0, -1).
    fridge.containersAreaSizeByX = fridge.containersAreaSizeByZ = 3;
    EXPECT_EQ(fridge.CellPosition(0, 0), Vector3(-1, 0, 1));
    EXPECT_EQ(fridge.CellPosition(2, 2), Vector3(1, 0, -1));
    EXPECT_EQ(fridge.CellPosition(1, 0), Vector3(0, 0, 1));
    fridge.containersAreaSizeByX = areaX;
    fridge.containersAreaSizeByZ = areaZ;
}

TEST_F(FridgeStageTest, PickingTheWantedIngredientsEndsTheStageAndPaysTheLastStep) {
    Build();
    Start();
    const float resultBefore = level->LevelResult();
    const int coinsBefore = level->CoinsReward();
    std::vector<std::tuple<I, IngredientEmotion, bool>> events;
    stage->GetKitchenScalesContainer()->ingredientEvent.Add(
        kUnowned,
        [&](I type, IngredientEmotion emotion, bool entered) { events.emplace_back(type, emotion, entered); });
    int reached = 0;
    spawner->OnTargetMassReached.Add(kUnowned, [&] { ++reached; });

    EXPECT_FALSE(stage->IsMinProgressReached().Value());
    TapBox(T::Tomato_1x1);
    // The first step asks for one piece, and the pick counts at take-off, so this already holds
    // with nothing landed.
    EXPECT_TRUE(stage->IsMinProgressReached().Value());
    TapBox(T::Tomato_1x1);
    EXPECT_TRUE(spawner->CanSpawnIngredients().Value());
    TapBox(T::Cucumber_1x1);
    // The third flight brings the count to the required one: taps stop at once, the event waits for the landing.
    EXPECT_FALSE(spawner->CanSpawnIngredients().Value());
    EXPECT_EQ(reached, 0);
    // Taps are closed by now, so this one is dropped: the count stays at 3 and the forbidden
    // banana never reaches the rating.
    TapBox(T::Banana_2x1);
    EXPECT_EQ(spawner->CurrentIngredientsCount().Value(), 3);
    ASSERT_TRUE(WaitLanded(3));
    EXPECT_EQ(reached, 1);
    EXPECT_FLOAT_EQ(spawner->MassFactor().Value(), 1);
    // The pieces fell onto the scales and the scales told the ribbon.
    Wait(0.3f);
    EXPECT_NE(std::find(events.begin(), events.end(), std::tuple(I::Tomato, IngredientEmotion::Good, true)),
              events.end());
    // None of them skidded off the scales.
    const Vector3 scales = stage->GetKitchenScalesContainer()->GetNode().Position();
    for (const Ref<Cuttable>& piece : spawner->SpawnedIngredients()) {
        const Vector3 offset = piece->GetNode().Position() - scales;
        // Bounds around the scales' node: less than 10 away in x, less than 9 in z, and more than
        // 2 above it. A piece that rolled off and fell would fail the last one.
        EXPECT_LT(std::abs(offset.x), 10);
        EXPECT_LT(std::abs(offset.z), 9);
        EXPECT_GT(offset.y, 2);
    }
    // No StartNextStage here: filling the required count ends the stage by itself.
    ASSERT_TRUE(WaitUntil([&] { return stage->IsFinished(); }, 5));
    const auto& rating = *stage->FridgeRating();
    EXPECT_TRUE(rating.NegativeRatingTypes.empty());
    EXPECT_TRUE(rating.MissedIngredients.empty());
    EXPECT_FLOAT_EQ(level->LevelResult(), resultBefore);
    // Three pieces pay the third step's 30 alone, not 10 + 20 + 30. The second tomato costs
    // nothing, as a repeated kind is no mistake.
    EXPECT_EQ(level->CoinsReward(), coinsBefore + 30);
    EXPECT_EQ(level->CurrentLevelStage().Value(), level->CurrentLevelStages()[1].Get());
}

TEST_F(FridgeStageTest, AForbiddenPickAndAnIncompatiblePairAreCountedOnce) {
    Build();
    Start();
    const float resultBefore = level->LevelResult();
    TapBox(T::Tomato_1x1);
    TapBox(T::Banana_2x1);
    ASSERT_TRUE(WaitLanded(2));
    // Two pieces of three leave the stage open, so the test has to end it.
    level->StartNextStage();
    ASSERT_TRUE(WaitUntil([&] { return stage->IsFinished(); }, 5));
    const auto& rating = *stage->FridgeRating();
    EXPECT_EQ(rating.IncorrectIngredients, std::vector<I>{I::Banana});
    EXPECT_EQ(rating.MissedIngredients, std::vector<I>{I::Cucumber});
    EXPECT_TRUE(Has(rating.NegativeRatingTypes, N::IncorrectIngredients));
    EXPECT_TRUE(Has(rating.NegativeRatingTypes, N::MissedIngredients));
    EXPECT_TRUE(Has(rating.NegativeRatingTypes, N::IncompatiblePairs));
    // Tomato with banana is the one clash; cucumber clashes with banana too, but was never picked.
    ASSERT_EQ(rating.IncompatiblePairs.size(), 1u);
    // One miss, one forbidden kind, and the pair's penalty once.
    EXPECT_NEAR(level->LevelResult(), resultBefore - 0.1f - 0.1f - 0.4f, 1e-5f);
    // The warning is matched as a whole string, the count line followed by the pair's own text, so
    // a change to either breaks this.
    EXPECT_NE(std::find(log.warnings.begin(), log.warnings.end(),
                        "Incompatible Ingredient Pairs Count = 1\n" + rating.IncompatiblePairs[0].ToString()),
              log.warnings.end());
    // Two of three picked: the second step pays.
    EXPECT_EQ(level->CoinsReward(), 20);
}

TEST_F(FridgeStageTest, ASkipWithNothingPickedMissesEveryWantedKindAndPaysNothing) {
    Build();
    Start();
    level->StartNextStage();
    ASSERT_TRUE(WaitUntil([&] { return stage->IsFinished(); }, 5));
    const auto& rating = *stage->FridgeRating();
    // The vectors compare in order, so the missed kinds must follow the recipe. Banana is absent
    // because it was never wanted.
    EXPECT_EQ(rating.MissedIngredients, (std::vector<I>{I::Tomato, I::Cucumber}));
    EXPECT_TRUE(rating.IncompatiblePairs.empty());
    EXPECT_NE(std::find(log.warnings.begin(), log.warnings.end(), "No Incompatible Ingredient Pairs"),
              log.warnings.end());
    EXPECT_EQ(level->CoinsReward(), 0);
}

TEST_F(FridgeStageTest, ReturnedPiecesGoBackToTheirPlaceAndDoNotCount) {
    Build();
    Start();
    FridgeContainer& box = *Box(T::Tomato_1x1);
    Cuttable* first = box.Ingredients()[0];
    // Place and parent are copied before the first tap, because the flight moves the piece out of
    // its box.
    const TransformData initial = *box.GetInitialLocalTransformData(*first);
    const Node* initialParent = first->GetNode().Parent();
    TapBox(T::Tomato_1x1);
    TapBox(T::Tomato_1x1);
    ASSERT_TRUE(WaitLanded(2));
    Cuttable* second = spawner->SpawnedIngredients()[1];
    // Two landed pieces of the three required.
    EXPECT_FLOAT_EQ(spawner->MassFactor().Value(), 2.0f / 3);

    // A tap on the scales' container returns the piece that landed last.
    spawner->Tap(*stage->GetKitchenScalesContainer()->GetNode().GetInChildren<Collider>());
    EXPECT_EQ(spawner->CurrentIngredientsCount().Value(), 1);
    EXPECT_EQ(spawner->SpawnedIngredients().size(), 1u);
    EXPECT_EQ(spawner->SpawnedIngredients()[0].Get(), first);
    // A tap on the landed piece itself returns it too; it puffs away and back, and the puffs go back to their pool.
    std::size_t puffs = 0;
    // Keeps the highest number seen in any frame, since the puffs are short-lived and a single
    // look at the end would find none. The timer writes to a local by reference, so it is disposed
    // before the test goes on.
    auto counting = Timer::EveryFrame(
        kUnowned, [&] { puffs = std::max(puffs, Node::FindAllInScene<ParticleSystemAutoDestroy>().size()); });
    TapPiece(*first);
    // The factor and the registry drop at the tap itself, while the piece still needs some frames
    // to get back to its box.
    EXPECT_FLOAT_EQ(spawner->MassFactor().Value(), 0);
    EXPECT_TRUE(CuttablesController::Cuttables().empty());
    ASSERT_TRUE(WaitUntil([&] { return first->GetNode().Parent() == initialParent; }, 2));
    // Being under the old parent is not the end: the piece still grows back, and the exact scale
    // check below needs that finished.
    Wait(0.5f);
    counting.Dispose();
    EXPECT_GE(puffs, 1u);
    Wait(1);
    EXPECT_TRUE(Node::FindAllInScene<ParticleSystemAutoDestroy>().empty());
    EXPECT_TRUE(first->GetNode().LocalPosition() == initial.position);
    EXPECT_TRUE(first->GetNode().LocalScale() == initial.scale);
    EXPECT_TRUE(second->GetNode().IsChildOf(&box.GetNode()));
    // Back in its box it is handed out first again.
    Cuttable* again = nullptr;
    Vector3 rotation;
    // Asks the box directly instead of tapping, so the spawner counts nothing and the rating below
    // still lists tomato as missed.
    EXPECT_TRUE(box.TrySpawnIngredient(&level->GetNode(), again, rotation));
    EXPECT_EQ(again, first);

    // A returned piece never counts as used.
    level->StartNextStage();
    ASSERT_TRUE(WaitUntil([&] { return stage->IsFinished(); }, 5));
    EXPECT_EQ(stage->FridgeRating()->MissedIngredients, (std::vector<I>{I::Tomato, I::Cucumber}));
}

// Two animations could write the same scale here: the growth in the box and the new flight. The
// second tap has to end the growth, or it would overwrite the flight's result.
TEST_F(FridgeStageTest, APieceTakenAgainWhileItGrowsIsWrittenByTheFlightAlone) {
    Build();
    Start();
    TapBox(T::Tomato_1x1);
    ASSERT_TRUE(WaitLanded(1));
    Cuttable& piece = *spawner->SpawnedIngredients()[0];
    const Vector3 boxScale = Box(T::Tomato_1x1)->GetInitialLocalTransformData(piece)->scale;
    TapPiece(piece);
    // Wait until it is back in the box and growing.
    ASSERT_TRUE(WaitUntil([&] { return piece.GetInParent<FridgeContainer>() != nullptr; }, 2));
    Step();
    TapPiece(piece);
    // The tap sets the full box scale at once, so the flight does not start from a half-grown
    // piece.
    EXPECT_TRUE(piece.GetNode().LocalScale() == boxScale);
    // The return emptied the landed list, so a count of 1 can come only from the second flight.
    ASSERT_TRUE(WaitLanded(1));
    Wait(0.5f);
    // The growth would have ended at the box's scale; the flight ends at the piece's own target scale.
    EXPECT_TRUE(piece.GetNode().LocalScale() == piece.TargetLocalScale());
    EXPECT_EQ(spawner->CurrentIngredientsCount().Value(), 1);
}

TEST_F(FridgeStageTest, APressAimsThroughThePointerAtTheNearestBoxOrPiece) {
    Build();
    Start();
    const FridgeLevelStage::CameraPose pose =
        stage->fridgeOpeningTypeToCameraTransform.at(FridgeOpeningType::ThreeRows);
    Node& eye = Node::Create("Eye");
    eye.SetPosition(stage->GetNode().TransformPoint(pose.position)).SetRotation(pose.rotation);
    auto& camera = eye.Add<Camera>();
    // Pointer presses need a camera to aim through; the fixture's taps do not, as they name the
    // collider themselves.
    spawner->camera = &camera;
    Wait(1);
    // Projects a world point to the screen and lets the spawner aim back through it, as for a real
    // finger. The step after Press lets the input state update before PointerDown, and the step
    // after Release keeps one press apart from the next.
    auto press = [&](Vector3 world) {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        Input::Press(0, {screen.x, screen.y});
        Step();
        spawner->PointerDown(screen);
        Input::Release(0, {screen.x, screen.y});
        Step();
    };
    // A piece in a box: that very piece flies.
    Cuttable& second = *Box(T::Cucumber_1x1)->Ingredients()[1];
    press(second.CachedCollider()->WorldBounds().center);
    EXPECT_EQ(spawner->CurrentIngredientsCount().Value(), 1);
    EXPECT_FALSE(second.GetNode().IsChildOf(&Box(T::Cucumber_1x1)->GetNode()));
    // An empty corner of a box: its first available piece.
    FridgeContainer& tomatoes = *Box(T::Tomato_1x1);
    // The offset is in the box's own space, near its corner and clear of the pieces, so the ray
    // meets the box's collider instead.
    press(tomatoes.GetNode().TransformPoint({3.5f, 0.8f, 3.5f}));
    EXPECT_EQ(spawner->CurrentIngredientsCount().Value(), 2);
    EXPECT_FALSE(tomatoes.CuttableDatas()[0].isAvailable);
    // Nothing under the finger: nothing happens.
    Input::Press(0, {1, 1});
    Step();
    spawner->PointerDown({1, 1, 0});
    Input::Release(0, {1, 1});
    EXPECT_EQ(spawner->CurrentIngredientsCount().Value(), 2);
}

TEST_F(FridgeStageTest, ARecipeWithoutCountsNeverHangsOrDividesByZero) {
    // Set before Build, which copies it into the recipe.
    counts = std::vector<IngredientCountInfo>{};
    Build();
    Start();
    // Nothing to reach: the skip is offered at once, and the first pick fills the fridge's quota.
    EXPECT_TRUE(stage->IsMinProgressReached().Value());
    TapBox(T::Tomato_1x1);
    EXPECT_FALSE(spawner->CanSpawnIngredients().Value());
    // The factor is a share of the required count; with no steps that count is zero, and a plain 0
    // / 0 in floats would give NaN.
    EXPECT_FALSE(std::isnan(spawner->MassFactor().Value()));
    level->StartNextStage();
    ASSERT_TRUE(WaitUntil([&] { return stage->IsFinished(); }, 5));
    EXPECT_EQ(level->CoinsReward(), 0);
}

TEST_F(FridgeStageTest, TheInitialCameraPoseFollowsTheOpeningType) {
    Build();
    stage->SetInitialCameraTransform();
    ASSERT_EQ(camera.poses.size(), 1u);
    // The pose moves with the stage, which the level puts in its row away from the origin.
    EXPECT_NE(stage->GetNode().Position(), Vector3{});
    EXPECT_EQ(camera.poses[0],
              stage->GetNode().TransformPoint(
                  stage->fridgeOpeningTypeToCameraTransform.at(FridgeOpeningType::ThreeRows).position));
    // A layout without an entry leaves the camera alone.
    stage->fridgeOpeningTypeToCameraTransform.erase(FridgeOpeningType::ThreeRows);
    // With the entry gone the lookup must miss without adding a pose, so the size stays at 1 from
    // the first call.
    stage->SetInitialCameraTransform();
    EXPECT_EQ(camera.poses.size(), 1u);
}

TEST_F(FridgeStageTest, MassFactorIsZeroBeforeInitialisationAndAZeroDurationFlightLandsAtOnce) {
    Build();
    Node& node = Node::Create("Spawner");
    // This controller never receives a recipe, so its factor has no required count to work from.
    auto& fresh = node.Add<IngredientsSpawnController>();
    EXPECT_EQ(fresh.MassFactor().Value(), 0);
    EXPECT_FALSE(std::isnan(fresh.MassFactor().Value()));

    Start();
    // All the animations are shortened, so it does not matter which of them the pick uses.
    for (auto& animation : spawner->ingredientSpawnAnimations) animation.duration = 0;
    TapBox(T::Cucumber_1x1);
    // No step or wait comes after the tap, so the landing must happen inside the call. The assert
    // also guards the index below.
    ASSERT_EQ(spawner->SpawnedIngredients().size(), 1u);
    // A landed piece is handed over to physics; were it still kinematic, it would hang in the air
    // instead of falling onto the scales.
    EXPECT_FALSE(spawner->SpawnedIngredients()[0]->CachedRigidbody()->IsKinematic());
}

}  // namespace
}  // namespace julienne

namespace julienne {
namespace {

TEST(FridgeRecipeStageDataTest, AnAssetsLayoutRoundTripsAsARecordAndNonJsonGivesNone) {
    FridgeRecipeStage asset;
    asset.misconductPenalty = 0.2f;
    asset.fridgeContainerDatas = {{FridgeContainerType::Leek_1x2, 2, 1}, {FridgeContainerType::Egg_1x1, 0, 0}};
    asset.fridgeOpeningType = FridgeOpeningType::TwoRows;
    const std::string json = FridgeRecipeStageData::Serialize(asset);
    // Position 2 comes right after the opening brace and quote, so this has to be the first key,
    // with no whitespace before it.
    EXPECT_EQ(json.find("misconductPenalty"), 2u);
    // The search is for exact text: the enum is written as a bare number, with no space after the
    // colon.
    EXPECT_NE(json.find("\"currentLevelStageType\":26"), std::string::npos);
    const std::shared_ptr<FridgeRecipeStageNew> record = FridgeRecipeStageData::Create(json);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->fridgeContainerDatas, asset.fridgeContainerDatas);
    EXPECT_EQ(record->fridgeOpeningType, FridgeOpeningType::TwoRows);
    EXPECT_FLOAT_EQ(record->misconductPenalty, 0.2f);
    // The asset never sets this field, so the value is the default and must survive the trip as
    // well.
    EXPECT_FLOAT_EQ(record->unsuitableIngredientExistencePenalty, 0.15f);
    EXPECT_EQ(record->CurrentLevelStageType(), LevelStageType::Fridge);
    // Text that is not JSON gives a null pointer and no exception, so callers have to test the
    // result.
    EXPECT_EQ(FridgeRecipeStageData::Create("not json"), nullptr);
}

}  // namespace
}  // namespace julienne

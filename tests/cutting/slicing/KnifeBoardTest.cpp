/*
 * Checks how the knife keeps its beat, changes rage level, arms its blade and sweeps, how the
 * board shows its state and unloads food, and how the spawner drops food into a box.
 * KnifeBoardTest puts three known rage levels into the shared GameSettings, and TearDown puts the
 * old values back. The knife is steered by its behavior type and by pointer presses, while the
 * waits are chosen just below or above its beat. Cuts are mostly simulated by raising the cutters'
 * shared OnCut event, so no food is needed for them.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/cutting/IngredientTemplates.h"
#include "content/cutting/KitchenTools.h"
#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "cutting/board/CuttingBoard.h"
#include "cutting/board/ObjectsSpawner.h"
#include "cutting/cutters/TirggerCutter.h"
#include "cutting/knife/Knife.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "foundation/settings/GameLayers.h"
#include "foundation/settings/GameSettings.h"
#include "level/Level.h"
#include "support/EngineTest.h"
#include "support/RenderScene.h"

namespace julienne {
namespace {

// Builds a rage level whose turn takes 0.1 s on a linear curve, so a wait of 0.3 s is enough to
// see the final angle.
RageSettings Level(float animationTime, int cutCount, float push, float angle) {
    RageSettings level;
    level.animationTime = animationTime;
    level.cutCountToNextRage = cutCount;
    level.pushForce = push;
    level.yAxisRotationAngle = angle;
    level.rotateDuration = 0.1f;
    level.rotateCurve = Curve::Linear();
    return level;
}

class KnifeBoardTest : public EngineTest {
protected:
    void SetUp() override {
        content::RegisterIngredients();
        content::RegisterKitchenTools();
        GameSettings& settings = GameSettings::Instance();
        // GameSettings is one shared instance, so whatever a test changes in it would reach later
        // tests. Both fields that the tests change are saved here for TearDown.
        savedLevels = settings.knifeRageSettings.rageSettings;
        savedClean = settings.cuttingBoardCleanType;
        // The push forces 1, 2 and 3 differ, so the tests can tell from the push force which level
        // the knife is on.
        settings.knifeRageSettings.rageSettings = {Level(0.2f, 5, 1, 0), Level(0.1f, 5, 2, 20), Level(0.05f, 5, 3, 40)};
        // The helper function Level hides the class of the same name in this namespace, so the
        // class has to be written with its namespace.
        level = &Node::Create("Level").Add<julienne::Level>();
    }
    void TearDown() override {
        GameSettings::Instance().knifeRageSettings.rageSettings = savedLevels;
        GameSettings::Instance().cuttingBoardCleanType = savedClean;
    }

    Knife& MakeKnife() {
        Knife* knife = Instantiate<Knife>(Template::Named(content::kDefaultKnife), &level->GetNode());
        Step();
        return *knife;
    }

    std::vector<RageSettings> savedLevels;
    CuttingBoardCleanType savedClean{};
    julienne::Level* level = nullptr;
};

TEST_F(KnifeBoardTest, TheKnifeChopsOnItsBeatAndRagesAfterCuttingStrokesOnly) {
    Knife& knife = MakeKnife();
    knife.SetKnifeBehaviorType(Knife::KnifeBehaviorType::Cut);
    // A chop of one second at a time scale of 1 / 0.2: a beat of 0.4 s.
    EXPECT_NEAR(knife.CutPeriod(), 0.4f, 1e-4f);
    knife.PointerDown({});
    // 0.3 s is shorter than the beat of 0.4 s, so the blade is not armed yet. After the release
    // another 0.3 s pass, 0.6 s in all, and it must still not be armed: only time with the finger
    // down counts.
    Wait(0.3f);
    EXPECT_FALSE(knife.cutter->IsArmed());
    knife.PointerUp({});
    Wait(0.3f);
    EXPECT_FALSE(knife.cutter->IsArmed());
    knife.PointerDown({});
    // A little longer than one beat, so this hold arms the blade.
    Wait(0.45f);
    EXPECT_TRUE(knife.cutter->IsArmed());

    // Strokes of another cutter do not count; five of its own raise the level, and the beat follows at once.
    TirggerCutter other;
    // OnCut is shared by all cutters, so the knife has to compare the sender with its own cutter.
    for (int i = 0; i < 5; ++i) TirggerCutter::OnCut.Raise(&other);
    EXPECT_EQ(knife.CurrentRageSettings().pushForce, 1);
    for (int i = 0; i < 5; ++i) TirggerCutter::OnCut.Raise(knife.cutter.Get());
    EXPECT_EQ(knife.CurrentRageSettings().pushForce, 2);
    // The beat is twice the level's animationTime: 0.2 gave 0.4 s and 0.1 gives 0.2 s. The finger
    // is still down, so the knife goes on chopping at the new beat.
    EXPECT_NEAR(knife.CutPeriod(), 0.2f, 1e-4f);
    EXPECT_TRUE(knife.IsChopping());
    Wait(0.3f);
    EXPECT_NEAR(knife.rotateTransform->LocalEulerAngles().y, 20, 0.5f);
    // Five strokes lead from the second level to the third. The other ten go past the count of the
    // last level, which must not lead beyond the end of the list.
    for (int i = 0; i < 15; ++i) TirggerCutter::OnCut.Raise(knife.cutter.Get());
    EXPECT_EQ(knife.CurrentRageSettings().pushForce, 3);
    // Every return to cutting starts again at the first level.
    knife.SetKnifeBehaviorType(Knife::KnifeBehaviorType::Cut);
    EXPECT_EQ(knife.CurrentRageSettings().pushForce, 1);
    // A knife that is gone no longer hears the cutters (the sanitizers see a listener left behind).
    knife.GetNode().Destroy();
    Step();
    TirggerCutter::OnCut.Raise(&other);
}

TEST_F(KnifeBoardTest, LeavingCutModeDisarmsABladeLeftWaitingByAnEmptyStroke) {
    Knife& knife = MakeKnife();
    knife.SetKnifeBehaviorType(Knife::KnifeBehaviorType::Cut);
    knife.PointerDown({});
    Wait(0.5f);
    ASSERT_TRUE(knife.cutter->IsArmed());
    knife.PointerUp({});
    // Lifting the finger does not disarm the blade; it waits for food until the knife leaves Cut
    // mode.
    EXPECT_TRUE(knife.cutter->IsArmed());
    knife.SetKnifeBehaviorType(Knife::KnifeBehaviorType::None);
    EXPECT_FALSE(knife.cutter->IsArmed());
    EXPECT_FALSE(knife.IsChopping());
    // Food that comes under the blade now stays whole.
    Cuttable* food = Instantiate<Cuttable>(content::IngredientTemplate(IngredientType::Tomato),
                                           knife.cutter->GetNode().Position(), Quaternion::Identity());
    // Without physics the food stays exactly where the blade is instead of falling away from it.
    food->SetIsPhysical(false);
    // Longer than a beat of 0.4 s, so a knife that was still chopping would have had time to cut.
    Wait(0.5f);
    EXPECT_TRUE(food->IsIntact());
}

TEST_F(KnifeBoardTest, RemoteLevelsWithoutABeatOrACurveAndMovesWithoutSpeedStillWork) {
    // This level has no beat and is given no rotateCurve. It is put in place before the knife is
    // made, so it is the first level the knife gets.
    RageSettings broken;
    broken.animationTime = 0;
    broken.yAxisRotationAngle = 30;
    broken.rotateDuration = 0.1f;
    GameSettings::Instance().knifeRageSettings.rageSettings = {broken};
    Knife& knife = MakeKnife();
    // With an animationTime of 0 the period falls back to 0.4 s, the same as for 0.2, instead of
    // becoming 0.
    EXPECT_NEAR(knife.CutPeriod(), 0.4f, 1e-4f);
    Wait(0.3f);
    EXPECT_NEAR(knife.rotateTransform->LocalEulerAngles().y, 30, 0.5f);

    Node& target = Node::Create("Cutting pose");
    target.SetPosition({3, 1, 2});
    // At a speed of 0, distance over speed gives no usable duration. The knife must therefore jump
    // to the target and call back within the call itself; no step is made before the checks.
    knife.showKnifeMoveVelocity = 0;
    bool arrived = false;
    knife.MoveKnifeToCutSpace(target, [&] { arrived = true; });
    EXPECT_TRUE(arrived);
    EXPECT_EQ(knife.GetNode().Position(), target.Position());
    knife.moveToCleanBoardTransformSettings.velocity = 0;
    arrived = false;
    knife.MoveKnifeToCleanTransform(target, [&] { arrived = true; });
    EXPECT_TRUE(arrived);
}

TEST_F(KnifeBoardTest, TheBoardHoldsTheKnifeShowsItsStateAndEasesThePiecesDrag) {
    CuttingBoard* board = Instantiate<CuttingBoard>(Template::Named(content::kCuttingBoard), &level->GetNode());
    Node& marker = Node::Create("Shown in Default");
    Node& other = Node::Create("Shown in Clear");
    board->cuttingBoardStateInfos = {{CuttingBoardState::Default, {&marker}}, {CuttingBoardState::Clear, {&other}}};
    board->SetState(CuttingBoardState::Clear);
    EXPECT_FALSE(marker.ActiveSelf());
    EXPECT_TRUE(other.ActiveSelf());
    // MoveUp has no entry in the list, so the nodes of the other states are hidden and nothing is
    // shown.
    board->SetState(CuttingBoardState::MoveUp);
    EXPECT_FALSE(other.ActiveSelf());

    // Null is a valid argument and leaves the board without a knife.
    board->SetKnife(nullptr);
    EXPECT_EQ(board->CurrentKnife(), nullptr);
    Knife& knife = MakeKnife();
    board->SetKnife(&knife);
    // MakeKnife put the knife under the level; SetKnife moves it under the board and to the place
    // of knifeTransform.
    EXPECT_EQ(knife.GetNode().Parent(), &board->GetNode());
    EXPECT_EQ(knife.GetNode().Position(), board->knifeTransform->Position());

    // Every live food's drag eases into the ranges, also food that is not on the board, and food without a body is
    // passed over.
    std::vector<Cuttable*> foods;
    for (int i = 0; i < 3; ++i)
        foods.push_back(Instantiate<Cuttable>(content::IngredientTemplate(IngredientType::Kiwi), {i * 3.0f, 3, 30},
                                              Quaternion::Identity()));
    // The body is only gone after the step below, so that step has to come before the drag is set.
    foods[2]->CachedRigidbody()->DestroyComponent();
    Step();
    board->SetCutStateObjectsDrag();
    Wait(0.5f);
    // Only the two foods with a body are measured, and any value within the range will do. The
    // third has to get through the call without its body.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(board->cutStateObjectsDrag.ContainsValue(foods[i]->CachedRigidbody()->Drag()));
        EXPECT_TRUE(board->cutStateObjectsAngularDrag.ContainsValue(foods[i]->CachedRigidbody()->AngularDrag()));
    }
}

TEST_F(KnifeBoardTest, UnloadingHandsTheKnifeToTheSweepOrLeavesItToTheBoard) {
    Template::Register("Test unload sparkle", [](Node& root) {
        root.Add<ParticleSystem>([](ParticleSystem& particles) { particles.settings.loop = true; });
    });
    // With Default the unload puts the knife in Clean mode for the sweep; with Auto the knife ends
    // in None.
    for (CuttingBoardCleanType clean : {CuttingBoardCleanType::Default, CuttingBoardCleanType::Auto}) {
        SCOPED_TRACE(EnumName(clean));
        GameSettings::Instance().cuttingBoardCleanType = clean;
        CuttablesController::Clear();
        CuttingBoard* board = Instantiate<CuttingBoard>(Template::Named(content::kCuttingBoard), &level->GetNode());
        board->unloadParticleSystem = Template::Named("Test unload sparkle");
        // With the percentage at 1, each of the four pieces is expected to carry particles right
        // after the call.
        board->unloadParticlesPercent = 1;
        Knife& knife = MakeKnife();
        board->SetKnife(&knife);
        std::vector<Cuttable*> pieces;
        for (int i = 0; i < 4; ++i)
            pieces.push_back(Instantiate<Cuttable>(content::IngredientTemplate(IngredientType::Lemon),
                                                   {i * 3.0f - 4, 2, 0}, Quaternion::Identity(), &level->GetNode()));
        Step();
        board->UnloadCookedObjects(*board, [] { FAIL() << "the board's own unload never calls back"; });
        for (Cuttable* piece : pieces) EXPECT_NE(piece->GetNode().GetInChildren<ParticleSystem>(), nullptr);
        EXPECT_EQ(knife.CurrentKnifeBehaviorType(), clean == CuttingBoardCleanType::Default
                                                        ? Knife::KnifeBehaviorType::Clean
                                                        : Knife::KnifeBehaviorType::None);
        // SetKnife made the knife a child of the board, so it goes along with it. The pieces hang
        // on the level and have to be destroyed one by one before the next round.
        board->GetNode().Destroy();
        for (Cuttable* piece : pieces) piece->GetNode().Destroy();
        Step();
    }
}

TEST_F(KnifeBoardTest, ASweepingKnifeHeldStillStaysDownAndSortsThePiecesBySide) {
    Knife& knife = MakeKnife();
    std::vector<Cuttable*> foods;
    const Node& blade = knife.physicsBoxCollider->GetNode();
    // Sides are measured along the blade's forward direction: the first food lies 3 behind the
    // blade, the other two 3 in front of it.
    for (float side : {-3.0f, 3.0f, 3.0f})
        foods.push_back(Instantiate<Cuttable>(content::IngredientTemplate(IngredientType::Radish),
                                              blade.Position() + blade.Forward() * side, Quaternion::Identity()));
    const int frying = GameLayers::FryingPlaneObjectsRealLayer();
    // This food lies in front like the second one, but it is already on the frying layer, and
    // sorting must not take it off that layer.
    foods[2]->GetNode().SetLayer(frying);
    Step();
    knife.SetKnifeBehaviorType(Knife::KnifeBehaviorType::Clean);
    knife.PointerDown({});
    // The pointer goes down without moving, so the colliders and layers must follow from the press
    // alone.
    Step(2);
    EXPECT_TRUE(knife.physicsBoxCollider->Enabled());
    EXPECT_TRUE(knife.physicsBoxColliderBack->Enabled());
    EXPECT_EQ(foods[0]->GetNode().Layer(), Layers::Find("CuttableBackward"));
    EXPECT_EQ(foods[1]->GetNode().Layer(), Layers::Find("CuttableForward"));
    EXPECT_EQ(foods[2]->GetNode().Layer(), frying);
    // Lifting the finger leaves the colliders as the last frame set them.
    knife.PointerUp({});
    Step();
    EXPECT_TRUE(knife.physicsBoxCollider->Enabled());
}

class SpawnerTest : public KnifeBoardTest {
protected:
    ObjectsSpawner& MakeSpawner() {
        Node& node = Node::Create("Spawn box");
        node.SetPosition({0, 4, 0});
        // The mesh is the spawn area: around the node at (0, 4, 0) it reaches from -3 to 3 in x
        // and from -2 to 2 in z.
        MeshRenderer::AddTo(node, render_scene::RoundedBox({6, 1, 4}, 0.1f, Color::White()));
        return node.Add<ObjectsSpawner>();
    }
};

TEST_F(SpawnerTest, FoodDropsOnABeatInsideTheBoxAndIsReportedAfterTheWait) {
    ObjectsSpawner& spawner = MakeSpawner();
    struct Case {
        std::vector<ObjectsSpawner::IngredientInfo> infos;
        int cap;
        int expected;
        float reportAt;
    };
    // The report comes 1 s after the start plus 0.5 s for each requested food, whether it drops or
    // not. The second case asks for 4 + 0 + 6 = 10 and reports at 6 s, although the cap lets only
    // 7 drop. The empty list still reports after 1 s, with no foods.
    const Case cases[] = {
        {{{IngredientType::Tomato, 3}}, 10, 3, 2.5f},
        {{{IngredientType::Carrot, 4}, {IngredientType::Onion, 0}, {IngredientType::Lemon, 6}}, 7, 7, 6},
        {{}, 5, 0, 1},
        // No template for this one: its slots drop nothing.
        {{{IngredientType::None, 2}, {IngredientType::Kiwi, 1}}, 5, 1, 2.5f},
    };
    for (const Case& test : cases) {
        bool reported = false;
        CuttableList spawned;
        spawner.SpawnAll(test.infos, test.cap, &level->GetNode(), [&](const CuttableList& list) {
            reported = true;
            spawned = list;
        });
        // Together with the next wait this brackets the report: not yet 0.1 s before the expected
        // time, but done 0.1 s after it.
        Wait(test.reportAt - 0.1f);
        EXPECT_FALSE(reported);
        Wait(0.2f);
        ASSERT_TRUE(reported);
        ASSERT_EQ(static_cast<int>(spawned.size()), test.expected);
        std::set<int> ids;
        for (const Ref<Cuttable>& food : spawned) {
            ids.insert(food->IngredientID());
            EXPECT_EQ(food->GetNode().Parent(), &level->GetNode());
            food->GetNode().Destroy();
        }
        // A set drops duplicates, so equal sizes mean that each food got an ingredient id of its
        // own.
        EXPECT_EQ(static_cast<int>(ids.size()), test.expected);
        Step();
    }
}

TEST_F(SpawnerTest, SpawnPointsAreUniformInTheBox) {
    ObjectsSpawner& spawner = MakeSpawner();
    // Starts from two draws; each further one is added as a box without size, so the bounds end up
    // spanning all the points.
    Bounds seen = Bounds::FromMinMax(spawner.GetRandomSpawnPosition(), spawner.GetRandomSpawnPosition());
    Vector3 sum;
    constexpr int kDraws = 2000;
    for (int i = 0; i < kDraws; ++i) {
        const Vector3 p = spawner.GetRandomSpawnPosition();
        seen.Encapsulate(Bounds{p, {}});
        sum += p;
    }
    // With 2000 even draws the outermost points lie on average about 0.003 from each end of the 6
    // units, so the span comes well within 0.1. The upper limit below catches points outside the
    // box.
    EXPECT_NEAR(seen.size.x, 6, 0.1f);
    EXPECT_NEAR(seen.size.z, 4, 0.1f);
    EXPECT_LE(seen.size.x, 6.0f);
    const Vector3 mean = sum * (1.0f / kDraws);
    // A uniform spread over 6 units has a deviation of about 1.73, so the mean of 2000 draws
    // varies by about 0.04. The tolerance of 0.15 is almost four times that, and a draw that leans
    // to one side still shows.
    EXPECT_NEAR(mean.x, 0, 0.15f);
    EXPECT_NEAR(mean.y, 4, 0.05f);
}

}  // namespace
}  // namespace julienne

#include <gtest/gtest.h>

#include <algorithm>

#include "content/cutting/CuttingStageTemplates.h"
#include "content/cutting/IngredientTemplates.h"
#include "content/cutting/KitchenTools.h"
#include "content/shell/Shell.h"
#include "content/ui/Ui.h"
#include "cutting/board/CuttingBoard.h"
#include "cutting/knife/Knife.h"
#include "cutting/stage/CuttingBoardLevelStage.h"
#include "cutting/stage/UICuttingBoardLevelStage.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/physics/TriggerHandler.h"
#include "foundation/settings/GameSettings.h"
#include "input/PlayerController.h"
#include "input/movers/Mover.h"
#include "level/ILevelCamera.h"
#include "level/LevelFixture.h"
#include "level/LevelManager.h"
#include "restaurant/recipes/stages/CuttingBoardRecipeStage.h"
#include "support/RenderScene.h"
#include "ui/ShellShots.h"
#include "ui/bars/StagedProgressBar.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {
namespace {

using Phase = CuttingBoardLevelStage::CuttingBoardLevelStageState;
using Info = CuttingBoardRecipeStage::CuttingProgressInfo;

/// A level of the real cutting-board stage followed by a plain receiving stage, played by holding the knife down and
/// drawing it over the food, as a finger does through the player controller.
class CuttingBoardStageTest : public LevelTestBase {
protected:
    void SetUp() override {
        LevelTestBase::SetUp();
        content::RegisterIngredients();
        content::RegisterKitchenTools();
        content::RegisterCuttingStage();
        Template::Register("Receiver", [](Node& root) { root.Add<TestStage>(); });
        Template::Register("BoardLevel", [this](Node& root) {
            root.Add<Level>([this](Level& level) {
                level.stagesTemplate = {Template::Named(content::kCuttingBoardStage), Template::Named(receiverName)};
                level.ratingController = std::make_shared<LevelStageRatingController>();
            });
        });
        player = &Node::Create("Player").Add<PlayerController>();
        recipeStage = std::make_shared<CuttingBoardRecipeStage>();
        recipeStage->SetSpawnObjects(true);
        auto tomato = std::make_shared<CuttingBoardRecipeStage::IngredientInfo>();
        tomato->ingredientType = IngredientType::Tomato;
        tomato->count = 2;
        recipeStage->SetIngredients({tomato});
        // Out of order on purpose: the stage sorts them.
        recipeStage->cuttingProgressInfos = {Info{0.3f, 30, 0}, Info{0.1f, 10, 0.2f}, Info{0.2f, 20, 0.1f}};
        GameSettings::Instance().finishCuttingOnMaxProgress = true;
    }

    void Start() {
        auto recipe = std::make_shared<TestRecipe>();
        recipe->stages = {recipeStage, std::make_shared<TestRecipeStage>(LevelStageType::PlateStage)};
        LevelManager::Instance().levels = {Template::Named("BoardLevel")};
        ASSERT_TRUE(LevelManager::Instance().TryBuildLevel({0, recipe}, [&](Level& built) { level = &built; }));
        level->InitializeLevel(recipe, &camera, player);
        stage = dynamic_cast<CuttingBoardLevelStage*>(level->CurrentLevelStages().at(0).Get());
        ASSERT_TRUE(stage);
        // The board at the origin, where the test camera looks.
        level->GetNode().SetPosition(-stage->GetNode().Position() + level->GetNode().Position());
        level->StartLevel();
        for (int i = 0; i < 400 && stage->CurrentState().Value() != LevelBehaviourState::Started; ++i) Step();
        ASSERT_EQ(stage->CurrentState().Value(), LevelBehaviourState::Started);
        ASSERT_EQ(stage->CurrentStageState().Value(), Phase::Cut);
        knife = stage->CuttingBoard()->CurrentKnife();
        ASSERT_TRUE(knife);
        // The test draws the knife itself, where the finger's mover would.
        if (auto* mover = knife->Get<Mover>()) mover->SetEnable(false);
    }

    /// Holds the finger down and sweeps the knife over the board until the phase leaves Cut or time runs out.
    void Chop(float seconds) {
        player->PointerDown({270, 600, 0});
        Node& node = knife->GetNode();
        const float y = node.Position().y;
        const float z = node.Position().z;
        const float centre = stage->CuttingBoard()->GetNode().Position().x;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (stage->CurrentStageState().Value() != Phase::Cut) break;
            const float x = centre - 3.5f + 7.0f * static_cast<float>((frame / 6) % 12) / 11.0f;
            node.SetPosition({x, y, z});
            Step();
        }
        player->PointerUp({270, 600, 0});
    }

    /// Starts the stage, chops until the cutting is done, and waits for the board to arrive over the receiver.
    void ChopAndBringTheBoardOver() {
        ASSERT_NO_FATAL_FAILURE(Start());
        Chop(30);
        ASSERT_EQ(stage->CurrentStageState().Value(), Phase::CleanBoard);
        Wait(stage->translateSettings.duration + 0.2f);
    }

    int Count(const std::string& place) const {
        return static_cast<int>(std::count(interstitials.begin(), interstitials.end(), place));
    }

    SnapCamera camera;
    std::string receiverName = "Receiver";
    PlayerController* player = nullptr;
    std::shared_ptr<CuttingBoardRecipeStage> recipeStage;
    Level* level = nullptr;
    CuttingBoardLevelStage* stage = nullptr;
    Knife* knife = nullptr;
};

TEST_F(CuttingBoardStageTest, SpawnedFoodIsChoppedToFullProgressPaidAndTheBoardCleared) {
    Start();
    // The recipe's food lies on the board, each whole with its own id, and the finger drives the knife alone.
    const auto& cooked = stage->CuttingBoard()->CookedObjects();
    ASSERT_EQ(cooked.size(), 2u);
    EXPECT_NE(cooked[0]->GetNode().Get<Cuttable>()->IngredientID(),
              cooked[1]->GetNode().Get<Cuttable>()->IngredientID());
    ASSERT_EQ(player->Interactables().size(), 1u);
    EXPECT_EQ(player->Interactables()[0].Get(), static_cast<IInteractable*>(knife));
    EXPECT_EQ(knife->CurrentKnifeBehaviorType(), Knife::KnifeBehaviorType::Cut);
    const auto& sorted = stage->CuttingProgressInfos();
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_FLOAT_EQ(sorted[0].needCutCountFactor, 0.1f);
    EXPECT_FLOAT_EQ(sorted[2].needCutCountFactor, 0.3f);
    EXPECT_GT(stage->NeedCutCount(), 0);

    int completions = 0;
    stage->OnCuttingComplete().Add(kUnowned, [&] { ++completions; });
    std::vector<float> progress;
    stage->StageProgress().OnChange(kUnowned, [&](const float& value) { progress.push_back(value); });
    Chop(30);

    // Real strokes raised the progress step by step to full, which finished cutting with the top reward.
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1);
    EXPECT_TRUE(stage->IsMinCuttingProgressReached().Value());
    EXPECT_EQ(stage->CurrentStageState().Value(), Phase::CleanBoard);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(level->CoinsReward(), 30);
    EXPECT_FLOAT_EQ(level->LevelResult(), 1);
    EXPECT_TRUE(stage->Rating()->NegativeRatingTypes.empty());

    // Cutting is over: no receiver, the knife is idle and its blade disarmed; the skip-free clear asks for its ad.
    EXPECT_TRUE(player->Interactables().empty());
    EXPECT_EQ(knife->CurrentKnifeBehaviorType(), Knife::KnifeBehaviorType::None);
    EXPECT_FALSE(knife->IsChopping());
    Wait(0.6f);
    EXPECT_EQ(Count("ad_interstitial_stage_complete"), 1);

    // The receiving stage has no container, so the stage waits in CleanBoard for the next button.
    EXPECT_EQ(level->CurrentLevelStage().Value(), stage);
    StageScreenLink::Of(*stage);
    auto* link = stage->Get<CuttingBoardScreenLink>();
    ASSERT_TRUE(link);
    EXPECT_EQ(link->CuttingBoardPhase(), IGameScreenStage::kCleanBoardPhase);
    level->StartNextStage();
    Wait(1);
    EXPECT_TRUE(stage->IsFinished());
    EXPECT_EQ(Count("ad_interstitial_cutting_board_stage_completed"), 1);
}

TEST_F(CuttingBoardStageTest, StrokesCountOncePerWholeFoodAndGrowWithItsCoefficient) {
    GameSettings::Instance().finishCuttingOnMaxProgress = false;
    Start();
    const auto& cooked = stage->CuttingBoard()->CookedObjects();
    ASSERT_EQ(cooked.size(), 2u);
    Ref<Cuttable> a = cooked[0]->GetNode().Get<Cuttable>();
    Ref<Cuttable> b = cooked[1]->GetNode().Get<Cuttable>();
    a->progressCutGrowCoefficient = 1.5f;
    const float budget = stage->NeedCutCount();
    ASSERT_GT(budget, 0);

    // Four pieces of one food in a stroke count once; the coefficient compounds per stroke: 1.5, then 2.25.
    knife->OnCutObjectEvent().Raise(CuttableList{a, a, a, a});
    EXPECT_FLOAT_EQ(stage->StageProgress().Value(), std::min(1.0f, 1.5f / budget));
    knife->OnCutObjectEvent().Raise(CuttableList{a, b});
    EXPECT_FLOAT_EQ(stage->StageProgress().Value(), std::min(1.0f, (1.5f + 2.25f + 1) / budget));

    // Without the auto finish, full progress only shows the button and stays at 1.
    for (int i = 0; i < 40; ++i) knife->OnCutObjectEvent().Raise(CuttableList{b});
    EXPECT_FLOAT_EQ(stage->StageProgress().Value(), 1);
    EXPECT_TRUE(stage->IsMinCuttingProgressReached().Value());
    EXPECT_EQ(stage->CurrentStageState().Value(), Phase::Cut);
    stage->FinishCutState();
    EXPECT_EQ(level->CoinsReward(), 30);
    EXPECT_EQ(stage->CurrentStageState().Value(), Phase::CleanBoard);
}

TEST_F(CuttingBoardStageTest, FinishingAtTheLeastStepMarksTheRatingAndTakesItsPenalty) {
    GameSettings::Instance().finishCuttingOnMaxProgress = false;
    Start();
    Ref<Cuttable> food = stage->CuttingBoard()->CookedObjects()[0]->GetNode().Get<Cuttable>();
    const float least = stage->NeedCutCount() / 3;  // factor 0.1 of 0.3
    bool reached = false;
    stage->IsMinCuttingProgressReached().OnChange(kUnowned, [&](const bool& value) { reached = value; });
    int strokes = 0;
    while (!reached && strokes < 500) {
        knife->OnCutObjectEvent().Raise(CuttableList{food});
        ++strokes;
    }
    ASSERT_TRUE(reached);
    EXPECT_NEAR(static_cast<float>(strokes), std::ceil(least - 1e-4f), 1);
    stage->FinishCutState();
    EXPECT_EQ(level->CoinsReward(), 10);
    EXPECT_FLOAT_EQ(level->LevelResult(), 0.8f);
    EXPECT_EQ(stage->Rating()->NegativeRatingTypes,
              std::vector<LevelStageNegativeRatingType>{LevelStageNegativeRatingType::Cutting});
}

TEST_F(CuttingBoardStageTest, SkippingPaysNothingAndAStrokeInFlightCannotFinishAgain) {
    Start();
    int completions = 0;
    stage->OnCuttingComplete().Add(kUnowned, [&] { ++completions; });
    Ref<Cuttable> food = stage->CuttingBoard()->CookedObjects()[0]->GetNode().Get<Cuttable>();
    knife->OnCutObjectEvent().Raise(CuttableList{food});
    const float before = stage->StageProgress().Value();
    ASSERT_GT(before, 0);

    // The game screen's next button during Cut.
    StageScreenLink::Of(*stage);
    stage->Get<CuttingBoardScreenLink>()->StartClearStage();
    EXPECT_EQ(stage->CurrentStageState().Value(), Phase::CleanBoard);

    // Late strokes and a late finish do nothing: no progress, pay, second clear or second advertisement.
    for (int i = 0; i < 100; ++i) knife->OnCutObjectEvent().Raise(CuttableList{food});
    stage->FinishCutState();
    stage->StartClearStage();
    Chop(1);
    Wait(1);
    EXPECT_FLOAT_EQ(stage->StageProgress().Value(), before);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(level->CoinsReward(), 0);
    // A skip avoids the penalty: the next button's own price is elsewhere.
    EXPECT_FLOAT_EQ(level->LevelResult(), 1);
    EXPECT_TRUE(stage->Rating()->NegativeRatingTypes.empty());
    EXPECT_EQ(Count("ad_interstitial_stage_complete"), 1);
    EXPECT_FALSE(knife->IsChopping());
}

/// Moves a body so that its food's middle, not its origin, lies at a world point.
void HoldFoodAt(Rigidbody& body, Vector3 at) {
    Node& node = body.GetNode();
    const auto* piece = node.Get<Cuttable>();
    node.SetPosition(node.Position() + at - (piece ? piece->Center() : node.Position()));
}

/// A tray that takes what falls into it; the receiving stage owns it.
class Tray : public TablewareContainer {
public:
    void UnloadCookedObjects(ITablewareContainer&, Callback onFinish) override { Call(onFinish); }
};

void RegisterTrayReceiver(std::string& receiverName) {
    receiverName = "TrayReceiver";
    Template::Register(receiverName, [](Node& root) {
        Node& tray = root.AddChild("Tray", {0, 0, 0});
        tray.Add<BoxCollider>([](BoxCollider& box) {
            box.SetCenter({0, -0.5f, 0});
            box.SetSize({14, 1, 14});
        });
        tray.Add<Rigidbody>([](Rigidbody& body) { body.SetKinematic(true); });
        Node& detect = tray.AddChild("Detect", {0, 3, 0});
        detect.Add<BoxCollider>([](BoxCollider& box) {
            box.SetSize({14, 6, 14});
            box.SetTrigger(true);
        });
        auto& trigger = detect.Add<TriggerHandler>();
        detect.SetActive(false);
        Node& pour = tray.AddChild("Pour", {0, 7, -2});
        auto& container = tray.Add<Tray>([&](Tray& c) {
            c.defaultTransform = &tray;
            c.objectParentTransform = &tray;
            c.unloadContainerTransform = &pour;
            c.detectObjectsTriggerHandler = &trigger;
        });
        root.Add<TestStage>([&](TestStage& stage) {
            stage.width = 16;
            stage.tablewareContainer = &container;
        });
    });
}

TEST_F(CuttingBoardStageTest, TheClearTipsEveryPieceIntoTheNextContainerAndMovesTheLevelOn) {
    GameSettings::Instance().cuttingBoardCleanType = CuttingBoardCleanType::Auto;
    [[maybe_unused]] const render_scene::Scene kitchen = render_scene::Kitchen({-6, 30, -26});
    RegisterTrayReceiver(receiverName);
    Start();
    SaveShot("board/stage");
    Chop(2);
    SaveShot("board/mid-cut");
    Chop(30);
    ASSERT_EQ(stage->CurrentStageState().Value(), Phase::CleanBoard);
    // The camera follows to the tray, as the stage's own camera does.
    Node& eye = kitchen.camera->GetNode();
    eye.SetPosition(eye.Position() + stage->NextStage()->TablewareContainer()->CurrentTransform().Position());
    bool shot = false;
    for (int i = 0; i < 600 && level->CurrentLevelStage().Value() == stage; ++i) {
        Step();
        if (!shot && i == 75) shot = SaveShot("board/clear") || true;
    }
    EXPECT_NE(level->CurrentLevelStage().Value(), stage) << "the pour moved the level on";
    SaveShot("board/poured");
    ITablewareContainer* tray = stage->NextStage()->TablewareContainer();
    ASSERT_TRUE(tray);
    EXPECT_GT(tray->CookedObjects().size(), 2u);
    EXPECT_EQ(Count("ad_interstitial_stage_complete"), 1);
    EXPECT_TRUE(stage->IsFinished());
    GameSettings::Instance().cuttingBoardCleanType = CuttingBoardCleanType::Default;
}

// With the scraper: food lying on the board waits for it.
TEST_F(CuttingBoardStageTest, APieceLyingOnTheBoardHoldsTheHandOverAndOneCaughtBesideItDoesNot) {
    // In the board's units. Above the tipped board's corner lies the receiver's rim, out of the scraper's reach; so
    // does a piece whose middle hangs below the board's near edge, one lying still just past the edge, and one sunk
    // a little below the top right at the edge, wedged there, and one at rest by the edge, held by the receiver.
    RegisterTrayReceiver(receiverName);
    for (const Vector3 caught : {Vector3{-6.8f, 2.0f, -4.6f}, Vector3{-6.8f, -1.5f, -4.6f}, Vector3{-6.8f, 0.4f, -5.2f},
                                 Vector3{-4.67f, -0.2f, -4.97f}, Vector3{-5.59f, 1.06f, -4.91f}}) {
        SCOPED_TRACE(testing::Message() << caught.x << ", " << caught.y << ", " << caught.z);
        ASSERT_NO_FATAL_FAILURE(ChopAndBringTheBoardOver());
        // Held where the tray never sees them, so that only the look at the board can move the level on.
        const Node& board = stage->CuttingBoard()->GetNode();
        const auto holdAt = [&](Vector3 at) {
            for (const Ref<Rigidbody>& body : stage->CuttingBoard()->CookedObjects()) {
                if (!body) continue;
                body->SetKinematic(true);
                HoldFoodAt(*body, board.TransformPoint(at));
            }
        };
        ASSERT_FALSE(stage->CuttingBoard()->CookedObjects().empty());
        for (int i = 0; i < 180; ++i) {
            holdAt({-6.8f, 0.6f, -4.6f});
            Step();
        }
        EXPECT_EQ(level->CurrentLevelStage().Value(), stage) << "food on the board is still to be swept";
        for (int i = 0; i < 180 && level->CurrentLevelStage().Value() == stage; ++i) {
            holdAt(caught);
            Step();
        }
        EXPECT_NE(level->CurrentLevelStage().Value(), stage);
        level->GetNode().Destroy();
        Step();
    }
}

// Lying on the worktop, the board holds its food on its top: a piece pressed into the wood comes back up, in the
// middle or right by an edge, where the way out through the side is the shorter one; and what has fallen beside the
// board stays there when the board is carried away.
TEST_F(CuttingBoardStageTest, TheBoardPushesAPieceInItsWoodUpAndCarriesOnlyWhatLiesOnItsTop) {
    GameSettings::Instance().finishCuttingOnMaxProgress = false;
    RegisterTrayReceiver(receiverName);
    Start();
    const Node& board = stage->CuttingBoard()->GetNode();
    // In the board's units: past the middle of its thickness, and by each edge, deeper than the edge is near.
    const Ref<Rigidbody> sunk = stage->CuttingBoard()->CookedObjects().at(1);
    for (const Vector3 at : {Vector3{-4, -0.6f, -2}, Vector3{7.5f, -0.9f, 0}, Vector3{-7.5f, -0.9f, 1},
                             Vector3{2, -0.9f, 4.5f}, Vector3{-2, -0.9f, -4.5f}, Vector3{7.5f, -0.9f, 4.5f}}) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y << ", " << at.z);
        sunk->SetVelocity({});
        HoldFoodAt(*sunk, board.TransformPoint(at));
        Wait(1);
        const Vector3 back = board.InverseTransformPoint(sunk->GetNode().Get<Cuttable>()->Center());
        EXPECT_GT(back.y, 0) << "back on the top";
        EXPECT_TRUE(std::abs(back.x) < 8 && std::abs(back.z) < 5) << "on the board: " << back.x << ", " << back.z;
    }

    // One food off the board, on the worktop past its far edge.
    const Ref<Rigidbody> beside = stage->CuttingBoard()->CookedObjects().at(0);
    HoldFoodAt(*beside, board.TransformPoint({0, 0.5f, 7.5f}));
    Wait(1);
    const Vector3 lying = beside->GetNode().Get<Cuttable>()->Center();
    ASSERT_GT(board.InverseTransformPoint(lying).z, 5.5f);
    stage->FinishCutState();
    Wait(stage->translateSettings.duration + 0.5f);
    EXPECT_LT(Distance(beside->GetNode().Get<Cuttable>()->Center(), lying), 1) << "left where it lies";
    EXPECT_GT(Distance(board.Position(), lying), 10) << "the board has gone";
}

// A piece keeps the whole food's origin, which may lie far beside it: the hand-over waits for where its food lies.
TEST_F(CuttingBoardStageTest, TheHandOverLooksAtWhereAPiecesFoodLiesNotAtItsOrigin) {
    RegisterTrayReceiver(receiverName);
    // In the board's units: the middle of the food, and where its origin lies from there. The origin on the board and
    // the food off it, past the far edge where the tray never sees it, lets the level go on; the other way round holds
    // it.
    struct Case {
        Vector3 food, origin;
        bool waits;
    };
    for (const Case& c : {Case{{-4, 0.6f, 0}, {-4, 0.6f, 14}, true}, Case{{-4, 0.6f, 14}, {-4, 0.6f, 0}, false}}) {
        SCOPED_TRACE(c.waits);
        ASSERT_NO_FATAL_FAILURE(ChopAndBringTheBoardOver());
        const Node& board = stage->CuttingBoard()->GetNode();
        ASSERT_FALSE(stage->CuttingBoard()->CookedObjects().empty());
        // Each piece's mesh and collider are moved so that its food lies at `food` while its origin is at `origin`.
        for (const Ref<Rigidbody>& body : stage->CuttingBoard()->CookedObjects()) {
            if (!body) continue;
            Node& node = body->GetNode();
            auto* piece = node.Get<Cuttable>();
            ASSERT_TRUE(piece);
            body->SetKinematic(true);
            node.SetPosition(board.TransformPoint(c.origin));
            Mesh moved = *node.Get<MeshRenderer>()->mesh;
            const Vector3 shift = node.InverseTransformPoint(board.TransformPoint(c.food)) - moved.GetBounds().center;
            for (Vector3& vertex : moved.vertices) vertex += shift;
            const MeshPtr mesh = Share(std::move(moved));
            node.Get<MeshRenderer>()->mesh = mesh;
            if (auto* hull = node.Get<ConvexCollider>()) hull->SetMesh(mesh);
            piece->CalculateCenter();
            ASSERT_LT(Distance(piece->Center(), board.TransformPoint(c.food)), 0.01f);
        }
        for (int i = 0; i < 180 && level->CurrentLevelStage().Value() == stage; ++i) Step();
        EXPECT_EQ(level->CurrentLevelStage().Value() == stage, c.waits);
        level->GetNode().Destroy();
        Step();
    }
}

// Over the receiver the food leaves over the board's near edge alone: what is knocked towards an end or the far side
// stays on the board, and what goes over the near edge leaves it.
TEST_F(CuttingBoardStageTest, WhileTheBoardIsEmptiedOnlyItsNearEdgeLetsFoodOff) {
    RegisterTrayReceiver(receiverName);
    struct Case {
        Vector3 push;
        bool leaves;
    };
    for (const Case& c :
         {Case{{-8, 0, 0}, false}, Case{{8, 0, 0}, false}, Case{{0, 0, 8}, false}, Case{{0, 0, -8}, true}}) {
        SCOPED_TRACE(testing::Message() << c.push.x << ", " << c.push.z);
        ASSERT_NO_FATAL_FAILURE(ChopAndBringTheBoardOver());
        const Node& board = stage->CuttingBoard()->GetNode();
        ASSERT_EQ(stage->CuttingBoard()->GetState(), TablewareContainerState::Unloading);
        const Ref<Rigidbody> body = stage->CuttingBoard()->CookedObjects().at(0);
        HoldFoodAt(*body, board.TransformPoint({0, 1, 0}));
        // Shoved along for a second, as the scraper or the heap behind it would.
        for (int i = 0; i < 60; ++i) {
            body->SetVelocity(board.TransformDirection(c.push));
            Step();
        }
        Wait(0.5f);
        const Vector3 at = board.InverseTransformPoint(body->GetNode().Get<Cuttable>()->Center());
        EXPECT_EQ(std::abs(at.x) > 8.2f || std::abs(at.z) > 5.2f, c.leaves) << at.x << ", " << at.y << ", " << at.z;
        level->GetNode().Destroy();
        Step();
    }
}

// The board lifts away with what is still on it held still; a piece that the receiver already holds, though the board
// never saw it leave, stays loose in the receiver.
TEST_F(CuttingBoardStageTest, LeavingTheBoardHoldsStillOnlyWhatTheReceiverHasNotTaken) {
    RegisterTrayReceiver(receiverName);
    ASSERT_NO_FATAL_FAILURE(ChopAndBringTheBoardOver());
    ITablewareContainer::Bodies listed = stage->CuttingBoard()->CookedObjects();
    ASSERT_GE(listed.size(), 2u);
    ITablewareContainer* tray = stage->NextStage()->TablewareContainer();
    tray->PutCookedObjectsInside({listed.front().Get()});
    level->StartNextStage();
    for (int i = 0; i < 120 && level->CurrentLevelStage().Value() == stage; ++i) Step();
    ASSERT_NE(level->CurrentLevelStage().Value(), stage);
    EXPECT_FALSE(listed.front()->IsKinematic()) << "taken by the receiver";
    EXPECT_TRUE(listed.back()->IsKinematic()) << "left on the board";
}

// Without the scraper the tipped board is waited for only while its food still slides: a piece at rest on it is
// pinched against the receiver's rim and would hold the level for ever.
TEST_F(CuttingBoardStageTest, TheAutomaticClearWaitsForSlidingFoodButNotForFoodAtRest) {
    GameSettings::Instance().cuttingBoardCleanType = CuttingBoardCleanType::Auto;
    RegisterTrayReceiver(receiverName);
    for (const float speed : {3.0f, 0.0f}) {
        SCOPED_TRACE(speed);
        ASSERT_NO_FATAL_FAILURE(ChopAndBringTheBoardOver());
        const Node& board = stage->CuttingBoard()->GetNode();
        ASSERT_FALSE(stage->CuttingBoard()->CookedObjects().empty());
        // Held on the board where the tray never sees them: moving down its slope at `speed`, or still.
        for (int i = 0; i < 180 && level->CurrentLevelStage().Value() == stage; ++i) {
            for (const Ref<Rigidbody>& body : stage->CuttingBoard()->CookedObjects()) {
                if (!body) continue;
                body->SetKinematic(speed == 0);
                HoldFoodAt(*body, board.TransformPoint({-6.8f, 0.6f, -4.6f}));
                if (speed > 0) body->SetVelocity(board.TransformDirection({0, 0, -1}) * speed);
            }
            Step();
        }
        EXPECT_EQ(level->CurrentLevelStage().Value() == stage, speed > 0);
        level->GetNode().Destroy();
        Step();
    }
    GameSettings::Instance().cuttingBoardCleanType = CuttingBoardCleanType::Default;
}

TEST_F(CuttingBoardStageTest, TheDisplayMarksEachPaidStepAndItsFinishButtonEndsCuttingOnce) {
    GameSettings::Instance().finishCuttingOnMaxProgress = false;
    recipeStage->cuttingProgressInfos = {Info{0.4f, 20, 0}, Info{0.1f, 10, 0.2f}, Info{0.2f, 0, 0.1f}};
    if (!Template::Named(content::kProgressMarker)) content::RegisterBars();
    Node& screen = Node::Create("Screen");
    content::ui::Root(screen);
    Node& box = screen.AddChild("Box");
    content::ui::Root(box);
    auto& hud = dynamic_cast<UICuttingBoardLevelStage&>(content::BuildCuttingBoardDisplay(box));
    Start();
    hud.SetLevelStage(StageScreenLink::Of(*stage));
    hud.Show(true, {});
    // Markers at a quarter and the whole bar; the step that pays nothing gets none.
    auto* bar = hud.progressBar.Get();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->Stages().size(), 2u);
    EXPECT_FALSE(hud.nextStageButton->IsClickable());

    Ref<Cuttable> food = stage->CuttingBoard()->CookedObjects()[0]->GetNode().Get<Cuttable>();
    while (!stage->IsMinCuttingProgressReached().Value()) knife->OnCutObjectEvent().Raise(CuttableList{food});
    Wait(0.5f);
    ASSERT_TRUE(hud.nextStageButton->IsClickable());
    hud.nextStageButton->OnClick().Raise();
    hud.nextStageButton->OnClick().Raise();
    EXPECT_EQ(stage->CurrentStageState().Value(), Phase::CleanBoard);
    EXPECT_EQ(level->CoinsReward(), 10);
    EXPECT_FALSE(hud.isProgressBarHideDelayRequired);
}

// The sweeping hand asks the player to sweep: it shows once cutting ends where the player does, and not where the
// board tips itself.
TEST_F(CuttingBoardStageTest, TheSweepHintShowsOnlyWhereThePlayerSweeps) {
    if (!Template::Named(content::kProgressMarker)) content::RegisterBars();
    RegisterTrayReceiver(receiverName);
    for (const CuttingBoardCleanType clean : {CuttingBoardCleanType::Default, CuttingBoardCleanType::Auto}) {
        SCOPED_TRACE(EnumName(clean));
        GameSettings::Instance().cuttingBoardCleanType = clean;
        Node& screen = Node::Create("Screen");
        content::ui::Root(screen);
        Node& box = screen.AddChild("Box");
        content::ui::Root(box);
        auto& hud = dynamic_cast<UICuttingBoardLevelStage&>(content::BuildCuttingBoardDisplay(box));
        Node* sweep = box.Find("SweepHint");
        ASSERT_TRUE(sweep && sweep->Get<CanvasGroup>());
        Start();
        hud.SetLevelStage(StageScreenLink::Of(*stage));
        hud.Show(true, {});
        Wait(0.5f);
        EXPECT_EQ(sweep->Get<CanvasGroup>()->Alpha(), 0) << "no sweep hint while cutting";
        stage->FinishCutState();
        ASSERT_EQ(stage->CurrentStageState().Value(), Phase::CleanBoard);
        Wait(0.5f);
        EXPECT_EQ(sweep->Get<CanvasGroup>()->Alpha(), clean == CuttingBoardCleanType::Default ? 1 : 0);
        // Nor does the display's hide at the stage's end flash a hint that never showed.
        hud.Hide(false, {});
        for (int frame = 0; frame < 15 && clean == CuttingBoardCleanType::Auto; ++frame) {
            Step();
            EXPECT_EQ(sweep->Get<CanvasGroup>()->Alpha(), 0) << frame;
        }
        level->GetNode().Destroy();
        screen.Destroy();
        Step();
    }
    GameSettings::Instance().cuttingBoardCleanType = CuttingBoardCleanType::Default;
}

TEST_F(CuttingBoardStageTest, AnEmptyBoardWaitsOnTheStraightPathAndMovesOnAfterTheCurvedOnesDelay) {
    GameSettings::Instance().cuttingBoardCleanType = CuttingBoardCleanType::Auto;
    RegisterTrayReceiver(receiverName);
    recipeStage->SetIngredients({});
    for (bool curved : {false, true}) {
        SCOPED_TRACE(curved ? "curved" : "straight");
        Start();
        EXPECT_FLOAT_EQ(stage->NeedCutCount(), 0);
        // A stroke with no budget to count against leaves the progress at 0, not NaN, and shows no finish button.
        knife->OnCutObjectEvent().Raise(CuttableList{});
        EXPECT_EQ(stage->StageProgress().Value(), 0);
        EXPECT_FALSE(stage->IsMinCuttingProgressReached().Value());
        stage->useBezier = curved;
        stage->StartClearStage();
        Wait(stage->translateSettings.duration + stage->stopCleanDelay + 1);
        EXPECT_EQ(level->CurrentLevelStage().Value() != stage, curved);
        level->GetNode().Destroy();
        Step();
    }
    GameSettings::Instance().cuttingBoardCleanType = CuttingBoardCleanType::Default;
}

}  // namespace
}  // namespace julienne

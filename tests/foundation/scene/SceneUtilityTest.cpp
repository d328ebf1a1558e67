/*
 * Exercises small scene helpers that work independently of each other: a scaler, a grid, a relay
 * for clip events, a loop timer, a curve smoother and named lists read from settings files. The
 * tests that need nodes run on EngineTest and move game time with Step and Wait. The timer and the
 * curve need no engine, and the list test builds its own over a temporary folder.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/Node.h"
#include "engine/serialization/Json.h"
#include "foundation/scene/AnimationEventController.h"
#include "foundation/scene/Curver.h"
#include "foundation/scene/GridGroup.h"
#include "foundation/scene/LoopTimer.h"
#include "foundation/scene/MutableEnum.h"
#include "foundation/scene/ObjectScaler.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using SceneUtilityTest = EngineTest;

TEST_F(SceneUtilityTest, TheScalerShrinksForItsTimeAndThenDestroysItsNode) {
    Node& piece = Node::Create("Piece").SetLocalScale(2);
    // The handle turns false once the node is destroyed, which the plain reference cannot tell.
    const Ref<Node> handle = &piece;
    piece.Add<ObjectScaler>().ScaleAndDestroy(piece, 0, 0.5f);
    Wait(0.25f);
    // Halfway through 0.5 seconds the scale has gone from 2 to 1 on its way to 0; the tolerance
    // allows for the length of a frame.
    EXPECT_NEAR(piece.LocalScale().x, 1, 0.05f);
    Wait(0.3f);
    EXPECT_FALSE(handle);
}

TEST_F(SceneUtilityTest, TheScalerOutlivesTheNodeItScales) {
    Node& holder = Node::Create("Holder");
    Node& shown = Node::Create("Shown");
    const Ref<Node> holderHandle = &holder;
    // The component sits on one node and scales another. Losing the scaled node must not cut the
    // time short: the holder is still there after about 0.2 of the 0.3 seconds and gone after 0.4.
    holder.Add<ObjectScaler>().ScaleAndDestroy(shown, 0, 0.3f);
    Step();
    shown.Destroy();
    Wait(0.2f);
    EXPECT_TRUE(holderHandle);
    Wait(0.2f);
    EXPECT_FALSE(holderHandle);
}

TEST_F(SceneUtilityTest, AGridPlacesItsChildrenRowByRowInARandomOrder) {
    // The grid stays dormant until its children and cell settings are in place, so the placement
    // at Wake finds them complete.
    Node& grid = Node::CreateDormant("Grid");
    for (const char* name : {"a", "b", "c"}) grid.AddChild(name);
    grid.Add<GridGroup>([](GridGroup& group) {
        group.cellSize = {1, 1};
        group.widthCellsCount = 2;
        group.heightCellsCount = 2;
    });
    grid.Wake();
    Step();
    std::vector<Vector3> positions;
    for (const Node* child : grid.Children()) positions.push_back(child->LocalPosition());
    // Two columns of unit cells centred on the origin give x of -0.5 and 0.5, with the first row
    // at z 0.5 and the second at -0.5. The third child opens the second row and the fourth cell
    // stays empty.
    EXPECT_THAT(positions, ElementsAre(Vector3(-0.5f, 0, 0.5f), Vector3(0.5f, 0, 0.5f), Vector3(-0.5f, 0, -0.5f)));
    std::vector<std::string> names;
    for (const Node* child : grid.Children()) names.push_back(child->Name());
    // The positions above follow the child order and are fixed; which name holds which place is
    // random, so the names are compared without order.
    EXPECT_THAT(names, UnorderedElementsAre("a", "b", "c"));
    EXPECT_TRUE(grid.Get<GridGroup>()->childs.empty());
}

TEST_F(SceneUtilityTest, ClipEventsReachListenersUntilTheControllerGoes) {
    Node& pan = Node::Create("Pan");
    auto& controller = pan.Add<AnimationEventController>();
    std::vector<std::string> heard;
    controller.AnimationEvent.Add(kUnowned, [&](const std::string& text) { heard.push_back(text); });
    controller.FireEvent("UnloadAnimationFinish");
    EXPECT_THAT(heard, ElementsAre("UnloadAnimationFinish"));

    controller.debugTossEventBody = {"toss", {2, 3.5f}, {-10, 10}};
    // Writes debugTossEventBody as JSON into debugTossEventBodyString, which is then parsed back
    // to check the round trip.
    controller.CreateTossEventBody();
    const auto body = Json::Parse<AnimationEventController::TossEventBody>(controller.debugTossEventBodyString);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->eventName, "toss");
    EXPECT_FLOAT_EQ(body->pushForce.max, 3.5f);
    EXPECT_FLOAT_EQ(body->pushTilt.min, -10);
    // The force has to be written before the tilt. A missing "pushForce" fails too, because find
    // then returns the largest possible value.
    EXPECT_LT(controller.debugTossEventBodyString.find("pushForce"),
              controller.debugTossEventBodyString.find("pushTilt"));
}

TEST(LoopTimerTest, ALongUpdateCountsEveryPeriodThatEnded) {
    LogCapture log;
    EXPECT_EQ(LoopTimer::Create(-1, false), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Create Timer ERROR : maxTime < 0!!!"));
    auto timer = LoopTimer::Create(1, false);
    ASSERT_NE(timer, nullptr);
    int finished = 0;
    timer->OnFinished.Add(kUnowned, [&](LoopTimer&) { ++finished; });
    // Time that passes before Start is not counted, so even five periods leave no trace.
    timer->LoopUpdate(5);
    EXPECT_EQ(finished, 0) << "not started";
    timer->Start();
    // One step of 2.6 over a period of 1 reports three finishes within the same call. CurrentT
    // stays at 1, while LoopCurrentT holds the remaining 0.6.
    timer->LoopUpdate(2.6f);
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(timer->LoopCount(), 3);
    EXPECT_FLOAT_EQ(timer->CurrentT(), 1);
    EXPECT_NEAR(timer->LoopCurrentT(), 0.6f, 1e-5f);
    timer->Pause();
    timer->LoopUpdate(1);
    EXPECT_EQ(finished, 3);
    timer->Stop();
    EXPECT_TRUE(timer->IsFinished());
    EXPECT_EQ(timer->CurrentTime(), 0);

    // A period of zero would fit into any step without end; the loop count is expected to stay at
    // 0.
    LoopTimer endless(0, true);
    endless.Start();
    endless.LoopUpdate(1);
    EXPECT_EQ(endless.LoopCount(), 0);
    // 3725 is 1 * 3600 + 2 * 60 + 5. A negative time is shown as zero.
    EXPECT_EQ(LoopTimer::GetTimeHHMMSS(3725), "01:02:05");
    EXPECT_EQ(LoopTimer::GetTimeHHMMSS(-4), "00:00:00");
}

TEST(CurverTest, ASmoothCurveThroughTwoPointsIsTheLineBetweenThem) {
    EXPECT_TRUE(Curver::MakeSmoothCurve({}, 3).empty());
    // The result has as many points as the input times the smoothness, here 2 * 2 = 4, spread
    // evenly from end to end: x is 0, 1, 2 and 3.
    const std::vector<Vector3> line = Curver::MakeSmoothCurve({{0, 0, 0}, {3, 0, 0}}, 2);
    ASSERT_EQ(line.size(), 4u);
    for (size_t i = 0; i < line.size(); ++i) EXPECT_NEAR(line[i].x, static_cast<float>(i), 1e-5f);
    const std::vector<Vector3> arch = Curver::MakeSmoothCurve({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}, 1);
    ASSERT_EQ(arch.size(), 3u);
    // The middle point pulls the curve without lying on it: halfway, its height of 2 counts for
    // half, which gives 1.
    EXPECT_NEAR(arch[1].y, 1, 1e-5f);
}

TEST(MutableEnumTest, ListsAreFoundByTheirKeyOnceTheSettingsAreRead) {
    LogCapture log;
    HeadlessPlatform platform;
    const std::string folder = testing::TempDir() + "/mutable_enum_" + std::to_string(::getpid());
    std::filesystem::create_directories(folder + "/settings");
    // The file name without its extension becomes the key for the lookup. The file must exist
    // before the engine is built, since the engine reads the settings folder.
    std::ofstream(folder + "/settings/Flavours.json") << R"({"$type": "MutableEnum", "elements": ["sweet", "sour"]})";
    platform.assetFolder = folder;
    {
        Engine engine(platform);
        std::shared_ptr<MutableEnum> found;
        ASSERT_TRUE(MutableEnum::TryGetMutableEnum("Flavours", found));
        EXPECT_THAT(found->Elements(), ElementsAre("sweet", "sour"));
        EXPECT_FALSE(MutableEnum::TryGetMutableEnum("Colours", found));
        // A failed lookup resets the output, even though it still held the list found before.
        EXPECT_EQ(found, nullptr);
        MutableEnumAttribute attribute{"Flavours"};
        attribute.Load();
        EXPECT_TRUE(attribute.isLoaded);
        ASSERT_NE(attribute.currentMutableEnum, nullptr);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace julienne

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/particles/ParticleSystem.h"
#include "stations/drink/DrinkFixture.h"
#include "stations/drink/DrinkMachineSpawner.h"

namespace julienne {
namespace {

class DrinkStageTest : public DrinkTestBase {
protected:
    DrinkLevelStage& Start(std::shared_ptr<DrinkRecipeStage> taps = Taps()) {
        Build({content::kDrinkStage, content::kDrinkDecorationStage}, {std::move(taps), Umbrellas()});
        drink = StageAt<DrinkLevelStage>(0);
        level->StartLevel();
        EXPECT_TRUE(WaitStarted(drink));
        return *drink;
    }
    DrinkMachineGlass& Glass() const { return *drink->Glass(); }
    LiquidController& Liquid() const { return *Glass().LiquidController(); }
    DrinkMachinePart& Tap(DrinkMachinePartType type) const {
        for (const Ref<DrinkMachinePart>& part : drink->DrinkMachine()->DrinkMachineParts()) {
            if (part->CurrentPartType() == type) return *part;
        }
        throw std::logic_error("no such tap");
    }
    /// Holds a tap until it has poured its whole curve.
    void Pour(DrinkMachinePartType type) {
        DrinkMachinePart& tap = Tap(type);
        Down(ButtonOf(tap));
        ASSERT_TRUE(WaitUntil([&] { return tap.IsFilling(); }, 3));
        ASSERT_TRUE(WaitUntil([&] { return !tap.IsFilling(); }, 3));
        Up();
    }

    DrinkLevelStage* drink = nullptr;
};

TEST_F(DrinkStageTest, TheGlassMixesItsColourByTheAmountOfEachLiquid) {
    Start();
    Color before = Liquid().GetColor();
    // Nothing poured yet: the mean of no liquid is no colour, so the glass keeps the one it shows.
    Glass().AddFill(0, julienne::Liquid{7, Color(0, 1, 0, 1), 0.5f});
    EXPECT_EQ(Liquid().GetColor(), before);
    EXPECT_FALSE(std::isnan(Liquid().Transparency()));

    Pour(DrinkMachinePartType::Left);
    ASSERT_TRUE(WaitUntil([&] { return !Glass().IsMoving(); }, 3));
    Pour(DrinkMachinePartType::Right);
    // Half and half of red (1, 0, 0, 1) and blue (0, 0, 1, 1): the mean colour on opaque black, alpha 1 + the mean.
    const Color mixed = Liquid().GetColor();
    EXPECT_NEAR(mixed.r, 0.5f, 1e-3f);
    EXPECT_NEAR(mixed.g, 0, 1e-3f);
    EXPECT_NEAR(mixed.b, 0.5f, 1e-3f);
    EXPECT_NEAR(mixed.a, 2, 1e-3f);
    EXPECT_NEAR(Liquid().Transparency(), 0.4f, 1e-3f);
    // One filling for each liquid poured, in the order first poured; the empty one stays with no share.
    ASSERT_EQ(Glass().Fillings().size(), 3u);
    EXPECT_EQ(Glass().Fillings()[0].liquid.liquidID, 7);
    EXPECT_FLOAT_EQ(Glass().Fillings()[0].fill, 0);
    EXPECT_EQ(Glass().Fillings()[1].liquid.liquidID, 0);
    EXPECT_NEAR(Glass().Fillings()[1].fill, 0.5f, 1e-3f);
}

TEST_F(DrinkStageTest, PressingOneTapTwicePoursTwiceAndTheFullGlassEndsTheStageOnce) {
    Start(Taps(0.6f));
    int fulls = 0;
    Glass().onGlassIsFull.Add(&Glass(), [&] { ++fulls; });
    Pour(DrinkMachinePartType::Left);
    EXPECT_NEAR(Liquid().FillAmount(), 0.6f * Liquid().CylinderHeight(), 1e-3f);
    EXPECT_EQ(drink->CurrentState().Value(), LevelBehaviourState::Started);

    // The second pour fills it with the finger still down: every tap stops, the button springs back, the glass
    // leaves, and the late lift changes nothing.
    DrinkMachinePart& left = Tap(DrinkMachinePartType::Left);
    Down(ButtonOf(left));
    ASSERT_TRUE(WaitUntil([&] { return drink->CurrentState().Value() != LevelBehaviourState::Started; }, 4));
    EXPECT_EQ(fulls, 1);
    EXPECT_FALSE(left.IsFilling());
    EXPECT_FALSE(left.drinkMachineSpawner->IsSpawning());
    EXPECT_FLOAT_EQ(Liquid().FillAmount(), Liquid().CylinderHeight());
    Up();
    ASSERT_TRUE(WaitUntil([&] { return drink->IsFinished(); }, 4));
    EXPECT_EQ(fulls, 1);
    Wait(1.5f);
    EXPECT_FALSE(left.IsFilling());
    EXPECT_EQ(level->CurrentLevelStage().Value()->StageType(), LevelStageType::DrinkDecoration);
}

TEST_F(DrinkStageTest, AReleaseDuringTheTripStopsItAndTheTapNeverStarts) {
    Start();
    DrinkMachinePart& right = Tap(DrinkMachinePartType::Right);
    const Vector3 home = Glass().GetNode().Position();
    Down(ButtonOf(right));
    Step(2);
    ASSERT_TRUE(Glass().IsMoving());
    Up();
    Wait(2);
    EXPECT_FALSE(right.IsWaiting());
    EXPECT_FALSE(right.IsFilling());
    EXPECT_TRUE(Glass().Fillings().empty());
    EXPECT_LT(Distance(Glass().GetNode().Position(), home), 1e-3f);

    // A press that misses every button does nothing, and neither does a lift without a press.
    Down(Glass().GetNode().Position() + Vector3{0, 3, 0});
    Up();
    Wait(1);
    EXPECT_FALSE(Glass().IsMoving());
    EXPECT_EQ(drink->DrinkMachine()->PressedPart(), nullptr);
}

TEST_F(DrinkStageTest, IceFallsOneDelayAfterTheStartThenAtItsPace) {
    Start();
    DrinkMachinePart& ice = Tap(DrinkMachinePartType::Center);
    auto& spawner = dynamic_cast<DrinkMachineIceCubesSpawner&>(*ice.drinkMachineSpawner);
    const float delay = spawner.spawnDropsDelay;
    Glass().MoveTo(*ice.GlassTransform(), {});
    ASSERT_TRUE(WaitUntil([&] { return !Glass().IsMoving(); }, 3));
    spawner.StartSpawn(Glass(), ice.GetLiquid());
    Wait(delay * 0.8f);
    EXPECT_EQ(spawner.Cubes().size(), 0u);
    Wait(delay * 0.4f);
    EXPECT_EQ(spawner.Cubes().size(), 1u);
    Wait(delay * 2);
    EXPECT_EQ(spawner.Cubes().size(), 3u);
    spawner.StopSpawn(Glass(), ice.GetLiquid());
    Wait(delay * 3);
    EXPECT_EQ(spawner.Cubes().size(), 3u);
    // The cubes stay in the glass, and come along when it moves.
    Glass().MoveTo(*Tap(DrinkMachinePartType::Left).GlassTransform(), {});
    Wait(2.5f);
    for (const Ref<Node>& cube : spawner.Cubes()) {
        ASSERT_TRUE(cube);
        const Vector3 local = Glass().GetNode().InverseTransformPoint(cube->Position());
        EXPECT_LT(std::hypot(local.x, local.z), content::kDrinkGlassRadius + 0.3f);
        EXPECT_GT(local.y, -0.5f);
    }
}

TEST_F(DrinkStageTest, TheNextButtonWhilePouringStopsEveryTapAndTheIce) {
    Start(Taps(0.3f, 3));
    DrinkMachinePart& ice = Tap(DrinkMachinePartType::Center);
    Down(ButtonOf(ice));
    ASSERT_TRUE(WaitUntil([&] { return ice.IsFilling(); }, 3));
    Wait(0.5f);
    level->StartNextStage();
    Up();
    ASSERT_TRUE(WaitUntil([&] { return drink->IsFinished(); }, 4));
    const std::size_t cubes = dynamic_cast<DrinkMachineIceCubesSpawner&>(*ice.drinkMachineSpawner).Cubes().size();
    Wait(1);
    for (const Ref<DrinkMachinePart>& part : drink->DrinkMachine()->DrinkMachineParts()) {
        EXPECT_FALSE(part->IsFilling());
        EXPECT_FALSE(part->IsWaiting());
        EXPECT_FALSE(part->drinkMachineSpawner->IsSpawning());
    }
    EXPECT_EQ(dynamic_cast<DrinkMachineIceCubesSpawner&>(*ice.drinkMachineSpawner).Cubes().size(), cubes);
    auto* stream =
        dynamic_cast<DrinkMachineLiquidSpawner&>(*Tap(DrinkMachinePartType::Left).drinkMachineSpawner).effect.Get();
    ASSERT_NE(stream, nullptr);
    EXPECT_FALSE(stream->IsEmitting());
}

TEST_F(DrinkStageTest, SlidingOntoEmptySpaceKeepsTheTapButOntoAnotherButtonLetsItGo) {
    Start();
    DrinkMachinePart& left = Tap(DrinkMachinePartType::Left);
    DrinkMachinePart& right = Tap(DrinkMachinePartType::Right);
    int released = 0;
    drink->DrinkMachine()->onWringOutPartEvent.Add(drink, [&](DrinkMachinePart&) { ++released; });
    Down(ButtonOf(left));
    ASSERT_TRUE(WaitUntil([&] { return left.IsFilling(); }, 3));
    // Over the counter, where no button is: still pouring.
    DragTo(Glass().GetNode().Position() + Vector3{0, 1, -6});
    Step(5);
    EXPECT_TRUE(left.IsFilling());
    EXPECT_EQ(drink->DrinkMachine()->PressedPart(), &left);
    // Over the other tap's button: the first one stops, and the other does not start.
    DragTo(ButtonOf(right));
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(left.IsFilling());
    EXPECT_EQ(drink->DrinkMachine()->PressedPart(), nullptr);
    Up();
    Wait(1.5f);
    EXPECT_FALSE(right.IsFilling());
    EXPECT_EQ(released, 1);
}

TEST_F(DrinkStageTest, ASecondFingerOnAnotherTapLetsTheFirstGo) {
    Start();
    DrinkMachinePart& left = Tap(DrinkMachinePartType::Left);
    DrinkMachinePart& right = Tap(DrinkMachinePartType::Right);
    Down(ButtonOf(left));
    ASSERT_TRUE(WaitUntil([&] { return left.IsFilling(); }, 3));
    // Without a release of its own the first tap would pour on into the air beside the glass.
    pointer = camera.eye->WorldToScreenPoint(ButtonOf(right));
    Input::Move(0, {pointer.x, pointer.y});
    Step();
    player->PointerDown(pointer);
    EXPECT_FALSE(left.IsFilling());
    EXPECT_FALSE(left.drinkMachineSpawner->IsSpawning());
    ASSERT_TRUE(WaitUntil([&] { return right.IsFilling(); }, 3));
    EXPECT_FALSE(left.IsFilling());
    Up();
}

TEST_F(DrinkStageTest, ADrinkThatIsTheLastStageFinishesAtOnceAndTheGlassStays) {
    Build({content::kDrinkStage}, {Taps(1)});
    drink = StageAt<DrinkLevelStage>(0);
    level->StartLevel();
    ASSERT_TRUE(WaitStarted(drink));
    // One press pours the whole glass: its sum of frames, a hair short in floats, still counts as full.
    Pour(DrinkMachinePartType::Left);
    ASSERT_TRUE(WaitUntil([&] { return drink->IsFinished(); }, 3));
    const Vector3 at = Glass().GetNode().Position();
    Wait(1);
    EXPECT_LT(Distance(Glass().GetNode().Position(), at), 1e-3f);
    EXPECT_EQ(level->CurrentState().Value(), Level::State::Finish);
}

}  // namespace
}  // namespace julienne

/*
 * Drives the blender stage from the first press to the poured glass and checks fill, score, coins,
 * faults, pouring and vibration. Tests of the blend itself hold and release the pointer through
 * the fixture. Tests of what follows set the jug's fill directly and raise the completion event,
 * which skips the blending time and gives exact fills. Most wait for the Started state before they
 * act. Cases that run in a loop destroy their level and step once before the next build.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "stations/blender/BlenderFixture.h"

namespace julienne {
namespace {

// Adds a timed hold to the shared fixture; the level, jug, receiver and pieces come from the base.
class BlenderStageTest : public BlenderTestBase {
protected:
    /// Holds until the fill reaches `target` and lets go.
    void BlendTo(float target) {
        // The fill is polled, so the release comes at the first value at or past `target`, not
        // exactly on it. A target of 5.9 leaves 0.6 of room below the perfect band's upper bound
        // of 6.5.
        Press();
        ASSERT_TRUE(WaitUntil([&] { return JugLiquid().FillAmount() >= target; }, 6));
        Release();
    }
};

TEST_F(BlenderStageTest, APerfectBlendMixesThePiecesAndPoursThemIntoTheGlass) {
    Level& built = Build(RecipeStage());
    built.StartLevel();
    ASSERT_TRUE(WaitUntil([&] { return blender->CurrentState().Value() == LevelBehaviourState::Started; }, 3));
    EXPECT_TRUE(JugLiquid().IsActive());
    // Taken before the blend, so that the check below measures the reward alone and not what the
    // level already held.
    const int coins = built.CoinsReward();

    BlendTo(5.9f);
    EXPECT_EQ(built.CoinsReward(), coins + recipeStage->perfectQteReward);
    EXPECT_FLOAT_EQ(built.LevelResult(), 1);
    EXPECT_FALSE(Jug().IsBlending());
    EXPECT_GT(JugLiquid().ColorInfos().size(), 0u) << "the rising liquid reached the pieces";
    // Copied before the pour, because the glass must later show this same colour when the jug's
    // liquid is no longer active.
    const Color mix = JugLiquid().LiquidColor();
    EXPECT_NE(mix, Color(1, 1, 1, 0.15f)) << "the pieces coloured it";

    ASSERT_TRUE(WaitUntil([&] { return receiver->CurrentState().Value() == LevelBehaviourState::Started; }, 12));
    EXPECT_FALSE(JugLiquid().IsActive());
    EXPECT_TRUE(JugLiquid().UnloadingStarted());
    EXPECT_TRUE(JugLiquid().UnloadingFinished());
    LiquidController& glass = *GlassLiquid();
    EXPECT_EQ(glass.GetColor(), mix);
    // A fill inside the correct band's middle third of the way fills the glass almost to the brim.
    const float expected = std::min(5.9f / 6, 1.0f) * glass.MaxFillAmount().max;
    // The glass may still be filling when its stage starts, hence the wait. The target is 5.9 / 6,
    // about 0.983 of the glass's maximum, and the tolerance absorbs a release slightly past 5.9.
    ASSERT_TRUE(WaitUntil([&] { return std::abs(glass.FillAmount() - expected) < 0.05f; }, 3));
    EXPECT_EQ(LostPieces(), 0);
    EXPECT_EQ(interstitials, std::vector<std::string>{"ad_interstitial_blender_stage_completed"});
}

TEST_F(BlenderStageTest, APieceTheLiquidHeldBeforeTheBladesStartIsBlendedWithTheRest) {
    Level& built = Build(RecipeStage());
    built.StartLevel();
    ASSERT_TRUE(WaitUntil([&] { return blender->CurrentState().Value() == LevelBehaviourState::Started; }, 3));
    // Pressed into the floor, where the zone of an empty jug waits: it is listed before the first press and never
    // enters again as the liquid rises.
    const Ref<Rigidbody> pressed = pieces.front();
    ASSERT_TRUE(pressed);
    // Calls the zone's handler directly, so the piece is listed before the blades start without
    // depending on where physics happened to leave it.
    JugLiquid().IngredientEntered(*pressed->GetNode().Get<Collider>());
    BlendTo(5.9f);
    Wait(1);
    // A Ref tests false once its object is gone, so a false one here means that the whole piece
    // was removed.
    EXPECT_FALSE(pressed) << "the piece was left whole in the jug";
    for (const Ref<Rigidbody>& body : pieces) EXPECT_FALSE(body) << "a piece the liquid reached stayed whole";
}

TEST_F(BlenderStageTest, FoodDroppedAnywhereOverTheFunnelEndsInTheJug) {
    Build(RecipeStage(), "TestGlassStage", 0);
    Blender& jug = Jug();
    // The level is never started in this test, so the jug is put into its loading state by hand.
    jug.SetState(TablewareContainerState::Loading);
    const Node& column = *JugLiquid().cylinderTransform;
    // Over the cone near its mouth and at its throat, where the rim of the jug meets it, and over the guard behind
    // the mouth, where the board lets go what hangs off its far edge; on top of each other, as a board fills a jug.
    struct Drop {
        // Polar position around the column's axis: 0 degrees points along its local z and 90 along
        // its local x. {4.2, 90} therefore becomes x = 4.2, z = 0, apart from rounding.
        float radius, degrees;
    };
    const Drop drops[] = {{4.2f, 0},    {4.2f, 90},  {4.2f, 180}, {4.2f, 270}, {6.5f, 45},  {6.5f, 135},
                          {6.5f, 225},  {6.5f, 315}, {7.6f, 200}, {7.6f, 160}, {9.5f, 0},   {11.5f, 20},
                          {11.5f, -40}, {10.5f, 60}, {5.5f, 10},  {5.5f, 100}, {5.5f, 190}, {5.5f, 280},
                          {3.9f, 30},   {3.9f, 210}, {8.5f, -10}, {12.5f, 0},  {6.0f, 250}, {6.0f, 70}};
    // The loop picks with `index % 4`, so the modulus has to change with the length of this list.
    // The 24 drops give six pieces of each kind.
    static const IngredientType kinds[] = {IngredientType::Kiwi, IngredientType::Pear, IngredientType::Banana,
                                           IngredientType::Orange};
    int index = 0;
    for (const Drop drop : drops) {
        const float radians = drop.degrees * 3.14159265f / 180;
        // Computed in the column's space and then turned into world space, so the drop points
        // follow the jug wherever the level places it.
        const Vector3 at = column.TransformPoint(
            {drop.radius * std::sin(radians), content::kJugHeight + 11, drop.radius * std::cos(radians)});
        // The angles grow with the index, which gives varied but repeatable tilts: piece 2 starts
        // at 70 and 100 degrees.
        Cuttable* piece = Instantiate<Cuttable>(content::IngredientTemplate(kinds[index % 4]), at,
                                                Quaternion::Euler({35.0f * index, 50.0f * index, 0}));
        ++index;
        ASSERT_NE(piece, nullptr);
        const Bounds bounds = piece->GetNode().Get<Renderer>()->GetBounds();
        const float largest = std::max({bounds.size.x, bounds.size.y, bounds.size.z});
        // Brings pieces of different models to one size: a largest side of 4.8 is scaled by 2.4 /
        // 4.8 = 0.5. Empty bounds are left alone, since they would divide by zero. This happens
        // before physics is switched on, so the body does not change size while it falls.
        if (largest > 0) piece->GetNode().SetLocalScale(piece->GetNode().LocalScale() * (2.4f / largest));
        piece->SetIsPhysical(true);
        pieces.emplace_back(piece->Get<Rigidbody>());
        Wait(0.15f);
    }
    // The result is ignored on purpose: a piece that still trembles after 8 seconds is judged by
    // its position below. A vanished piece counts as settled here and fails the ASSERT in the loop
    // instead.
    WaitUntil(
        [&] { return std::ranges::all_of(pieces, [](const Ref<Rigidbody>& b) { return !b || b->IsSleeping(); }); }, 8);
    for (const Ref<Rigidbody>& body : pieces) {
        ASSERT_TRUE(body);
        // In the column's space the distance from the axis is just x and z, and height is measured
        // along the jug. The node's position is tested, not the outline of the piece.
        const Vector3 local = column.InverseTransformPoint(body->GetNode().Position());
        SCOPED_TRACE(testing::Message() << "at local " << local.x << ", " << local.y << ", " << local.z);
        EXPECT_LT(std::hypot(local.x, local.z), content::kJugRadius) << "outside the jug";
        EXPECT_GT(local.y, -0.3f) << "through the floor";
        EXPECT_LT(local.y, content::kJugHeight) << "held above the rim";
    }
}

TEST_F(BlenderStageTest, TheFinalFillIsScoredByItsBand) {
    // `coins` is the gain over the coins before the blend, and `fault` tells whether one
    // BlenderQte fault is recorded. A fill of 4 is still correct and gives 0.95 with no fault,
    // while 3.9 drops to 0.8 with one.
    struct Case {
        float fill;
        int coins;
        float result;
        bool fault;
    };
    // Perfect {5.5, 6.5} within correct {4, 8}; bounds count as inside.
    for (const Case c : {Case{5.5f, 10, 1, false}, Case{6.5f, 10, 1, false}, Case{4, 0, 0.95f, false},
                         Case{8, 0, 0.95f, false}, Case{3.9f, 0, 0.8f, true}, Case{9, 0, 0.8f, true}}) {
        SCOPED_TRACE(c.fill);
        Level& built = Build(RecipeStage(), "TestGlassStage", 0);
        built.StartLevel();
        ASSERT_TRUE(WaitUntil([&] { return blender->CurrentState().Value() == LevelBehaviourState::Started; }, 3));
        const int coins = built.CoinsReward();
        // Set directly because a polled hold would overshoot, and the cases on the bounds need
        // exact values.
        JugLiquid().SetFillAmount(c.fill);
        Controller().OnBlendComplete().Raise();
        EXPECT_EQ(built.CoinsReward() - coins, c.coins);
        EXPECT_NEAR(built.LevelResult(), c.result, 1e-5f);
        const auto& faults = blender->Rating()->NegativeRatingTypes;
        EXPECT_EQ(std::count(faults.begin(), faults.end(), LevelStageNegativeRatingType::BlenderQte), c.fault ? 1 : 0);
        // The next case builds a level of its own, so this one is removed and given a frame to go
        // first.
        built.GetNode().Destroy();
        Step();
    }
}

TEST_F(BlenderStageTest, AReleaseAtTheMinimumCountsForNothingAndTheNextPressGoesOn) {
    Level& built = Build(RecipeStage(Preset(2)), "TestGlassStage", 0);
    built.StartLevel();
    ASSERT_TRUE(WaitUntil([&] { return blender->CurrentState().Value() == LevelBehaviourState::Started; }, 3));
    // A counter rather than a flag, so that completing twice would show.
    int completions = 0;
    Controller().OnBlendComplete().Add(Owner::Nobody(), [&] { ++completions; });
    const auto& event = *Controller().ReleaseInTimeEvent();
    Press();
    Press();  // a second finger changes nothing
    ASSERT_TRUE(WaitUntil([&] { return event.RelativeProgress.Value() >= 0.05f; }, 2));
    Release();
    // A lift without a press must be harmless too, just as the doubled press above.
    Release();
    EXPECT_EQ(completions, 0) << "at or below the minimum nothing completes";
    const float fill = JugLiquid().FillAmount();
    EXPECT_GT(fill, 0);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(JugLiquid().FillAmount(), fill) << "the fill waits for the next press";
    EXPECT_FALSE(Jug().IsBlending());

    Press();
    Step(3);
    EXPECT_GT(JugLiquid().FillAmount(), fill) << "the next press goes on from there";
    // Held to the end: the blend completes without a release.
    ASSERT_TRUE(WaitUntil([&] { return completions > 0; }, 4));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Jug().IsBlending());
    EXPECT_NEAR(JugLiquid().FillAmount(), content::kJugFull, 1e-3f);
    EXPECT_NEAR(built.LevelResult(), 0.8f, 1e-5f) << "a full jug is past the correct band";
    // The finger is still down from the press that ran to the end, so it has to lift before a
    // fresh press can be tried.
    Release();
    Press();
    Step(5);
    EXPECT_FALSE(Jug().IsBlending()) << "a press after the end starts nothing";
}

TEST_F(BlenderStageTest, TheBandsAreMarkedOnTheJug) {
    Build(RecipeStage(), "TestGlassStage", 0);
    Blender& jug = Jug();
    // Set before the bands, since the expected numbers include it. The perfect band's middle is
    // 0.45 * 1.2 = 0.54 and its height 0.1 * 1.2 = 0.12.
    jug.scaleFactor = 1.2f;
    jug.SetPerfectSpaceFactor({0.4f, 0.5f});
    jug.SetCorrectSpaceFactor({0.3f, 0.6f});
    EXPECT_NEAR(jug.perfectSpace->LocalPosition().y, 0.54f, 1e-5f);
    EXPECT_NEAR(jug.perfectSpace->LocalScale().y, 0.12f, 1e-5f);
    EXPECT_NEAR(jug.correctSpaceMin->LocalPosition().y, 0.36f, 1e-5f);
    EXPECT_NEAR(jug.correctSpaceMax->LocalPosition().y, 0.72f, 1e-5f);
    // Both markers match the gap between the correct and the perfect band: (0.4 - 0.3) * 1.2 and
    // (0.6 - 0.5) * 1.2 are each 0.12.
    EXPECT_NEAR(jug.correctSpaceMinMarker->LocalScale().y, 0.12f, 1e-5f);
    EXPECT_NEAR(jug.correctSpaceMaxMarker->LocalScale().y, 0.12f, 1e-5f);
}

TEST_F(BlenderStageTest, PouringFillsTheGlassInProportionEvenWhenTheJugTipsFasterThanTheDrop) {
    // `share` is the part of the glass's maximum expected at the end, the jug's fill over 6 and
    // capped at 1: 3 gives 0.5, while 9 gives 1 and must not overfill.
    struct Case {
        float jugFill;
        float dropDelay;
        float share;
    };
    // The correct band's middle (6) fills the glass to the brim, half of it to half; a drop that starts only after
    // the jug is past its pour angle still fills the glass to its target.
    for (const Case c : {Case{6, 0.3f, 1}, Case{3, 0.3f, 0.5f}, Case{9, 0.3f, 1}, Case{6, 2.0f, 1}}) {
        SCOPED_TRACE(testing::Message() << c.jugFill << " / " << c.dropDelay);
        Build(RecipeStage(), "TestGlassStage", 0);
        Jug().unloadingLiquidDropDelay = c.dropDelay;
        JugLiquid().SetFillAmount(c.jugFill);
        LiquidController& glass = *GlassLiquid();
        int calls = 0;
        Jug().UnloadCookedObjects(*receiver->tablewareContainer, [&] { ++calls; });
        // The callback comes more than once during a pour, so the test waits for two calls as well
        // as for the emptied jug.
        ASSERT_TRUE(WaitUntil([&] { return JugLiquid().UnloadingFinished() && calls >= 2; }, 6));
        // Outlasts the drop's delay, 2.2 seconds in the slowest case, so that a late drop has time
        // to reach the glass.
        Wait(c.dropDelay + 0.2f);
        EXPECT_TRUE(std::isfinite(glass.FillAmount()));
        EXPECT_NEAR(glass.FillAmount(), c.share * glass.MaxFillAmount().max, 1e-3f);
        level->GetNode().Destroy();
        Step();
    }
}

TEST_F(BlenderStageTest, IntoAContainerWithoutLiquidTheStageStillFinishes) {
    Level& built = Build(RecipeStage(), "TestTrayStage", 0);
    built.StartLevel();
    ASSERT_TRUE(WaitUntil([&] { return blender->CurrentState().Value() == LevelBehaviourState::Started; }, 3));
    JugLiquid().SetFillAmount(6);
    Controller().OnBlendComplete().Raise();
    ASSERT_TRUE(WaitUntil([&] { return blender->CurrentState().Value() == LevelBehaviourState::Finished; }, 10));
}

TEST_F(BlenderStageTest, AsTheLastStageItFinishesAtOnceAndTheJugStays) {
    // The null template leaves no stage after the blender, so there is no receiver to pour into.
    Level& built = Build(RecipeStage(), nullptr, 0);
    built.StartLevel();
    ASSERT_TRUE(WaitUntil([&] { return blender->CurrentState().Value() == LevelBehaviourState::Started; }, 3));
    const Vector3 home = Jug().GetNode().Position();
    JugLiquid().SetFillAmount(6);
    Controller().OnBlendComplete().Raise();
    ASSERT_TRUE(WaitUntil([&] { return built.CurrentState().Value() == Level::State::Finish; }, 4));
    EXPECT_EQ(Jug().GetNode().Position(), home);
}

TEST_F(BlenderStageTest, TheNextButtonMidBlendStopsTheJug) {
    Level& built = Build(RecipeStage(), "TestGlassStage", 0);
    built.StartLevel();
    ASSERT_TRUE(WaitUntil([&] { return blender->CurrentState().Value() == LevelBehaviourState::Started; }, 3));
    Press();
    Step(10);
    // Without this check the test would also pass on a jug that had never started.
    ASSERT_TRUE(Jug().IsBlending());
    built.StartNextStage();
    Step();
    EXPECT_FALSE(Jug().IsBlending());
    ASSERT_TRUE(WaitUntil([&] { return blender->CurrentState().Value() == LevelBehaviourState::Finished; }, 10));
    EXPECT_FALSE(Jug().IsBlending());
}

}  // namespace
}  // namespace julienne

namespace julienne {
namespace {

TEST_F(BlenderStageTest, AQuickTapLeavesNoVibrationRunningAndARepressKeepsIt) {
    Build(RecipeStage(), "TestGlassStage", 0);
    Blender& jug = Jug();
    jug.blendHapticInfo = {HapticType::Light, 0.2f, 0.1f, 0.3f};
    // Cleared so that the zero expected after the quick tap counts this test's vibrations alone.
    platform.vibrations = 0;
    // Let go before the vibration was due: it must never start.
    jug.StartBlend();
    Step(2);
    jug.StopBlend();
    Wait(1);
    EXPECT_EQ(platform.vibrations, 0);

    // Held, let go and pressed again before the stop was due: it goes on, and ends once after the last release.
    jug.StartBlend();
    Wait(0.5f);
    jug.StopBlend();
    Wait(0.1f);
    jug.StartBlend();
    // Long enough for the stop asked for by the first release to have come due, so a count that
    // still grows afterwards shows that the second press cancelled it.
    Wait(0.6f);
    const int running = platform.vibrations;
    Wait(0.3f);
    EXPECT_GT(platform.vibrations, running) << "the second press keeps it going";
    jug.StopBlend();
    Wait(0.5f);
    const int stopped = platform.vibrations;
    Wait(1);
    EXPECT_EQ(platform.vibrations, stopped) << "nothing repeats after the stop";
}

}  // namespace
}  // namespace julienne

namespace julienne {
namespace {

TEST_F(BlenderStageTest, ATimingTableWithoutDurationCompletesAtTheFirstPressWithoutNaN) {
    for (float duration : {0.0f, -2.0f}) {
        SCOPED_TRACE(duration);
        auto preset = Preset(duration);
        // An empty curve and a duration of zero or less leave no time to divide by. The preset is
        // changed before the level is built from it.
        preset->timerCurve = Curve();
        Level& built = Build(RecipeStage(preset), "TestGlassStage", 0);
        built.StartLevel();
        ASSERT_TRUE(WaitUntil([&] { return blender->CurrentState().Value() == LevelBehaviourState::Started; }, 3));
        int completions = 0;
        Controller().OnBlendComplete().Add(Owner::Nobody(), [&] { ++completions; });
        Press();
        Step(2);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(Jug().IsBlending());
        EXPECT_TRUE(std::isfinite(JugLiquid().FillAmount()));
        EXPECT_TRUE(std::isfinite(built.LevelResult()));
        Release();
        // The stage must still run to its end with whatever fill the instant completion left.
        ASSERT_TRUE(WaitUntil([&] { return blender->CurrentState().Value() == LevelBehaviourState::Finished; }, 10));
        built.GetNode().Destroy();
        Step();
    }
}

}  // namespace
}  // namespace julienne

/*
 * Plays the frying-pan stage from filling the pan to pouring into the bowl, with good, careless
 * and frantic input. The tests drive it through the player's pointer calls and the pan's joystick,
 * step frames, and read the result from the heat timer, the level's reward and the stage states.
 * The bowl's stage reaching Started serves as the sign that the pan's stage has ended and handed
 * over. LostPieces is asked at several points, because food may escape while the pan tilts,
 * tosses, travels or pours.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "cutting/ParticleSystemAutoDestroy.h"
#include "economy/items/ShopItems.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reactive/Timer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/serialization/Assets.h"
#include "foundation/profile/StatisticsManager.h"
#include "level/hands/Hand.h"
#include "level/hands/HandPlace.h"
#include "stations/frying_pan/FryingPanFixture.h"
#include "stations/frying_pan/PanControllerStrategy1.h"
#include "stations/frying_pan/PanControllerStrategy5.h"
#include "stations/frying_pan/PanControllerStrategy5ProgressBar.h"
#include "stations/frying_pan/PanControllerStrategy5Timer.h"
#include "stations/grill/Grill.h"
#include "stations/grill/Grillable.h"

namespace julienne {
namespace {

using BState = LevelBehaviourState;
using CompleteState = PanControllerStrategy5Timer::CompleteState;

class FryingPanStageTest : public FryingPanTestBase {
protected:
    // A recipe with one tier of one default entry, which selects the heat game. The penalty of 0.2
    // is what the burning test later finds missing from the level's result.
    static std::shared_ptr<FryingPanRecipeStage> HeatStage() {
        auto stage = std::make_shared<FryingPanRecipeStage>();
        stage->useNewQTE = true;
        stage->misconductPenalty = 0.2f;
        stage->panControllerStrategyInfo.descInfos.emplace();
        PanControllerStrategyDescInfo tier;
        tier.descs = std::vector{PanControllerStrategy5TimerDesc{}};
        stage->panControllerStrategyInfo.descInfos->push_back(tier);
        return stage;
    }

    /// Holds while the heat is below `target` and lets go above it, frame by frame, until the game is over.
    void HoverAt(float target, float seconds) {
        // Mirrors the finger, so that a press or release is sent when it changes and not on each
        // frame.
        bool down = false;
        // The limit is game time, counted in frames of kFrame. Completion of the heat game ends
        // the loop sooner.
        for (float t = 0; t < seconds && !pan->HeatTimer()->IsCompleted(); t += kFrame) {
            const bool want = pan->HeatTimer()->RelativeProgress().Value() < target;
            if (want != down) want ? player->PointerDown({100, 100, 0}) : player->PointerUp({100, 100, 0});
            down = want;
            Step();
        }
        // The game may end in the middle of a hold, so the finger is lifted here and the caller
        // starts with none down.
        if (down) player->PointerUp({100, 100, 0});
    }

    // The mean browning of the food. It divides by the number of pieces, so Build must have put at
    // least one in the pan.
    float MeanGrill() const {
        float sum = 0;
        for (Rigidbody* body : food) sum += body->Get<Grillable>()->CurrentGrillPower();
        return sum / static_cast<float>(food.size());
    }
};

TEST_F(FryingPanStageTest, APerfectHeatGameFriesTheFoodGoldenPaysAndPoursItIntoTheNextContainer) {
    // Set before Build, because preparing the stage moves the counter on: 4 becomes 5 before the
    // level even starts.
    StatisticsManager::Instance()->CurrentFryingPanQteIndex().Set(4);
    Level& built = Build(HeatStage());
    EXPECT_EQ(LostPieces(), 0) << "all in the pan at first";
    EXPECT_EQ(ThePan().CookedObjects().size(), food.size());
    EXPECT_EQ(StatisticsManager::Instance()->CurrentFryingPanQteIndex().Value(), 5) << "the counter advances";
    EXPECT_EQ(pan->PanController()->CurrentPanControllerStrategy(),
              pan->PanController()->GetNode().Get<PanControllerStrategy5>());
    EXPECT_TRUE(pan->panControllerStrategy5ProgressBar->IsShown());
    EXPECT_EQ(ThePan().CurrentState(), PanState::Default);

    built.StartLevel();
    EXPECT_EQ(pan->CurrentState().Value(), BState::Starting) << "the pan is on its way into play";
    ASSERT_TRUE(WaitUntil([&] { return pan->CurrentState().Value() == BState::Started; }, 3));
    EXPECT_EQ(ThePan().CurrentState(), PanState::Grill);
    EXPECT_FALSE(ThePan().Grill()->IsOn()) << "no heat before the first press";
    EXPECT_EQ(LostPieces(), 0) << "moved into play";
    // Waits without touching, to show that time alone does not start the heat game: its state must
    // still be None afterwards.
    Wait(2);
    EXPECT_EQ(pan->HeatTimer()->CurrentState().Value(), PanControllerStrategy5Timer::State::None);

    // Taken before play, because the checks below compare differences: 10 more coins and an
    // unchanged result.
    const int coins = built.CoinsReward();
    const float result = built.LevelResult();
    auto* game = pan->PanController()->GetNode().Get<PanControllerStrategy5>();
    bool steamed = false;
    // Remembers whether the effect was emitting in any frame, since it may have stopped by the
    // time the game is over.
    auto watch = Timer::EveryFrame(kUnowned, [&] { steamed = steamed || game->defaultGrillEffect->IsEmitting(); });
    HoverAt(0.5f, 20);
    // The watcher writes to a local variable, so it is stopped once the game has been played.
    watch.Dispose();
    EXPECT_TRUE(steamed) << "the pan steams while the heat is right";
    EXPECT_EQ(pan->HeatTimer()->CurrentCompleteState().Value(), CompleteState::PerfectComplete);
    EXPECT_EQ(built.CoinsReward(), coins + 10);
    EXPECT_FLOAT_EQ(built.LevelResult(), result);
    EXPECT_TRUE(pan->Rating()->IsCorrect());
    const float golden = MeanGrill();
    EXPECT_GT(golden, 0.2f) << "the food browned while the heat was right";

    // The game ends a second after its result, and the stage asks for the next one after its finish delay.
    ASSERT_TRUE(WaitUntil([&] { return pan->CurrentState().Value() != BState::Started; }, 4));
    EXPECT_EQ(LostPieces(), 0) << "through the tosses";
    // Catches the pan at the end of its trip: it is unloading and no longer answers to the player,
    // but the food should still be inside.
    ASSERT_TRUE(WaitUntil([&] { return !ThePan().CanRotate() && ThePan().CurrentState() == PanState::Unloading; }, 4));
    EXPECT_EQ(LostPieces(), 0) << "carried to the next container";
    // Each piece falling out trails an effect of its own.
    std::size_t trailing = 0;
    // Keeps the largest number seen in any frame. The effects remove themselves, so counting once
    // at the end would miss them.
    auto count = Timer::EveryFrame(
        kUnowned, [&] { trailing = std::max(trailing, Node::FindAllInScene<ParticleSystemAutoDestroy>().size()); });
    ASSERT_TRUE(WaitUntil([&] { return bowl->CurrentState().Value() == BState::Started; }, 10));
    count.Dispose();
    // Pieces do not fall at the same moment, so half of them trailing together is enough: 5 of the
    // 10.
    EXPECT_GE(trailing, food.size() / 2);
    EXPECT_EQ(pan->CurrentState().Value(), BState::Finished);
    // Comparing the whole list also rules out a second advert.
    EXPECT_EQ(interstitials, std::vector<std::string>{"ad_interstitial_frying_pan_completed"});
    // The bowl's stage may start while pieces are still falling, so they get time to land before
    // they are counted.
    Wait(2);
    EXPECT_EQ(LostPieces(), 0);
    EXPECT_EQ(bowl->tablewareContainer->CookedObjects().size(), food.size()) << "all the food was poured";
}

TEST_F(FryingPanStageTest, TheEquippedKnifeGivesTheHandThatRestsByTheHeatKnob) {
    Build(HeatStage());
    HandPlace* place = pan->handPlace;
    ASSERT_TRUE(place);
    Template::Register("TestHand", [](Node& root) { root.Add<Hand>(); });
    auto knife = std::make_shared<KnifeShopItem>();
    knife->handTemplate = Template::Named("TestHand");
    // The plate comes first to show that an item other than a knife is passed over. The second
    // call must replace the hand and not add another.
    pan->Customize({std::make_shared<PlateShopItem>(), knife});
    pan->Customize({knife});
    // Lets the removal of the first hand take effect before hands are counted.
    Step();
    EXPECT_EQ(place->GetNode().GetAllInChildren<Hand>().size(), 1u) << "one hand, the last knife's";
}

TEST_F(FryingPanStageTest, HoldingTooLongBurnsTheFoodAndCostsTheMisconductPenalty) {
    Level& built = Build(HeatStage());
    built.StartLevel();
    ASSERT_TRUE(WaitUntil([&] { return pan->CurrentState().Value() == BState::Started; }, 3));
    // Never released in this test, so the heat climbs past the right range.
    player->PointerDown({100, 100, 0});
    ASSERT_TRUE(WaitUntil([&] { return pan->HeatTimer()->IsCompleted(); }, 10));
    EXPECT_EQ(pan->HeatTimer()->CurrentCompleteState().Value(), CompleteState::IncorrectComplete);
    // The result starts at 1 and loses the penalty of 0.2 from HeatStage.
    EXPECT_FLOAT_EQ(built.LevelResult(), 0.8f);
    // The whole list is compared, so the mistake must be recorded exactly once and with no other
    // kind beside it.
    EXPECT_EQ(pan->Rating()->NegativeRatingTypes,
              std::vector<LevelStageNegativeRatingType>{LevelStageNegativeRatingType::FryingQte});
    // The darkening takes time after the result, so the pieces are read 2 seconds later.
    Wait(2);
    float burnt = 0;
    for (Rigidbody* body : food) {
        // Read from the renderer's properties, so this checks what is drawn and not just what the
        // food has stored.
        burnt += body->Get<MeshRenderer>()->properties.GetFloat(Grillable::OverfriedPowerId());
    }
    // If a piece's value goes up to 1, a single pale piece among 10 would bring the mean down to
    // 0.9 and fail this.
    EXPECT_GT(burnt / static_cast<float>(food.size()), 0.9f) << "every browned piece turned dark";
    ASSERT_TRUE(WaitUntil([&] { return bowl->CurrentState().Value() == BState::Started; }, 10));
}

TEST_F(FryingPanStageTest, FranticTapsAndASecondFingerNeitherHangTheStageNorGiveNaN) {
    Level& built = Build(HeatStage());
    built.StartLevel();
    ASSERT_TRUE(WaitUntil([&] { return pan->CurrentState().Value() == BState::Started; }, 3));
    for (int frame = 0; frame < 240; ++frame) {
        // Two fingers: presses without releases, and releases without presses, several a frame.
        player->PointerDown({10.0f * frame, 50, 0});
        // The different divisors shift the two fingers against each other. Frame 0 sends all four
        // events, frame 1 a single press, frame 3 two presses and no release.
        if (frame % 3 == 0) player->PointerDown({300, 300, 0});
        if (frame % 2 == 0) player->PointerUp({10.0f * frame, 50, 0});
        if (frame % 5 == 0) player->PointerUp({300, 300, 0});
        // Sine and cosine at different rates sweep the stick through many directions while the
        // taps go on.
        ThePan().JoystickDrag({std::sin(frame * 0.3f), std::cos(frame * 0.2f)});
        Step();
        // Checked in each frame, so a bad value is reported when it first appears and not after it
        // has spread.
        ASSERT_TRUE(std::isfinite(pan->HeatTimer()->RelativeProgress().Value()));
        ASSERT_TRUE(ThePan().GetNode().Position().IsFinite());
    }
    // The next button ends the stage whatever state its game is in.
    built.StartNextStage();
    ASSERT_TRUE(WaitUntil([&] { return bowl->CurrentState().Value() == BState::Started; }, 10));
    // The last frame, 239, divides by neither 2 nor 5, so both fingers are still down when the
    // loop ends. Ending the stage must clear the interaction without waiting for a release.
    EXPECT_FALSE(pan->PanController()->GetNode().Get<PanControllerStrategy5>()->IsInteracted());
}

// Every game the recipes select, the heat one on a remote table of zeros and negatives: frantic taps with a second
// finger end each game on its own, with no NaN on the way and no piece lost.
TEST_F(FryingPanStageTest, EveryGameEndsUnderFranticTapsASecondFingerAndARemoteTableOfZeros) {
    // One game to play: the recipe asset that selects it, and whether its heat table is replaced
    // by zeros and negatives.
    struct Case {
        const char* asset;
        bool zeroTable;
    };
    for (const Case c : {Case{"FryingPanGesturesRecipeStage", false}, Case{"FryingPanPairsRecipeStage", false},
                         Case{"FryingPanWindowsRecipeStage", false}, Case{"FryingPanRecipeStage", true}}) {
        SCOPED_TRACE(c.asset);
        const auto authored = Assets::Load<FryingPanRecipeStage>(c.asset);
        ASSERT_TRUE(authored);
        // A copy, so that the table set below does not change the loaded asset.
        auto stage = std::make_shared<FryingPanRecipeStage>(*authored);
        if (c.zeroTable) {
            PanControllerStrategyInfo remote;
            remote.seed = -7;
            PanControllerStrategyDescInfo tier;
            PanControllerStrategy5TimerDesc zeros{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
            PanControllerStrategy5TimerDesc negatives{-3, -1, 0, -1, 0, -1, -1, 0, -1, 0, -10, -10};
            // Two entries, so the game meets the zeros and the negatives whichever it picks. The
            // negative seed above tests the picking itself.
            tier.descs = std::vector{zeros, negatives};
            remote.descInfos.emplace();
            remote.descInfos->push_back(tier);
            stage->SetPanControllerStrategyInfo(remote);
        }
        Level& built = Build(stage);
        built.StartLevel();
        ASSERT_TRUE(WaitUntil([&] { return pan->CurrentState().Value() == BState::Started; }, 3));
        bool ended = false;
        // Nothing here asks for the next stage, so the game must end by itself within 1800 frames.
        for (int frame = 0; frame < 60 * 30 && !ended; ++frame) {
            // The remainder keeps x between 0 and 490 however long the game lasts.
            player->PointerDown({10.0f * (frame % 50), 50, 0});
            if (frame % 3 == 0) player->PointerDown({300, 300, 0});
            if (frame % 2 == 0) player->PointerUp({10.0f * (frame % 50), 50, 0});
            if (frame % 5 == 0) player->PointerUp({300, 300, 0});
            // The drag moves right by 12 a frame up to 468 and then jumps back to 0, so the games
            // see movement in both directions.
            player->PointerDrag({12.0f * (frame % 40), 40, 0});
            Step();
            ASSERT_TRUE(std::isfinite(pan->StageProgress().Value()));
            // Null when the selected game is not the heat one, so the timer is checked only if
            // there is one.
            if (pan->HeatTimer()) {
                ASSERT_TRUE(std::isfinite(pan->HeatTimer()->RelativeProgress().Value()));
            }
            ASSERT_TRUE(ThePan().GetNode().Position().IsFinite());
            ended = bowl->CurrentState().Value() == BState::Started;
        }
        EXPECT_TRUE(ended) << "the game hung";
        Wait(1);
        EXPECT_EQ(LostPieces(), 0);
        // The level and the food are both removed, so the next case starts without pieces left
        // over from this one.
        level->GetNode().Destroy();
        for (Rigidbody* body : food) body->GetNode().Destroy();
        Step();
        log.TakeErrors();
    }
}

TEST_F(FryingPanStageTest, NoPieceLeavesThePanInABurntOrFranticGame) {
    Level& built = Build(HeatStage());
    built.StartLevel();
    ASSERT_TRUE(WaitUntil([&] { return pan->CurrentState().Value() == BState::Started; }, 3));
    for (int frame = 0; frame < 240; ++frame) {
        // The tilting comes before any press, so the heat game has not begun and a lost piece can
        // be put down to the tilt alone.
        ThePan().JoystickDrag({std::sin(frame * 0.3f), std::cos(frame * 0.2f)});
        Step();
    }
    EXPECT_EQ(LostPieces(), 0) << "through the tilting";
    // Held to the end, so this is also a burnt game, carried and poured after the shaking.
    player->PointerDown({100, 100, 0});
    ASSERT_TRUE(WaitUntil([&] { return bowl->CurrentState().Value() == BState::Started; }, 15));
    Wait(2);
    EXPECT_EQ(LostPieces(), 0) << "carried and poured";
}

TEST_F(FryingPanStageTest, TheGestureGameRaisesTheProgressByEachWaitAndAStopEndsTheRunningEvent) {
    auto stage = std::make_shared<FryingPanRecipeStage>();
    stage->quickTimeEvents = std::make_shared<QuickTimeEvents>();
    // The waits are 1, 1 and 2 seconds, 4 in total. Progress therefore stands at 1/4 when the
    // first event starts and at 2/4 when the second does.
    stage->quickTimeEvents->quickTimeEventsPresets = {QuickTimeEventsPreset{{
        {QuickTimeEventType::Tap, 1, 2},
        {QuickTimeEventType::Tap, 1, 2},
        {QuickTimeEventType::SwipeLeft, 2, 3},
    }}};
    Level& built = Build(stage);
    built.StartLevel();
    ASSERT_TRUE(WaitUntil([&] { return pan->CurrentState().Value() == BState::Started; }, 3));
    auto* strategy = pan->PanController()->GetNode().Get<PanControllerStrategy1>();
    ASSERT_EQ(pan->PanController()->CurrentPanControllerStrategy(), strategy);
    EXPECT_FLOAT_EQ(pan->TotalDelay(), 4);

    // First wait: 1 s of 4.
    ASSERT_TRUE(WaitUntil([&] { return strategy->CurrentQuickTimeEvent() != nullptr; }, 2));
    EXPECT_NEAR(pan->StageProgress().Value(), 0.25f, 1e-4f);
    player->PointerDown({0, 0, 0});  // a tap completes the tap event
    player->PointerUp({0, 0, 0});
    EXPECT_EQ(pan->PanController()->LastAnimation(), PanController::kPlayToss);
    // The progress check that follows tells the events apart: 0.25 would mean that the first one
    // is still current.
    ASSERT_TRUE(WaitUntil([&] { return strategy->CurrentQuickTimeEvent() != nullptr; }, 2));
    EXPECT_NEAR(pan->StageProgress().Value(), 0.5f, 1e-4f);

    // The next button while the second event runs: it must end with the stage, not time out later.
    QuickTimeEvent* running = strategy->CurrentQuickTimeEvent();
    int fails = 0;
    // Added before the stage is stopped, so a failure raised by the stop itself is counted as well
    // as a later one.
    running->OnFailEvent().Add(kUnowned, [&] { ++fails; });
    built.StartNextStage();
    EXPECT_FALSE(running->IsRunning());
    EXPECT_TRUE(strategy->FryingPanQuickTimeEventDescs().empty());
    EXPECT_EQ(strategy->CurrentQuickTimeEvent(), nullptr);
    // Longer than any single number in the presets, so an event left running would have timed out
    // by now.
    Wait(5);
    EXPECT_EQ(fails, 0);
    // A failed event would also show as the error animation, so this catches one that the counter
    // missed.
    EXPECT_NE(pan->PanController()->LastAnimation(), PanController::kPlayError);
    EXPECT_EQ(bowl->CurrentState().Value(), BState::Started);
}

// Runs two stages that give the pan no game to play: its own recipe class with nothing filled in,
// and a plain recipe stage of the same type. Both must still hand over to the bowl.
TEST_F(FryingPanStageTest, EmptyPresetsAndAStageOfAnotherClassStillEnd) {
    for (bool otherClass : {false, true}) {
        auto stage = std::make_shared<FryingPanRecipeStage>();
        // Needed in both rounds, as it also sets the list of level templates and the fixture's
        // pointers. The second round then replaces the level.
        Level& built = Build(stage, 3);
        if (otherClass) {
            // Rebuild with a recipe stage that is not the pan's.
            built.GetNode().Destroy();
            Step();
            LevelManager::Instance().levels = {Template::Named("PanTestLevel")};
            Level* again = nullptr;
            LevelManager::Instance().TryBuildLevel({0, nullptr}, [&](Level& level) { again = &level; });
            auto recipe = std::make_shared<TestRecipe>();
            recipe->stages = {std::make_shared<TestRecipeStage>(LevelStageType::FryingPanStage),
                              std::make_shared<TestRecipeStage>(LevelStageType::Bowl)};
            again->InitializeLevel(recipe, &camera, player);
            log.TakeErrors();
            // Repeats by hand what Build does, because the code below and the helpers read these
            // members and the old level is gone.
            level = again;
            pan = static_cast<FryingPanLevelStage*>(again->CurrentLevelStages()[0].Get());
            bowl = static_cast<TestStage*>(again->CurrentLevelStages()[1].Get());
        }
        level->StartLevel();
        // No input is sent, so the stage must end by itself. The flag in the message tells which
        // round failed.
        ASSERT_TRUE(WaitUntil([&] { return bowl->CurrentState().Value() == BState::Started; }, 10)) << otherClass;
        level->GetNode().Destroy();
        Step();
        log.TakeErrors();
    }
}

}  // namespace
}  // namespace julienne

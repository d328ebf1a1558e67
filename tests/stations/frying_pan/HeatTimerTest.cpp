/*
 * Covers the frying pan's heat game, from the table that supplies its settings to the authored
 * stages that use it. SeedFor seeds the shared random generator and TryGetDesc then picks a tier
 * by the counter and one descriptor within it, so seeding has to come directly before the pick for
 * a repeatable result. The descriptor initializes a timer, which increase and decrease calls move
 * frame by frame until a zone completes. The later tests load authored assets and check that the
 * stage held by the game settings is the one the recipes play, since a remote table reaches only
 * that one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "engine/math/Random.h"
#include "engine/serialization/Assets.h"
#include "engine/serialization/Json.h"
#include "foundation/settings/GameSettings.h"
#include "restaurant/recipes/RecipeManager.h"
#include "stations/frying_pan/FryingPanRecipeStage.h"
#include "stations/frying_pan/PanControllerStrategy5Timer.h"
#include "stations/frying_pan/PanControllerStrategyInfo.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using State = PanControllerStrategy5Timer::State;
using CompleteState = PanControllerStrategy5Timer::CompleteState;

// All other fields keep their defaults; the duration serves the table tests as a label and is
// never run as a time.
PanControllerStrategy5TimerDesc Marked(float generalDuration) {
    PanControllerStrategy5TimerDesc desc;
    desc.generalDuration = generalDuration;
    return desc;
}

/// Tiers whose descriptors carry their tier's start in `generalDuration`, so that a choice shows its tier.
PanControllerStrategyInfo Tiers(std::vector<int> starts) {
    PanControllerStrategyInfo info;
    // The tier list is optional. This makes it present but empty, while a default-constructed
    // table has none, which is a separate case below.
    info.descInfos.emplace();
    for (int start : starts) {
        PanControllerStrategyDescInfo tier;
        tier.startNumber = start;
        // Two descriptors per tier give the random pick something to choose between, while both
        // still name the tier: start 5 gives 105 and 205. This works only for starts from 0 to 99.
        tier.descs = std::vector{Marked(100.0f + start), Marked(200.0f + start)};
        info.descInfos->push_back(tier);
    }
    return info;
}

// Takes the table by value, so seeding leaves the caller's copy alone. The remainder by 100 drops
// the descriptor's label and leaves the tier's start, so 110 and 210 both give 10. A result of -1
// means that a tier answered without a descriptor.
int ChosenTier(PanControllerStrategyInfo info, int number) {
    info.SeedFor(number);
    std::optional<PanControllerStrategy5TimerDesc> desc;
    EXPECT_TRUE(info.TryGetDesc(number, desc));
    if (!desc) return -1;
    return static_cast<int>(std::lround(desc->generalDuration)) % 100;
}

TEST(HeatTimerTableTest, TheLastTierAtOrBeforeTheCounterIsChosenInAnyOrderAndTheSameSeedChoosesAlike) {
    struct Case {
        int counter;
        int tier;
    };
    // The same tiers, sorted and shuffled, must give the same answers, so the choice may not rest
    // on the order of the list. Counter 7 gives tier 5 in both, because 5 is the largest start
    // that does not exceed it.
    for (const std::vector<int>& order : {std::vector{0, 5, 10}, std::vector{10, 0, 5}}) {
        for (const Case& c : {Case{0, 0}, Case{4, 0}, Case{5, 5}, Case{7, 5}, Case{10, 10}, Case{12, 10}}) {
            EXPECT_EQ(ChosenTier(Tiers(order), c.counter), c.tier) << c.counter;
        }
    }
    EXPECT_EQ(ChosenTier(Tiers({3, 6}), 1), 3) << "below every start: the first tier";

    PanControllerStrategyInfo a = Tiers({0}), b = Tiers({0});
    a.seed = b.seed = 77;
    std::optional<PanControllerStrategy5TimerDesc> first, second;
    // The generator is shared, so each table seeds and picks before the other begins. Seeding both
    // first would let b draw the value after a's, and the two could differ.
    a.SeedFor(3);
    a.TryGetDesc(3, first);
    b.SeedFor(3);
    b.TryGetDesc(3, second);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->generalDuration, second->generalDuration);

    // This table has no tier list at all, so it answers no. The one below has a tier whose
    // descriptor list is empty, which callers must tell apart: they get yes, but still no
    // descriptor.
    PanControllerStrategyInfo empty;
    std::optional<PanControllerStrategy5TimerDesc> none;
    EXPECT_FALSE(empty.TryGetDesc(0, none));
    PanControllerStrategyInfo bare = Tiers({0});
    (*bare.descInfos)[0]->descs->clear();
    EXPECT_TRUE(bare.TryGetDesc(0, none)) << "a tier without descriptors answers yes, with none";
    EXPECT_FALSE(none);
}

TEST(HeatTimerTableTest, ARemoteSeedAtTheLimitWrapsAndARecordWithAnEmptyTierIsRejected) {
    PanControllerStrategyInfo info = Tiers({0});
    info.seed = INT_MAX;
    // Signed overflow is undefined in C++, so the sum of seed and counter needs a defined wrap:
    // 2147483647 + 5 becomes -2147483644. The first random value after each seeding stands for the
    // seed in the comparison.
    info.SeedFor(5);
    const float wrapped = Random::Value();
    Random::Seed(INT_MIN + 4);
    EXPECT_EQ(wrapped, Random::Value()) << "INT_MAX + 5 wraps to INT_MIN + 4";

    // The first tier is fine, with one descriptor made of defaults, and only the second is empty.
    // The record still parses, so the refusal comes from IsUsable and covers the whole table for a
    // single bad tier.
    auto read = Json::Parse<PanControllerStrategyInfo>(
        R"({"seed": 1, "descInfos": [{"startNumber": 0, "descs": [{}]}, {"startNumber": 4, "descs": []}]})");
    ASSERT_TRUE(read);
    EXPECT_FALSE(GameSettings::IsUsable(*read));
}

/// Plays `seconds` of frames of 1/60 s, holding or not, and gives the result.
CompleteState Play(PanControllerStrategy5Timer& timer, bool hold, float seconds) {
    // Stops early on completion, because a completed timer no longer moves. The time limit also
    // ends the loop for a timer that never completes.
    for (float t = 0; t < seconds && !timer.IsCompleted(); t += 1.0f / 60) {
        hold ? timer.IncreaseProgress(1.0f / 60) : timer.DecreaseProgress(1.0f / 60);
    }
    return timer.CurrentCompleteState().Value();
}

TEST(HeatTimerTest, ZonesOfTheDefaultDescriptorOnTheRelativeScale) {
    PanControllerStrategy5Timer timer;
    timer.Initialize({});
    // The full scale is 3, so these stand for a correct zone from 1 to 2 and a perfect zone from
    // 1.2 to 1.8 inside it.
    EXPECT_FLOAT_EQ(timer.RelativeCorrectSpaceDelay(), 1.0f / 3);
    EXPECT_FLOAT_EQ(timer.RelativeCorrectSpace(), 2.0f / 3);
    EXPECT_FLOAT_EQ(timer.RelativePerfectSpaceDelay(), 0.4f);
    EXPECT_FLOAT_EQ(timer.RelativePerfectSpace(), 0.6f);
    // Walk the heat with no speed lag: one big step of known size from 0.
    struct Case {
        float relative;
        State state;
    };
    // The values on a border matter most. Both 1/3 and 2/3 count as outside the correct zone, and
    // 0.6 as already out of the perfect one. Heat that has not reached the correct zone is Idle,
    // not OutCorrectSpace.
    for (const Case& c :
         {Case{0.2f, State::Idle}, Case{1.0f / 3, State::OutCorrectSpace}, Case{0.36f, State::InCorrectSpace},
          Case{0.5f, State::InPerfectSpace}, Case{0.6f, State::InCorrectSpace}, Case{0.65f, State::InCorrectSpace},
          Case{2.0f / 3, State::OutCorrectSpace}, Case{0.9f, State::OutCorrectSpace}}) {
        PanControllerStrategy5TimerDesc desc;
        desc.increaseSpeedDamping = 1000;  // the speed reaches its target in one step
        // One step of a second at this speed lands on the wanted point: 0.5 gives a speed of 1.5
        // and so a heat of 1.5 out of 3.
        desc.increaseProgressSpeed = c.relative * 3;
        // Long enough that the one-second step cannot complete any zone, so only the position
        // decides the state.
        desc.correctConditionDuration = desc.perfectConditionDuration = desc.incorrectConditionDuration = 100;
        PanControllerStrategy5Timer t;
        t.Initialize(desc);
        t.IncreaseProgress(1);
        EXPECT_NEAR(t.RelativeProgress().Value(), c.relative, 1e-5f);
        EXPECT_EQ(t.CurrentState().Value(), c.state) << c.relative;
    }
}

TEST(HeatTimerTest, HoldingBurnsReleasingCoolsAndEachZoneCompletesByItsOwnTime) {
    PanControllerStrategy5Timer held;
    held.Initialize({});
    EXPECT_EQ(Play(held, true, 10), CompleteState::IncorrectComplete) << "the zones pass too fast to complete";
    EXPECT_FLOAT_EQ(held.Progress(), 3) << "the heat stops at the top";
    const float frozen = held.Progress();
    held.DecreaseProgress(1);
    // Compared for exact equality, since a completed timer must not take even a small part of the
    // step.
    EXPECT_EQ(held.Progress(), frozen) << "frozen once completed";

    PanControllerStrategy5Timer cooled;
    cooled.Initialize({});
    Play(cooled, true, 1.2f);
    const float hot = cooled.Progress();
    // A single frame, because the damped speed is still positive just after the release and only
    // later turns negative.
    cooled.DecreaseProgress(1.0f / 60);
    EXPECT_GT(cooled.Progress(), hot) << "the speed carries over for a moment";
    Play(cooled, false, 3);
    EXPECT_FLOAT_EQ(cooled.Progress(), 0);
    // The speed settles at its cooling target although the heat already rests at 0: the floor
    // stops the heat and not the speed.
    EXPECT_NEAR(cooled.CurrentSpeed(), -1, 1e-3f);
    EXPECT_EQ(cooled.CurrentState().Value(), State::Idle);

    // Hover in the perfect zone: press and release around its middle.
    PanControllerStrategy5Timer hover;
    hover.Initialize({});
    // At most 1200 frames, or 20 s, so a timer that never completes fails the check below and does
    // not hang the test.
    for (int frame = 0; frame < 60 * 20 && !hover.IsCompleted(); ++frame) {
        // 0.5 is the middle of the perfect zone, which runs from 0.4 to 0.6. The lagging speed
        // carries the heat a little past it each way before it turns.
        hover.RelativeProgress().Value() < 0.5f ? hover.IncreaseProgress(1.0f / 60) : hover.DecreaseProgress(1.0f / 60);
    }
    EXPECT_EQ(hover.CurrentCompleteState().Value(), CompleteState::PerfectComplete);

    PanControllerStrategy5Timer untouched;
    untouched.Initialize({});
    // None is the state before any press, distinct from the Idle that the cooled timer returns to.
    EXPECT_EQ(untouched.CurrentState().Value(), State::None);
    EXPECT_FALSE(untouched.IsCompleted()) << "no press, no end";
}

TEST(HeatTimerTest, ARemoteTableOfZerosAndNegativesNeitherHangsNorGivesNaN) {
    struct Case {
        const char* what;
        PanControllerStrategy5TimerDesc desc;
    };
    PanControllerStrategy5TimerDesc zeros;
    // With a duration of 0, a zone's start divided by the full scale would be 0/0, which is NaN.
    // The finite checks below catch that for each of the four borders.
    zeros.generalDuration = zeros.correctTimeDelay = zeros.correctTimeDuration = zeros.perfectTimeDelay =
        zeros.perfectTimeDuration = zeros.increaseProgressSpeed = zeros.decreaseProgressSpeed =
            zeros.correctConditionDuration = zeros.incorrectConditionDuration = zeros.perfectConditionDuration =
                zeros.increaseSpeedDamping = zeros.decreaseSpeedDamping = 0;
    PanControllerStrategy5TimerDesc negative;
    negative.generalDuration = -3;
    negative.increaseProgressSpeed = -1;
    negative.increaseSpeedDamping = -10;
    negative.incorrectConditionDuration = -1;
    // Only the heat's pace is off: a full scale to climb, but nothing that climbs it.
    PanControllerStrategy5TimerDesc still;
    still.increaseProgressSpeed = 0;
    PanControllerStrategy5TimerDesc undamped;
    undamped.increaseSpeedDamping = -10;
    for (const Case& c :
         {Case{"zeros", zeros}, Case{"negatives", negative}, Case{"no rise", still}, Case{"no damping", undamped}}) {
        PanControllerStrategy5Timer timer;
        timer.Initialize(c.desc);
        for (float value : {timer.RelativeCorrectSpaceDelay(), timer.RelativeCorrectSpace(),
                            timer.RelativePerfectSpaceDelay(), timer.RelativePerfectSpace()}) {
            EXPECT_TRUE(std::isfinite(value)) << c.what;
        }
        Play(timer, true, 5);
        EXPECT_TRUE(std::isfinite(timer.RelativeProgress().Value())) << c.what;
        EXPECT_TRUE(std::isfinite(timer.Progress())) << c.what;
        // This holds for "no rise" too, where holding never lifts the heat from 0: being held
        // there must still run out within the five seconds played.
        EXPECT_TRUE(timer.IsCompleted()) << c.what << ": a held game ends";
    }
}

}  // namespace
}  // namespace julienne

namespace julienne {
namespace {

// Adds nothing to the engine fixture, but the tests that load assets and use the settings
// singleton run on it, unlike the plain tests above.
class AuthoredPanTableTest : public EngineTest {};

TEST_F(AuthoredPanTableTest, TheGameSettingsNameTheRecipesPanStageSoARemoteTableReachesIt) {
    auto stage = Assets::Load<FryingPanRecipeStage>("FryingPanRecipeStage");
    ASSERT_TRUE(stage);
    EXPECT_TRUE(stage->UseNewQTE()) << "the heat timer is the usual game";
    EXPECT_TRUE(GameSettings::IsUsable(stage->PanControllerStrategyInfo()));
    // Both must be the same object and not just equal ones, or a remote table would change a stage
    // that no recipe plays. The cast to the interface comes first because the settings hold that
    // type, and a base pointer may differ in address from the object's own.
    ASSERT_EQ(GameSettings::Instance().fryingPanRecipeStage.get(),
              static_cast<IPanControllerStrategyHolder*>(stage.get()));
    PanControllerStrategyInfo remote = Tiers({0});
    remote.seed = 99;
    GameSettings::Instance().ApplyRemotes(remote);
    // The seed is read through the stage loaded at the top, which shows that the table was written
    // into that very object.
    EXPECT_EQ(stage->PanControllerStrategyInfo().seed, 99);
}

}  // namespace
}  // namespace julienne

namespace julienne {
namespace {

TEST_F(AuthoredPanTableTest, EachAuthoredPanStageSelectsOneGameAndHasItsPresets) {
    struct Case {
        const char* key;
        bool pairs, windows, heat;
    };
    // At most one of the three flags is set in a row. The gestures stage has none, as it is the
    // game that remains when no flag asks for another.
    for (const Case& c :
         {Case{"FryingPanRecipeStage", false, false, true}, Case{"FryingPanPairsRecipeStage", true, false, false},
          Case{"FryingPanWindowsRecipeStage", false, true, false},
          Case{"FryingPanGesturesRecipeStage", false, false, false}}) {
        auto stage = Assets::Load<FryingPanRecipeStage>(c.key);
        ASSERT_TRUE(stage) << c.key;
        EXPECT_EQ(stage->UseQuickTimeEventsPairs(), c.pairs) << c.key;
        EXPECT_EQ(stage->UseMultiReleaseInTimeEventPairs(), c.windows) << c.key;
        EXPECT_EQ(stage->UseNewQTE(), c.heat) << c.key;
        // Each stage carries the presets of all three of these games, whichever one its flags
        // select.
        ASSERT_TRUE(stage->quickTimeEvents && stage->quickTimeEventsPairs && stage->multiReleaseInTimeEvents) << c.key;
        EXPECT_FALSE(stage->quickTimeEvents->QuickTimeEventsPresets().empty());
        EXPECT_FALSE(stage->quickTimeEventsPairs->QuickTimeEventsPairsPresets().empty());
        EXPECT_FALSE(stage->multiReleaseInTimeEvents->MultiReleaseInTimeEventsPresets().empty());
    }
}

}  // namespace
}  // namespace julienne

namespace julienne {
namespace {

TEST_F(AuthoredPanTableTest, TheScheduleFriesWithEveryGameAfterTheFirstLevelsAndTheHeatOnesShareTheRemoteStage) {
    auto manager = Assets::Load<RecipeManager>("RecipeManager");
    ASSERT_NE(manager, nullptr);
    // Called by hand before the first recipe is asked for.
    manager->OnInstanceCreated();
    auto* remoteStage = dynamic_cast<FryingPanRecipeStage*>(GameSettings::Instance().fryingPanRecipeStage.get());
    ASSERT_NE(remoteStage, nullptr);
    enum Game { Gestures, Pairs, Windows, Heat };
    std::set<int> games;
    for (int level = 0; level < 40; ++level) {
        const RecipeData data = manager->CalculateRecipeData(level);
        ASSERT_NE(data.recipe, nullptr) << level;
        for (const auto& stage : data.recipe->Stages()) {
            const auto* pan = dynamic_cast<const FryingPanRecipeStage*>(stage.get());
            if (!pan) continue;
            // The flags are tested in a fixed order, and a stage with none of them counts as
            // Gestures. A stage with two would be counted under the first, but the test above
            // rules that out for the authored ones.
            const Game game = pan->UseQuickTimeEventsPairs()           ? Pairs
                              : pan->UseMultiReleaseInTimeEventPairs() ? Windows
                              : pan->UseNewQTE()                       ? Heat
                                                                       : Gestures;
            // Within the first three levels only the usual game.
            if (level < 3) {
                EXPECT_EQ(game, Heat) << level;
            }
            if (game == Heat) {
                // Compares addresses: a second heat stage with the same content would still miss
                // the remote table.
                EXPECT_EQ(pan, remoteStage) << "level " << level << ": out of the remote table's reach";
            }
            // Games are gathered from level 3 on, so the final comparison needs all four to turn
            // up among levels 3 to 39. The heat games of the first levels do not count towards it.
            if (level >= 3) games.insert(game);
        }
    }
    EXPECT_EQ(games, (std::set<int>{Gestures, Pairs, Windows, Heat}));
}

}  // namespace
}  // namespace julienne

/*
 * Checks the pan's panel in two settings: bound by hand to a stage with a gesture game, and found
 * and bound by the game screen inside a full shell. The first test replaces the bar with a
 * recorder and reads the hints' particle systems while gestures come and go. The second registers
 * sounds, shell and screens before building the level, then sets the screen's level source before
 * showing the screen, since the screen takes its level from there.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "level/bars/IFillBar.h"
#include "stations/frying_pan/FryingPanFixture.h"
#include "stations/frying_pan/PanControllerStrategy1.h"
#include "stations/frying_pan/PanControllerStrategy5Timer.h"
#include "stations/frying_pan/UIFryingPanLevelStage.h"
#include "ui/game/GameScreen.h"
#include "ui/game/LevelScreenLinks.h"

namespace julienne {
namespace {

// Keeps the last factor it was given. The starting value of -1 lies outside the 0 to 1 of a real
// fill, so an update to 0 can be told from no update at all.
struct RecordedFill : IFillBar {
    void UpdateFill(float factor, bool) override { fill = factor; }
    float fill = -1;
};

class FryingPanHudTest : public FryingPanTestBase {};

TEST_F(FryingPanHudTest, ThePanelFollowsTheStageProgressAndShowsEachGesturesHintWhileItRuns) {
    auto stage = std::make_shared<FryingPanRecipeStage>();
    stage->quickTimeEvents = std::make_shared<QuickTimeEvents>();
    // The first number of each gesture is the wait before it. The two waits add up to 1 second, so
    // the progress should stand at 0.5 when the tap is asked for and at 1 when the swipe is.
    stage->quickTimeEvents->quickTimeEventsPresets = {
        QuickTimeEventsPreset{{{QuickTimeEventType::Tap, 0.5f, 2}, {QuickTimeEventType::SwipeUp, 0.5f, 0.5f}}}};
    Level& built = Build(stage, 2);
    Node& panel = Node::Create("panel");
    Node& tapHint = panel.AddChild("tap");
    auto& tap = tapHint.Add<ParticleSystem>();
    auto& swipe = panel.AddChild("swipe").Add<ParticleSystem>();
    RecordedFill fill;
    auto& hud = panel.Add<UIFryingPanLevelStage>([&](UIFryingPanLevelStage& h) {
        h.progressBar = &fill;
        h.tapQuickTimeEvent = &tap;
        h.swipeUpQuickTimeEvent = &swipe;
    });
    built.StartLevel();
    // The game screen binds its panel once the stage has chosen its game.
    hud.SetLevelStage(StageScreenLink::Of(*pan));
    EXPECT_EQ(hud.Stage(), pan);
    // The recorder started at -1, so a 0 here shows that binding pushes the current progress to
    // the bar.
    EXPECT_FLOAT_EQ(fill.fill, 0);
    ASSERT_TRUE(WaitUntil(
        [&] {
            // No event is current during the wait before a gesture, so a non-null one means that
            // the tap has been asked for.
            auto* one = pan->PanController()->GetNode().Get<PanControllerStrategy1>();
            return one->CurrentQuickTimeEvent() != nullptr;
        },
        3));
    EXPECT_TRUE(tap.IsEmitting()) << "the tap's hint shows while the tap is asked for";
    EXPECT_NEAR(fill.fill, 0.5f, 1e-4f);
    // The press alone completes the tap. No frame is stepped before the next check, so the hint
    // must stop within this call.
    player->PointerDown({});
    EXPECT_FALSE(tap.IsEmitting());
    ASSERT_TRUE(WaitUntil([&] { return swipe.IsEmitting(); }, 2));
    // Not swiped: it fails and its hint goes.
    ASSERT_TRUE(WaitUntil([&] { return !swipe.IsEmitting(); }, 2));
    // The bar is full although the swipe failed, because progress counts the waits and not the
    // successes.
    EXPECT_NEAR(fill.fill, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace julienne

#include "content/shell/Shell.h"
#include "content/sounds/GameSounds.h"
#include "engine/audio/AudioSource.h"
#include "foundation/audio/AudioObject.h"
#include "stations/frying_pan/PanControllerStrategy5.h"
#include "ui/StandInScreens.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"

namespace julienne {
namespace {

class FryingPanScreenTest : public FryingPanTestBase {};

TEST_F(FryingPanScreenTest, TheGameScreenGivesThePanItsOwnPanelAndBindsItWhenTheStageStarts) {
    content::RegisterSounds();
    content::RegisterShell();
    RegisterStandInScreens();
    Node& scene = Node::Create("Scene");
    content::AddAudioManagers(scene);
    GUIManager* gui = &content::AddShell(scene).gui;
    auto stage = std::make_shared<FryingPanRecipeStage>();
    // Together with a table of one tier holding one default entry, this selects the heat game,
    // whose strategy is looked up further down.
    stage->useNewQTE = true;
    // The list is optional and must be given a value before a tier can be pushed into it.
    stage->panControllerStrategyInfo.descInfos.emplace();
    PanControllerStrategyDescInfo tier;
    tier.descs = std::vector{PanControllerStrategy5TimerDesc{}};
    stage->panControllerStrategyInfo.descInfos->push_back(tier);
    Level& built = Build(stage, 2);
    Observable<Level*> current(&built);
    GameScreen::LevelSource() = FollowLevels(current);
    GUIManager::ShowScreen(ScreenType::GameScreen);
    auto* screen = dynamic_cast<GameScreen*>(gui->GetScreenManager()->ActualScreen());
    ASSERT_TRUE(screen);
    UIFryingPanLevelStage* display = nullptr;
    for (const Ref<UILevelStage>& d : screen->uiLevelStages) {
        // A plain panel for the same stage type would make this cast null, and the assertion after
        // the loop would then fail.
        if (d && d->StageType() == LevelStageType::FryingPanStage)
            display = dynamic_cast<UIFryingPanLevelStage*>(d.Get());
    }
    ASSERT_TRUE(display) << "the pan's own panel, not a plain one";
    built.StartLevel();
    ASSERT_TRUE(WaitUntil([&] { return pan->CurrentState().Value() == LevelBehaviourState::Started; }, 3));
    // Nothing in this test calls SetLevelStage, so the binding must have come from the screen.
    EXPECT_EQ(display->Stage(), pan);

    // The sizzle plays while the heat is right and is gone once the next button has ended the stage.
    auto* heat = pan->PanController()->GetNode().Get<PanControllerStrategy5>();
    ASSERT_TRUE(heat->DefaultGrillAudio());
    player->PointerDown({});
    ASSERT_TRUE(WaitUntil(
        [&] { return pan->HeatTimer()->CurrentState().Value() == PanControllerStrategy5Timer::State::InCorrectSpace; },
        3));
    EXPECT_TRUE(heat->DefaultGrillAudio()->AudioSource()->IsPlaying());
    // Both sounds are checked without a frame in between, so the stage must drop them inside this
    // call.
    built.StartNextStage();
    EXPECT_EQ(heat->DefaultGrillAudio(), nullptr);
    EXPECT_EQ(heat->HigherGrillAudio(), nullptr);
    // The source is static and follows a local variable, so it is cleared before that variable
    // goes out of scope.
    GameScreen::LevelSource() = {};
}

}  // namespace
}  // namespace julienne

/*
 * Tests the game screen against a fake level and fake stages built from observables and counters.
 * A test sets an observable, the screen's handlers react, and taps come back as calls that the
 * fakes merely count. The fixture routes the static level source to its own observable before
 * showing the screen. The remaining tests cover the announcer messages, the pointer relay across a
 * change of screen, and a registered display that replaces the default one.
 */
#include <gtest/gtest.h>

#include "content/shell/Shell.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/input/Input.h"
#include "engine/reactive/Observable.h"
#include "engine/scene/Node.h"
#include "foundation/tween/MTweenAnimation.h"
#include "ui/ShellFixture.h"
#include "ui/ShellShots.h"
#include "ui/game/AnnouncerController.h"
#include "ui/game/GameScreen.h"
#include "ui/game/UILevelStage.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {
namespace {

// Stands in for a cooking stage. Nothing here advances by itself: state, progress and phase hold
// whatever the test last set.
class FakeStage final : public Component, public IGameScreenStage {
public:
    LevelStageType type = LevelStageType::FryingPanStage;
    Observable<int> state;
    Observable<float> progress;
    int phase = kNotACuttingBoard;
    int clears = 0;

    LevelStageType StageType() const override { return type; }
    Subscription SubscribeState(Owner owner, std::function<void(int)> handler) const override {
        // The observable passes a const reference while the interface's handler takes a plain
        // value, so a small lambda adapts the two. It copies the handler, which must outlive this
        // call.
        return state.Subscribe(owner, [handler](const int& value) { handler(value); });
    }
    Subscription SubscribeProgress(Owner owner, std::function<void(float)> handler) const override {
        return progress.Subscribe(owner, [handler](const float& value) { handler(value); });
    }
    int CuttingBoardPhase() const override { return phase; }
    // Counts without changing the state, so a test can tap again with the same stage still in
    // play.
    void StartClearStage() override { ++clears; }
};

// Stands in for the level. Asking for the next stage does not replace the current one; the test
// does that by setting the stage observable.
class FakeLevel final : public Component, public IGameScreenLevel {
public:
    Observable<IGameScreenStage*> stage;
    Observable<int> state;
    int nextStages = 0;

    Subscription SubscribeCurrentStage(Owner owner, std::function<void(IGameScreenStage*)> handler) const override {
        return stage.Subscribe(owner, [handler](IGameScreenStage* const& value) { handler(value); });
    }
    Subscription SubscribeState(Owner owner, std::function<void(int)> handler) const override {
        return state.Subscribe(owner, [handler](const int& value) { handler(value); });
    }
    // Reads the observable that subscribers follow, so a query and a notification cannot disagree
    // about the current stage.
    IGameScreenStage* CurrentStage() const override { return stage.Value(); }
    void StartNextStage() override { ++nextStages; }
};

class GameScreenTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        level = &Node::Create("Level").Add<FakeLevel>();
        // The lambda reads the fixture's observable at each subscription, so a screen created
        // later in the test follows the same level. It must be installed before ShowScreen.
        GameScreen::LevelSource() = [this](Owner owner, std::function<void(IGameScreenLevel*)> handler) {
            return currentLevel.Subscribe(owner, [handler](IGameScreenLevel* const& value) { handler(value); });
        };
        currentLevel.Set(level);
        GUIManager::ShowScreen(ScreenType::GameScreen);
        screen = dynamic_cast<GameScreen*>(gui->GetScreenManager()->ActualScreen());
        ASSERT_NE(screen, nullptr);
        Step();
    }
    // The installed lambda captures this fixture, so it may not stay in the static source after
    // the test.
    void TearDown() override { GameScreen::LevelSource() = {}; }

    // Returns the first display of the type, or null if the screen has none.
    UILevelStage* Display(LevelStageType type) const {
        for (const Ref<UILevelStage>& display : screen->uiLevelStages) {
            if (display->StageType() == type) return display.Get();
        }
        return nullptr;
    }
    static float Alpha(const UILevelStage& display) { return display.GetNode().Get<CanvasGroup>()->Alpha(); }

    // Type and state are set before the stage is made current, so the screen meets it in exactly
    // that state when it binds.
    FakeStage& AddStage(LevelStageType type, int state) {
        FakeStage& stage = Node::Create("Stage").Add<FakeStage>();
        stage.type = type;
        stage.state.Set(state);
        return stage;
    }

    Observable<IGameScreenLevel*> currentLevel;
    FakeLevel* level = nullptr;
    GameScreen* screen = nullptr;
};

TEST_F(GameScreenTest, ADisplayIsShownFromItsStagesStartToItsFinish) {
    UILevelStage* pan = Display(LevelStageType::FryingPanStage);
    ASSERT_NE(pan, nullptr);
    EXPECT_EQ(Alpha(*pan), 0) << "authored hidden";
    FakeStage& stage = AddStage(LevelStageType::FryingPanStage, IGameScreenStage::kStarting);
    level->stage.Set(&stage);
    // The alpha is compared exactly, so the wait has to outlast the fade.
    Wait(0.4f);
    EXPECT_EQ(Alpha(*pan), 1);
    EXPECT_EQ(Alpha(*Display(LevelStageType::Fridge)), 0) << "other displays stay hidden";
    // Moving from starting to in play must leave the display as it is; finishing is what hides it.
    stage.state.Set(2);
    Wait(0.4f);
    EXPECT_EQ(Alpha(*pan), 1);
    stage.state.Set(IGameScreenStage::kFinishing);
    Wait(0.4f);
    EXPECT_EQ(Alpha(*pan), 0);

    // A stage that started inside the call is Started when it becomes current: its display never shows.
    FakeStage& quick = AddStage(LevelStageType::PlateStage, 2);
    level->stage.Set(&quick);
    Wait(0.4f);
    EXPECT_EQ(Alpha(*Display(LevelStageType::PlateStage)), 0);
    // Only the current stage is followed.
    stage.state.Set(IGameScreenStage::kStarting);
    // The plate stage is current now. Had the screen kept its subscription to the pan stage, the
    // pan's return to starting would fade its display in again and the alpha would end at 1.
    Wait(0.4f);
    EXPECT_EQ(Alpha(*pan), 0);
}

TEST_F(GameScreenTest, TheNextButtonAppearsInPlayAndAdvancesOrClearsTheBoard) {
    UIAnimatedButtonWrapper& next = *screen->nextButton;
    EXPECT_FALSE(next.IsClickable());
    EXPECT_FALSE(Tap("Next")) << "hidden until the level is in play";
    int started = 0;
    GameScreen::onStartClickedEvent().Add(kUnowned, [&] { ++started; });
    // The start event fires inside this call, while the button still has to finish its show before
    // it accepts a tap.
    level->state.Set(IGameScreenLevel::kGamePlay);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(next.IsClickable()) << "clickable only once shown";
    Wait(0.5f);
    ASSERT_TRUE(next.IsClickable());

    ASSERT_TRUE(Tap("Next"));
    EXPECT_EQ(level->nextStages, 1) << "no stage yet: the level advances";

    FakeStage& board = AddStage(LevelStageType::CuttingBoardStage, 2);
    level->stage.Set(&board);
    struct Case {
        int phase, clears, nextStages;
    };
    // The expected numbers are running totals, and nextStages is already 1 from the tap above.
    // Phases 0 and 1 change nothing, phase 2 clears the board (clears goes from 0 to 1), and phase
    // 3 advances the level (nextStages goes from 1 to 2).
    for (const Case& c : {Case{0, 0, 1}, Case{1, 0, 1}, Case{2, 1, 1}, Case{3, 1, 2}}) {
        // The phase is a plain field with no notification, so the screen has to ask for it at the
        // time of the tap.
        board.phase = c.phase;
        ASSERT_TRUE(Tap("Next"));
        EXPECT_EQ(board.clears, c.clears) << "phase " << c.phase;
        EXPECT_EQ(level->nextStages, c.nextStages) << "phase " << c.phase;
    }
    SaveShot("game_screen");
}

TEST_F(GameScreenTest, MessagesPlayOnceWithOneFollowUpAndTheRewardLabel) {
    AnnouncerController& perfect = *screen->perfectQteAnnouncerController;
    Text& reward = *screen->perfectQteRewardLabel;
    // With a reward of 0 the text is still written, but the label is switched off; the message
    // itself plays all the same.
    screen->ShowPerfectQteMessage(0);
    EXPECT_EQ(reward.GetText(), "+0");
    EXPECT_FALSE(reward.Enabled());
    EXPECT_TRUE(perfect.IsPlaying());

    int plays = 0;
    // Added while the first message is already playing, so that play's end is counted too. The two
    // calls below merge into one follow-up, which gives 2 ends; queueing each call would give 3.
    perfect.announcerTween->OnSetEndState().Add(kUnowned, [&] { ++plays; });
    screen->ShowPerfectQteMessage(25);
    screen->ShowPerfectQteMessage(25);
    EXPECT_EQ(reward.GetText(), "+25");
    EXPECT_TRUE(reward.Enabled());
    // Short enough to catch the message on screen for the shot; the longer wait after it lets both
    // plays run out.
    Wait(0.6f);
    SaveShot("game_screen_perfect");
    Wait(3);
    EXPECT_EQ(plays, 2) << "the play under way, then exactly one more";
    EXPECT_FALSE(perfect.IsPlaying());

    // An announcer without texts still plays, with an empty label.
    AnnouncerController& success = *screen->successAnnouncerController;
    success.progressAnnouncers.clear();
    screen->ShowSuccessMessage();
    EXPECT_EQ(success.announcerText->GetText(), "");
    EXPECT_TRUE(success.IsPlaying());
}

TEST_F(GameScreenTest, TheJoystickRelaysEndWithTheScreen) {
    int downs = 0;
    // The event is static and not tied to one screen, so this single handler hears the old screen
    // as well as the new one.
    GameScreen::OnPointerDownEvent().Add(kUnowned, [&](Vector3) { ++downs; });
    Input::Press(0, {270, 300});
    Step();
    Input::Release(0, {270, 300});
    Step();
    EXPECT_EQ(downs, 1);
    GUIManager::ShowScreen(ScreenType::GameScreen);
    Step();
    // The old pointer is only compared here, not followed, since its screen has been replaced.
    EXPECT_NE(gui->GetScreenManager()->ActualScreen(), screen) << "a change to the same type makes a new screen";
    Input::Press(0, {270, 300});
    Step();
    Input::Release(0, {270, 300});
    Step();
    // One press on each screen makes 2. If the old screen were still relaying, the second press
    // would count twice and give 3.
    EXPECT_EQ(downs, 2) << "only the new screen relays";
    // The handler refers to a local variable, so it has to leave the static event before the test
    // returns.
    GameScreen::OnPointerDownEvent().RemoveAll();
}

// The smallest display that can be registered for a station; its own class lets the test tell it
// from the default one.
class StationDisplay final : public UILevelStage {
public:
    LevelStageType StageType() const override { return LevelStageType::Baker; }
    void SetLevelStage(IGameScreenStage&) override { ++bound; }
    int bound = 0;
};

TEST_F(ShellTest, AStationsOwnDisplayTakesTheStandInsPlace) {
    // Registered before ShowScreen, because the screen creates its displays when it is built. This
    // test uses the plain shell fixture, so it sets no level source.
    content::RegisterStageDisplay(LevelStageType::Baker,
                                  [](Node& box) -> UILevelStage& { return box.Add<StationDisplay>(); });
    GUIManager::ShowScreen(ScreenType::GameScreen);
    auto* screen = dynamic_cast<GameScreen*>(gui->GetScreenManager()->ActualScreen());
    ASSERT_NE(screen, nullptr);
    int found = 0;
    for (const Ref<UILevelStage>& display : screen->uiLevelStages) {
        if (display->StageType() != LevelStageType::Baker) continue;
        ++found;
        EXPECT_NE(dynamic_cast<StationDisplay*>(display.Get()), nullptr);
        EXPECT_TRUE(display->showAnimation) << "given the standard fade";
    }
    // Exactly one display of the type: 2 would mean the default one had stayed beside the
    // registered one, 0 that neither was made.
    EXPECT_EQ(found, 1);
}

}  // namespace
}  // namespace julienne

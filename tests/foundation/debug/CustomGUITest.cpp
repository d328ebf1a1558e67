/*
 * Drives the debug overlay with simulated clicks and touches, and the debug options by direct
 * calls. A gesture is noticed when a frame is stepped and counts once until a frame without it has
 * passed, so the tests put frames between gestures. The overlay tests run as a release build,
 * where the forced switch decides whether the gesture works. The options tests use the bare engine
 * fixture and so begin without an overlay.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/debug/CustomGUI.h"
#include "foundation/debug/DebugOptions.h"
#include "foundation/debug/DebugPanel.h"
#include "foundation/profile/StatisticsManager.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class CustomGUITest : public EngineTest {
protected:
    void SetUp() override {
        // With the debug build flag off, the forced switch alone can let the gesture through.
        Application::Current().isDebugBuild = false;
        gui = CustomGUI::Instance();
        ASSERT_NE(gui, nullptr);
    }

    void RightClick() {
        Input::RightClick();
        Step();
    }

    /// Puts that many fingers down for some frames, then lifts them.
    void Touch(int fingers, int frames = 1) {
        for (int i = 0; i < fingers; ++i) Input::Press(i, {100.0f + 40 * i, 300});
        // The fingers stay down for all these frames, and the two frames after the lift let the
        // overlay see the gesture end before another begins.
        Step(frames);
        for (int i = 0; i < fingers; ++i) Input::Release(i, {100.0f + 40 * i, 300});
        Step(2);
    }

    bool IsShown() const { return gui->Panel()->IsShown(); }

    CustomGUI* gui = nullptr;
};

TEST_F(CustomGUITest, ARightClickTogglesThePanelWhileTheToolsAreForcedOn) {
    EXPECT_TRUE(CustomDebug::Enable());
    EXPECT_FALSE(IsShown());
    RightClick();
    EXPECT_TRUE(IsShown());
    EXPECT_TRUE(CustomGUI::NeedShowDebugGUI());
    EXPECT_TRUE(gui->GuiDebug()->Enabled());
    // This frame has no click, so the next click counts as a new one.
    Step();
    RightClick();
    EXPECT_FALSE(IsShown());
    EXPECT_FALSE(gui->GuiDebug()->Enabled());
}

TEST_F(CustomGUITest, FourFingersHeldToggleOnceAndOtherCountsDoNothing) {
    Touch(3, 5);
    Touch(5, 5);
    EXPECT_FALSE(IsShown());
    // Thirty frames is an even number: toggling on every frame would leave the panel hidden, so a
    // shown panel means a single toggle.
    Touch(4, 30);
    EXPECT_TRUE(IsShown());
    Touch(4, 2);
    EXPECT_FALSE(IsShown());
}

TEST_F(CustomGUITest, OnceTheRemoteSwitchIsOffAReleaseBuildIgnoresTheGestureAndLeavesThePanelOpen) {
    RightClick();
    ASSERT_TRUE(IsShown());
    // Turning the switch off does not close the panel, it only stops the gesture from working, so
    // the click below changes nothing.
    CustomGUI::SetNeedShowDebugForced(false);
    Step();
    RightClick();
    EXPECT_TRUE(IsShown()) << "closed only by its own controls";
    EXPECT_FALSE(CustomGUI::NeedShowDebugGUI());

    // The last click seen still counts as held until a frame without one is looked at.
    Application::Current().isDebugBuild = true;
    Step();
    RightClick();
    EXPECT_FALSE(IsShown());
}

TEST_F(CustomGUITest, TheDrawingPassReachesListenersOnlyWhileToggledOn) {
    int passes = 0;
    Node& listener = Node::Create("Listener");
    // The node is the key of the subscription, and removal below uses the same one.
    CustomGUI::AddOnDebugGUI(&listener, [&] { ++passes; });
    Step(3);
    EXPECT_EQ(passes, 0);
    RightClick();
    Step(3);
    // There may be more than one pass in a frame, so the count is only bounded from below.
    EXPECT_GE(passes, 3);
    CustomGUI::RemoveOnDebugGUI(&listener);
    const int before = passes;
    Step(3);
    EXPECT_EQ(passes, before);
}

using DebugOptionsTest = EngineTest;

TEST_F(DebugOptionsTest, SubscribingMakesTheOverlay) {
    // This lookup does not create the overlay, unlike Instance, so it can show that none exists
    // before the subscription.
    EXPECT_EQ(CustomGUI::InstanceIfExist(), nullptr);
    CustomGUI::AddOnDebugGUI(kUnowned, [] {});
    EXPECT_NE(CustomGUI::InstanceIfExist(), nullptr);
}

TEST_F(DebugOptionsTest, LevelsMoveButNeverBelowTheFirstAndMoneyComesInThousands) {
    DebugOptions& options = DebugOptions::Current();
    StatisticsManager& profile = *StatisticsManager::Instance();
    // At level 0 the step back is ignored; the later calls go 1, 2 and back to 1.
    options.PreviousLevel();
    EXPECT_EQ(profile.CurrentLevelNumber().Value(), 0);
    options.NextLevel();
    options.NextLevel();
    options.PreviousLevel();
    EXPECT_EQ(profile.CurrentLevelNumber().Value(), 1);
    options.AddMoney();
    EXPECT_EQ(profile.CoinsCount().Value(), 1000);

    int nextCalls = 0, previousCalls = 0;
    // Once set, these hooks run along with a level change. The last step back starts from level 0
    // and changes nothing, so the previous hook is counted once and not twice.
    options.operations.createNextLevel = [&] { ++nextCalls; };
    options.operations.createPrevLevel = [&] { ++previousCalls; };
    options.NextLevel();
    options.PreviousLevel();
    profile.CurrentLevelNumber().Set(0);
    options.PreviousLevel();
    EXPECT_EQ(nextCalls, 1);
    EXPECT_EQ(previousCalls, 1);
}

TEST_F(DebugOptionsTest, TheRecipeTypeReadsEmptyUntilSetAndTellsThePanel) {
    DebugOptions& options = DebugOptions::Current();
    EXPECT_EQ(options.RecipeType(), "empty");
    std::vector<std::string> changed;
    options.onPropertyChanged.Add(kUnowned, [&](const std::string& name) { changed.push_back(name); });
    options.SetRecipeType("Salad");
    EXPECT_EQ(options.RecipeType(), "Salad");
    // Listeners get the name of the property, not its new value, and one set gives one notice.
    EXPECT_THAT(changed, testing::ElementsAre("RecipeType"));
}

}  // namespace
}  // namespace julienne

/*
 * Runs the real game screen against a real level whose two stages wait for the test to release
 * their start and their finish. The fixture builds the level, publishes it through an observable
 * that the screen's static level source follows, and then shows the screen. From there the test
 * alternates releases, waits and one tap on the next button, checking after them whether input is
 * blocked and which stage display is visible.
 */
#include <gtest/gtest.h>

#include "content/shell/Shell.h"
#include "content/sounds/GameSounds.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "level/LevelFixture.h"
#include "level/LevelManager.h"
#include "ui/StandInScreens.h"
#include "ui/game/GameScreen.h"
#include "ui/game/LevelScreenLinks.h"
#include "ui/game/UILevelStage.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"

namespace julienne {
namespace {

using Type = LevelStageType;

/// The game screen with a real level of test stages, whose starts and finishes the test releases by hand.
class GameScreenLevelTest : public LevelTestBase {
protected:
    void SetUp() override {
        LevelTestBase::SetUp();
        content::RegisterSounds();
        content::RegisterShell();
        RegisterStandInScreens();
        Node& scene = Node::Create("Scene");
        gui = &content::AddShell(scene).gui;
        for (const auto& [name, type] :
             {std::pair{"Pan", Type::FryingPanStage}, std::pair{"Plate", Type::PlateStage}}) {
            // The type is captured by value because the template is built after this loop has
            // ended; the fixture is captured for the journal that both stages write to.
            Template::Register(name, [this, type](Node& root) {
                root.Add<TestStage>([&](TestStage& stage) {
                    stage.type = type;
                    stage.deferred = true;
                    stage.journal = &journal;
                });
            });
        }
        Template::Register("TestLevel", [](Node& root) {
            root.Add<Level>([](Level& level) {
                level.stagesTemplate = {Template::Named("Pan"), Template::Named("Plate")};
            });
        });
        LevelManager::Instance().levels = {Template::Named("TestLevel")};
        // The next line already uses the level, so this relies on the callback running before
        // TryBuildLevel returns.
        EXPECT_TRUE(LevelManager::Instance().TryBuildLevel({0, nullptr}, [&](Level& built) { level = &built; }));
        level->InitializeLevel(RecipeOf({Type::FryingPanStage, Type::PlateStage}), nullptr, nullptr);
        // Source and level are both in place before ShowScreen, so the new screen has a current
        // level from the start.
        GameScreen::LevelSource() = FollowLevels(currentLevel);
        currentLevel.Set(level);
        GUIManager::ShowScreen(ScreenType::GameScreen);
        screen = dynamic_cast<GameScreen*>(gui->GetScreenManager()->ActualScreen());
        Step();
    }
    // The source is static but follows a member of this fixture, so it is emptied before the
    // fixture goes away.
    void TearDown() override { GameScreen::LevelSource() = {}; }

    // A missing display gives -1, which no real alpha equals, so it fails the checks for 0 as well
    // as those for 1.
    float DisplayAlpha(Type type) const {
        for (const Ref<UILevelStage>& display : screen->uiLevelStages) {
            if (display->StageType() == type) return display->GetNode().Get<CanvasGroup>()->Alpha();
        }
        return -1;
    }
    // The unchecked cast holds because both stage templates add a TestStage. Index 0 is the frying
    // pan and 1 the plate, as in the recipe.
    TestStage& Stage(size_t i) { return static_cast<TestStage&>(*level->CurrentLevelStages()[i]); }
    // Finds the button among the areas that can be pressed now, so a hidden button gives false
    // instead of a tap without effect. Press and release each get a frame of their own.
    bool TapNext() {
        for (const PressableArea& area : EventSystem::PressableAreas()) {
            if (!area.node || area.node->Name() != "Next") continue;
            Input::Press(0, area.point);
            Step();
            Input::Release(0, area.point);
            Step();
            return true;
        }
        return false;
    }

    GUIManager* gui = nullptr;
    GameScreen* screen = nullptr;
    Level* level = nullptr;
    Observable<Level*> currentLevel{nullptr};
    std::vector<std::string> journal;
};

TEST_F(GameScreenLevelTest, TheScreenFollowsARealLevelAndItsInputBlocks) {
    ASSERT_NE(screen, nullptr);
    level->StartLevel();
    EXPECT_FALSE(gui->IsInputEnabled()) << "the first stage blocks input while it starts";
    Wait(0.4f);
    EXPECT_EQ(DisplayAlpha(Type::FryingPanStage), 1) << "shown from the start of its stage";
    Stage(0).ReleaseStart();
    // No frame is stepped after the release: the block has to be lifted inside that call.
    EXPECT_TRUE(gui->IsInputEnabled());
    Wait(0.5f);
    ASSERT_TRUE(TapNext()) << "the next button is shown once the level is in play";
    EXPECT_FALSE(gui->IsInputEnabled()) << "finishing blocks input again";
    Stage(0).ReleaseFinish();
    Wait(0.4f);
    EXPECT_EQ(DisplayAlpha(Type::FryingPanStage), 0) << "hidden from the finish of its stage";
    // The second stage has not been released yet, so its display appears while that stage is still
    // starting.
    EXPECT_EQ(DisplayAlpha(Type::PlateStage), 1);
    Stage(1).ReleaseStart();
    EXPECT_TRUE(gui->IsInputEnabled());
    EXPECT_EQ(gui->BlockerCount(), 0);
}

}  // namespace
}  // namespace julienne

/*
 * Plays two heat games and saves pictures along the way: the first is kept in the right heat and
 * poured out, the second is held down until the food burns. The level moves the fixture's camera
 * object, so each shot first copies that pose to the scene's Camera and then draws off screen. The
 * shell and the game screen are set up in the first game alone, and its pictures are timed by
 * counting frames from the moment the heat becomes perfect. Without the environment variable the
 * test is skipped.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <cstdlib>

#include "content/shell/Shell.h"
#include "content/sounds/GameSounds.h"
#include "economy/items/ShopItems.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "stations/frying_pan/FryingPanFixture.h"
#include "stations/frying_pan/PanControllerStrategy5Timer.h"
#include "ui/StandInScreens.h"
#include "ui/game/GameScreen.h"
#include "ui/game/LevelScreenLinks.h"
#include "ui/screens/GUIManager.h"

namespace julienne {
namespace {

/// Pictures of a frying game, saved to $JULIENNE_SHOTS when it is set.
class FryingPanPictures : public FryingPanTestBase {
protected:
    void Shoot(const std::string& name) {
        view->GetNode().SetPosition(camera.position).SetRotation(camera.rotation);
        RenderSystem* renderer = OffscreenRenderer();
        ASSERT_TRUE(renderer);
        // Portrait size. Press touches the middle of this picture, 270 by 480.
        renderer->Draw(540, 960);
        const std::string path = fmt::format("{}/{}.png", folder, name);
        EXPECT_TRUE(renderer->ReadPixels().SavePng(path)) << path;
    }

    void Press(bool down) { down ? player->PointerDown({270, 480, 0}) : player->PointerUp({270, 480, 0}); }

    // Read once when the fixture is made, and null when the variable is unset, which the test
    // checks before anything else.
    const char* folder = std::getenv("JULIENNE_SHOTS");
    // The test must set this before the first call of Shoot.
    Camera* view = nullptr;
};

TEST_F(FryingPanPictures, SavedWhenAsked) {
    if (!folder) GTEST_SKIP() << "set JULIENNE_SHOTS to a folder";
    view = &Node::Create("Camera").Add<Camera>([](Camera& c) { c.fieldOfView = 50; });
    Node::Create("Light").SetLocalRotation(Quaternion::Euler(50, -30, 0)).Add<Light>();
    for (bool burn : {false, true}) {
        auto stage = std::make_shared<FryingPanRecipeStage>();
        stage->useNewQTE = true;
        stage->panControllerStrategyInfo.descInfos.emplace();
        PanControllerStrategyDescInfo tier;
        tier.descs = std::vector{PanControllerStrategy5TimerDesc{}};
        stage->panControllerStrategyInfo.descInfos->push_back(tier);
        // The perfect time has to outlast the last timed shot, 41 frames after it begins. At 60
        // frames a second that is about 0.7 seconds, within these 1.2.
        stage->panControllerStrategyInfo.descInfos->front()->descs->front().perfectConditionDuration = 1.2f;
        Level& built = Build(stage, 14);
        Observable<Level*> current(&built);
        if (!burn) {
            content::RegisterShell();
            RegisterStandInScreens();
        }
        auto knife = std::make_shared<KnifeShopItem>();
        // The hand comes from the knife's template, so customizing the pan with this knife puts a
        // hand in the picture.
        knife->handTemplate = Template::Named(content::kDefaultHand);
        pan->Customize({knife});
        if (!burn) {
            // The game screen over the kitchen, with the pan's panel.
            content::RegisterSounds();
            content::AddShell(Node::Create("Scene"));
            GameScreen::LevelSource() = FollowLevels(current);
            GUIManager::ShowScreen(ScreenType::GameScreen);
        }
        built.StartLevel();
        ASSERT_TRUE(WaitUntil([&] { return pan->CurrentState().Value() == LevelBehaviourState::Started; }, 3));
        Wait(0.5f);
        if (!burn) Shoot("1_raw");
        const auto& timer = *pan->HeatTimer();
        if (!burn) {
            // Heat into the middle and hover there: the food browns; toss it halfway.
            bool down = false;
            // Stays at -1 until the heat first becomes perfect, then holds that frame's number.
            int inPerfect = -1;
            // Ends with the game, or after 1800 frames if the game never completes.
            for (int frame = 0; !timer.IsCompleted() && frame < 60 * 30; ++frame) {
                // Steers the heat like a thermostat: press below 0.47, let go at or above it.
                // Press is called when the wish changes, so the game sees one event for each
                // change.
                const bool want = timer.RelativeProgress().Value() < 0.47f;
                if (want != down) Press(want);
                down = want;
                Step();
                // The first entry alone is recorded, so leaving the range and coming back does not
                // shift the shots.
                if (inPerfect < 0 &&
                    timer.CurrentState().Value() == PanControllerStrategy5Timer::State::InPerfectSpace) {
                    inPerfect = frame;
                }
                // The toss starts right after the second picture. The third follows 21 frames
                // later, with the food in the air.
                if (inPerfect >= 0 && frame == inPerfect + 20) {
                    Shoot("2_heat_bar_in_the_green");
                    pan->PanController()->PlayTossAnimation();
                }
                if (inPerfect >= 0 && frame == inPerfect + 41) Shoot("3_mid_toss");
            }
            EXPECT_EQ(timer.CurrentCompleteState().Value(),
                      PanControllerStrategy5Timer::CompleteState::PerfectComplete);
            EXPECT_GE(inPerfect, 0);
            Press(false);
            Wait(0.3f);
            Shoot("4_golden");
            ASSERT_TRUE(WaitUntil([&] { return pan->CurrentState().Value() == LevelBehaviourState::Finishing; }, 4));
            ASSERT_TRUE(WaitUntil(
                [&] {
                    // Both conditions are needed to catch the pour: the player can no longer turn
                    // the pan, and it is tipped past 60 degrees.
                    return ThePan().GetNode().Get<Pan>()->CanRotate() == false &&
                           ThePan().idleAnimationRotateRoot->LocalRotation().EulerAngles().x > 60;
                },
                6));
            Shoot("5_pouring");
            Wait(3);
            Shoot("6_poured");
        } else {
            // Held without a break, so the heat runs through the right range and out of it.
            Press(true);
            ASSERT_TRUE(WaitUntil([&] { return timer.IsCompleted(); }, 10));
            Press(false);
            // Leaves the food time to darken before the picture.
            Wait(1.4f);
            Shoot("7_burnt");
        }
        // The next round builds a level from the same templates, so this one is removed first and
        // a frame is stepped.
        built.GetNode().Destroy();
        Step();
    }
    GameScreen::LevelSource() = {};
}

}  // namespace
}  // namespace julienne

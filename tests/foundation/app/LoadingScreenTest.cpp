/*
 * Checks the loading bar on its own, then whole start-ups of the game run by a playtest driver.
 * The bar tests feed progress values straight into the component and read the width and the pen
 * position it sets. The start-up tests step frames until the loading scene gives way to the main
 * one, then look at the managers, the log, the queued preparations and the saved profile. Loops
 * over frames have an upper bound, so a start that hangs fails a check instead of blocking the
 * run.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Scene.h"
#include "foundation/app/ApplicationManager.h"
#include "foundation/app/BraskKitLoadProgress.h"
#include "foundation/app/LoadingScreen.h"
#include "foundation/audio/AudioManagerPro.h"
#include "foundation/audio/BackgroundMusicController.h"
#include "foundation/debug/CustomGUI.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/scene/MaterialsManager.h"
#include "kit/BraskKit.h"
#include "kit/BuildSettings.h"
#include "playtest/Driver.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class LoadingBarTest : public EngineTest {
protected:
    // Builds the smallest bar that can be shown: a mask with a height but no width yet, and a pen
    // beside it. Both are handed over while the component is being added.
    void SetUp() override {
        Node& bar = Node::Create("Bar");
        fill = &bar.AddChild("Fill").Add<RectTransform>();
        fill->SetSize({0, 30});
        pen = &bar.AddChild("Pen");
        progress = &bar.Add<BraskKitLoadProgress>([&](BraskKitLoadProgress& p) {
            p.maskTransform = fill;
            p.penTransform = pen;
        });
    }

    RectTransform* fill = nullptr;
    Node* pen = nullptr;
    BraskKitLoadProgress* progress = nullptr;
};

TEST_F(LoadingBarTest, TheKitWeighsFortyPercentAndTheSceneSixty) {
    // 0.4 * 1 + 0.6 * 0.5 = 0.7. The full bar is 200 wide, so the fill and the pen stand at 140,
    // and the height stays as it was.
    progress->Show(1, 0.5f);
    EXPECT_FLOAT_EQ(progress->currentLoadProgress, 0.7f);
    EXPECT_FLOAT_EQ(fill->Width(), 140);
    EXPECT_FLOAT_EQ(fill->Height(), 30);
    EXPECT_FLOAT_EQ(pen->LocalPosition().x, 140);
    progress->Show(1, 1);
    EXPECT_FLOAT_EQ(fill->Width(), 200);
}

TEST_F(LoadingBarTest, TheBarNeverMovesBack) {
    // 0.4 * 0.5 + 0.6 * 0.5 = 0.5. The next call would give only 0.4 * 0.2 = 0.08, which is below
    // what is shown and so is ignored.
    progress->Show(0.5f, 0.5f);
    const float width = fill->Width();
    // The kit's progress falls, or the load starts again.
    progress->Show(0.2f, 0);
    EXPECT_FLOAT_EQ(fill->Width(), width);
    EXPECT_FLOAT_EQ(progress->currentLoadProgress, 0.5f);
    // Input above 1 would add up to 3; the progress stops at 1.
    progress->Show(3, 3);
    EXPECT_FLOAT_EQ(progress->currentLoadProgress, 1);
}

TEST(StartUpTest, TheGameStartsTheKitLoadsAndReachesTheMainSceneWithItsManagers) {
    LogCapture log;
    playtest::Driver driver({});
    EXPECT_EQ(Scene::Current().Name(), "LoadingScene");
    ASSERT_FALSE(BraskKit::calls().empty());
    EXPECT_EQ(BraskKit::calls().front(), "init");

    const BraskKitLoadProgress* bar = Node::FindInScene<BraskKitLoadProgress>();
    ASSERT_NE(bar, nullptr);
    float shown = 0;
    int frames = 0;
    // The bar is read only while its scene is the current one. The last value is kept in a local,
    // so it can still be checked after the change of scene.
    while (Scene::Current().Name() == "LoadingScene" && frames++ < 300) {
        EXPECT_GE(bar->currentSizeProgress, shown);
        shown = bar->currentSizeProgress;
        driver.Step();
    }
    EXPECT_EQ(Scene::Current().Name(), "SampleScene");
    EXPECT_GT(shown, 0);
    EXPECT_TRUE(BraskKit::isBannerShown());
    EXPECT_NE(ApplicationManager::InstanceIfExist(), nullptr);
    EXPECT_NE(MaterialsManager::InstanceIfExist(), nullptr);
    EXPECT_NE(CustomGUI::InstanceIfExist(), nullptr);
    ASSERT_NE(StatisticsManager::InstanceIfExist(), nullptr);
    EXPECT_FALSE(StatisticsManager::InstanceIfExist()->IsFirstLaunch().Value());
    EXPECT_FALSE(CustomGUI::NeedShowDebugForced());
    driver.Step(10);
    ASSERT_NE(AudioManagerPro::InstanceIfExist(), nullptr);
    const BackgroundMusicController* music = BackgroundMusicController::InstanceIfExist();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->SourceOf(0), nullptr);
    EXPECT_TRUE(music->SourceOf(0)->IsPlaying());
    // The placed managers were there before anyone asked.
    EXPECT_THAT(log.warnings, Not(Contains(HasSubstr("More than one awake"))));
    EXPECT_THAT(log.warnings, Not(Contains(HasSubstr("Create singleton : ApplicationManager"))));

    // The keys are secrets of the publisher's account.
    for (const std::vector<std::string>* lines : {&log.infos, &log.warnings}) {
        for (const std::string& line : *lines) {
            EXPECT_THAT(line, Not(HasSubstr(BuildSettings::ApplicationKey())));
            EXPECT_THAT(line, Not(HasSubstr(BuildSettings::AttributionKey())));
        }
    }
    driver.Quit();
}

// Counts the frames until the loading scene is left and gives up at 300. A result of 300 can mean
// that it was never left, so the caller also checks the scene's name.
int FramesToTheMainScene(playtest::Driver& driver) {
    int frames = 0;
    while (Scene::Current().Name() == "LoadingScene" && frames < 300) {
        driver.Step();
        ++frames;
    }
    return frames;
}

TEST(StartUpTest, PreparationsRunWhileTheKitStartsAndNeverDelayTheMainScene) {
    LogCapture log;
    int plainFrames = 0;
    {
        // The run without extra work gives the frame count to compare with. It has a scope of its
        // own so that this driver is gone before the next one is made.
        playtest::Driver driver({});
        plainFrames = FramesToTheMainScene(driver);
        driver.Quit();
    }
    // Far more work than the kit's start leaves room for: a second and a half.
    constexpr int kSteps = 1500;
    playtest::Driver driver({});
    std::vector<int> ran;
    for (int i = 0; i < kSteps; ++i) {
        // Each step notes its number and sleeps for at least a millisecond, so the record shows
        // both the order and how much work a frame took on.
        LoadingScreen::AddPreparation([&ran, i] {
            ran.push_back(i);
            ::usleep(1000);
        });
    }
    EXPECT_EQ(FramesToTheMainScene(driver), plainFrames);
    EXPECT_EQ(Scene::Current().Name(), "SampleScene");
    // These come after the content's own, which a slow build may not finish either, so how many ran depends on the
    // machine; never all of them.
    EXPECT_LT(ran.size(), static_cast<std::size_t>(kSteps));
    // What was left goes on in the game's frames, a few milliseconds' worth at most in each, until all ran once, in
    // order.
    std::size_t mostInAFrame = 0;
    for (int frame = 0; frame < 5 * kSteps && ran.size() < kSteps; ++frame) {
        const std::size_t before = ran.size();
        driver.Step();
        // Steps take a millisecond or more each, so counting them per frame measures the time
        // spent: three at most stands for a few milliseconds.
        mostInAFrame = std::max(mostInAFrame, ran.size() - before);
    }
    // Extra frames after the last step would expose one that runs twice, as the count would then
    // pass 1500.
    driver.Step(30);
    ASSERT_EQ(ran.size(), static_cast<std::size_t>(kSteps));
    for (int i = 0; i < kSteps; ++i) ASSERT_EQ(ran[i], i);
    EXPECT_LE(mostInAFrame, 3u);
    driver.Quit();
}

TEST(StartUpTest, StartCoinsComeOnceAndTheProfileOutlivesAQuit) {
    LogCapture log;
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::string folder = testing::TempDir() + "/start_coins_" + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/remote_config.json") << R"({"game_settings": {"startCoinsCount": 250}})";
    for (int run = 0; run < 2; ++run) {
        playtest::Driver driver({.dataFolder = folder});
        driver.Wait(2);
        ASSERT_EQ(Scene::Current().Name(), "SampleScene");
        StatisticsManager& profile = *StatisticsManager::InstanceIfExist();
        // The first run gets the 250 coins of the remote config and spends 10. The second must
        // show 240: 250 would mean that the profile was lost, 490 that the start coins came again.
        EXPECT_EQ(profile.CoinsCount().Value(), run == 0 ? 250 : 240) << run;
        profile.RemoveCoins(10, "shop");
        // Quitting saves, as closing the window does.
        driver.Quit();
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace julienne

/*
 * Places ApplicationManager components in a test scene and checks what they do when made, on their
 * first frame, on pause, on resume and on quit. Setup given to Add takes effect while the
 * component is made, whereas the game events and time scale requests need a frame to run. Some
 * tests read the preference file from disk to prove in which order saving and listeners come. The
 * time scale and the events are static, so they are reached without going through a particular
 * manager.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/Template.h"
#include "foundation/app/ApplicationManager.h"
#include "foundation/debug/CustomGUI.h"
#include "foundation/prefs/CustomPrefs.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ApplicationManagerTest : public EngineTest {
protected:
    /// What the preference file on disk holds now.
    std::string StoredText() const {
        // Opened afresh on each call, so it shows the file as of that moment. A file that cannot
        // be opened gives an empty string.
        std::ifstream file(platform.DataFolder() + "/preferences.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    ApplicationManager& Place(std::vector<Template> managers = {}) {
        // The list has to be filled in this callback: the managers are made before Add returns,
        // and by then the list is empty again.
        return Node::Create("ApplicationManager").Add<ApplicationManager>([&](ApplicationManager& manager) {
            manager.managers = std::move(managers);
        });
    }
};

TEST_F(ApplicationManagerTest, ItMakesItsManagersAsNamedChildrenAndEmptiesTheList) {
    const Template audio = Template::Register("AudioManagers", [](Node& root) { root.SetLocalPosition({3, 0, 0}); });
    const Template pools = Template::Register("PoolManagers", [](Node&) {});
    // The offset tells the two poses apart: a child that kept its local position would stand at
    // (3, 10, 0) in the world, not at (3, 0, 0).
    Node& parent = Node::Create("Parent").SetLocalPosition({0, 10, 0});
    auto& manager = Node::Create("ApplicationManager", &parent).Add<ApplicationManager>([&](ApplicationManager& m) {
        m.managers = {audio, pools};
    });
    EXPECT_TRUE(manager.managers.empty());
    ASSERT_EQ(manager.LoadedManagers().size(), 2u);
    EXPECT_EQ(manager.LoadedManagers()[0]->Name(), "AudioManagers");
    EXPECT_EQ(manager.LoadedManagers()[0]->Parent(), &manager.GetNode());
    // The template's pose is kept in the world.
    EXPECT_EQ(manager.LoadedManagers()[0]->Position(), Vector3(3, 0, 0));
    EXPECT_EQ(manager.LoadedManagers()[1]->Name(), "PoolManagers");
    EXPECT_EQ(Application::Current().targetFrameRate, 60);
    EXPECT_TRUE(Application::Current().portraitOnly);
    EXPECT_NE(CustomGUI::InstanceIfExist(), nullptr);
}

TEST_F(ApplicationManagerTest, ItRaisesLoadedThenStartWhenItFirstRuns) {
    std::vector<std::string> events;
    // Both listeners are added before the first frame, which is when the events are raised;
    // placing the manager alone raises neither.
    ApplicationManager::OnGameLoaded().Add(kUnowned, [&] { events.push_back("loaded"); });
    ApplicationManager::OnGameStart().Add(kUnowned, [&] { events.push_back("start"); });
    Place();
    EXPECT_TRUE(events.empty());
    Step();
    EXPECT_THAT(events, ElementsAre("loaded", "start"));
}

TEST_F(ApplicationManagerTest, PausingSavesBeforeTheListenersAndQuittingAfterThem) {
    Place();
    Step();
    CustomPrefs::SetInt("before_pause", 1);
    std::string storedWhenTold;
    // Reads the disk from inside the listener, so finding the key proves that the save came first.
    // The check of the flag keeps a call for resuming from overwriting the snapshot.
    ApplicationManager::OnGamePause().Add(kUnowned, [&](bool paused) {
        if (paused) storedWhenTold = StoredText();
    });
    engine->SetPaused(true);
    EXPECT_THAT(storedWhenTold, HasSubstr("before_pause"));
    engine->SetPaused(false);

    // The listener itself sets the value, so it can reach the file only if the save comes after
    // the listeners.
    ApplicationManager::OnGameUnload().Add(kUnowned, [] { CustomPrefs::SetInt("during_unload", 2); });
    engine->Quit();
    EXPECT_THAT(StoredText(), HasSubstr("during_unload"));
}

TEST_F(ApplicationManagerTest, TimeScaleTransitionsStandStillWhileTheApplicationIsPaused) {
    ApplicationManager& manager = Place();
    Step();
    // Forced and of no length, so one running frame would be enough to reach 0.5. The pause comes
    // before that frame and holds the request back; resuming first restores 1, and the next frame
    // applies it.
    manager.ChangeTimeScale(0.5f, 0, std::nullopt, 0, true);
    manager.PauseApplication();
    EXPECT_TRUE(manager.IsApplicationPaused());
    EXPECT_EQ(Time::Scale(), 0);
    Step(3);
    EXPECT_EQ(Time::Scale(), 0);
    manager.ResumeApplication();
    EXPECT_EQ(Time::Scale(), 1);
    Step();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
}

TEST_F(ApplicationManagerTest, ReachabilityIsReadOnceWhenItIsMade) {
    // Set before the manager is placed, since it is read then; the change made afterwards goes
    // unnoticed even once a frame has run.
    platform.isNetworkReachable = false;
    ApplicationManager& manager = Place();
    EXPECT_FALSE(manager.IsNetworkAvailable());
    EXPECT_EQ(manager.ApplicationNetworkReachability().Value(), NetworkReachability::NotReachable);
    platform.isNetworkReachable = true;
    Step();
    EXPECT_FALSE(manager.IsNetworkAvailable());
}

TEST_F(ApplicationManagerTest, ASecondInstanceIsNotRegisteredButStillRunsItsSteps) {
    const Template pools = Template::Register("MorePools", [](Node&) {});
    ApplicationManager& first = Place();
    ApplicationManager& second = Place({pools});
    EXPECT_EQ(ApplicationManager::Instance(), &first);
    EXPECT_EQ(second.LoadedManagers().size(), 1u);
    // The scale is global, so a request made to the unregistered manager shows there as soon as
    // that manager has stepped.
    second.ChangeTimeScale(0.25f, 0, std::nullopt, 1, false);
    Step();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.25f);
}

}  // namespace
}  // namespace julienne

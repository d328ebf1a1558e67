/*
 * Checks when and in what order screens, popups, input blockers and fades do their work. Recording
 * screens and popups write their hook names into one shared list, and the tests' callbacks write
 * there too, so a whole sequence is compared at once. Templates with and without animations choose
 * between changes that finish inside the call and changes that need frames. The list must be
 * cleared between steps, or earlier entries show up in the next comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/popups/RateUsPopup.h"
#include "content/ui/Ui.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/kit/RateUsPopupNew.h"
#include "foundation/tween/MBTimeline.h"
#include "foundation/tween/MBTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "ui/ShellFixture.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"

namespace julienne {
namespace {

// One list for the whole program, created on first use. It outlives each test, which is why the
// fixture's SetUp empties it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class RecordingScreen final : public Screen {
protected:
    void ShowStart() override { Calls().push_back("ShowStart"); }
    void ShowFinish() override { Calls().push_back("ShowFinish"); }
    void HideStart() override { Calls().push_back("HideStart"); }
    void HideFinish() override { Calls().push_back("HideFinish"); }
};

// Writes the same words as the recording screen, so a test that used both could not tell their
// entries apart.
class RecordingPopup final : public Popup {
protected:
    void ShowStart() override { Calls().push_back("ShowStart"); }
    void ShowFinish() override { Calls().push_back("ShowFinish"); }
    void HideStart() override { Calls().push_back("HideStart"); }
    void HideFinish() override { Calls().push_back("HideFinish"); }
};

class ScreensAndPopupsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Cleared after the shell is up, so nothing recorded by an earlier test or during setup
        // reaches the first comparison.
        Calls().clear();
        // Type 2 is plain, type 3 animates its show.
        Template::Register("Test.Plain", [](Node& root) {
            content::ui::Root(root);
            // The type set here ties the template to a request: the manager's list below holds
            // templates without naming their types.
            root.Add<RecordingScreen>().currentScreenType = ScreenType::Shop;
        });
        Template::Register("Test.Animated", [](Node& root) {
            content::ui::Root(root);
            auto& screen = root.Add<RecordingScreen>();
            screen.currentScreenType = ScreenType::SecondChance;
            const auto body = content::ui::Box(root, "Body", {100, 100});
            // The fade takes 0.2 seconds, so the show cannot finish inside the ShowScreen call;
            // the tests wait 0.5 seconds to get past it.
            screen.showAnimation = &MBTimeline(root).On(body).Fade(0.2f, 0, 1).Get();
        });
        Template::Register("Test.PopupPlain", [](Node& root) {
            content::ui::Root(root);
            root.Add<RecordingPopup>().type = PopupType::Shop;
        });
        Template::Register("Test.PopupShowOnly", [](Node& root) {
            content::ui::Root(root);
            auto& popup = root.Add<RecordingPopup>();
            popup.type = PopupType::Hub;
            popup.showAnimation = &Timeline(root).Fade(0.2f, 0, 1).Get();
        });
        // The three popups cover the three cases: no animation, a show animation alone, and one
        // for each direction.
        Template::Register("Test.PopupBoth", [](Node& root) {
            content::ui::Root(root);
            auto& popup = root.Add<RecordingPopup>();
            popup.type = PopupType::SurpriseBox;
            popup.showAnimation = &Timeline(root).Fade(0.2f, 0, 1).Get();
            popup.hideAnimation = &Timeline(root).Fade(0.2f, 1, 0).Get();
        });
        manager = gui->GetScreenManager();
        manager->screens.push_back(Template::Named("Test.Plain"));
        manager->screens.push_back(Template::Named("Test.Animated"));
        popups = gui->GetPopupManager();
        popups->popupTemplates.push_back(Template::Named("Test.PopupPlain"));
        popups->popupTemplates.push_back(Template::Named("Test.PopupShowOnly"));
        popups->popupTemplates.push_back(Template::Named("Test.PopupBoth"));
    }

    // The name is copied into the callback, which may run frames after the argument is gone.
    static ScreenCallback Note(std::string name) {
        return [name](Screen&) { Calls().push_back(name); };
    }

    ScreenManager* manager = nullptr;
    PopupManager* popups = nullptr;
};

TEST_F(ScreensAndPopupsTest, AScreenChangeRunsItsStepsInOrderWithAndWithoutAnimation) {
    GUIManager::ShowScreen(ScreenType::Shop, Note("onShowStart"), Note("onShowComplete"));
    // Without an animation the whole sequence is over when ShowScreen returns, and ShowFinish
    // comes before the caller's completion.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"onShowStart", "ShowStart", "ShowFinish", "onShowComplete"}));
    // A Ref turns false once its object is destroyed, so it can show that the old screen is really
    // gone, which a raw pointer cannot.
    const Ref<Screen> first = manager->ActualScreen();
    ASSERT_TRUE(first);

    Calls().clear();
    GUIManager::ShowScreen(ScreenType::SecondChance, Note("onShowStart"), Note("onShowComplete"));
    // The old screen finishes hiding before the new one calls back at all. The list ends at
    // ShowStart because the new screen's animation is still running.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"HideStart", "HideFinish", "onShowStart", "ShowStart"}));
    Calls().clear();
    Wait(0.5f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"onShowComplete", "ShowFinish"})) << "animated: completion first";
    EXPECT_FALSE(first) << "the old screen is gone";

    // The same type again makes a fresh instance.
    const Ref<Screen> second = manager->ActualScreen();
    GUIManager::ShowScreen(ScreenType::SecondChance);
    // The replaced screen is not expected to be gone until a frame has passed.
    Step();
    EXPECT_NE(manager->ActualScreen(), second.Get());
    EXPECT_FALSE(second);
}

TEST_F(ScreensAndPopupsTest, AChangeToAMissingTypeLeavesNoScreenRecorded) {
    // Empty callbacks are passed on purpose: the change has to work without them.
    GUIManager::ShowScreen(ScreenType::Shop, {}, {});
    Ref<Screen> old = manager->ActualScreen();
    Calls().clear();
    // No template of this type is available here. The current screen is hidden all the same, and
    // afterwards the manager must report none rather than the one on its way out.
    GUIManager::ShowScreen(ScreenType::LoseScreen, Note("onShowStart"), Note("onShowComplete"));
    EXPECT_EQ(manager->ActualScreen(), nullptr);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"HideStart", "HideFinish"})) << "no callback of the new request";
    // Drops the warnings logged so far, so those of the deliberately failed change are not carried
    // into the rest of the test.
    log.warnings.clear();
    Step();
    EXPECT_FALSE(old);
    // And the next change works.
    GUIManager::ShowScreen(ScreenType::Shop, {}, {});
    EXPECT_NE(manager->ActualScreen(), nullptr);
}

TEST_F(ScreensAndPopupsTest, InputBlockersCountOnceEachAndDeadOnesAreDropped) {
    Node& a = Node::Create("A");
    Node& b = Node::Create("B");
    GUIManager::InputDisable(&a);
    GUIManager::InputDisable(&a);
    EXPECT_FALSE(gui->IsInputEnabled());
    // Senders are held as a set, not as a tally. A tally would stand at 2 - 1 = 1 here and keep
    // input blocked.
    GUIManager::InputEnable(&a);
    EXPECT_TRUE(gui->IsInputEnabled()) << "one enable lifts a sender's block";

    GUIManager::InputDisable(&a);
    GUIManager::InputDisable(&b);
    // The blockers go from A and B to B alone; input returns when the last one is lifted.
    GUIManager::InputEnable(&a);
    EXPECT_FALSE(gui->IsInputEnabled()) << "B still blocks";
    GUIManager::InputEnable(&b);
    EXPECT_TRUE(gui->IsInputEnabled());

    // A is no longer listed, so enabling it again must not cancel a later block, and a null sender
    // must not become a blocker that nobody can lift.
    GUIManager::InputEnable(&a);
    GUIManager::InputEnable(nullptr);
    GUIManager::InputDisable(nullptr);
    EXPECT_TRUE(gui->IsInputEnabled()) << "unlisted and empty senders change nothing";

    GUIManager::InputDisable(&b);
    // B dies without lifting its block. If its entry stayed, input would remain off with no sender
    // left to enable it.
    b.Destroy();
    // Gone at the end of this frame; dropped in the next.
    Step(2);
    EXPECT_TRUE(gui->IsInputEnabled()) << "a destroyed blocker no longer counts";
    // Checks that the entry itself is removed, not just ignored.
    EXPECT_EQ(gui->BlockerCount(), 0);
}

TEST_F(ScreensAndPopupsTest, APlainPopupShowsAndHidesInsideTheCall) {
    std::vector<std::string> events;
    // These static events report every popup, whoever opened it. They come last in both
    // directions, after the popup's own hooks and the caller's callback.
    Popup::OnShow().Add(kUnowned, [&](Popup&) { Calls().push_back("OnShow"); });
    Popup::OnHide().Add(kUnowned, [&](Popup&) { Calls().push_back("OnHide"); });
    Popup* popup = popups->ShowPopup(PopupType::Shop, [](Popup&) { Calls().push_back("callback"); });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ShowStart", "ShowFinish", "callback", "OnShow"}));
    Calls().clear();
    popups->HidePopup(PopupType::Shop, [] { Calls().push_back("callback"); });
    EXPECT_EQ(Calls(), (std::vector<std::string>{"HideStart", "HideFinish", "callback", "OnHide"}));
    EXPECT_TRUE(popups->ActivePopups().empty());
    // The events outlive the test, so its handlers are taken off again.
    Popup::OnShow().RemoveAll();
    Popup::OnHide().RemoveAll();

    EXPECT_EQ(popups->ShowPopup(PopupType::None), nullptr);
    bool hidden = false;
    // The callback has to run even though there is nothing to hide, or a caller that waits for it
    // would never go on.
    popups->HidePopup(PopupType::Settings, [&] { hidden = true; });
    EXPECT_TRUE(hidden) << "hiding what is not open calls back at once";
}

TEST_F(ScreensAndPopupsTest, AnimatedPopupsHideOnceAndReopenFresh) {
    // Held as Refs so that the test can later see each instance destroyed.
    Ref<Popup> hub = popups->ShowPopup(PopupType::Hub);
    Ref<Popup> box = popups->ShowPopup(PopupType::SurpriseBox);
    EXPECT_EQ(popups->ActivePopups().size(), 2u) << "two types at once";
    EXPECT_EQ(popups->ShowPopup(PopupType::Hub), hub.Get()) << "one of each type";
    Wait(0.5f);

    // Without a hide animation the show plays backward; a second hide meanwhile completes with the first.
    int done = 0;
    popups->HidePopup(PopupType::Hub, [&] { ++done; });
    popups->HidePopup(PopupType::Hub, [&] { ++done; });
    // Both callbacks wait for the one hide in progress; after the wait they have run once each,
    // which makes 2.
    EXPECT_EQ(done, 0);
    Wait(0.5f);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(hub);
    EXPECT_EQ(popups->ActivePopups().size(), 1u);

    // A show while a popup hides gets a fresh instance; the old one still goes.
    popups->HidePopup(PopupType::SurpriseBox);
    // One frame puts the popup in the middle of its hide. Returning that instance to the new
    // request would give the caller a popup about to disappear.
    Step();
    Ref<Popup> again = popups->ShowPopup(PopupType::SurpriseBox);
    EXPECT_NE(again.Get(), box.Get());
    Wait(0.5f);
    EXPECT_FALSE(box);
    ASSERT_TRUE(again);
    // The hub popup went earlier and the old box is gone too, so the one left is the fresh
    // instance.
    EXPECT_EQ(popups->ActivePopups().size(), 1u);
}

TEST_F(ScreensAndPopupsTest, AFadeCallsBackOnTheFrameAfterItEnds) {
    bool faded = false;
    manager->PlayFadeIn([&] { faded = true; });
    bool endedBefore = false;
    // Records, at the moment the fade ends, whether the callback is still outstanding. Had it run
    // earlier or inside the event ahead of this handler, faded would be true and endedBefore would
    // stay false.
    manager->fadeIn->OnSetEndState().Add(kUnowned, [&] { endedBefore = !faded; });
    Wait(0.25f);
    // Steps frame by frame up to the callback. The limit of 10 makes a callback that never comes
    // fail the test instead of hanging it.
    for (int i = 0; i < 10 && !faded; ++i) Step();
    EXPECT_TRUE(faded);
    EXPECT_TRUE(endedBefore) << "never inside the end event";
    bool uncovered = false;
    manager->PlayFadeOut([&] { uncovered = true; });
    Wait(0.5f);
    EXPECT_TRUE(uncovered);
}

// Registers its popup before the base SetUp, unlike the fixture above, because the shell takes the
// popup up while it is being built.
class RateUsTest : public ShellTest {
protected:
    void SetUp() override {
        content::RegisterRateUsPopup();
        ShellTest::SetUp();
    }
};

TEST_F(RateUsTest, TheRatingPopupIsOffUntilOpenedAndGoesOffAgainBeforeItsCallback) {
    ScreenManager& manager = *gui->GetScreenManager();
    ASSERT_TRUE(manager.rateUsPopup);
    Node& popup = manager.rateUsPopup->GetNode();
    // The popup exists from the start and is merely inactive, so opening it switches on an
    // existing node.
    EXPECT_FALSE(popup.ActiveInHierarchy());
    bool closed = false;
    bool offWhenClosed = false;
    manager.ShowRateUs([&] {
        closed = true;
        // Sampled inside the callback: a check after the wait would pass even if the popup were
        // switched off later than its callback.
        offWhenClosed = !popup.ActiveInHierarchy();
    });
    EXPECT_TRUE(popup.ActiveInHierarchy());
    // Its buttons come a few seconds after it.
    Wait(5);
    ASSERT_TRUE(Tap("Close"));
    Wait(1);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(offWhenClosed);
}

}  // namespace
}  // namespace julienne

/*
 * Plays the hub as the game opens it: a room with objects, and over it a popup with a button for
 * each object. A test stores levels and sets gems and the level number, then opens the hub; taps
 * on the popup change the objects, the gems and the stored record, and the close callback destroys
 * the room. Level number, gems, settings and record are shared state that has to be set before
 * opening, since the buttons choose their look from it. The popup outlives the room while it
 * hides, which several cases depend on. The last case covers the button that leads here from the
 * order screen.
 */
#include <gmock/gmock.h>

#include "content/hub/HubTemplates.h"
#include "content/restaurant/RestaurantRoom.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/prefs/CustomPrefs.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/tween/MTweenAnimation.h"
#include "meta/hub/HubContent.h"
#include "meta/hub/HubScene.h"
#include "meta/hub/HubScreen.h"
#include "meta/hub/HubUpgradeButton.h"
#include "meta/result/ResultFixture.h"
#include "restaurant/loop/CustomerScreen.h"
#include "support/LineChecks.h"
#include "ui/counters/UISharedObjects.h"
#include "ui/counters/UIValueCounter.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"
#include "ui/widgets/BasePanel.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {
namespace {

using Type = HubUpgradeButton::ButtonType;

/// The game's hub room and popup over the shell. The room's objects: plant, table and pet from day 0 (5, 15 and 25
/// gems a level), stove from day 1, sofa from day 2 and tank from day 3 (10, 25 and 40); three days a level apart.
class HubScreenTest : public ResultTest {
protected:
    void SetUp() override {
        content::RegisterHub();
        content::RegisterOrderScreen();
        ResultTest::SetUp();
        // Set after the base set-up, so that each test starts from these values whatever the base
        // leaves behind.
        StatisticsManager::Instance()->CurrentLevelNumber().Set(0);
        SetGems(0);
    }

    /// Stores levels by key (the rest at 0), opens the hub as the restaurant does and waits `seconds`.
    HubScene& Open(const std::map<std::string, int>& levels = {}, float seconds = 1.5f) {
        std::string record = R"({"contentsData":[)";
        // The comma depends on the last character: it is '[' before the first entry and '}' after
        // that. The map sorts by key, so pet 3 and table 3 give the pet's entry, a comma, then the
        // table's. Doubled braces are how fmt prints a single one.
        for (const auto& [key, level] : levels)
            record += (record.back() == '[' ? "" : ",") +
                      fmt::format(R"({{"contentKey":"{}","contentLevel":{}}})", key, level);
        // Stored before the room is made, because the hub loads its record on creation.
        CustomPrefs::SetString(HubScene::PrefsKey("restaurant"), record + "]}");
        Node* node = Instantiate(Template::Named(content::kHubScene));
        HubScene* hub = node ? node->Get<HubScene>() : nullptr;
        EXPECT_NE(hub, nullptr);
        // This reference empties itself when the node is destroyed, so the callback cannot destroy
        // the room a second time.
        const Ref<Node> owned = node;
        hub->Show([this, owned] {
            // Counted before the check, so a second call would show in the tests even if the room
            // had already gone.
            ++closes;
            if (owned) owned->Destroy();
        });
        Wait(seconds);
        // Valid until the hub closes, as the callback above destroys its node. Tests that look at
        // the hub after that hold a Ref to it instead.
        return *hub;
    }
    // Also finds a popup that is still hiding, because it stays among the active ones until its
    // animation ends.
    HubScreen* Screen() const {
        for (Popup* popup : gui->GetPopupManager()->ActivePopups())
            if (auto* hub = dynamic_cast<HubScreen*>(popup)) return hub;
        return nullptr;
    }
    // Null as well while the popup slides in, since its list of buttons is still empty then.
    HubUpgradeButton* Button(const std::string& key) const {
        HubScreen* screen = Screen();
        if (!screen) return nullptr;
        for (const Ref<HubUpgradeButton>& button : screen->HubUpgradeButtons())
            if (button && button->CachedHubContent() && button->CachedHubContent()->ItemKey() == key)
                return button.Get();
        return nullptr;
    }
    /// The variants that take a finger now.
    static std::vector<Type> Clickable(const HubUpgradeButton& button) {
        // The tests compare the whole list, so two variants that take a finger at the same time
        // during a swap would fail them.
        std::vector<Type> types;
        for (const HubUpgradeButton::TypedButton& typed : button.typedButtons)
            if (typed.animatedButtonWrapper && typed.animatedButtonWrapper->IsClickable())
                types.push_back(typed.buttonType);
        return types;
    }
    static HubContent* Content(HubScene& hub, const std::string& key) {
        for (const Ref<HubContent>& content : hub.HubContents())
            if (content && content->ItemKey() == key) return content.Get();
        return nullptr;
    }
    static void SetGems(int gems) { StatisticsManager::Instance()->GemsCount().Set(gems); }
    static int Gems() { return StatisticsManager::Instance()->GemsCount().Value(); }
    static std::string Record() { return CustomPrefs::GetString(HubScene::PrefsKey("restaurant"), ""); }
    void Close(HubScene& hub) {
        hub.Hide();
        // Lets the popup finish hiding; otherwise the next Open could find the old one through
        // Screen.
        Wait(1);
    }

    // Belongs to the fixture because the callback can run after Open has returned. A test that
    // opens the hub several times resets it.
    int closes = 0;
};

TEST_F(HubScreenTest, EachButtonShowsWhatItsObjectNeedsOnThatDay) {
    struct Case {
        int levelNumber, gems, plantLevel;
        Type plant, stove;
    };
    // The plant's first level costs 5, so no gems give NoMoney and 100 give Build. At level 2 the
    // next one costs 25, and at level 3 nothing is left to buy. The stove, which opens on day 1,
    // is locked at level number 2 and open at 3.
    const std::vector<Case> cases = {
        {0, 0, 0, Type::NoMoney, Type::Lock}, {2, 100, 0, Type::Build, Type::Lock},
        {3, 100, 1, Type::Gems, Type::Build}, {3, 0, 2, Type::NoMoney, Type::NoMoney},
        {3, 100, 3, Type::None, Type::Build},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level number " << c.levelNumber << ", gems " << c.gems);
        StatisticsManager::Instance()->CurrentLevelNumber().Set(c.levelNumber);
        SetGems(c.gems);
        HubScene& hub = Open({{"plant", c.plantLevel}});
        ASSERT_NE(Screen(), nullptr);
        EXPECT_EQ(Screen()->HubUpgradeButtons().size(), 6u) << "every object gets a button";
        HubUpgradeButton& plant = *Button("plant");
        HubUpgradeButton& stove = *Button("stove");
        // None is the test's mark for a finished object. Its button is judged by its scale and by
        // taking no finger, not by the variant it reports.
        if (c.plant == Type::None) {
            EXPECT_FLOAT_EQ(plant.GetNode().LocalScale().x, 0) << "a fully built object's button hides";
            EXPECT_TRUE(Clickable(plant).empty());
        } else {
            EXPECT_EQ(plant.CurrentButtonType(), c.plant);
            // Checks more than the reported type: that variant must take a finger, and no other
            // may.
            EXPECT_EQ(Clickable(plant), std::vector<Type>{c.plant});
        }
        EXPECT_EQ(stove.CurrentButtonType(), c.stove);
        EXPECT_EQ(stove.dayOpenLabel->GetText(), "1");
        // Entering makes no video offer: that waits for the gems to change.
        for (const Ref<HubUpgradeButton>& button : Screen()->HubUpgradeButtons())
            EXPECT_NE(button->CurrentButtonType(), Type::Rewarded);
        Close(hub);
    }
}

TEST_F(HubScreenTest, GemsBuildThenUpgradeStoringEachLevelAtOnceAndThePriceFollows) {
    SetGems(100);
    HubScene& hub = Open();
    HubContent& plant = *Content(hub, "plant");
    // Drops what opening the hub reported, so the lines taken later come from the taps.
    log.infos.clear();
    ASSERT_TRUE(Tap("Build.plant"));
    // No frame has been waited for since the tap, so the payment, the level and the record are all
    // settled within it: 100 - 5 = 95.
    EXPECT_EQ(Gems(), 95);
    EXPECT_EQ(plant.CurrentLevel(), 1);
    EXPECT_THAT(Record(), testing::HasSubstr(R"({"contentKey":"plant","contentLevel":1})"));
    Wait(1);
    HubUpgradeButton& button = *Button("plant");
    EXPECT_EQ(button.CurrentButtonType(), Type::Gems);
    EXPECT_EQ(button.gemsCostsLabel.at(0)->GetText(), "15");
    ASSERT_TRUE(Tap("Gems.plant"));
    // The second level takes 15 from the 95 left.
    EXPECT_EQ(Gems(), 80);
    Wait(1);
    // The variant stays, and the label shows the next price, not the one just paid.
    EXPECT_EQ(button.CurrentButtonType(), Type::Gems);
    for (const Ref<Text>& label : button.gemsCostsLabel) EXPECT_EQ(label->GetText(), "25");
    EXPECT_TRUE(InOrder(TakeKitLines(),
                        {"TrackClick  screen:Build element:hub_screen", "TrackClick  screen:Gems element:hub_screen"}));
    // A tap on the unaffordable variant does nothing but report itself.
    SetGems(3);
    // The plant now needs 25 and there are 3 gems, so its button may turn into NoMoney or into the
    // video offer. Both are accepted, but the swap must have settled on a single clickable
    // variant.
    ASSERT_TRUE(WaitUntil(
        [&] {
            return Clickable(button) == std::vector<Type>{Type::NoMoney} ||
                   Clickable(button) == std::vector<Type>{Type::Rewarded};
        },
        2));
    if (button.CurrentButtonType() == Type::NoMoney) {
        ASSERT_TRUE(Tap("NoMoney.plant"));
        EXPECT_EQ(plant.CurrentLevel(), 2);
        EXPECT_EQ(Gems(), 3);
    }
    Close(hub);
    EXPECT_THAT(Record(), testing::HasSubstr(R"({"contentKey":"plant","contentLevel":2})"));
}

TEST_F(HubScreenTest, TheVideoOfferGoesToOneObjectAndNothingIsShownOverIt) {
    StartKit();
    SetGems(5);
    // The plant is the only object that can still be offered once its build has spent the gems.
    HubScene& hub = Open({{"table", 3}, {"pet", 3}});
    HubContent& plant = *Content(hub, "plant");
    ASSERT_TRUE(Tap("Build.plant"));
    EXPECT_EQ(Gems(), 0);
    Wait(1.5f);
    HubUpgradeButton& button = *Button("plant");
    EXPECT_EQ(button.CurrentButtonType(), Type::Rewarded);
    EXPECT_EQ(Clickable(button), std::vector<Type>{Type::Rewarded}) << "the swap to NoMoney was cancelled";
    // Taking no finger is not enough: the variant at index 2 must also have shrunk away, or it
    // would be seen along with the offer.
    EXPECT_FLOAT_EQ(button.typedButtons.at(2).animatedButtonWrapper->GetNode().LocalScale().x, 0);
    log.infos.clear();
    ASSERT_TRUE(Tap("Rewarded.plant"));
    Wait(5);
    EXPECT_EQ(plant.CurrentLevel(), 2);
    EXPECT_THAT(Record(), testing::HasSubstr(R"({"contentKey":"plant","contentLevel":2})"));
    const std::vector<std::string> lines = TakeKitLines();
    EXPECT_TRUE(InOrder(
        lines, {"TrackClick  screen:Rewarded element:hub_screen", "ShowRewarded  place:ad_rewarded_hub_upgrade"}))
        << testing::PrintToString(lines);
    // Still unaffordable and not yet fully built: the offer comes back to it.
    Wait(1);
    // The next level costs 25 against 0 gems, so the object that was just served qualifies again.
    EXPECT_EQ(button.CurrentButtonType(), Type::Rewarded);
    EXPECT_EQ(Clickable(button), std::vector<Type>{Type::Rewarded});
    Close(hub);
}

TEST_F(HubScreenTest, TheGemsVideoPaysThePackAndReportsItOnceWithTheBalanceBefore) {
    StartKit();
    SetGems(7);
    log.infos.clear();
    HubScene& hub = Open();
    EXPECT_TRUE(InOrder(TakeKitLines(), {"TrackScreen  screen:hub_screen", "get_gems", "available", "ads_upgrade"}));
    EXPECT_EQ(Screen()->gemsAdLabels.at(0)->GetText(), "+10");
    UISharedObjects& shared = *gui->GetScreenManager()->UiSharedObjects();
    EXPECT_TRUE(shared.GemsCounter()->GetNode().ActiveInHierarchy());
    ASSERT_TRUE(Tap("GetGems"));
    // 7 gems plus the pack of 10.
    ASSERT_TRUE(WaitUntil([] { return Gems() == 17; }, 10));
    const std::vector<std::string> lines = TakeKitLines();
    // The total is the balance before the pack, 7 and not 17, and a second report of the same
    // income would make the count 2.
    EXPECT_EQ(CountLines(lines, "TrackHardIncome  amount:10 total:7 place:hub_screen"), 1)
        << testing::PrintToString(lines);
    // With the gems in hand the plant can be built.
    Wait(0.5f);
    EXPECT_EQ(Button("plant")->CurrentButtonType(), Type::Build);
    Close(hub);
}

TEST_F(HubScreenTest, TheHubClosesOnceAndLateTapsOnTheFadingPopupDoNothing) {
    SetGems(100);
    HubScene& hub = Open();
    // From the tap below on, `hub` refers to a destroyed object; this Ref is what can still be
    // asked whether it exists.
    const Ref<HubScene> held = &hub;
    ASSERT_TRUE(Tap("Close"));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(held) << "the restaurant's callback destroyed the room";
    // Closing writes a record even when nothing was bought.
    EXPECT_THAT(Record(), testing::HasSubstr(R"({"contentKey":"plant","contentLevel":0})"));
    // The popup is still hiding: its buttons reach nothing that has gone.
    ASSERT_NE(Screen(), nullptr);
    // The results of these taps are left unchecked: whether they land or not, the counts below
    // must stay the same.
    Tap("Close");
    Tap("Build.plant");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Gems(), 100);
    Wait(1);
    EXPECT_EQ(Screen(), nullptr);
    UISharedObjects& shared = *gui->GetScreenManager()->UiSharedObjects();
    EXPECT_FLOAT_EQ(shared.CoinsCounter()->GetNode().LocalScale().x, 1);
}

TEST_F(HubScreenTest, TheCloseButtonClosesTheHubWhileThePopupIsStillSlidingIn) {
    // Two moments inside the slide, one just after it starts and one further on.
    for (const float seconds : {0.05f, 0.2f}) {
        SCOPED_TRACE(seconds);
        closes = 0;
        HubScene& hub = Open({}, seconds);
        const Ref<HubScene> held = &hub;
        ASSERT_NE(Screen(), nullptr);
        EXPECT_TRUE(Screen()->HubUpgradeButtons().empty()) << "still showing";
        ASSERT_TRUE(Tap("Close"));
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(held);
        // The hide runs to its end from where the show stopped; no object button appears on the way out.
        for (int frame = 0; frame < 60 && Screen(); ++frame) {
            EXPECT_TRUE(Screen()->HubUpgradeButtons().empty());
            Step();
        }
        EXPECT_EQ(Screen(), nullptr);
    }
}

TEST_F(HubScreenTest, TheOrderScreensHubButtonShowsFromTheSecondLevelWhenTurnedOn) {
    struct Case {
        int levelNumber;
        bool turnedOn, shown;
    };
    // The first case has the setting on but comes a level too early; the last is late enough but
    // has it off. Each condition is thus seen to hide the button by itself.
    for (const Case& c : std::vector<Case>{{0, true, false}, {1, true, true}, {4, false, false}}) {
        SCOPED_TRACE(testing::Message() << "level number " << c.levelNumber << ", on " << c.turnedOn);
        StatisticsManager::Instance()->CurrentLevelNumber().Set(c.levelNumber);
        GameSettings::Instance().showHubButton = c.turnedOn;
        gui->GetScreenManager()->ShowScreen(ScreenType::CustomerScreen, {}, {});
        Wait(1);
        auto* screen = dynamic_cast<CustomerScreen*>(gui->GetScreenManager()->ActualScreen());
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->hubButtonPanel);
        EXPECT_EQ(screen->hubButtonPanel->IsShown(), c.shown);
        log.infos.clear();
        // A tap on a hidden button finds nothing to press, so the tap's own result must match as
        // well.
        EXPECT_EQ(Tap("Hub"), c.shown);
        if (c.shown) {
            EXPECT_EQ(CountLines(TakeKitLines(), "TrackClick  screen:hub element:main_menu"), 1);
        }
        // Leaves the order screen, so that the next case enters it anew with its own level number
        // and setting.
        gui->GetScreenManager()->ShowScreen(ScreenType::GameScreen, {}, {});
        Wait(1);
    }
}

}  // namespace
}  // namespace julienne

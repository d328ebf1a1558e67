/*
 * Follows a settings change through all its holders: a tap moves the switch in the popup, which
 * changes the audio or vibration setting and the stored preference. Three helpers take the same
 * three-value snapshot from the popup, the preferences and the managers, so one comparison covers
 * a whole side. The other tests measure where the version label and the consent button stand, and
 * check that the menu button opens the popup and reports its click.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content/ui/Ui.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Application.h"
#include "engine/scene/Node.h"
#include "foundation/audio/AudioManagerPro.h"
#include "foundation/audio/VibrationManager.h"
#include "foundation/prefs/CustomPrefs.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "kit/BraskKit.h"
#include "ui/ShellFixture.h"
#include "ui/ShellShots.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/settings/SettingsButtonPanel.h"
#include "ui/settings/SettingsPopup.h"
#include "ui/settings/SettingsPopupSwitchButton.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {
namespace {

class SettingsPopupTest : public ShellTest {
protected:
    // Waits past the show animation, since the popup's buttons work only after it. Returns null if
    // no popup opened or it is of another class, so callers check before use.
    SettingsPopup* Open() {
        auto* popup = dynamic_cast<SettingsPopup*>(GUIManager::ShowPopup(PopupType::Settings));
        Wait(0.6f);
        return popup;
    }

    // The helpers below fill this by position, so each must keep the order music, sound,
    // vibration. The defaulted comparison then checks all three at once.
    struct Switches {
        bool music, sound, vibration;
        bool operator==(const Switches&) const = default;
    };
    static Switches Shown(const SettingsPopup& popup) {
        return {popup.musicButton->Value(), popup.soundButton->Value(), popup.vibrationButton->Value()};
    }
    static Switches Stored() {
        // A key that was never written counts as on, so a fresh install reads as all true.
        return {CustomPrefs::GetBool("is_music_enabled", true), CustomPrefs::GetBool("is_sound_enabled", true),
                CustomPrefs::GetBool("is_vibration_enabled", true)};
    }
    static Switches Owned() {
        AudioManagerPro& audio = *AudioManagerPro::Instance();
        return {audio.IsMusicEnabled().Value(), audio.IsSoundEnabled().Value(),
                VibrationManager::IsVibrationEnabled().Value()};
    }
};

TEST_F(SettingsPopupTest, TheSwitchesChangeTheirOwnersAndSurviveARestart) {
    SettingsPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(*popup), (Switches{true, true, true}));
    SaveShot("settings_popup");

    ASSERT_TRUE(Tap("Music"));
    ASSERT_TRUE(Tap("Vibration"));
    // Tapping the first and third switches while the second stays on also shows that no switch is
    // wired to another's setting.
    EXPECT_EQ(Owned(), (Switches{false, true, false}));
    EXPECT_EQ(Stored(), (Switches{false, true, false}));
    EXPECT_EQ(Shown(*popup), (Switches{false, true, false}));
    Wait(0.5f);
    SaveShot("settings_popup_switched");
    ASSERT_TRUE(Tap("Sound"));
    EXPECT_EQ(Owned(), (Switches{false, false, false}));

    // The close button works once its show is over; a second tap finds nothing.
    ASSERT_TRUE(Tap("Close"));
    // The result is ignored on purpose: the popup is already closing, and this tap must do no
    // harm.
    Tap("Close");
    Wait(0.5f);
    EXPECT_TRUE(gui->GetPopupManager()->ActivePopups().empty());

    Restart();
    // Builds the shell again after the restart. The popup pointer from before is stale from here
    // until Open assigns a new one.
    SetUp();
    // Read before the popup is opened, so the managers must have loaded the stored values
    // themselves.
    EXPECT_EQ(Owned(), (Switches{false, false, false}));
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(*popup), (Switches{false, false, false})) << "each opening reads the stored switches";
    // A switch that opens off stands in its off look at once.
    EXPECT_EQ(popup->musicButton->switchAnimation->CurrentState(), MTweenState::BeginState);
    ASSERT_TRUE(Tap("Music"));
    EXPECT_TRUE(AudioManagerPro::Instance()->IsMusicEnabled().Value());
    // The fallback is false here, unlike in Stored, so true can only come from a value that was
    // really saved.
    EXPECT_TRUE(CustomPrefs::GetBool("is_music_enabled", false));
}

/// A rectangle's bottom and top in design pixels of the popup's panel, from the panel's bottom.
struct Span {
    // Larger values are higher up, so one span lies below another when its top is less than the
    // other's bottom.
    float bottom, top;
};
Span SpanIn(const SettingsPopup& popup, const Node& node) {
    const auto panel = popup.panel->WorldCorners();
    const auto corners = node.Get<RectTransform>()->WorldCorners();
    // World units per design pixel, from the panel's top edge. If a panel 600 pixels wide spans
    // 300 units, this is 0.5, and a corner 100 units above the panel's bottom comes out as 200
    // pixels. The panel must be upright and have a width above zero.
    const float perPixel = (panel[2].x - panel[1].x) / popup.panel->Width();
    return {(corners[0].y - panel[0].y) / perPixel, (corners[1].y - panel[0].y) / perPixel};
}

TEST_F(SettingsPopupTest, TheVersionShowsAndTheConsentButtonOnlyWhenTheKitSaysItApplies) {
    SettingsPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->versionLabel->GetText(), Application::Version());
    EXPECT_FALSE(popup->gdprButton->GetNode().ActiveSelf()) << "not known yet: hidden";
    // No gap where the button would be: the version follows the switches, inside the panel.
    const Span vibration = SpanIn(*popup, *popup->vibrationButton->GetNode().Parent());
    const Span version = SpanIn(*popup, popup->versionLabel->GetNode());
    EXPECT_GT(version.bottom, 0);
    EXPECT_LT(version.top, vibration.bottom);
    // An empty slot kept for the hidden button would widen this gap. It is measured from the
    // switch's parent node, not from the switch itself.
    EXPECT_LT(vibration.bottom - version.top, 120);
    ASSERT_TRUE(Tap("Close"));
    Wait(0.5f);

    // The temporary stream closes at the end of this statement, so the file is complete before the
    // kit is initialized.
    std::ofstream(platform.DataFolder() + "/remote_config.json") << R"({"kit": {"gdprApplicable": true}})";
    BraskKit::init({});
    // Initialization ends some frames after init returns, so the test waits for it, for at most 2
    // seconds, before opening a new popup.
    ASSERT_TRUE(WaitUntil(BraskKit::isInitialized, 2));
    popup = Open();
    ASSERT_TRUE(popup->gdprButton->GetNode().ActiveSelf());
    // The button between the switches and the version, overlapping neither.
    const Span privacy = SpanIn(*popup, popup->gdprButton->GetNode());
    EXPECT_LT(privacy.top, SpanIn(*popup, *popup->vibrationButton->GetNode().Parent()).bottom);
    EXPECT_GT(privacy.bottom, SpanIn(*popup, popup->versionLabel->GetNode()).top);
    EXPECT_GT(SpanIn(*popup, popup->versionLabel->GetNode()).bottom, 0);
    const auto revocations = [] {
        int count = 0;
        // Each comparison adds 1 or 0, so repeated calls are counted rather than merely found.
        for (const std::string& call : BraskKit::calls()) count += call == "revokeGdprConsent";
        return count;
    };
    ASSERT_TRUE(Tap("RevokeConsent"));
    ASSERT_TRUE(Tap("RevokeConsent"));
    EXPECT_EQ(revocations(), 2) << "each tap revokes again; the popup stays";
    EXPECT_EQ(gui->GetPopupManager()->ActivePopups().size(), 1u);
}

TEST_F(SettingsPopupTest, TheMenuButtonOpensThePopupAndReportsTheClick) {
    const auto holder = content::ui::Box(*Node::FindInScene("Canvas"), "SettingsHolder", {160, 160}).At(0, -400);
    const auto button = content::ui::IconButton(holder, "SettingsButton", "icons/gear");
    holder.GetNode().Add<SettingsButtonPanel>([&](SettingsButtonPanel& panel) {
        panel.button = button;
        // The button grows from nothing in 0.2 seconds; the wait below lets that finish before the
        // tap.
        panel.showAnimation = &Timeline(holder).On(holder).Scale(0.2f, 0, 1).Get();
    });
    Wait(0.4f);
    ASSERT_TRUE(Tap("SettingsButton"));
    EXPECT_EQ(gui->GetPopupManager()->ActivePopups().size(), 1u);
    const auto& calls = BraskKit::calls();
    // Searches the whole record instead of its last entry, so other calls logged around the click
    // do not matter.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "trackClick settings main_menu"), calls.end());
}

}  // namespace
}  // namespace julienne

/*
 * Builds the settings popup: three switch rows, a privacy button, a version label and a close
 * button on a panel over a shade. Each control is created first and then wired into the
 * SettingsPopup component, which also receives the show and hide timelines. The switches are built
 * in their off state, and one animation per switch describes the way to on.
 */
#include "content/shell/Shell.h"
#include "content/ui/Ui.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "foundation/tween/Timeline.h"
#include "ui/settings/SettingsPopup.h"
#include "ui/settings/SettingsPopupSwitchButton.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne::content {
namespace {

// Row heights are passed in as measured from the centre of a panel of this height, and
// BuildSwitchRow turns them into offsets from the top.
constexpr Vector2 kPanelSize{900, 1060};
constexpr Vector2 kSwitchSize{230, 120};
// The knob is 100 wide in a pill of 230, so at 55 from the centre its edge reaches 105 and leaves
// a margin of 10.
constexpr float kKnobTravel = 55;

/// An icon, a name and a switch: a pill whose knob slides right and whose groove turns green when on.
SettingsPopupSwitchButton& BuildSwitchRow(Node& panel, const std::string& name, const std::string& icon,
                                          const std::string& caption, float y) {
    // From the top, which stays where it is when the panel loses the privacy button's row.
    const auto row = ui::Box(panel, name + "Row", {760, 150}).At(Align::kTop, 0, y - kPanelSize.y / 2);
    ui::Icon(row, icon, 110).Tinted(Palette::kInk).At(Align::kLeft, 70, 0);
    ui::Label(row, caption, 60, 330).Pivot({0, 0.5f}).At(Align::kLeft, 150, 0);
    const auto button = ui::ArtButton(row, name, "ui/pill", kSwitchSize).At(Align::kRight, -125, 0);
    Node& face = *button->face;
    // This colour and the knob's place at -kKnobTravel must match the start of the switch
    // animation, or the switch would jump when it begins to play.
    face.Get<Image>()->SetColor(Color::Hex(0xC9B8A6));
    const auto knob = ui::Picture(face, "ui/circle", {100, 100}).Named("Knob").At(-kKnobTravel, 0);
    auto& toggle = button.Add<SettingsPopupSwitchButton>();
    toggle.button = button;
    toggle.switchAnimation = &Timeline(button)
                                  .On(knob)
                                  .Move(0.2f, {-kKnobTravel, 0, 0}, {kKnobTravel, 0, 0}, Ease::OutBack)
                                  .On(face)
                                  .Tint(0.2f, Color::Hex(0xC9B8A6), Palette::kAction)
                                  .Get();
    return toggle;
}

// Puts the wrapper on the button's own node and takes the label from the button's caption.
UIAnimatedButtonWrapper& Wrap(const ui::Widget<Button>& button, GameFeedbacks::ButtonType type) {
    auto& wrapper = button.Add<UIAnimatedButtonWrapper>();
    wrapper.button = button;
    wrapper.label = ui::CaptionOf(button.GetNode());
    wrapper.buttonType = type;
    return wrapper;
}

}  // namespace

void BuildSettingsPopup(Node& root) {
    ui::Root(root);
    auto& popup = root.Add<SettingsPopup>();
    popup.type = PopupType::Settings;
    const auto shade = ui::Shade(root);
    const auto panel = ui::Panel(root, kPanelSize);
    ui::Ribbon(panel, "Settings", 760, ui::Style::Blue).At(Align::kTop, 0, 10);

    // With half the panel height at 530, the rows land 300, 470 and 640 below the top edge, 170
    // apart.
    popup.musicButton = &BuildSwitchRow(panel, "Music", "icons/music", "Music", 230);
    popup.soundButton = &BuildSwitchRow(panel, "Sound", "icons/sound", "Sound", 60);
    popup.vibrationButton = &BuildSwitchRow(panel, "Vibration", "icons/vibration", "Vibration", -110);

    // Authored shown and enabled: the popup hides the privacy button where consent does not apply.
    popup.gdprButton = &Wrap(
        ui::TextButton(panel, "RevokeConsent", "Privacy", ui::Style::Cream, {520, 150}).At(Align::kBottom, 0, 220),
        GameFeedbacks::ButtonType::None);
    popup.versionLabel = ui::Label(panel, "", 40, 600).Tinted(Palette::kSoftInk).At(Align::kBottom, 0, 80);
    // The popup gets the panel and the height of the privacy row so that it can take that row out
    // of the panel.
    popup.panel = &panel.Transform();
    popup.gdprRowHeight = 180;
    popup.closeButton =
        &Wrap(ui::IconButton(panel, "Close", "icons/close", ui::Style::Red, 140).At(Align::kTopRight, -20, -20),
              GameFeedbacks::ButtonType::Negative);

    // The shade only fades, while the panel also grows from 0.6.
    popup.showAnimation = &Timeline(root)
                               .On(shade)
                               .Fade(0.2f, 0, 1)
                               .On(panel)
                               .Scale(0.32f, 0.6f, 1, Ease::OutBack)
                               .Fade(0.15f, 0, 1)
                               .Get();
    // All three tweens last 0.18 s, so shade and panel are gone together.
    popup.hideAnimation = &Timeline(root)
                               .On(shade)
                               .Fade(0.18f, 1, 0)
                               .On(panel)
                               .Scale(0.18f, 1, 0.7f, Ease::InBack)
                               .Fade(0.18f, 1, 0)
                               .Get();
}

}  // namespace julienne::content

/*
 * Builds the node tree of the rating popup and registers it as a template under kRateUsPopup.
 * BuildRateUsPopup adds the popup component, lays out the panel, has BuildStars fill in the star
 * buttons with their animations, then hands over the two other buttons and two timelines. The
 * component is given the addresses of what was built; nothing here plays the timelines.
 */
#include "content/popups/RateUsPopup.h"

#include <string>

#include "content/ui/Ui.h"
#include "engine/scene/Template.h"
#include "foundation/kit/RateUsPopupNew.h"
#include "foundation/tween/Timeline.h"

namespace julienne::content {

namespace {

constexpr int kStars = 5;
constexpr float kStarSize = 150;
constexpr float kStarSpacing = 160;

// Appends to both popup lists in the same pass, so entry i of starButtons and entry i of
// starOnAnimations belong to the same star.
void BuildStars(Node& panel, RateUsPopupNew& popup) {
    const auto row = ui::Box(panel, "Stars", {kStars * kStarSpacing, kStarSize}).At(0, 10);
    for (int i = 0; i < kStars; ++i) {
        // Centres the row on 0: with five stars the offsets run -320, -160, 0, 160, 320.
        const float x = (static_cast<float>(i) - (kStars - 1) / 2.0f) * kStarSpacing;
        const auto star =
            ui::ArtButton(row, "Star" + std::to_string(i + 1), "icons/star_empty", {kStarSize, kStarSize}).At(x, 0);
        // The lit star grows out of the empty one.
        const auto lit = ui::Icon(star, "icons/star", kStarSize);
        // Hidden until its timeline runs, which scales it from the same 0, so the start shows no
        // jump.
        lit.GetNode().SetLocalScale(0);
        popup.starButtons.emplace_back(&*star);
        popup.starOnAnimations.emplace_back(&Timeline(star)
                                                 .On(lit)
                                                 .Scale(0.3f, 0, 1, Ease::OutBack)
                                                 .On(star)
                                                 .Scale(0.3f, 1.25f, 1, Ease::OutBack)
                                                 .Get());
    }
}

void BuildRateUsPopup(Node& root) {
    ui::Root(root);
    auto& popup = root.Add<RateUsPopupNew>();
    popup.customPopupDelay = 0.3f;
    popup.starsDelay = 0.12f;

    const auto shade = ui::Shade(root);
    const auto panel = ui::Panel(root, {920, 1000});
    ui::Ribbon(panel, "Enjoying it?", 680, ui::Style::Blue).At(Align::kTop, 0, -10);
    ui::Icon(panel, "icons/chef_hat", 230).At(0, 250);
    ui::Label(panel, "Tap a star to rate the kitchen!", 52, 780).At(0, 120);
    BuildStars(panel, popup);

    const auto rate =
        ui::TextButton(panel, "Rate", "Rate us", ui::Style::Green, {560, 170}, "icons/like").At(Align::kBottom, 0, 170);
    const auto close =
        ui::IconButton(panel, "Close", "icons/close", ui::Style::Red, 140).At(Align::kTopRight, -50, -50);
    popup.rateButton = &*rate;
    popup.closeButton = &*close;

    // Authored at the begin state, which the opening plays forward from.
    shade.Group().SetAlpha(0);
    // Panel and buttons begin at 0 as their timelines do. The buttons sit in the panel but have a
    // timeline of their own, so they can come in after it.
    panel.GetNode().SetLocalScale(0);
    rate.GetNode().SetLocalScale(0);
    close.GetNode().SetLocalScale(0);
    popup.showAnimation = &Timeline(root).On(shade).Fade(0.2f, 0, 1).On(panel).Scale(0.35f, 0, 1, Ease::OutBack).Get();
    popup.buttonsShowAnimation = &Timeline(panel)
                                      .On(rate)
                                      .Scale(0.3f, 0, 1, Ease::OutBack)
                                      .On(close)
                                      .At(0.1f)
                                      .Scale(0.25f, 0, 1, Ease::OutBack)
                                      .Get();
}

}  // namespace

void RegisterRateUsPopup() { Template::Register(kRateUsPopup, BuildRateUsPopup); }

}  // namespace julienne::content

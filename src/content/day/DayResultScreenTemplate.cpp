#include "content/day/DayResultScreenTemplate.h"

#include "content/customers/BubbleTemplates.h"
#include "content/ui/Ui.h"
#include "engine/canvas/Button.h"
#include "engine/scene/Template.h"
#include "foundation/app/BraskKitApp.h"
#include "foundation/tween/Timeline.h"
#include "meta/day/DayResultPanel.h"
#include "meta/day/DayResultScreen.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne::content {
namespace {

UIAnimatedButtonWrapper& Wrap(const ui::Widget<Button>& button, GameFeedbacks::ButtonType type) {
    auto& wrapper = button.Add<UIAnimatedButtonWrapper>();
    wrapper.button = button;
    wrapper.label = ui::CaptionOf(button.GetNode());
    wrapper.buttonType = type;
    wrapper.showTween = &Timeline(button).On(button).Scale(0.3f, 0.0f, 1, Ease::OutBack).Get();
    return wrapper;
}

void BuildDayResultScreen(Node& root) {
    ui::Root(root);
    auto& screen = root.Add<DayResultScreen>();
    // The announcer and its glow pop in from the screen's first frame, already in sight: a first frame of the bare
    // room behind read as a blank screen.
    screen.announcerShowDelay = 0;
    screen.dayResultPanelShowDelay = 0.3f;
    screen.earnedCashPanelShowDelay = 0.8f;
    screen.collectXButtonShowDelay = 1.2f;

    // The announcer: "Day N complete!"
    const auto announcer = ui::Box(root, "Announcer", {900, 300}).At(Align::kTop, 0, -330);
    ui::Ribbon(announcer, "Day complete!", 860, ui::Style::Red).At(0, 40);
    // Close together, so that they read as one "Day 1".
    ui::Title(announcer, "Day", 64, 200).At(-45, -100);
    screen.dayNumberLabel = &*ui::Title(announcer, "1", 72, 160).At(70, -100);
    // A glow where the gems and the choice will be, so that the lower half is not bare while the faces come.
    const auto glow = ui::Picture(root, "ui/rays", {980, 980}).Named("Glow").Tinted(Color::Hex(0xFFE08A)).At(0, -120);
    screen.announcerShowAnimation = &Timeline(announcer)
                                         .On(announcer)
                                         .Scale(0.35f, 0.7f, 1, Ease::OutBack)
                                         .Fade(0.15f, 0.6f, 1)
                                         .On(glow)
                                         .Scale(0.5f, 0.6f, 1, Ease::OutBack)
                                         .Fade(0.3f, 0.5f, 1)
                                         .Get();

    // The day's customers, one face per order.
    const auto faces = ui::Panel(root, {900, 240}).Named("Reactions").At(0, 330);
    ui::Label(faces, "Today's customers", 44, 800).At(0, 80);
    auto& panel = faces.Add<DayResultPanel>();
    const auto row = ui::Row(faces, "Icons", 24).At(0, -30);
    panel.iconsRoot = &row.GetNode();
    panel.iconTemplate = Template::Named(kReactionIconTemplate);
    panel.iconsShowStartDelay = 0.15f;
    panel.delayBetweenIconsShow = 0.2f;
    panel.showAnimation = &Timeline(faces).On(faces).Scale(0.35f, 0.6f, 1, Ease::OutBack).Fade(0.2f, 0, 1).Get();
    screen.dayResultPanel = &panel;

    // The gems those faces earned.
    const auto earned = ui::Panel(root, {620, 220}).Named("EarnedGems").At(0, 20);
    ui::Icon(earned, "icons/gem", 130).At(-130, 0);
    screen.earnedCashCountLabel = &*ui::Title(earned, "0", 100, 280).At(110, 0);
    screen.gemsCollectEffectTransform = &earned.GetNode();
    screen.earnedCashPanelShowAnimation =
        &Timeline(earned).On(earned).Scale(0.4f, 0.5f, 1, Ease::OutBack).Fade(0.2f, 0, 1).Get();

    // The main choice, the multiplied gems by a video, and below it the plain gems.
    const auto collect =
        ui::TextButton(root, "CollectX", "0", ui::Style::Violet, {600, 180}, "icons/video").At(0, -260);
    ui::GreyWithoutVideo(collect, BraskKitApp::AD_REWARDED_COLLECT_X_DAY_RESULT);
    screen.collectXButton = &Wrap(collect, GameFeedbacks::ButtonType::Positive);
    screen.collectXButtonLabels.push_back(ui::CaptionOf(collect.GetNode()));
    ui::Icon(collect, "icons/gem", 76).At(190, 0);
    const auto multiplier = ui::Title(collect, "X3", 52, 140).At(0, 120);
    screen.collectXButtonMultiplierLabels.push_back(&*multiplier);
    // The gems panel is a hit area for the same choice.
    screen.additionalCollectXButton = &*ui::ArtButton(earned, "CollectXArea", "", {620, 220}).At(0, 0);

    const auto plain =
        ui::TextButton(root, "NoThanks", "No, thanks", ui::Style::Cream, {380, 130}).At(Align::kBottom, 0, 260);
    screen.noButton = &Wrap(plain, GameFeedbacks::ButtonType::Negative);
}

}  // namespace

void RegisterDayResultScreen() { Template::Register(kDayResultScreen, BuildDayResultScreen); }

}  // namespace julienne::content

/*
 * Builds the result screen and the small templates its rows are filled from, and registers them by
 * name. BuildResultScreen lays out two stages on one root: first the coins and the faces per
 * cooking stage, with two variants of coins panel and buttons, then the skin progress, the levels
 * bar and the way on. Widgets, timelines and delays are handed to DefaultResultScreen and its
 * panels; apart from a few looping decorations, nothing here is set to play by itself. The screen
 * names its item templates while it is built, so those have to be registered by then.
 */
#include "content/result/ResultScreenTemplate.h"

#include "content/customers/BubbleTemplates.h"
#include "content/ui/Ui.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/scene/Template.h"
#include "foundation/app/BraskKitApp.h"
#include "foundation/tween/Timeline.h"
#include "meta/result/CoinsRewardPanel.h"
#include "meta/result/DefaultResultScreen.h"
#include "meta/result/LevelStagesFeedbackPanel.h"
#include "meta/result/LevelsProgressBar.h"
#include "meta/result/NewSkinProgress.h"
#include "restaurant/bubbles/RecipeFeedbackEmoji.h"
#include "ui/widgets/BasePanel.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne::content {
namespace {

// The wrapper is added to the button's own node, so it belongs to the button. Callers keep the
// address of the returned reference in the screen or the skin component.
UIAnimatedButtonWrapper& Wrap(const ui::Widget<Button>& button, GameFeedbacks::ButtonType type) {
    auto& wrapper = button.Add<UIAnimatedButtonWrapper>();
    wrapper.button = button;
    wrapper.label = ui::CaptionOf(button.GetNode());
    wrapper.buttonType = type;
    wrapper.showTween = &Timeline(button).On(button).Scale(0.3f, 0.0f, 1, Ease::OutBack).Get();
    return wrapper;
}

/// A pop in with a small overshoot, and out again.
template <class W>
void Pops(BasePanel& panel, const W& target, float delay = 0) {
    // Show states its start values, scale 0.6 and alpha 0, so it can follow a hide that ended at
    // 0.8 without a reset in between.
    panel.showAnimation =
        &Timeline(target).On(target).At(delay).Scale(0.35f, 0.6f, 1, Ease::OutBack).Fade(0.2f, 0, 1).Get();
    panel.hideAnimation = &Timeline(target).On(target).Scale(0.25f, 1, 0.8f, Ease::InQuad).Fade(0.25f, 1, 0).Get();
}

struct StageArt {
    LevelStageType type;
    const char* art;
};
// Copied row by row into the feedback panel's levelStageInfos. A stage type without a row here
// reaches the panel without a picture, so a new type needs one.
constexpr StageArt kStageArt[] = {
    {LevelStageType::CuttingBoardStage, "stations/board"},
    {LevelStageType::FryingPanStage, "stations/pan"},
    {LevelStageType::BlenderStage, "stations/blender"},
    {LevelStageType::Bowl, "stations/bowl"},
    {LevelStageType::Fridge, "stations/fridge"},
    {LevelStageType::Dough, "stations/piping_bag"},
    {LevelStageType::Baker, "stations/oven"},
    {LevelStageType::Wafflemaker, "stations/waffle_iron"},
    {LevelStageType::HotDishDecoration, "dishes/hot_dish"},
    {LevelStageType::DrinkDecoration, "dishes/drink"},
    {LevelStageType::SaladDecoration, "dishes/salad"},
    {LevelStageType::PieDecoration, "dishes/pie"},
    {LevelStageType::WaffleDecoration, "dishes/waffle"},
};

void BuildFeedbackItem(Node& root) {
    ui::Root(root, {0, 0});
    auto& item = root.Add<LevelStageFeedbackItem>();
    const auto well = ui::Picture(root, "ui/circle", {96, 96}).Tinted(Color::Hex(0xFFF4DC)).At(0, 0);
    item.levelStageImage = &*ui::Icon(well, "", 76).At(0, 0);
    const auto face = ui::Box(root, "Face", {56, 56}).At(0, -70);
    item.emotionImage = &*ui::Icon(face, "", 56).At(0, 0);
    // Both marks are built at the same corner and neither is hidden here, so the item has to show
    // one of them at a time.
    item.correctRoot = &ui::Icon(face, "icons/check", 30).At(24, -20).GetNode();
    item.incorrectRoot = &ui::Icon(face, "icons/cross", 30).At(24, -20).GetNode();
    item.emotionShowAnimation = &Timeline(face).On(face).Scale(0.3f, 0.0f, 1, Ease::OutBack).Get();
    const auto bubble = ui::Bubble(root, {300, 100}, 0.5f).At(0, 115);
    auto& emoji = bubble.Add<BasePanel>();
    Pops(emoji, bubble);
    item.emoji = &emoji;
    item.emojiText = &*ui::Label(bubble, "", 40, 260).At(0, 0);
    // The ingredients bubble comes from a template that RegisterResultScreen does not register, so
    // both the lookup and the instance are tested. If either fails, ingredientsEmoji keeps its
    // default and the item still has its text bubble.
    if (const Template ingredients = Template::Named(kFeedbackBubbleTemplate)) {
        if (Node* node = Instantiate(ingredients, &bubble.GetNode())) {
            node->SetLocalScale(0.6f);
            item.ingredientsEmoji = node->Get<RecipeFeedbackEmoji>();
        }
    }
}

void BuildLevelSlot(Node& root, bool station) {
    ui::Root(root, {0, 0});
    LevelsProgressBarItem* item = nullptr;
    if (station) {
        auto& content = root.Add<LevelsProgressBarContentItem>();
        item = &content;
    } else {
        item = &root.Add<LevelsProgressBarItem>();
    }
    // Stacking order counts: the yellow ring of 70 shows around the 58 wide base disc, and the
    // green disc, equally 58 wide, covers the base once the level is passed.
    ui::Picture(root, "ui/circle", {58, 58}).Tinted(Color::Hex(0xBFA98A)).At(0, 0);
    const auto ready = ui::Picture(root, "ui/ring", {70, 70}).Tinted(Color::Hex(0xFFD54A)).At(0, 0);
    const auto passed = ui::Picture(root, "ui/circle", {58, 58}).Tinted(Color::Hex(0x5CC04A)).At(0, 0);
    ui::Icon(passed, "icons/tick", 36).At(0, 0);
    if (station) {
        const auto badge = ui::Picture(root, "ui/circle", {84, 84}).Tinted(Color::Hex(0xFFF4DC)).At(0, 70);
        // The cast is valid because the same `station` flag created a LevelsProgressBarContentItem
        // above; keep the two tests alike.
        static_cast<LevelsProgressBarContentItem*>(item)->iconImage = &*ui::Icon(badge, "", 64).At(0, 0);
    }
    item->stateDatas = {
        {LevelsProgressBarItem::State::ReadyToPass,
         &Timeline(ready).On(ready).Scale(0.35f, 0.0f, 1, Ease::OutBack).Fade(0.2f, 0, 1).Get()},
        {LevelsProgressBarItem::State::Passed,
         &Timeline(passed).On(passed).Scale(0.35f, 0.0f, 1, Ease::OutBack).Fade(0.15f, 0, 1).Get()},
    };
}

// Called once for each variant, so the two panels have the same parts and place and differ in
// name. The component is returned for the screen's list of variants.
CoinsRewardPanel& BuildCoinsPanel(Node& parent, const char* name) {
    // High on the screen: the lower half is the customer's, who eats and comments below the panels.
    const auto box = ui::Box(parent, name, {780, 360}).At(0, 600);
    // The coins leave the panel at once, while it is still in view, and land before the announcer shows.
    auto& panel = box.Add<CoinsRewardPanel>();
    panel.collectCashDelay = 0.05f;
    ui::Panel(box, {780, 360}).At(0, 0);
    // A perfect result glows and sparkles behind the face.
    const auto perfect = ui::Box(box, "Perfect", {0, 0}).At(-190, 0);
    panel.perfectRoot = &perfect.GetNode();
    const auto rays = ui::Picture(perfect, "ui/rays", {330, 330}).Tinted(Color::Hex(0xFFE08A)).At(0, 0);
    Timeline(rays).On(rays).Rotate(10, {0, 0, 0}, {0, 0, -360}, Ease::Linear).Loop(LoopType::Loop).PlayOnCreate();
    for (int i = 0; i < 3; ++i) {
        // Sizes fall 54, 44, 34 from left to right, at x -110, 0, 110 and y 120, 60, 120. The
        // pulses take 0.6, 0.75 and 0.9 seconds one way, so the three drift out of step.
        const float f = static_cast<float>(i);
        const auto sparkle = ui::Icon(perfect, "icons/sparkle", 54.0f - 10.0f * f)
                                 .Tinted(Color::Hex(0xFFF2A8))
                                 .At(-110.0f + 110.0f * f, 120.0f - 60.0f * static_cast<float>(i % 2));
        Timeline(sparkle)
            .On(sparkle)
            .Scale(0.6f + 0.15f * f, 0.6f, 1.2f, Ease::InOutSine)
            .Loop(LoopType::PingPong)
            .PlayOnCreate();
    }
    panel.emotionImage = &*ui::Icon(box, "faces/delighted", 190).At(-190, 0);
    // The number keeps clear of the coins and of the frame; a long one shrinks to fit.
    const auto coin = ui::Icon(box, "icons/coins", 130).At(40, 0);
    panel.cashImage = &coin.GetNode();
    // 250 wide about x 245, the text spans 120 to 370, between the coin's edge at 105 and the
    // panel's at 390.
    panel.coinsCountLabel = &*ui::Label(box, "+0", 96, 250).At(245, 0);
    panel.emotionInfos = {{CustomerReactionType::VeryHappy, ui::Art("faces/delighted")},
                          {CustomerReactionType::Happy, ui::Art("faces/content")},
                          {CustomerReactionType::Sad, ui::Art("faces/sad")},
                          {CustomerReactionType::VerySad, ui::Art("faces/shocked")}};
    // Panel and glow pop together. Then() holds the coin back until both are done, 0.45 seconds
    // for the longer, so the whole takes about 0.7.
    panel.showAnimation = &Timeline(box)
                               .On(box)
                               .Scale(0.4f, 0.5f, 1, Ease::OutBack)
                               .Fade(0.2f, 0, 1)
                               .On(perfect)
                               .Scale(0.45f, 0.0f, 1, Ease::OutBack)
                               .Then()
                               .On(coin)
                               .Scale(0.25f, 0.6f, 1, Ease::OutBack)
                               .Get();
    panel.hideAnimation = &Timeline(box).On(box).Scale(0.25f, 1, 0.7f, Ease::InBack).Fade(0.25f, 1, 0).Get();
    return panel;
}

void BuildSkinProgress(Node& parent, DefaultResultScreen& screen) {
    const auto box = ui::Box(parent, "SkinProgress", {820, 560}).At(0, 260);
    auto& skin = box.Add<NewSkinProgress>();
    const auto bar = ui::Panel(box, {820, 300}).At(0, -60);
    ui::Label(bar, "Next look", 52, 600).At(0, 80);
    const auto track = ui::Track(bar, {640, 60}).At(0, -20);
    skin.progressBar = &*ui::Fill(track, ui::Style::Violet, 0);
    const auto text = ui::Title(bar, "0%", 56, 240).At(0, -20);
    skin.progressText = &*text;
    // The ping-pong loop has no end of its own, so whoever plays it must also stop it.
    skin.bounceProgressTextAnimation =
        &Timeline(text).On(text).Scale(0.25f, 1, 1.18f, Ease::OutQuad).Loop(LoopType::PingPong).Get();
    // Show and hide act on the bar, not on the box around it, so the reward and its buttons can
    // stay or go separately.
    skin.showAnimation = &Timeline(box).On(bar).Scale(0.4f, 0.5f, 1, Ease::OutBack).Fade(0.2f, 0, 1).Get();
    skin.hideAnimation = &Timeline(bar).On(bar).Scale(0.3f, 1, 0.6f, Ease::InBack).Fade(0.3f, 1, 0).Get();

    const auto reward = ui::Box(box, "Reward", {700, 560}).At(0, 0);
    const auto rays = ui::Picture(reward, "ui/rays", {540, 540}).Tinted(Color::Hex(0xFFE08A)).At(0, 40);
    Timeline(rays).On(rays).Rotate(8, {0, 0, 0}, {0, 0, -360}, Ease::Linear).Loop(LoopType::Loop).PlayOnCreate();
    // A medal under the prize, so that it reads apart from the shelves behind.
    ui::Picture(reward, "ui/round_gold", {370, 370}).At(0, 40);
    ui::Picture(reward, "ui/circle", {318, 318}).Tinted(Color::Hex(0xFFF4E0)).At(0, 40);
    Node& spot = ui::ModelSpot(reward, "RewardSpot", 30);
    spot.SetLocalPosition({0, 0.4f, 0});
    spot.SetLocalEulerAngles({-60, 0, 15});
    skin.rewardTransform = &spot;
    skin.showRewardAnimation = &Timeline(reward).On(reward).Scale(0.45f, 0.0f, 1, Ease::OutBack).Fade(0.2f, 0, 1).Get();
    // The prize leaves in one of two ways: collected, it swells to 1.2 while fading; otherwise it
    // drops by 300 while fading.
    skin.collectRewardAnimation =
        &Timeline(reward).On(reward).Scale(0.4f, 1, 1.2f, Ease::OutQuad).Fade(0.4f, 1, 0).Get();
    skin.hideRewardAnimation =
        &Timeline(reward).On(reward).Move(0.35f, {0, 0, 0}, {0, -300, 0}, Ease::InBack).Fade(0.35f, 1, 0).Get();
    const auto getIt = ui::TextButton(box, "GetIt", "Get it", ui::Style::Violet, {460, 160}, "icons/video").At(0, -330);
    ui::GreyWithoutVideo(getIt, BraskKitApp::AD_REWARDED_COLLECT_PROGRESS_REWARD);
    skin.getItButton = &Wrap(getIt, GameFeedbacks::ButtonType::Positive);
    // A second touch area, 560 by 420, over the prize. It belongs to `reward` and is added after
    // the prize's spot, so it moves with the prize and lies above it.
    skin.additionalGetItButton = &*ui::ArtButton(reward, "Prize", "", {560, 420}).At(0, 40);
    skin.noThanksButton = &Wrap(ui::TextButton(box, "NoThanks", "No, thanks", ui::Style::Cream, {360, 130}).At(0, -480),
                                GameFeedbacks::ButtonType::Negative);
    screen.newSkinProgress = &skin;
}

void BuildResultScreen(Node& root) {
    ui::Root(root);
    auto& screen = root.Add<DefaultResultScreen>();

    // The first stage's delays, counted from the screen's show.
    screen.customerEatingAnimationStartDelay = 0.1f;
    // In time order the first stage runs: eating 0.1, coins 0.4, stage faces 0.8, reaction 1.2,
    // comment 1.5, continue button 2.0. Changing one value can reorder these steps.
    screen.customerReactionDelay = 1.2f;
    screen.customerCommentShowDelay = 1.5f;
    screen.coinsRewardPanelShowDelay = 0.4f;
    screen.levelStagesFeedbackPanelShowDelay = 0.8f;
    screen.nextScreenStageButtonShowDelay = 2.0f;
    // ...and those of leaving it.
    screen.customerHideDelay = 0.3f;
    // The coins panel goes last of the first stage's parts, as the coins start from it: comment
    // and button go at 0, the faces at 0.1 and the customer at 0.3.
    screen.coinsRewardPanelHideDelay = 1.0f;
    screen.nextScreenStageButtonHideDelay = 0;
    screen.levelStagesFeedbackPanelHideDelay = 0.1f;
    screen.customerCommentHideDelay = 0;
    screen.coinsCounterShowDelay = 0;
    screen.surpriseBoxPopupShowDelay = 1.2f;
    // The second stage's.
    // The announcer waits for the coins, which fly from the reward panel to the counter across where it shows.
    screen.announcerShowDelay = 1.7f;
    // 0.2 seconds after the announcer, whose pop takes 0.4, so the bar and the button come in
    // while it settles.
    screen.levelsProgressBarShowDelay = 1.9f;
    screen.nextLevelButtonShowDelay = 1.9f;
    screen.deliveryButtonShowDelay = 1.9f;

    // Announcer of the second stage.
    const auto announcer = ui::Box(root, "Announcer", {900, 300}).At(Align::kTop, 0, -330);
    ui::Ribbon(announcer, "Order complete!", 860, ui::Style::Red).At(0, 40);
    ui::Title(announcer, "Order", 64, 260).At(-70, -100);
    screen.orderLabel = &*ui::Title(announcer, "1", 72, 160).At(110, -100);
    screen.announcerShowAnimation =
        &Timeline(announcer).On(announcer).Scale(0.4f, 0.4f, 1, Ease::OutBack).Fade(0.2f, 0, 1).Get();

    // First stage: the coins of each variant and the faces per stage.
    const auto firstStage = ui::Layer(root, "FirstStage");
    CoinsRewardPanel& plainPanel = BuildCoinsPanel(firstStage, "CoinsDefault");
    CoinsRewardPanel& newPanel = BuildCoinsPanel(firstStage, "CoinsNew");

    // Under the coins, where a stage's comment bubble rises towards the panel rather than over the video offer.
    const auto feedback = ui::Box(firstStage, "Feedback", {0, 0}).At(0, 250);
    auto& feedbackPanel = feedback.Add<LevelStagesFeedbackPanel>();
    screen.levelStagesFeedbackPanel = &feedbackPanel;
    // The row's step is in its own units; it is drawn larger.
    const auto scaled = ui::Box(feedback, "Scaled", {0, 0}).At(0, 0);
    // The scale applies to line and items alike, so their positions still match: a 96 wide well is
    // drawn about 134 wide.
    scaled.GetNode().SetLocalScale(1.4f);
    // Starts with no width; the panel gets its rect as sliderRect and so can stretch it. Added
    // before the row, it lies behind the items.
    const auto line = ui::Picture(scaled, "ui/pill", {0, 14}).Tinted(Color::Hex(0xE9D9B8)).At(0, 0);
    feedbackPanel.sliderRect = &line.Transform();
    // The step is read from the panel's own distanceBetweenItems, so row and panel work from one
    // number. The panel has to be added before the row is built; the levels bar below follows the
    // same order.
    const auto row = ui::Row(scaled, "Items", feedbackPanel.distanceBetweenItems).At(0, 0);
    feedbackPanel.itemsLayoutGroup = &row.Transform();
    feedbackPanel.itemTemplate = Template::Named(kResultFeedbackItem);
    feedbackPanel.correctEmotionSprite = ui::Art("faces/delighted");
    feedbackPanel.incorrectEmotionSprite = ui::Art("faces/sad");
    for (const StageArt& art : kStageArt) feedbackPanel.levelStageInfos.push_back({art.type, ui::Art(art.art)});
    feedbackPanel.showAnimation =
        &Timeline(feedback).On(feedback).Scale(0.35f, 0.6f, 1, Ease::OutBack).Fade(0.2f, 0, 1).Get();

    // The buttons of each variant.
    const auto defaultButtons = ui::Layer(root, "ButtonsDefault");
    screen.nextScreenStageButtons.push_back(
        &Wrap(ui::TextButton(defaultButtons, "Continue", "Continue").At(Align::kBottom, 0, 300),
              GameFeedbacks::ButtonType::Positive));
    const auto newButtons = ui::Layer(root, "ButtonsNew");
    // A child of the coins panel, not of the buttons layer, so it scales and fades with that
    // panel. The panel sits at y 600 and the button at -610 within it, which puts the button at
    // -10, just under the screen's middle.
    const auto collectX =
        ui::TextButton(newPanel.GetNode(), "CollectX", "Collect x3", ui::Style::Violet, {520, 160}, "icons/video")
            .At(0, -610);
    ui::GreyWithoutVideo(collectX, BraskKitApp::AD_REWARDED_COLLECT_X_LEVEL_RESULT);
    screen.collectXButton = &Wrap(collectX, GameFeedbacks::ButtonType::Positive);
    // The lesser choice takes the level's own coins; its caption is their number.
    const auto plainTake = ui::TextButton(newButtons, "NoThanksCoins", "0", ui::Style::Cream, {340, 130}, "icons/coin")
                               .At(Align::kBottom, 0, 300);
    screen.nextScreenStageButtons.push_back(&Wrap(plainTake, GameFeedbacks::ButtonType::Negative));
    // The same caption is also the wrapper's label; it is listed here so that the coin count can
    // replace the initial 0.
    screen.defaultRewardLabels.push_back(ui::CaptionOf(plainTake.GetNode()));
    // Ties each variant to its button layer and its coins panel. Both variants are fully built and
    // neither is hidden here, so the screen has to pick one by type.
    screen.screenInfos = {{ResultScreenType::Default, &defaultButtons.GetNode(), &plainPanel},
                          {ResultScreenType::New, &newButtons.GetNode(), &newPanel}};

    // Second stage: the skin bar, the levels bar and the way on.
    BuildSkinProgress(root, screen);
    const auto levels = ui::Box(root, "Levels", {0, 0}).At(0, -220);
    auto& bar = levels.Add<LevelsProgressBar>();
    const auto levelsRow = ui::Row(levels, "Slots", bar.distanceBetweenItems).At(0, 0);
    // A block of three days holds up to a dozen levels: the row fits the narrowest screen.
    levelsRow.GetNode().SetLocalScale(1.15f);
    bar.itemsLayoutGroup = &levelsRow.Transform();
    bar.itemTemplate = Template::Named(kResultLevelSlot);
    bar.contentItemTemplate = Template::Named(kResultLevelSlotStation);
    bar.showAnimation = &Timeline(levels).On(levels).Scale(0.35f, 0.6f, 1, Ease::OutBack).Fade(0.2f, 0, 1).Get();
    screen.levelsProgressBar = &bar;

    // Shares its place, size and delay with the delivery button below, and neither is hidden here,
    // so the screen has to show just one.
    screen.nextLevelButton =
        &Wrap(ui::TextButton(root, "NextLevel", "Next order", ui::Style::Green, {560, 170}, "icons/next")
                  .At(Align::kBottom, 0, 300),
              GameFeedbacks::ButtonType::Positive);
    screen.deliveryButton =
        &Wrap(ui::TextButton(root, "Delivery", "Delivery!", ui::Style::Green, {560, 170}, "icons/gift")
                  .At(Align::kBottom, 0, 300),
              GameFeedbacks::ButtonType::Positive);
}

}  // namespace

void RegisterResultScreen() {
    Template::Register(kResultFeedbackItem, BuildFeedbackItem);
    // A registered builder takes just the root, so small lambdas fix the `station` flag for the
    // two slot templates.
    Template::Register(kResultLevelSlot, [](Node& root) { BuildLevelSlot(root, false); });
    Template::Register(kResultLevelSlotStation, [](Node& root) { BuildLevelSlot(root, true); });
    Template::Register(kResultScreen, BuildResultScreen);
}

}  // namespace julienne::content

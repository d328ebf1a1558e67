/*
 * Holds the builders for the hub popup and its upgrade button, and a function that adds the hub
 * button panel to an existing screen. RegisterHub files the two builders under template names;
 * each one fills an empty root node with widgets, wraps its buttons through Wrap, and hands raw
 * pointers and timelines to the component that will drive them. The popup does not build upgrade
 * buttons itself: it gives HubScreen their template and a layer to put them in. AddHubButtonPanel
 * takes no template and works straight on the node and screen it is given.
 */
#include <memory>

#include "content/hub/HubTemplates.h"
#include "content/ui/Ui.h"
#include "economy/costs/CostValues.h"
#include "economy/items/CurrencyPacks.h"
#include "engine/canvas/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/app/BraskKitApp.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "meta/hub/HubButtonPanel.h"
#include "meta/hub/HubScreen.h"
#include "meta/hub/HubUpgradeButton.h"
#include "restaurant/loop/CustomerScreen.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne::content {

// It must stay outside the unnamed namespace below: declared in there, it would name a different
// function with internal linkage, and the call in RegisterHub would have no definition.
void RegisterHubRoom();

namespace {

using ButtonType = HubUpgradeButton::ButtonType;

constexpr Vector2 kVariantSize{290, 140};

/// What squashes when a button is pressed; things on a button go on it.
Node& Face(const ui::Widget<Button>& button) { return button->face ? *button->face : button.GetNode(); }

// Adds the wrapper to the button's own node and ties the two together. The show tween grows from
// scale 0 to 1 and is put at its beginning here, so a wrapped button starts out shrunk until
// something shows it.
UIAnimatedButtonWrapper& Wrap(const ui::Widget<Button>& button, GameFeedbacks::ButtonType type) {
    auto& wrapper = button.Add<UIAnimatedButtonWrapper>();
    wrapper.button = button;
    wrapper.label = ui::CaptionOf(button.GetNode());
    wrapper.buttonType = type;
    wrapper.showTween = &Timeline(button).On(button).Scale(0.25f, 0.0f, 1, Ease::OutBack).Get();
    wrapper.showTween->SetBeginState();
    return wrapper;
}

/// One variant of the upgrade button: a caption over a button with an icon and a text.
ui::Widget<Button> Variant(Node& root, const std::string& name, const std::string& title, ui::Style style,
                           const std::string& icon, const std::string& text) {
    // The button sits 25 below the root's centre. The title hangs on the face, so it squashes
    // along with the button; at 100 above the centre of a face 140 high, it lies 30 clear of the
    // top edge.
    const auto button = ui::TextButton(root, name, text, style, kVariantSize, icon).At(0, -25);
    ui::Title(Face(button), title, 44, 300).At(0, 100);
    return button;
}

void BuildUpgradeButton(Node& root) {
    ui::Root(root, {310, 250});
    auto& button = root.Add<HubUpgradeButton>();
    // Records the variant under its type and passes the same widget back, so that the code below
    // can still reach its captions. All five variants are built on one root at the same place, and
    // are told apart only by the type stored here.
    const auto add = [&](ButtonType type, const ui::Widget<Button>& variant, GameFeedbacks::ButtonType feel) {
        button.typedButtons.push_back({type, &Wrap(variant, feel)});
        return variant;
    };
    const auto build = add(ButtonType::Build, Variant(root, "Build", "Build", ui::Style::Green, "icons/gem", "5"),
                           GameFeedbacks::ButtonType::Positive);
    const auto upgrade = add(ButtonType::Gems, Variant(root, "Upgrade", "Upgrade", ui::Style::Blue, "icons/gem", "15"),
                             GameFeedbacks::ButtonType::Positive);
    const auto poor = add(ButtonType::NoMoney, Variant(root, "NoMoney", "Need gems", ui::Style::Grey, "icons/gem", "5"),
                          GameFeedbacks::ButtonType::Negative);
    const auto video =
        add(ButtonType::Rewarded, Variant(root, "Rewarded", "Free!", ui::Style::Violet, "icons/video", "Watch"),
            GameFeedbacks::ButtonType::Positive);
    ui::GreyWithoutVideo(video, BraskKitApp::AD_REWARDED_HUB_UPGRADE);
    // The day index from which it can be built: it opens once that many days are done.
    const auto locked = add(ButtonType::Lock, Variant(root, "Lock", "After day", ui::Style::Cream, "icons/lock", "1"),
                            GameFeedbacks::ButtonType::Negative);
    // Only these three show a price in gems. The video and lock variants are left out because
    // their texts are a word and a day, which a gem cost must not overwrite.
    for (const auto& priced : {build, upgrade, poor}) {
        if (Text* caption = ui::CaptionOf(priced.GetNode())) button.gemsCostsLabel.emplace_back(caption);
    }
    if (Text* caption = ui::CaptionOf(locked.GetNode())) button.dayOpenLabel = caption;

    button.hideAnimation = &Timeline(root).On(root).Scale(0.2f, 1, 0, Ease::InBack).Get();
    button.showAnimation = &Timeline(root).On(root).Scale(0.35f, 0.0f, 1, Ease::OutBack).Get();
    // Both timelines drive the root's scale, so the order matters: hiding begins at 1 and showing
    // at 0, and the later call leaves the button shrunk, ready to be shown.
    button.hideAnimation->SetBeginState();
    button.showAnimation->SetBeginState();
}

std::shared_ptr<GemsShopItem> HubGemsPack() {
    // Made on the first call and shared from then on, so every popup built refers to the same
    // item; a change made through one pointer is seen through all of them.
    static const std::shared_ptr<GemsShopItem> pack = [] {
        auto item = std::make_shared<GemsShopItem>();
        item->contentKey = "hub_gems_video";
        item->shopItemName = "Gems for a video";
        item->consumable = true;
        // The popup's GetGems button is given the text "+10" separately, so the two have to be
        // changed together.
        item->gemsCount = 10;
        return item;
    }();
    return pack;
}

std::shared_ptr<RewardedVideoCostValue> HubVideoCost() {
    static const std::shared_ptr<RewardedVideoCostValue> cost = [] {
        auto video = std::make_shared<RewardedVideoCostValue>();
        video->costKey = "hub_cost_video";
        video->adRewardedPlace = "ad_rewarded_hub_upgrade";
        return video;
    }();
    return cost;
}

void BuildHubPopup(Node& root) {
    ui::Root(root);
    auto& screen = root.Add<HubScreen>();
    screen.buttonTemplate = Template::Named(kHubUpgradeButton);
    screen.gemsShopItem = HubGemsPack();
    screen.rewardedVideoCostValue = HubVideoCost();
    // The buttons lie under the bars, so that the bars stay on top.
    const auto buttons = ui::Layer(root, "Buttons");
    screen.buttonsParent = &buttons.Transform();

    // The box is 400 high and centred 200 below the top edge, so it fills the strip right up to
    // that edge.
    const auto top = ui::Box(root, "Top", {1080, 400}).At(Align::kTop, 0, -200);
    const auto close = ui::IconButton(top, "Close", "icons/close", ui::Style::Red, 140).At(Align::kTopLeft, 110, -110);
    screen.closeButton = &Wrap(close, GameFeedbacks::ButtonType::Negative);

    const auto bottom = ui::Box(root, "Bottom", {1080, 300}).At(Align::kBottom, 0, 140);
    const auto gems = ui::TextButton(bottom, "GetGems", "+10", ui::Style::Violet, {520, 170}, "icons/video").At(0, 0);
    if (Text* caption = ui::CaptionOf(gems.GetNode())) screen.gemsAdLabels.emplace_back(caption);
    ui::Icon(Face(gems), "icons/gem", 90).At(Align::kRight, -70, 0);
    ui::GreyWithoutVideo(gems, BraskKitApp::AD_REWARDED_HUB_UPGRADE);
    screen.getGemsADButton = &Wrap(gems, GameFeedbacks::ButtonType::Positive);
    // Wrap has left this button at the start of its show tween, so it is shown here; the close
    // button gets no such call in this builder.
    screen.getGemsADButton->Show(true);

    // Read after the boxes are placed, since these are the resting positions that the timelines
    // start from or end at. The shift of 400 carries both bars out of view: the top one's centre
    // goes from 200 below the edge to 200 above it, and the bottom one's from 140 above its edge
    // to 260 below.
    const Vector3 topAt = top.GetNode().LocalPosition(), bottomAt = bottom.GetNode().LocalPosition();
    const Vector3 up{0, 400, 0};
    screen.showAnimation = &Timeline(root)
                                .On(top)
                                .Move(0.35f, topAt + up, topAt, Ease::OutBack)
                                .On(bottom)
                                .Move(0.35f, bottomAt - up, bottomAt, Ease::OutBack)
                                .On(buttons)
                                .Fade(0.3f, 0, 1)
                                .Get();
    // Starts from the positions and opacity that showAnimation ends with, so the one can follow
    // the other without a jump.
    screen.hideAnimation = &Timeline(root)
                                .On(top)
                                .Move(0.25f, topAt, topAt + up, Ease::InBack)
                                .On(bottom)
                                .Move(0.25f, bottomAt, bottomAt - up, Ease::InBack)
                                .On(buttons)
                                .Fade(0.2f, 1, 0)
                                .Get();
}

}  // namespace

// The screen keeps a plain pointer to the panel, which belongs to a node under screenRoot, so the
// pointer is good only as long as that node lives.
void AddHubButtonPanel(Node& screenRoot, CustomerScreen& screen) {
    const auto box = ui::Box(screenRoot, "HubButtonPanel", {220, 240}).At(Align::kLeft, 130, 260);
    const auto button = ui::IconButton(box, "Hub", "icons/home", ui::Style::Blue, 150).At(0, 30);
    ui::Title(box, "My place", 44, 220).At(0, -80);
    auto& panel = box.Add<HubButtonPanel>();
    panel.hubButton = &*button;
    panel.hubButtonType = GameFeedbacks::ButtonType::Default;
    panel.showAnimation = &Timeline(box).On(box).Scale(0.35f, 0.0f, 1, Ease::OutBack).Get();
    panel.hideAnimation = &Timeline(box).On(box).Scale(0.2f, 1, 0.0f, Ease::InBack).Get();
    panel.showAnimation->SetBeginState();
    // Zero is where the show animation starts and the hide animation ends, so the panel stays out
    // of sight until it is shown.
    box.GetNode().SetLocalScale(0);
    screen.hubButtonPanel = &panel;
}

void RegisterHub() {
    RegisterHubRoom();
    Template::Register(kHubUpgradeButton, BuildUpgradeButton);
    Template::Register(kHubPopup, BuildHubPopup);
}

}  // namespace julienne::content

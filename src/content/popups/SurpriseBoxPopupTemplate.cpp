#include "content/popups/SurpriseBoxPopupTemplate.h"

#include <utility>
#include <vector>

#include "content/ui/Ui.h"
#include "economy/progression/SurpriseBoxPopup.h"
#include "engine/canvas/Button.h"
#include "engine/scene/Template.h"
#include "foundation/tween/Timeline.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne::content {
namespace {

constexpr Vector2 kPanelSize{900, 1250};
/// Height of the gift, and of the prize that takes its place, over the panel's middle.
constexpr float kGiftY = 110;

UIAnimatedButtonWrapper& Wrap(const ui::Widget<Button>& button, GameFeedbacks::ButtonType type) {
    auto& wrapper = button.Add<UIAnimatedButtonWrapper>();
    wrapper.button = button;
    wrapper.label = ui::CaptionOf(button.GetNode());
    wrapper.buttonType = type;
    wrapper.showTween = &Timeline(button).On(button).Scale(0.25f, 0.0f, 1, Ease::OutBack).Get();
    return wrapper;
}

void BuildSurpriseBoxPopup(Node& root) {
    ui::Root(root);
    auto& popup = root.Add<SurpriseBoxPopup>();
    popup.type = PopupType::SurpriseBox;
    const auto shade = ui::Shade(root);
    const auto panel = ui::Panel(root, kPanelSize);
    ui::Ribbon(panel, "Surprise!", 760, ui::Style::Violet).At(Align::kTop, 0, 10);

    // The gift glows behind the reward; touching it claims as the button does.
    const auto glow = ui::Picture(panel, "ui/rays", {760, 760}).Tinted(Color::Hex(0xFFE08A)).At(0, kGiftY);
    const auto gift = ui::Icon(panel, "icons/gift", 300).At(0, kGiftY);
    popup.giftRoot = &gift.GetNode();
    const auto giftArea = ui::ArtButton(panel, "Gift", "", {700, 620}).At(0, kGiftY);
    popup.additionalClaimButtons = {Ref<Button>(&*giftArea)};
    // The prize pops up where the gift was, and turns slowly so that it reads as a thing.
    Timeline reveal(root.AddChild("Reveal"));
    reveal.On(glow).Scale(0.4f, 1, 1.15f, Ease::OutBack);
    std::vector<std::pair<Node*, float>> spots;
    for (const ItemType type : {ItemType::Knife, ItemType::TablewarePack}) {
        const bool knife = type == ItemType::Knife;
        const float pixelsPerUnit = knife ? 48 : 22;
        Node& spot = ui::ModelSpot(panel, fmt::format("Preview{}", EnumName(type)), pixelsPerUnit);
        // Where the gift was, at the depth the spot was made with (the panel's pixels, not the model's units).
        spot.SetLocalPosition({0, kGiftY, spot.LocalPosition().z});
        spot.SetLocalEulerAngles(knife ? Vector3{-70, 0, 20} : Vector3{-55, 0, 0});
        // The knife shown is the kitchen's own, whose handle's end sits 4.4 units behind its origin and whose tip
        // some 9.4 ahead along +x: its middle goes on the spot.
        Node& parent = knife ? spot.AddChild("Middle", {-2.4f, 0, 0}) : spot;
        popup.rewardSpawnInfos.push_back({type, &parent, knife ? "A new knife!" : "New tableware!"});
        reveal.On(spot).Scale(0.4f, 0.0f, pixelsPerUnit, Ease::OutBack);
        spots.emplace_back(&spot, pixelsPerUnit);
    }
    popup.revealAnimation = &reveal.Get();
    popup.revealSeconds = 1.6f;
    popup.captionLabel = &*ui::Label(panel, "A new look for your kitchen", 48, 760).At(0, -210);

    // A video offer, violet as every other.
    const auto claimVideo = ui::TextButton(panel, "Claim", "Claim", ui::Style::Violet, {560, 170}, "icons/video")
                                .At(Align::kBottom, 0, 250);
    // The place of the surprise box's video price.
    ui::GreyWithoutVideo(claimVideo, "ad_rewarded_surprise_box");
    popup.claimButton = &Wrap(claimVideo, GameFeedbacks::ButtonType::Positive);
    popup.skipButton =
        &Wrap(ui::TextButton(panel, "Skip", "No, thanks", ui::Style::Cream, {420, 140}).At(Align::kBottom, 0, 90),
              GameFeedbacks::ButtonType::Negative);

    popup.showAnimation = &Timeline(root)
                               .On(shade)
                               .Fade(0.2f, 0, 1)
                               .On(panel)
                               .Scale(0.35f, 0.5f, 1, Ease::OutBack)
                               .Fade(0.15f, 0, 1)
                               .On(glow)
                               .Rotate(0.35f, {0, 0, -30}, {0, 0, 0})
                               .Get();
    // A claim lifts the panel away with its prize, which shrinks away with it (a model does not fade with the
    // panel); a skip lets it drop.
    Timeline claim(root);
    claim.On(shade).Fade(0.45f, 1, 0).On(panel).Scale(0.45f, 1, 1.15f, Ease::OutQuad).Fade(0.45f, 1, 0);
    for (const auto& [spot, pixelsPerUnit] : spots) claim.On(*spot).Scale(0.4f, pixelsPerUnit, 0.0f, Ease::InBack);
    popup.claimAnimation = &claim.Get();
    popup.skipAnimation = &Timeline(root)
                               .On(shade)
                               .Fade(0.2f, 1, 0)
                               .On(panel)
                               .Move(0.25f, {0, 0, 0}, {0, -600, 0}, Ease::InBack)
                               .Fade(0.25f, 1, 0)
                               .Get();
    popup.hideAnimation = popup.skipAnimation;
}

}  // namespace

void RegisterSurpriseBoxPopup() { Template::Register(kSurpriseBoxPopup, BuildSurpriseBoxPopup); }

}  // namespace julienne::content

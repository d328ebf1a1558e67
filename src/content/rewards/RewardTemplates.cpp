#include "content/rewards/RewardTemplates.h"

#include <fmt/format.h>

#include "content/foods/FoodTable.h"
#include "content/fridge/FridgeTemplates.h"
#include "content/ui/Ui.h"
#include "economy/items/IngredientShopItem.h"
#include "economy/items/ShopItemBase.h"
#include "engine/canvas/Button.h"
#include "engine/core/Enum.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/storage/FileSystem.h"
#include "foundation/app/BraskKitApp.h"
#include "foundation/tween/MBTimeline.h"
#include "foundation/tween/Timeline.h"
#include "meta/rewards/RewardArt.h"
#include "meta/rewards/RewardCustomerScreen.h"
#include "meta/rewards/RewardCustomerScreenButton.h"
#include "meta/rewards/RewardIngredientsScreen.h"
#include "meta/rewards/RewardIngredientsScreenButton.h"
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

Feedback Sound(const char* audio, HapticType haptic, float volume = 1) {
    Feedback feedback;
    feedback.audioInfos = {{AudioCategoryType::Effects, audio, 0, volume, false, {0.95f, 1.05f}}};
    feedback.hapticInfos = {{haptic, 0}};
    return feedback;
}

/// The set's bowl on its plate, named after the set's preview.
Template BadgeOf(const ShopItemBase& item) {
    constexpr std::string_view kPreview = "TablewarePreview";
    const std::string& preview = item.PreviewTemplate().Name();
    if (!preview.starts_with(kPreview)) return {};
    return Template::Named("TablewareBadge" + preview.substr(kPreview.size()));
}

/// Spots for the two kinds of skin: a knife shows the face of its blade, tilted a little so that the hand shows; a
/// set shows its bowl on its plate from a little above, so that the bowl's wall and the plate's rim catch the light.
std::vector<PreviewSpot> SkinSpots(Node& parent, float knifeScale, float setScale) {
    std::vector<PreviewSpot> spots;
    Node& knife = ui::ModelSpot(parent, "PreviewKnife", knifeScale);
    knife.SetLocalEulerAngles({-15, 0, 20});
    // A knife runs from its handle's end at the origin along +x: its middle goes on the spot.
    spots.push_back({ItemType::Knife, &knife.AddChild("Middle", {-6.5f, 0, 0})});
    Node& set = ui::ModelSpot(parent, "PreviewTableware", setScale);
    set.SetLocalEulerAngles({-32, 0, 0});
    spots.push_back({ItemType::TablewarePack, &set, BadgeOf});
    return spots;
}

// The prize card: a gift face that opens onto the prize.
void BuildPrizeCard(Node& root) {
    ui::Root(root, {300, 420});
    auto& card = root.Add<RewardCustomerScreenButton>();
    const auto body = ui::Box(root, "Body", {300, 420}).At(0, 0);
    ui::Picture(body, "ui/card", {300, 420}).At(0, 0);

    // The prize, hidden until the card opens.
    const auto prize = ui::Box(body, "Prize", {300, 420}).At(0, 30);
    const auto rays = ui::Picture(prize, "ui/rays", {380, 380}).Tinted(Color::Hex(0xFFC531)).At(0, 0);
    ui::Picture(prize, "ui/circle", {230, 230}).Tinted(Color::Hex(0xA9DCF5)).At(0, 0);
    Timeline(rays).On(rays).Rotate(9, {0, 0, 0}, {0, 0, -360}, Ease::Linear).Loop(LoopType::Loop).PlayOnCreate();
    const auto money = ui::Box(prize, "Money", {300, 300}).At(0, 0);
    card.iconImage = &*ui::Icon(money, "icons/coins", 170).At(0, 20);
    card.coinsCountLabel = &*ui::Title(money, "+0", 64, 260).At(0, -110);
    card.moneyReward = &money.GetNode();
    const auto skin = ui::Box(prize, "Skin", {300, 300}).At(0, 0);
    card.skinImage = &*ui::Icon(skin, "", 200).At(0, 0);
    card.previewSpots = SkinSpots(skin, 21, 19);
    card.skinReward = &skin.GetNode();
    // Away until the card opens: the cover fades in over it, and a prize under a half-clear cover showed through,
    // its model in front of the card.
    prize.GetNode().SetActive(false);

    // The closed face.
    const auto cover = ui::Box(body, "Cover", {300, 420}).At(0, 0);
    ui::Picture(cover, "ui/card_violet", {300, 420}).At(0, 0);
    const auto gift = ui::Icon(cover, "icons/gift", 190).At(0, 30);
    Timeline(gift).On(gift).Scale(0.8f, 0.94f, 1.06f, Ease::InOutSine).Loop(LoopType::PingPong).PlayOnCreate();
    ui::Icon(cover, "icons/question", 70).At(100, 150);

    card.defaultButton = &*ui::ArtButton(body, "Card", "", {300, 420}).At(0, 0);
    const auto open =
        ui::TextButton(body, "OpenVideo", "Open", ui::Style::Violet, {280, 140}, "icons/video").At(0, -215);
    ui::GreyWithoutVideo(open, BraskKitApp::AD_REWARDED_COLLECT_CUSTOMER_REWARD);
    card.rewardedButton = &Wrap(open, GameFeedbacks::ButtonType::Positive);

    card.openDelay = 0.5f;
    card.openAnimation = &MBTimeline(body)
                              .Hides(prize)
                              .On(cover)
                              .Scale(0.25f, 1, 0, Ease::InBack)
                              .Then()
                              .On(prize)
                              .Scale(0.35f, 0.4f, 1, Ease::OutBack)
                              .Get();
    card.showAnimation = &Timeline(root).On(body).Scale(0.35f, 0.5f, 1, Ease::OutBack).Fade(0.2f, 0, 1).Get();
    card.hideAnimation = &Timeline(root).On(body).Scale(0.25f, 1, 0.6f, Ease::InBack).Fade(0.25f, 1, 0).Get();
    card.defaultRewardOpenFeedback = Sound("pop", HapticType::Light);
    card.epicRewardOpenFeedback = Sound("success", HapticType::Success);
}

void BuildRewardCustomerScreen(Node& root) {
    ui::Root(root);
    auto& screen = root.Add<RewardCustomerScreen>();
    const auto body = ui::Layer(root, "Body");
    const auto title = ui::Ribbon(body, "Pick a gift!", 640, ui::Style::Violet).At(Align::kTop, -150, -250);

    // The top prize, shown from the start, a medal beside the title.
    const auto top = ui::Box(body, "TopPrize", {300, 300}).At(Align::kTop, 340, -300);
    const auto glow = ui::Picture(top, "ui/rays", {380, 380}).Tinted(Color::Hex(0xFFD54A)).At(0, 0);
    Timeline(glow).On(glow).Rotate(12, {0, 0, 0}, {0, 0, -360}, Ease::Linear).Loop(LoopType::Loop).PlayOnCreate();
    ui::Picture(top, "ui/round_gold", {250, 250}).At(0, 0);
    // Deep violet behind the prize: the cream and white of a tableware set stand out on it, as the coins do.
    ui::Picture(top, "ui/circle", {214, 214}).Tinted(Color::Hex(0x8A63F2)).At(0, 0);
    screen.moneyImage = &*ui::Icon(top, "icons/coins", 150).At(0, 0);
    screen.topPrizeIcon = &*ui::Icon(top, "", 150).At(0, 0);
    screen.topPrizeSpots = SkinSpots(screen.topPrizeIcon->GetNode(), 16, 17);
    // Wide enough that its words stay at a readable size once the ribbon is scaled to the medal.
    const auto tag = ui::Ribbon(top, "Top prize", 500, ui::Style::Gold).At(0, -150);
    tag.GetNode().SetLocalScale(0.75f);
    screen.showTopPrizeWinAnimation =
        &Timeline(top).On(top).Scale(0.3f, 1, 1.3f, Ease::OutBack).Then().Scale(0.3f, 1.3f, 1, Ease::InOutSine).Get();

    // Over the shelves, under the title: the customer below stays in sight with the speech bubble, also on a tall
    // screen, where the customer stands larger.
    ui::Title(body, "The first one is free!", 56, 900).At(Align::kTop, 0, -530);
    const auto row = ui::Row(body, "Cards", 40).At(Align::kTop, 0, -790);
    screen.buttonsParent = &row.GetNode();
    screen.buttonTemplate = Template::Named(kRewardCustomerCard);

    screen.cancelButton =
        &Wrap(ui::TextButton(root, "NoThanks", "No, thanks", ui::Style::Cream, {420, 140}).At(Align::kBottom, 0, 130),
              GameFeedbacks::ButtonType::Negative);
    screen.showScreenAnimation = &Timeline(root)
                                      .On(title)
                                      .Scale(0.35f, 0.4f, 1, Ease::OutBack)
                                      .Fade(0.2f, 0, 1)
                                      .At(0.15f)
                                      .On(top)
                                      .Scale(0.4f, 0.0f, 1, Ease::OutBack)
                                      .Get();
}

// The ingredient seller.

/// A box of the food two cells wide, so that every offer shows alike: its own such box kind when it has one, else an
/// empty tray kind filled with it.
FridgeContainerType PreviewBoxKind(IngredientType food) {
    for (FridgeContainerType type : EnumValues<FridgeContainerType>()) {
        if (FridgeBoxIngredient(type) != food) continue;
        int x = 1, z = 1;
        FridgeBoxFootprint(type, x, z);
        if (x == 2 && z == 1) return type;
    }
    return FridgeContainerType::Empty_2x1;
}

void BuildBoxPreview(Node& root, IngredientType food) {
    const FridgeContainerType kind = PreviewBoxKind(food);
    int x = 1, z = 1;
    FridgeBoxFootprint(kind, x, z);
    // The box's pivot is its first cell: set its middle on the preview's origin.
    Node& box = root.AddChild("Box", {-(static_cast<float>(x) - 1) * kFridgeCellSize / 2, 0,
                                      (static_cast<float>(z) - 1) * kFridgeCellSize / 2});
    BuildFridgeBox(box, kind, food);
}

void BuildOfferCard(Node& root) {
    ui::Root(root, {300, 290});
    auto& card = root.Add<RewardIngredientsScreenButton>();
    const auto body = ui::Box(root, "Body", {300, 290}).At(0, 0);
    ui::Picture(body, "ui/card", {300, 290}).At(0, 0);
    card.nameLabel = &*ui::Label(body, "", 48, 260).At(0, 70);
    const auto bought = ui::Icon(body, "icons/check", 110).At(0, -40);
    card.openAnimation = &Timeline(bought).On(bought).Scale(0.35f, 0.0f, 1, Ease::OutBack).Get();
    card.openAnimation->SetBeginState();

    const auto buy = ui::TextButton(body, "Buy", "0", ui::Style::Gold, {260, 140}, "icons/coin").At(0, -50);
    card.defaultButton = &Wrap(buy, GameFeedbacks::ButtonType::Positive);
    card.coinsCountLabel = ui::CaptionOf(buy.GetNode());
    const auto poor = ui::TextButton(body, "CannotBuy", "0", ui::Style::Grey, {260, 140}, "icons/coin").At(0, -50);
    card.closeDefaultButton = &Wrap(poor, GameFeedbacks::ButtonType::Negative);
    card.coinsLabel = ui::CaptionOf(poor.GetNode());
    const auto take =
        ui::TextButton(body, "TakeVideo", "Free", ui::Style::Violet, {260, 140}, "icons/video").At(0, -50);
    ui::GreyWithoutVideo(take, BraskKitApp::AD_REWARDED_COLLECT_CUSTOMER_REWARD_INGREDIENT);
    card.rewardedButton = &Wrap(take, GameFeedbacks::ButtonType::Positive);

    card.showAnimation = &Timeline(root).On(body).Scale(0.35f, 0.5f, 1, Ease::OutBack).Fade(0.2f, 0, 1).Get();
    card.hideAnimation = &Timeline(root).On(body).Scale(0.25f, 1, 0.6f, Ease::InBack).Fade(0.25f, 1, 0).Get();
    card.hideAnimation->SetEndState();
}

void BuildRewardIngredientsScreen(Node& root) {
    ui::Root(root);
    auto& screen = root.Add<RewardIngredientsScreen>();
    const auto body = ui::Layer(root, "Body");
    // The seller and its speech bubble stay in sight between the title and the offers.
    const auto title = ui::Ribbon(body, "New foods!", 640, ui::Style::Green).At(Align::kTop, -150, -250);

    // The fridge the bought food flies into, beside the title.
    const auto fridge = ui::Box(body, "Fridge", {240, 240}).At(Align::kTop, 340, -290);
    ui::Picture(fridge, "ui/round_cream", {230, 230}).At(0, 0);
    ui::Icon(fridge, "stations/fridge", 180).At(0, 0);
    screen.ingredientsFlyTarget = &fridge.GetNode();

    // One layout per number of offers: the boxes stand above their cards.
    const auto offers = ui::Layer(body, "Offers");
    const float step = 330;
    for (int count = 1; count <= 3; ++count) {
        const auto layout = ui::Layer(offers, fmt::format("Layout{}", count));
        RewardIngredientsScreenIngredientTransformInfo info;
        for (int i = 0; i < count; ++i) {
            const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * step;
            // Above their cards, which stand on the video button: all keep to the thumb's end on a tall screen.
            const auto shelf = ui::Box(layout, fmt::format("Shelf{}", i), {300, 240}).At(Align::kBottom, x, 1000);
            Node& spot = ui::ModelSpot(shelf, "Box", 14.5f);
            spot.SetLocalEulerAngles({-64, 0, 0});
            info.transformsInfos.emplace_back(&spot);
        }
        const auto row = ui::Row(layout, "Cards", step - 300).At(Align::kBottom, 0, 730);
        info.horizontalLayoutGroup = &row.GetNode();
        screen.ingredientTransformInfos.push_back(info);
    }
    screen.buttonTemplate = Template::Named(kRewardIngredientsCard);

    const auto coins = ui::TextButton(root, "CoinsVideo", "0", ui::Style::Violet, {520, 170}, "icons/video")
                           .At(Align::kBottom, 0, 430);
    ui::Icon(coins, "icons/coin", 76).At(170, 0);
    ui::Title(coins, "Free coins", 44, 400).At(0, 120);
    ui::GreyWithoutVideo(coins, BraskKitApp::AD_REWARDED_COLLECT_CUSTOMER_REWARD_INGREDIENT_COINS);
    screen.adsButton = &Wrap(coins, GameFeedbacks::ButtonType::Positive);
    screen.rewardButtonLabels.push_back(ui::CaptionOf(coins.GetNode()));
    screen.coinsCollectEffectTransform = &coins.GetNode();
    screen.cancelButton =
        &Wrap(ui::TextButton(root, "NoThanks", "No, thanks", ui::Style::Cream, {420, 140}).At(Align::kBottom, 0, 200),
              GameFeedbacks::ButtonType::Negative);

    screen.ingredientsFlyStartDelay = 0.25f;
    screen.ingredientsFlyIntermediateDelay = 0.12f;
    screen.showScreenAnimation = &Timeline(root)
                                      .On(title)
                                      .Scale(0.35f, 0.4f, 1, Ease::OutBack)
                                      .Fade(0.2f, 0, 1)
                                      .At(0.1f)
                                      .On(fridge)
                                      .Scale(0.35f, 0.0f, 1, Ease::OutBack)
                                      .Get();
    // Fading does not reach the boxes' models: they shrink away.
    screen.hideScreenAnimation =
        &Timeline(root).On(body).Fade(0.3f, 1, 0).On(offers).Scale(0.3f, 1, 0, Ease::InBack).Get();
}

/// The art of an item's open icon when the art folder has it; currency packs show their coin or gem.
SpritePtr ItemIcon(const ShopItemBase& item) {
    if (item.CurrentItemType() == ItemType::Coins) return ui::Art("icons/coins");
    if (item.CurrentItemType() == ItemType::Gems) return ui::Art("icons/gem");
    if (item.openIcon.empty()) return nullptr;
    Platform& platform = Platform::Current();
    if (!platform.Files().Read(fmt::format("{}/art/{}.svg", platform.AssetFolder(), item.openIcon))) return nullptr;
    return ui::Art(item.openIcon);
}

}  // namespace

void RegisterRewardScreens() {
    Template::Register(kRewardCustomerCard, BuildPrizeCard);
    Template::Register(kRewardCustomerScreen, BuildRewardCustomerScreen);
    Template::Register(kRewardIngredientsCard, BuildOfferCard);
    Template::Register(kRewardIngredientsScreen, BuildRewardIngredientsScreen);
    for (IngredientType food : EnumValues<IngredientType>()) {
        if (food == IngredientType::None || !FindFood(food)) continue;
        Template::Register("FridgeBoxPreview" + EnumName(food), [food](Node& root) { BuildBoxPreview(root, food); });
    }
    RewardArt::ItemIcon() = ItemIcon;
    IngredientShopItem::BoxTemplates() = [](FridgeContainerType type) { return FridgeBoxTemplate(type); };
}

}  // namespace julienne::content

/*
 * Builds the shop out of named templates and gives the widgets, tweens and feedbacks it makes to
 * the components that run it. Templates refer to each other by name: the popup holds those of the
 * tab button and the tab, the tab those of the group and the page marker, the group that of the
 * page, and the page that of the cell. A builder lays out fixed parts only and leaves a parent
 * node for the parts that come from the next template. `RegisterShop` ties names to builders and
 * has to run before a popup is made or the order screen asks for its shop button.
 */
#include "content/shop/ShopTemplates.h"

#include <string>

#include "content/modelling/Paths.h"
#include "content/modelling/Props.h"
#include "content/modelling/Shapes.h"
#include "content/ui/Ui.h"
#include "economy/costs/CostValue.h"
#include "economy/items/ShopItemBase.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/PageView.h"
#include "engine/canvas/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/serialization/Assets.h"
#include "foundation/audio/AudioCategoryType.h"
#include "foundation/audio/HapticType.h"
#include "foundation/tween/Timeline.h"
#include "meta/shop/ShopButtonPanel.h"
#include "meta/shop/ShopCoinsCounter.h"
#include "meta/shop/ShopCustomization.h"
#include "meta/shop/ShopItemButton.h"
#include "meta/shop/ShopPopup.h"
#include "meta/shop/ShopScreenCell.h"
#include "meta/shop/ShopScreenGroup.h"
#include "meta/shop/ShopScreenPage.h"
#include "meta/shop/ShopScreenTab.h"
#include "meta/shop/ShopScreenTabButton.h"
#include "meta/shop/UIShopPreview.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne::content {

namespace {

// Each name is used twice, in `RegisterShop` and in the builder that looks the template up with
// `Template::Named`, so both take it from here.
constexpr const char* kTab = "Shop.Tab";
constexpr const char* kTabButton = "Shop.TabButton";
constexpr const char* kGroup = "Shop.Group";
constexpr const char* kPage = "Shop.Page";
constexpr const char* kCell = "Shop.Cell";
constexpr const char* kMarker = "Shop.Marker";

// The page is sized from the cell: three cells and two gaps of 30 make 3 * 260 + 2 * 30 = 840
// across, and 3 * 190 + 2 * 18 = 606 fits the height of 610. A new cell size or gap needs a new
// page size.
constexpr Vector2 kCellSize{260, 190};
constexpr Vector2 kPageSize{840, 610};
// Three of these in a row with gaps of 24 take 948 of the popup panel's 1040.
constexpr Vector2 kTabButtonSize{300, 150};

/// A faded lilac version of a closed item's picture.
constexpr Color kClosedTint = Color::Hex(0xA897D6, 0.7f);

/// A wrapper that pops the button in and out.
template <class W>
UIAnimatedButtonWrapper& Wrap(const W& button, GameFeedbacks::ButtonType type) {
    // The wrapper sits on the button's own node. W is whatever handle the `ui` helpers return, as
    // long as it converts both to the button and to its node.
    auto& wrapper = button.template Add<UIAnimatedButtonWrapper>();
    wrapper.button = button;
    wrapper.buttonType = type;
    // The tween begins at scale 0, so a button with this tween can't be seen until it has been
    // played.
    wrapper.showTween = &Timeline(button).On(button).Scale(0.3f, 0.0f, 1, Ease::OutBack).Get();
    return wrapper;
}

/// Stars that fly out of a freshly bought item.
ParticleSystem& AddBurst(Node& parent) {
    Node& spot = ui::ModelSpot(parent, "Burst", 100);
    return spot.Add<ParticleSystem>([](ParticleSystem& particles) {
        ParticleSettings& s = particles.settings;
        // The static makes the star once, when the first cell is built, and the later cells share
        // the mesh.
        static const MeshPtr star = Cached(
            "Shop.Star", [] { return Extrude(Star(5, 1, 0.45f), 0.25f).Rotate(-90, 0, 0).Paint(Color::White()); });
        // With no start on enable and a rate of 0, stars come only when the cell plays the system:
        // one burst of 18 at time 0.
        s.playOnEnable = false;
        // Stars already in flight don't follow the cell if its page moves.
        s.localSpace = false;
        s.look = ParticleLook::Mesh;
        s.mesh = star;
        s.shape = EmitterShape::Sphere;
        s.radius = 0.3f;
        s.duration = 0.8f;
        s.rate = 0;
        s.bursts = {{0, 18}};
        s.lifetime = {0.5f, 0.8f};
        s.speed = {3, 6};
        s.size = {0.22f, 0.36f};
        s.spin = {-180, 180};
        s.gravity = {0, -6, 0};
        s.drag = 2;
        s.colors = {Color::Hex(0xFFC531), Color::Hex(0xFFF4C0), Color::Hex(0x4CC95B)};
        // Opaque for the first 0.6 of a star's life, then fading to nothing: one that lives 0.8 s
        // starts to fade at 0.48 s.
        s.alphaOverLife = Curve::Polyline({{0, 1}, {0.6f, 1}, {1, 0}});
    });
}

// The order of the children is the order of drawing: glow, pictures, frame, sparkle, burst, and
// last the button, which covers the whole cell and so takes the click wherever it lands.
void BuildCell(Node& root) {
    ui::Root(root, kCellSize);
    auto& cell = root.Add<ShopScreenCell>();
    ui::Picture(root, "ui/card", kCellSize);

    // Behind the picture: the roulette's golden light.
    const auto light = ui::Picture(root, "ui/glow", kCellSize * 1.25f).Tinted(Palette::kCoin);
    // The glow is 1.25 times the cell, 325 by 237.5, so about 32 pixels show past each side and 24
    // past the top and bottom, a little over the gaps to the next cells.
    cell.rouletteSelectAnimation =
        &Timeline(light).On(light).Fade(0.06f, 0, 1).Scale(0.12f, 0.85f, 1, Ease::OutBack).Get();

    // Two boxes of the cell's size lie on the same spot, one for an open item and one for a closed
    // one, each with its own picture. The lock is a child of the closed box, so it comes and goes
    // with it.
    const auto open = ui::Box(root, "Open", kCellSize);
    cell.iconImageEnable = open;
    cell.openIconImage = &*ui::Icon(open, "", 200).At(0, 0);
    const auto closed = ui::Box(root, "Closed", kCellSize);
    cell.iconImageDisable = closed;
    cell.closeIconImage = &*ui::Icon(closed, "", 200).Tinted(kClosedTint).At(0, 0);
    ui::Icon(closed, "icons/lock", 78).At(Align::kBottomRight, -44, 44);
    // A coins or gems pack's art fills its square, which then ran over the cell's lip.
    cell.artIconScale = 0.78f;

    // The equipped item: a green frame and a tick.
    const auto frame = ui::Box(root, "Selected", kCellSize);
    // Twelve larger than the cell both ways, so the frame stands 6 pixels outside its edge on each
    // side.
    ui::Picture(frame, "ui/frame", kCellSize + Vector2{12, 12}).Tinted(Palette::kAction);
    ui::Icon(frame, "icons/check", 70).At(Align::kTopRight, -28, -28);
    // Starts too large, at 1.12, and settles to 1, so that the frame seems to clamp onto the cell.
    cell.showAnimation = &Timeline(frame).On(frame).Fade(0.12f, 0, 1).Scale(0.25f, 1.12f, 1, Ease::OutBack).Get();

    const auto sparkle = ui::Icon(root, "icons/sparkle", 90).Tinted(Palette::kCoin).At(Align::kTopLeft, 40, -40);
    cell.skinOpenAnimation = &Timeline(sparkle).On(sparkle).Fade(0.2f, 0, 1).Get();
    cell.skinOpenEffect = &AddBurst(root);

    cell.selectButton = &*ui::ArtButton(root, "Item", "", kCellSize);
    cell.rouletteSelectFeedback.audioInfos = {{AudioCategoryType::Effects, "click", 0, 0.8f, false, {0.9f, 1.35f}}};
    cell.rouletteSelectFeedback.hapticInfos = {{HapticType::Light, 0}};
    cell.rouletteOpenFeedback.audioInfos = {{AudioCategoryType::Effects, "success", 0, 1, false, {1, 1}}};
    cell.rouletteOpenFeedback.hapticInfos = {{HapticType::Success, 0}};
}

// The page is built without cells. It gets their template and the three by three grid to put them
// in, so one page has room for nine.
void BuildPage(Node& root) {
    ui::Root(root, kPageSize);
    auto& page = root.Add<ShopScreenPage>();
    page.cellTemplate = Template::Named(kCell);
    page.cellParent = ui::Grid(root, "Cells", 3, 3, kCellSize, {30, 18});
    page.rouletteDesc.delays = {0.07f, 0.42f};
    // The curve has risen to only 0.25 when 0.6 of its run is over, so most of the change falls in
    // the last part.
    page.rouletteDesc.selectedCurve = Curve::Smooth({{0, 0}, {0.6f, 0.25f}, {1, 1}});
}

// Both backgrounds have the same size and place, and the button lies over them, so a click lands
// whichever of the two is showing.
void BuildTabButton(Node& root) {
    ui::Root(root, kTabButtonSize);
    auto& tab = root.Add<ShopScreenTabButton>();
    tab.activeRoot = ui::Picture(root, "ui/button_green", kTabButtonSize);
    tab.inactiveRoot = ui::Picture(root, "ui/button_cream", kTabButtonSize);
    tab.button = &*ui::ArtButton(root, "Tab", "", kTabButtonSize);
    tab.label = &*ui::Title(root, "", 52, 260).At(0, 8);
    const auto badge = ui::Icon(root, "icons/badge", 70).At(Align::kTopRight, -14, -10);
    tab.badgeShowAnimation = &Timeline(badge).On(badge).Scale(0.3f, 0.0f, 1, Ease::OutBack).Get();
    // One template serves all the tabs, and the label is picked by item type. A new type of tab
    // needs a line here and a preview scene in `BuildShopPopup`.
    tab.buttonInfos = {{ItemType::Knife, "Knives"}, {ItemType::TablewarePack, "Tableware"}, {ItemType::Coins, "Coins"}};
}

/// A video for the coins pack. Its state objects tell whether a video can be had.
ShopItemButton& BuildCoinsForVideo(Node& parent) {
    // Centred at 290 and 330 wide, it spans 125 to 455, clear of the roulette button, which spans
    // -370 to 70. The caption is fixed text and doesn't follow the item loaded below, so the two
    // have to be changed together.
    const auto button =
        ui::TextButton(parent, "CoinsForVideo", "+150", ui::Style::Violet, {330, 170}, "icons/video").At(290, 0);
    auto& buy = button.GetNode().Add<ShopItemButton>([](ShopItemButton& item) {
        item.coinsShopItem = Assets::Load<ShopItemBase>("coins_150");
        item.costValue = Assets::Load<CostValue>("cost_ad_coins");
    });
    buy.button = button;
    buy.buttonType = GameFeedbacks::ButtonType::Positive;
    buy.showTween = &Timeline(button).On(button).Scale(0.3f, 0.0f, 1, Ease::OutBack).Get();
    // Both marks hang on the button's face, so they move with it when it is pressed or scaled.
    const auto available = ui::Box(*button->face, "Available", {330, 170});
    // Opaque: a caption showing through under the mark read as a broken number.
    const auto unavailable = ui::Picture(*button->face, "ui/rounded", {310, 150}).Tinted(Color::Hex(0x8C8496));
    ui::Icon(unavailable, "icons/forbidden", 90);
    // The component is given a node for each state and needs both entries to switch between them.
    buy.buttonStates = {{ShopItemButton::ButtonState::Open, available},
                        {ShopItemButton::ButtonState::Close, unavailable}};
    return buy;
}

void BuildTab(Node& root) {
    ui::Root(root);
    auto& tab = root.Add<ShopScreenTab>();
    tab.groupTemplate = Template::Named(kGroup);
    tab.paginationToggleTemplate = Template::Named(kMarker);
    // Headings by the group's id. The ids have to match those of the shop's groups letter for
    // letter.
    tab.groupTitles = {{"shop_group_knives", "Knives"},
                       {"shop_group_premium_knives", "Premium knives"},
                       {"shop_group_tableware", "Tableware sets"},
                       {"shop_group_coins", "Coins"},
                       {"shop_group_gems", "Gems"}};
    tab.groupNameLabel = &*ui::Label(root, "", 56, 700).At(Align::kTop, 0, -35);

    const auto pages = ui::Pages(root, "Pages", kPageSize).At(0, 115);
    tab.pageView = &*pages;
    // Groups go into the page view's moving content, not into the tab itself, so that they scroll
    // with it.
    tab.groupParent = &pages->content->GetNode();
    const auto markers = ui::Row(root, "Markers", 18).At(0, -215);
    tab.paginationToggleParent = markers;
    // The same row is given to both: the tab as the parent for its markers, the page view as the
    // place to find them.
    pages->markers = &markers.GetNode();

    const auto previous = ui::IconButton(root, "PreviousPage", "icons/left", ui::Style::Blue, 120).At(-470, 115);
    const auto next = ui::IconButton(root, "NextPage", "icons/right", ui::Style::Blue, 120).At(470, 115);
    // The page view gets the plain buttons, while the tab gets their wrappers, which carry the
    // show tween and the button type.
    pages->previousButton = &*previous;
    pages->nextButton = &*next;
    tab.previousPageButton = &Wrap(previous, GameFeedbacks::ButtonType::Default);
    tab.nextPageButton = &Wrap(next, GameFeedbacks::ButtonType::Default);

    // The roulette: one price for a random closed item of the page in view.
    const auto bar = ui::Box(root, "Buttons", {1000, 200}).At(Align::kBottom, 0, 130);
    // The gold and the grey button share one place and size, so only one of them should be visible
    // at a time. The price "0" is a filler.
    const auto active = ui::TextButton(bar, "Roulette", "0", ui::Style::Gold, {440, 170}, "icons/coin").At(-150, 0);
    const auto inactive =
        ui::TextButton(bar, "RouletteLocked", "0", ui::Style::Grey, {440, 170}, "icons/lock").At(-150, 0);
    tab.activeRouletteButton = &Wrap(active, GameFeedbacks::ButtonType::Positive);
    tab.inactiveRouletteButton = &Wrap(inactive, GameFeedbacks::ButtonType::Negative);
    // Both captions are listed, so that the price is right whichever of the two buttons is
    // showing.
    tab.rouletteCostLabels = {ui::CaptionOf(active.GetNode()), ui::CaptionOf(inactive.GetNode())};
    // Each button carries its own caption, so that a page with nothing left to unlock loses both together.
    for (const auto& roulette : {active, inactive}) {
        ui::Label(roulette, "Unlock a random one", 40, 460).Tinted(Palette::kSoftInk).At(0, 105);
    }
    tab.noPriceText = "Not for coins";

    // The buttons of each kind of price, beside the roulette.
    const auto coinsAndVideo = ui::Box(bar, "CoinsAndCoinsForAds", {1000, 200});
    // Each group box has a video button of its own, since a group is shown as a whole. The boxes
    // are as large as the bar, so a position means the same in each of them.
    BuildCoinsForVideo(coinsAndVideo);
    const auto coins = ui::Box(bar, "Coins", {1000, 200});
    BuildCoinsForVideo(coins);
    const auto gems = ui::Box(bar, "Gems", {1000, 200});
    ui::Icon(gems, "icons/gem", 100).At(185, 10);
    ui::Label(gems, "Premium", 48, 200).Tinted(Palette::kSoftInk).At(345, 10);
    for (const auto& [kind, group] :
         {std::pair{ButtonsGroupType::CoinsAndCoinsForAds, coinsAndVideo}, std::pair{ButtonsGroupType::Coins, coins},
          std::pair{ButtonsGroupType::Gems, gems}}) {
        // Each kind of price gets its box and the tween that brings that box in. A box missing
        // from the list above would never be handed to the tab.
        tab.buttonGroupInfos.push_back(
            {kind, group, {&Timeline(group).On(group).Fade(0.2f, 0, 1).Scale(0.25f, 0.8f, 1, Ease::OutBack).Get()}});
    }
}

// The shade is made before the panel and so lies behind it.
void BuildShopPopup(Node& root) {
    ui::Root(root);
    auto& popup = root.Add<ShopPopup>();
    popup.type = PopupType::Shop;
    const auto shade = ui::Shade(root);
    const auto panel = ui::Panel(root, {1040, 1780}).At(0, -40);
    ui::Ribbon(panel, "Shop", 620, ui::Style::Blue).At(Align::kTop, 0, 20);
    popup.backButton =
        &Wrap(ui::IconButton(panel, "Back", "icons/back", ui::Style::Red, 140).At(Align::kTopLeft, 90, -80),
              GameFeedbacks::ButtonType::Negative);
    // Its tween would hide it until shown: the popup itself decides when it takes clicks.
    popup.backButton->showTween = nullptr;

    const auto wallet = ui::Picture(panel, "ui/counter", {250, 110}).At(Align::kTopRight, -150, -80);
    ui::Icon(wallet, "icons/coin", 90).At(Align::kLeft, 16, 0);
    wallet.Add<ShopCoinsCounter>().label = &*ui::Title(wallet, "0", 52, 140).At(30, 0);

    // The turning picture of the equipped item.
    const auto well = ui::Picture(panel, "ui/well", {900, 490}).At(Align::kTop, 0, -395);
    // Leaves 15 pixels of the well showing on each side as a rim.
    const auto picture = ui::Picture(well, "", {870, 460});
    auto& preview = picture.Add<UIShopPreview>();
    preview.previewImage = &*picture;
    preview.previewRect = picture.GetNode().Get<RectTransform>();
    // One scene for each item type that has a tab. `RegisterShopScenes` registers them, so it has
    // to have run before a popup is built.
    preview.shopScreenSceneTemplates = {Template::Named("Shop.Scene.Knife"),
                                        Template::Named("Shop.Scene.TablewarePack"),
                                        Template::Named("Shop.Scene.Coins")};
    popup.shopPreview = &preview;

    // The panel is 1780 high and stacked without slack: the well ends 640 below the top, these
    // buttons run from 645 to 795, and the tabs' box takes the last 980, from 800 down. A taller
    // part pushes on all those below it.
    popup.tabButtonParent = ui::Row(panel, "TabButtons", 24).At(Align::kTop, 0, -720);
    popup.tabButtonTemplate = Template::Named(kTabButton);
    popup.tabParent = ui::Box(panel, "Tabs", {1000, 980}).At(Align::kBottom, 0, 490);
    popup.tabTemplate = Template::Named(kTab);

    popup.showAnimation = &Timeline(root)
                               .On(shade)
                               .Fade(0.2f, 0, 1)
                               .On(panel)
                               .Scale(0.32f, 0.85f, 1, Ease::OutBack)
                               .Fade(0.15f, 0, 1)
                               .Get();
    // Ends where the show animation begins, clear and at 0.85, so that opening the popup again
    // starts without a jump.
    popup.hideAnimation = &Timeline(root)
                               .On(shade)
                               .Fade(0.18f, 1, 0)
                               .On(panel)
                               .Scale(0.18f, 1, 0.85f, Ease::InBack)
                               .Fade(0.18f, 1, 0)
                               .Get();
}

}  // namespace

// Builders look up their parts while they run, so the whole list, preview scenes included, has to
// be in place before the first popup is built.
void RegisterShop() {
    Template::Register(kCell, BuildCell);
    Template::Register(kPage, BuildPage);
    Template::Register(kGroup, [](Node& root) { root.Add<ShopScreenGroup>().pageTemplate = Template::Named(kPage); });
    Template::Register(kMarker, ui::BuildPageMarker);
    Template::Register(kTabButton, BuildTabButton);
    Template::Register(kTab, BuildTab);
    Template::Register(kShopPopup, BuildShopPopup);
    RegisterShopScenes();
    InstallShopIcons();
    InstallShopCustomization();
}

void BuildShopButtonPanel(Node& screenRoot) {
    // No button where the run has no shop.
    if (!Template::Named(kShopPopup)) return;
    // The box holds both the button and the badge, and the panel's tweens act on the box, so the
    // badge grows and fades with the button while keeping a pop of its own.
    const auto box = ui::Box(screenRoot, "ShopPanel", {200, 200}).At(Align::kBottomLeft, 150, 300);
    auto& panel = box.Add<ShopButtonPanel>();
    const auto button = ui::IconButton(box, "Shop", "icons/shop", ui::Style::Gold, 170);
    panel.shopButton = &*button;
    const auto badge = ui::Icon(box, "icons/badge", 64).At(Align::kTopRight, -20, -20);
    panel.badgeShowAnimation = &Timeline(badge).On(badge).Scale(0.3f, 0.0f, 1, Ease::OutBack).Get();
    panel.showAnimation = &Timeline(box).On(box).Scale(0.35f, 0.0f, 1, Ease::OutBack).Fade(0.2f, 0, 1).Get();
    panel.hideAnimation = &Timeline(box).On(box).Scale(0.25f, 1, 0.0f, Ease::InBack).Fade(0.25f, 1, 0).Get();
}

}  // namespace julienne::content

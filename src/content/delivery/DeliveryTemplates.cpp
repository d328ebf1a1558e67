#include "content/delivery/DeliveryTemplates.h"

#include "content/customers/CustomerModels.h"
#include "content/modelling/Props.h"
#include "content/ui/Ui.h"
#include "engine/canvas/Button.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/tween/Timeline.h"
#include "meta/delivery/ContentBox.h"
#include "meta/delivery/ContentManager.h"
#include "meta/delivery/ContentRoom.h"
#include "meta/delivery/ContentUnlockScreen.h"
#include "meta/delivery/DeliverySetup.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne::content {
namespace {

namespace cm = customer_models;

// Stations face -z, towards the room's camera.
Model FryingPanModel() {
    const Model pan = Lathe(Fillet({{0, 0}, {4.2f, 0}, {4.8f, 1.4f}, {4.4f, 1.4f}, {3.9f, 0.4f}, {0, 0.4f}}, 0.2f));
    const Model handle = Rod({4.4f, 1.0f, 0}, {10, 1.6f, 0}, 0.45f);
    return pan.Paint(Color::Hex(0x3A3F4A)) + handle.Paint(Color::Hex(0x8B5A2B));
}

Model BlenderModel() {
    const Model base = RoundedBox({5, 3, 5}, 0.6f).Move(0, 1.5f, 0).Paint(Color::Hex(0xE8544E));
    const Model jar = Cone(2.0f, 2.6f, 6, 0.2f).Move(0, 6, 0).Paint(Color::Hex(0xBFE6F5));
    const Model lid = Cylinder(2.8f, 0.7f).Move(0, 9.3f, 0).Paint(Color::Hex(0x3A3F4A));
    const Model knob = Cylinder(0.5f, 0.6f).Rotate(90, 0, 0).Move(0, 1.5f, -2.6f).Paint(Color::Hex(0xFFF4DC));
    return base + jar + lid + knob;
}

Model OvenModel() {
    const Model body = RoundedBox({9, 7, 7}, 0.8f).Move(0, 3.5f, 0).Paint(Color::Hex(0xF2EFE6));
    const Model window = RoundedBox({6, 3.6f, 0.4f}, 0.3f).Move(-0.6f, 3.2f, -3.5f).Paint(Color::Hex(0x3A2E28));
    const Model handle = Rod({-3.2f, 5.6f, -3.9f}, {2, 5.6f, -3.9f}, 0.25f).Paint(Color::Hex(0x9AA0A8));
    const Model dial = Cylinder(0.5f, 0.4f).Rotate(90, 0, 0).Move(3.4f, 3.2f, -3.6f).Paint(Color::Hex(0xE8544E));
    return body + window + handle + dial;
}

Model WafflemakerModel() {
    const Model bottom = Cylinder(3.6f, 1.4f, 0.4f).Move(0, 0.7f, 0).Paint(Color::Hex(0x2E3138));
    const Model top = Cylinder(3.6f, 1.2f, 0.4f).Rotate(35, 0, 0).Move(0, 3.4f, 0.6f).Paint(Color::Hex(0x2E3138));
    const Model waffle = Cylinder(3.0f, 0.4f, 0.1f).Move(0, 1.6f, 0).Paint(Color::Hex(0xE6A84A));
    const Model handle = Rod({0, 1.0f, -3.5f}, {0, 1.0f, -6}, 0.4f).Paint(Color::Hex(0xE8544E));
    return bottom + top + waffle + handle;
}

struct StationArt {
    ContentItemType type;
    /// The day, from 1, whose recipe delivers it in the authored schedule.
    int dayNumber;
    const char* key;
    const char* name;
    const char* icon;
    Model (*model)();
    std::uint32_t boxColor;
};
constexpr StationArt kStations[] = {
    {ContentItemType::FryingPan, 1, "pan", "Frying pan", "stations/pan", FryingPanModel, 0xE8544E},
    {ContentItemType::Blender, 3, "blender", "Blender", "stations/blender", BlenderModel, 0x5CA8E8},
    {ContentItemType::Baker, 4, "oven", "Oven", "stations/oven", OvenModel, 0x5CC04A},
    {ContentItemType::Wafflemaker, 6, "waffle", "Waffle maker", "stations/waffle_iron", WafflemakerModel, 0xA070E0},
};

std::string ModelName(const StationArt& art) { return std::string("Delivery.Station.") + art.key; }
std::string BoxName(const StationArt& art) { return std::string("Delivery.Box.") + art.key; }

void BuildStation(Node& root, const StationArt& art) {
    AddProp(root, art.key, Cached(ModelName(art), art.model), cm::Plain());
}

/// A gift box with a ribbon; its lid flies off and the station rises out of it.
void BuildBox(Node& root, const StationArt& art) {
    auto& box = root.Add<ContentBox>();
    Node& body = root.AddChild("Body");
    const Color paper = Color::Hex(art.boxColor);
    const Color ribbon = Color::Hex(0xFFD54A);
    AddProp(body, "Box",
            Cached(BoxName(art) + ".body",
                   [paper, ribbon] {
                       return RoundedBox({10, 8, 10}, 0.6f).Move(0, 4, 0).Paint(paper) +
                              Block({1.6f, 8.1f, 10.2f}).Move(0, 4, 0).Paint(ribbon) +
                              Block({10.2f, 8.1f, 1.6f}).Move(0, 4, 0).Paint(ribbon);
                   }),
            cm::Plain());
    Node& lid = body.AddChild("Lid", {0, 8, 0});
    AddProp(lid, "Lid",
            Cached(BoxName(art) + ".lid",
                   [paper, ribbon] {
                       return RoundedBox({11, 2, 11}, 0.5f).Move(0, 1, 0).Paint(paper) +
                              Block({1.6f, 2.1f, 11.2f}).Move(0, 1, 0).Paint(ribbon) +
                              Block({11.2f, 2.1f, 1.6f}).Move(0, 1, 0).Paint(ribbon) +
                              Torus(1.4f, 0.5f).Rotate(90, 0, 0).Move(-1.2f, 2.8f, 0).Paint(ribbon) +
                              Torus(1.4f, 0.5f).Rotate(90, 0, 0).Move(1.2f, 2.8f, 0).Paint(ribbon);
                   }),
            cm::Plain());
    Node& item = root.AddChild("Item", {0, 4, 0});
    box.contentItemTransform = &item;

    box.showBoxAnimation = &Timeline(root)
                                .On(body)
                                .Move(0.45f, {0, 30, 0}, {0, 0, 0}, Ease::OutBack)
                                .Scale(0.3f, 0.6f, 1, Ease::OutBack)
                                .Get();
    box.hideBoxAnimation = &Timeline(root).On(body).Scale(0.3f, 1, 0, Ease::InBack).Get();
    box.openBoxAnimation = &Timeline(root)
                                .On(body)
                                .Scale(0.15f, {1, 1, 1}, {1.1f, 0.85f, 1.1f}, Ease::OutQuad)
                                .Then()
                                .Scale(0.15f, {1.1f, 0.85f, 1.1f}, {1, 1, 1}, Ease::OutBack)
                                .On(lid)
                                .Move(0.4f, {0, 8, 0}, {6, 20, -4}, Ease::OutQuad)
                                .Rotate(0.4f, {0, 0, 0}, {-40, 0, 60}, Ease::OutQuad)
                                .Then()
                                .On(body)
                                .Scale(0.25f, 1, 0, Ease::InBack)
                                .Get();
    box.showContentItemAnimation = &Timeline(root)
                                        .On(item)
                                        .Scale(0.4f, 0.0f, 1.4f, Ease::OutBack)
                                        .Move(0.4f, {0, 4, 0}, {0, 2, 0}, Ease::OutQuad)
                                        .Get();
    Timeline(root)
        .On(item)
        .Rotate(2.5f, {0, -25, 0}, {0, 25, 0}, Ease::InOutSine)
        .Loop(LoopType::PingPong)
        .PlayOnCreate();
    box.collectContentItemAnimation = &Timeline(root)
                                           .On(item)
                                           .Scale(0.15f, 1.4f, 1.6f, Ease::OutQuad)
                                           .Then()
                                           .Scale(0.3f, 1.6f, 0, Ease::InBack)
                                           .Get();
    item.SetLocalScale(0);
}

/// Glints that keep rising around the box while it waits, and a burst of confetti when it opens.
ParticleSystem& AddEffect(Node& parent, std::string name, bool rays) {
    Node& node = parent.AddChild(std::move(name), {0, 6, 0});
    return node.Add<ParticleSystem>([&](ParticleSystem& particles) {
        ParticleSettings& s = particles.settings;
        s.playOnEnable = false;
        s.localSpace = false;
        s.shape = EmitterShape::Sphere;
        s.spin = {-90, 90};
        s.look = ParticleLook::Mesh;
        s.alphaOverLife = Curve::Polyline({{0, 1}, {0.7f, 1}, {1, 0}});
        if (rays) {
            static const MeshPtr star = Cached("Delivery.Glint", [] {
                return Extrude(Star(5, 1.2f, 0.5f), 0.3f).Rotate(-90, 0, 0).Paint(Color::White());
            });
            s.duration = 1;
            s.loop = true;
            s.rate = 8;
            s.radius = 9;
            s.lifetime = {1.0f, 1.6f};
            s.speed = {2, 5};
            s.size = {0.8f, 1.4f};
            s.gravity = {0, 4, 0};
            s.colors = {Color::Hex(0xFFE08A), Color::Hex(0xFFF4C0)};
            s.mesh = star;
        } else {
            static const MeshPtr bit = Cached("Delivery.Confetti", [] {
                return Block({1, 0.2f, 0.6f}).Paint(Color::White());
            });
            s.duration = 1.5f;
            s.bursts = {{0, 40}};
            s.rate = 0;
            s.radius = 2;
            s.lifetime = {1.2f, 1.8f};
            s.speed = {16, 26};
            s.size = {0.8f, 1.3f};
            s.gravity = {0, -20, 0};
            s.drag = 1;
            s.colors = {Color::Hex(0xE8544E), Color::Hex(0x5CA8E8), Color::Hex(0xFFD54A), Color::Hex(0x5CC04A)};
            s.mesh = bit;
        }
    });
}

void BuildRoom(Node& root) {
    auto& room = root.Add<ContentRoom>();
    room.contentBoxRaysEffect = &AddEffect(root, "Rays", true);
    room.contentBoxOpenEffect = &AddEffect(root, "Burst", false);
    // Each feedback plays one sound of its list, picked at random.
    room.deliveryBoxShowFeedback.audioInfos = {{AudioCategoryType::Effects, "whoosh", 0, 1, false, {1, 1}}};
    room.deliveryBoxShowFeedback.hapticInfos = {{HapticType::Medium, 0.35f}};
    room.deliveryBoxOpenFeedback.audioInfos = {{AudioCategoryType::Effects, "success", 0.2f, 1, false, {1, 1}}};
    room.deliveryBoxOpenFeedback.hapticInfos = {{HapticType::Success, 0.2f}};
    AddProp(root, "Floor",
            Cached("Delivery.Floor",
                   [] {
                       return Cylinder(40, 1, 0.5f, 40).Move(0, -0.5f, 0).Paint(Color::Hex(0xF6E2C0)) +
                              Torus(40, 1.2f, 40, 8).Paint(Color::Hex(0xE0B884));
                   }),
            cm::Plain());
    AddProp(root, "Wall",
            Cached("Delivery.Wall",
                   [] {
                       return Block({200, 120, 1}).Move(0, 40, 60).Paint(Color::Hex(0xFFE9C4));
                   }),
            cm::Plain());
    Node& spot = root.AddChild("BoxSpot", {0, 0, 0});
    room.contentBoxTransform = &spot;
    // The restaurant's camera looks along +z, tilted down.
    Node& camera = root.AddChild("Camera", {0, 40, -78}, {24, 0, 0});
    room.cameraTransform = &camera;
}

UIAnimatedButtonWrapper& Wrap(const ui::Widget<Button>& button) {
    auto& wrapper = button.Add<UIAnimatedButtonWrapper>();
    wrapper.button = button;
    wrapper.label = ui::CaptionOf(button.GetNode());
    wrapper.buttonType = GameFeedbacks::ButtonType::Positive;
    wrapper.showTween = &Timeline(button).On(button).Scale(0.3f, 0.0f, 1, Ease::OutBack).Get();
    return wrapper;
}

void BuildScreen(Node& root) {
    ui::Root(root);
    auto& screen = root.Add<ContentUnlockScreen>();
    const auto title = ui::Box(root, "Title", {900, 300}).At(Align::kTop, 0, -300);
    ui::Ribbon(title, "Delivery!", 820, ui::Style::Red).At(0, 40);
    ui::Label(title, "A new station has arrived", 44, 860).At(0, -90);
    screen.titleTextShowAnimation =
        &Timeline(title).On(title).Scale(0.4f, 0.4f, 1, Ease::OutBack).Fade(0.2f, 0, 1).Get();
    screen.titleTextHideAnimation =
        &Timeline(title).On(title).Scale(0.25f, 1, 0.6f, Ease::InBack).Fade(0.25f, 1, 0).Get();

    const auto gift = ui::Box(root, "GiftText", {900, 300}).At(Align::kTop, 0, -300);
    ui::Ribbon(gift, "New station!", 820, ui::Style::Violet).At(0, 40);
    screen.itemNameLabel = &*ui::Title(gift, "", 72, 860).At(0, -90);
    screen.giftTextShowAnimation = &Timeline(gift).On(gift).Scale(0.4f, 0.4f, 1, Ease::OutBack).Fade(0.2f, 0, 1).Get();
    screen.giftTextHideAnimation = &Timeline(gift).On(gift).Scale(0.25f, 1, 0.6f, Ease::InBack).Fade(0.25f, 1, 0).Get();
    gift.GetNode().SetLocalScale(0);

    // The box itself is the thing to tap; a hand and a line say so.
    screen.openGiftButton = &*ui::ArtButton(root, "OpenGift", "", {760, 760}).At(0, -40);
    const auto tutor = ui::Box(root, "TapHint", {600, 300}).At(Align::kBottom, 0, 380);
    ui::Title(tutor, "Tap the box!", 64, 600).At(0, 40);
    const auto hand = ui::Icon(tutor, "icons/hand", 120).At(160, -90);
    Timeline(hand).On(hand).Scale(0.5f, 1, 0.85f, Ease::InOutSine).Loop(LoopType::PingPong).PlayOnCreate();
    screen.tutorTapShowAnimation = &Timeline(tutor).On(tutor).Scale(0.3f, 0.0f, 1, Ease::OutBack).Get();
    screen.tutorTapHideAnimation = &Timeline(tutor).On(tutor).Scale(0.2f, 1, 0, Ease::InBack).Get();
    tutor.GetNode().SetLocalScale(0);

    screen.collectRewardButton =
        &Wrap(ui::TextButton(root, "Collect", "Collect", ui::Style::Green, {560, 170}, "icons/tick")
                  .At(Align::kBottom, 0, 300));
}

/// The stations, their boxes and a road that lists them on the days that the schedule delivers them.
void RegisterManager() {
    auto manager = std::make_shared<ContentManager>();
    for (const StationArt& art : kStations) {
        auto item = std::make_shared<ContentItem>();
        item->itemName = art.name;
        item->itemKey = art.key;
        item->itemType = art.type;
        item->itemTemplate = Template::Named(ModelName(art));
        item->iconSprite = ui::Art(art.icon);
        manager->contentItems.push_back(item);
        manager->contentItemsDescs.push_back({item, Template::Named(BoxName(art))});
        manager->unlockContentRoad.days.push_back({art.dayNumber, {item}});
    }
    manager->SerializeRecipes();
    Assets::Put(ContentManager::FileName(), manager);
}

}  // namespace

void RegisterDelivery() {
    InstallDelivery();
    for (const StationArt& art : kStations) {
        Template::Register(ModelName(art), [&art](Node& root) { BuildStation(root, art); });
        Template::Register(BoxName(art), [&art](Node& root) { BuildBox(root, art); });
    }
    Template::Register(kContentRoom, BuildRoom);
    Template::Register(kContentUnlockScreen, BuildScreen);
    RegisterManager();
}

}  // namespace julienne::content

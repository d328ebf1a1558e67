#include "content/stations/DrinkTemplates.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "camera/CameraTranslateSettings.h"
#include "content/decoration/DecorationTemplates.h"
#include "content/modelling/KitchenProps.h"
#include "content/modelling/Props.h"
#include "content/shell/Shell.h"
#include "content/stations/BlenderTemplates.h"
#include "content/ui/Ui.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/serialization/Assets.h"
#include "foundation/physics/TriggerHandler.h"
#include "foundation/settings/GameLayers.h"
#include "foundation/tween/MTween.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "pastry_and_decoration/decoration/DrinkDecorationLevelStage.h"
#include "pastry_and_decoration/decoration/DrinkDecorationRecipeStage.h"
#include "pastry_and_decoration/decoration/FoodDecorationObject.h"
#include "pastry_and_decoration/decoration/FoodDecorationWithObject.h"
#include "pastry_and_decoration/decoration/UIDecorationLevelStages.h"
#include "stations/drink/DrinkLevelStage.h"
#include "stations/drink/DrinkMachine.h"
#include "stations/drink/DrinkMachineButton.h"
#include "stations/drink/DrinkMachineGlass.h"
#include "stations/drink/DrinkMachinePart.h"
#include "stations/drink/DrinkMachineSpawner.h"
#include "stations/drink/DrinkRecipeStage.h"
#include "stations/drink/UIDrinkLevelStage.h"
#include "stations/glass/Glass.h"
#include "stations/glass/GlassLevelStage.h"
#include "stations/glass/GlassRecipeStage.h"
#include "stations/glass/UIGlassLevelStage.h"
#include "stations/liquid/LiquidController.h"
#include "ui/game/GameScreen.h"

namespace julienne::content {
namespace {

/// The glass stands here on the counter, in front of the machine, in both stations.
constexpr Vector3 kGlassHome{0, 0, -3};
/// The taps, from the player's left, and how far in front of the machine their nozzles hang.
constexpr float kTapX[] = {-5.5f, 0, 5.5f};
constexpr float kNozzleZ = 3.5f;
constexpr float kNozzleY = 16.6f;
constexpr float kButtonY = 20.8f;
constexpr float kGlassFloor = 0.6f;

MaterialPtr Lit() { return Material::Create("lit"); }

/// A deep counter in front of a tiled wall, with a few things on it, so the room never ends at the station.
void AddKitchen(Node& root) {
    Node& set = root.AddChild("Kitchen");
    AddProp(set, "Worktop", Cached([] {
                return RoundedBox({52, 3, 44}, 0.5f).Move(0, -1.5f, 0).Paint(Color::Hex(0xFAEEDC)).BoxUv(20);
            }),
            Material::Create("lit", Color::White(), StoneTexture()));
    AddProp(set, "Wall", Cached([] {
                return Block({80, 50, 1}).Move(0, 20, 21.5f).BoxUv(8);
            }),
            Material::Create("lit", Color::White(), TileTexture(Color::Hex(0xE4F5EE))));
    AddProp(set, "Jar", Cached([] {
                return Lathe(Fillet({{0, 0}, {1.8f, 0}, {2, 4}, {1.3f, 4.6f}, {1.3f, 5.2f}, {0, 5.2f}}, 0.2f), 28)
                           .Paint(Color::Hex(0xF7E7B6)) +
                       Cylinder(1.45f, 0.7f, 0.15f, 28).Move(0, 5.3f, 0).Paint(Color::Hex(0xE0A565));
            }),
            Lit(), {-16, 0, 12});
    AddProp(set, "Lemons", Cached([] {
                return Ellipsoid({1.3f, 1.1f, 1.1f}, 16).Move(0, 1.1f, 0).Paint(Color::Hex(0xF5D33D)) +
                       Ellipsoid({1.3f, 1.1f, 1.1f}, 16).Move(2.2f, 1.1f, 0.8f).Paint(Color::Hex(0xF2C31E)) +
                       Ellipsoid({1.2f, 1.2f, 1.2f}, 16).Move(1, 1.2f, -1.6f).Paint(Color::Hex(0xF28C28));
            }),
            Lit(), {14, 0, 10});
    set.AddChild("WorktopCollider", {0, -1.5f, 0}).Add<BoxCollider>([](BoxCollider& b) { b.SetSize({52, 3, 44}); });
}

Node& AddView(Node& root, const char* name, Vector3 position, Vector3 target) {
    Node& view = root.AddChild(name, position);
    view.LookAt(target);
    return view;
}

std::shared_ptr<CameraTranslateSettings> CameraMove() {
    auto settings = std::make_shared<CameraTranslateSettings>();
    settings->velocity = 60;
    settings->angularVelocity = 90;
    return settings;
}

/// The parts of a glass that both kinds share: the body with its liquid, a kinematic body so its walls carry what
/// lies inside, the anchors and a small hop when it hands over. Returns the liquid.
LiquidController& AddGlassParts(Node& root, TablewareContainer& container, Ref<MTweenAnimation>& unloadAnimation,
                                Ref<MTween>& eventTween, Ref<Node>& decorationPoint, Color tint) {
    Node& body = AddGlassBody(root, kDrinkGlassRadius, kDrinkGlassHeight, tint);
    LiquidController& liquid = *body.Find("Liquid")->Get<LiquidController>();
    root.Add<Rigidbody>([](Rigidbody& b) { b.SetKinematic(true); });
    Node& anchor = root.AddChild("Default");
    Node& food = root.AddChild("Food");
    Node& detect = root.AddChild("Detect", {0, kGlassFloor + kDrinkGlassHeight / 2, 0});
    detect.Add<BoxCollider>([](BoxCollider& b) {
        b.SetSize({2 * kDrinkGlassRadius, kDrinkGlassHeight, 2 * kDrinkGlassRadius});
        b.SetTrigger(true);
    });
    auto& trigger = detect.Add<TriggerHandler>();
    detect.SetActive(false);
    // Inside, off the middle, so an umbrella leans against the rim.
    decorationPoint = &root.AddChild("DecorationPoint", {-0.7f, kGlassFloor + 2.5f, 0.4f});
    container.defaultTransform = &anchor;
    container.unloadTransform = &anchor;
    container.objectParentTransform = &food;
    container.detectObjectsTriggerHandler = &trigger;
    container.removeOffset = {0, 0, 40};
    container.removeTranslateSettings = TranslateSettings{0.8f, 0, Curve::EaseIn()};
    Timeline hop(root);
    hop.On(body).Move(0.18f, {0, 0, 0}, {0, 0.8f, 0}, Ease::OutQuad).Then().Move(0.22f, {0, 0.8f, 0}, {0, 0, 0});
    unloadAnimation = &hop.Get();
    eventTween = &hop.Last();
    return liquid;
}

// The drink machine ---------------------------------------------------------------------------------------------

Model Tower() {
    return RoundedBox({18, 17, 8}, 1.4f).Move(0, 8.5f, 10).Paint(Color::Hex(0xE85A4F)) +
           RoundedBox({16, 12, 0.6f}, 0.3f).Move(0, 8, 5.8f).Paint(Color::Hex(0xF7EBDD));
}

Model Header() {
    return RoundedBox({20, 6.4f, 12}, 1.6f).Move(0, kButtonY, 6).Paint(Color::Hex(0xE85A4F)) +
           RoundedBox({20.4f, 0.8f, 12.4f}, 0.35f).Move(0, kButtonY - 3.2f, 6).Paint(Color::Hex(0xF7EBDD)) +
           Capsule(1.4f, 14, 20).Rotate(0, 0, 90).Move(0, kButtonY + 4, 9).Paint(Color::Hex(0xF7EBDD));
}

Model Tray() {
    Model tray = RoundedBox({19, 0.5f, 7}, 0.2f).Move(0, 0.25f, kNozzleZ).Paint(Color::Hex(0x5A5F6B));
    for (int i = 0; i < 9; ++i) {
        tray += Block({0.35f, 0.1f, 6}).Move(-8 + 2.0f * i, 0.52f, kNozzleZ).Paint(Color::Hex(0x8A909C));
    }
    return tray;
}

Model Nozzle(bool wide) {
    return Cylinder(wide ? 1.3f : 0.75f, 1.6f, 0.2f, 20).Move(0, -0.8f, 0).Paint(Color::Hex(0xC9CED6)) +
           Cylinder(wide ? 0.9f : 0.4f, 0.5f, 0.1f, 16).Move(0, -1.8f, 0).Paint(Color::Hex(0x8A909C));
}

Model ButtonRing() {
    return Cylinder(2.3f, 0.5f, 0.15f, 32).Rotate(90, 0, 0).Move(0, 0, 0.1f).Paint(Color::Hex(0xF7EBDD));
}

/// Painted white: the tap's liquid gives it its colour.
Model ButtonCap() {
    return Cylinder(1.8f, 0.9f, 0.35f, 32).Rotate(90, 0, 0).Move(0, 0, -0.35f).Paint(Color::White()) +
           Sphere(0.55f, 12).Scale(1, 1, 0.4f).Move(-0.6f, 0.6f, -0.85f).Paint(Color(1, 1, 1, 1));
}

Model IceCube() { return RoundedBox({1.3f, 1.3f, 1.3f}, 0.3f).Paint(Color::Hex(0xEAF7FF)); }

void BuildIceCube(Node& root) {
    // Solid, so that the cubes show through the drink they lie in.
    AddProp(root, "Model", Cached([] { return IceCube(); }), Lit());
    root.Add<BoxCollider>([](BoxCollider& b) { b.SetSize({1.25f, 1.25f, 1.25f}); });
    root.Add<Rigidbody>([](Rigidbody& b) {
        b.SetMass(0.3f);
        b.SetDrag(0.5f);
        b.SetAngularDrag(1);
    });
}

ParticleSystem& AddTapStream(Node& parent) {
    Node& node = parent.AddChild("Stream", {0, -1.9f, 0});
    return node.Add<ParticleSystem>([](ParticleSystem& stream) {
        ParticleSettings& s = stream.settings;
        s.loop = true;
        s.playOnEnable = false;
        s.rate = 110;
        s.spread = 2;
        s.radius = 0.25f;
        s.speed = {7, 8};
        s.lifetime = {0.62f, 0.7f};
        s.size = {0.8f, 1.0f};
        s.gravity = {0, -40, 0};
        s.colors = {Color::White()};
        s.look = ParticleLook::Stretched;
        s.stretch = 0.06f;
        s.localSpace = false;
    });
}

DrinkMachinePart& AddTap(Node& machine, int index) {
    const auto type = static_cast<DrinkMachinePartType>(index);
    const bool ice = type == DrinkMachinePartType::Center;
    Node& tap = machine.AddChild(std::string("Tap") + EnumName(type), {kTapX[index], 0, 0});
    Node& spot = tap.AddChild("GlassSpot", {0, kGlassHome.y, kNozzleZ});
    Node& nozzle =
        AddProp(tap, "Nozzle", Cached(ice ? "drink/nozzle/wide" : "drink/nozzle", [ice] { return Nozzle(ice); }), Lit(),
                {0, kNozzleY + 1.6f, kNozzleZ});

    // The button on the header's front, with a collider that stays put while the cap goes in.
    Node& button = tap.AddChild("Button", {0, kButtonY, -0.05f});
    AddProp(button, "Ring", Cached([] { return ButtonRing(); }), Lit());
    Node& cap = AddProp(button, "Cap", Cached([] { return ButtonCap(); }), Lit());
    MeshRenderer& capRenderer = *cap.Get<MeshRenderer>();
    capRenderer.properties.SetColor("_Color", Color::Hex(0xB8B2AA));
    Node& hit = button.AddChild("Hit", {0, 0, -0.4f});
    hit.SetLayer(GameLayers::OBSTACLE);
    auto& collider = hit.Add<BoxCollider>([](BoxCollider& b) { b.SetSize({4.6f, 4.6f, 1.4f}); });
    MTweenAnimation& press = Timeline(button).On(cap).Move(0.12f, {0, 0, 0}, {0, 0, 0.5f}, Ease::OutQuad).Get();
    auto& drinkButton = button.Add<DrinkMachineButton>([&](DrinkMachineButton& b) {
        b.clickAnimation = &press;
        b.buttonCollider = &collider;
        b.pressFeedback.audioInfos = {
            Feedback::AudioInfo{AudioCategoryType::Effects, "click", 0, 0.8f, false, {0.95f, 1.1f}}};
        b.pressFeedback.hapticInfos = {Feedback::HapticInfo{HapticType::Light, 0}};
    });

    DrinkMachineSpawner* spawner = nullptr;
    if (ice) {
        Node& from = nozzle.AddChild("IceSpawn", {0, -2.4f, 0});
        spawner = &tap.Add<DrinkMachineIceCubesSpawner>([&](DrinkMachineIceCubesSpawner& s) {
            s.iceBlockTemplate = Template::Named("Drink.IceCube");
            s.spawnDropsDelay = 0.22f;
            s.spawnTransform = &from;
            s.loopAudioName = "pour";
        });
    } else {
        ParticleSystem& stream = AddTapStream(nozzle);
        spawner = &tap.Add<DrinkMachineLiquidSpawner>([&](DrinkMachineLiquidSpawner& s) {
            s.effect = &stream;
            s.loopAudioName = "pour";
        });
    }
    return tap.Add<DrinkMachinePart>([&](DrinkMachinePart& part) {
        part.drinkMachinePartType = type;
        part.glassTransform = &spot;
        part.drinkMachineButton = &drinkButton;
        part.drinkMachineSpawner = spawner;
        part.fillDelay = 0.3f;
        part.liquidIndicators = {&capRenderer};
    });
}

DrinkMachine& AddMachine(Node& root) {
    Node& machine = root.AddChild("DrinkMachine");
    AddProp(machine, "Tower", Cached([] { return Tower(); }), Lit());
    AddProp(machine, "Header", Cached([] { return Header(); }), Lit());
    AddProp(machine, "Tray", Cached([] { return Tray(); }), Lit());
    // The body stops food and ice, but is not on the buttons' layer, so a ray through a button meets only it.
    machine.AddChild("TowerCollider", {0, 8.5f, 10}).Add<BoxCollider>([](BoxCollider& b) { b.SetSize({18, 17, 8}); });
    machine.AddChild("HeaderCollider", {0, kButtonY, 6.5f}).Add<BoxCollider>([](BoxCollider& b) {
        b.SetSize({20, 6.4f, 11});
    });
    std::vector<Ref<DrinkMachinePart>> parts;
    for (int i = 0; i < 3; ++i) parts.emplace_back(&AddTap(machine, i));
    return machine.Add<DrinkMachine>([&](DrinkMachine& m) { m.drinkMachineParts = parts; });
}

DrinkMachineGlass& AddDrinkGlass(Node& root) {
    Node& holder = root.AddChild("DrinkGlass", kGlassHome);
    auto& glass = holder.Add<DrinkMachineGlass>();
    LiquidController& liquid = AddGlassParts(holder, glass, glass.unloadAnimation, glass.eventTween,
                                             glass.decorationObjectTransform, Color(1, 1, 1, 0.1f));
    // Full at the liquid's top level: the column's height is what the taps fill.
    liquid.cylinderHeight = liquid.maxFillAmount.max;
    glass.liquidController = &liquid;
    glass.moveVelocity = 26;
    glass.moveCurve = Curve::EaseInOut();
    return glass;
}

// The umbrellas --------------------------------------------------------------------------------------------------

struct UmbrellaDesign {
    const char* name;
    unsigned canopy, stripe;
};
constexpr UmbrellaDesign kUmbrellas[] = {
    {"Umbrella1", 0xFF6FB5, 0xFFF4E0}, {"Umbrella2", 0x35C8F0, 0xFFE066}, {"Umbrella3", 0xFF9F1C, 0x8A63F2}};
constexpr float kPoleLength = 10;

/// A paper umbrella standing on its pole's foot: striped canopy, a bead on top and one at the pole's end.
Model UmbrellaModel(Color canopy, Color stripe) {
    Model model = Rod({0, 0, 0}, {0, kPoleLength, 0}, 0.13f, 8).Paint(Color::Hex(0xF3D9A4));
    Model cone = Cone(3.3f, 0.2f, 1.5f, 0.05f, 24).Move(0, kPoleLength - 0.6f, 0);
    model += cone.Paint([canopy, stripe](const Model::Vertex& v) {
        const float angle = std::atan2(v.position.z, v.position.x);
        return std::fmod(angle + 7 * 3.14159265f, 3.14159265f / 3) < 3.14159265f / 6 ? canopy : stripe;
    });
    model += Sphere(0.32f, 10).Move(0, kPoleLength + 0.95f, 0).Paint(canopy);
    model += Sphere(0.22f, 8).Move(0, 0.05f, 0).Paint(Color::Hex(0xE0A565));
    return model;
}

void BuildUmbrellaPiece(Node& root, const UmbrellaDesign& design) {
    const Color canopy = Color::Hex(design.canopy), stripe = Color::Hex(design.stripe);
    AddProp(root, "Model",
            Cached(std::string("drink/umbrella/") + design.name,
                   [canopy, stripe] { return UmbrellaModel(canopy, stripe); }),
            Lit());
    // A trigger, so the umbrella that lands among the ice pushes nothing; taps still find it.
    root.AddChild("Hit", {0, kPoleLength / 2, 0}).Add<BoxCollider>([](BoxCollider& b) {
        b.SetSize({6.6f, kPoleLength + 1.5f, 6.6f});
        b.SetTrigger(true);
    });
    root.Add<FoodDecorationObject>([](FoodDecorationObject& piece) {
        // Lying on the plate along its depth, the canopy towards the back.
        piece.spawnTransformData.position = {0, 1.8f, -3.6f};
        piece.spawnTransformData.rotation = Quaternion::Euler({90, 0, 0});
        piece.spawnTransformData.scale = Vector3::One() * 0.85f;
        piece.targetRotation = {0, 0, 12};
        piece.targetScale = Vector3::One() * 0.85f;
        piece.decorationFeedback = [] {
            Feedback feedback;
            feedback.audioInfos = {
                Feedback::AudioInfo{AudioCategoryType::Effects, "whoosh", 0, 0.8f, false, {1, 1.15f}}};
            feedback.hapticInfos = {Feedback::HapticInfo{HapticType::Light, 0.7f}};
            feedback.Play();
        };
    });
}

void BuildUmbrella(Node& root, const UmbrellaDesign& design) {
    root.Add<FoodDecorationWithObject>([&](FoodDecorationWithObject& decoration) {
        decoration.decorationObjectTemplate = Template::Named(std::string("DrinkDecoration.") + design.name + ".Piece");
        decoration.flyAnimation.intermediatePointDatas = {{24, 0.15f}, {24, 0.85f}};
        decoration.flyAnimation.duration = 0.8f;
        decoration.flyAnimation.curve = Curve::EaseInOut();
    });
}

// The displays ----------------------------------------------------------------------------------------------------

/// A title and a pressing hand, both in on show and out on hide.
template <class Display>
Display& TitleAndHand(Node& box, const char* title, const char* hint, Vector2 handAt, float width = 700) {
    auto& display = box.Add<Display>();
    // On a ribbon, as every station's title; a longer title shrinks on it, so a long one gets a longer ribbon, as
    // long as it leaves the next button beside it clear.
    const auto heading = ui::Ribbon(box, title, width).At(Align::kTop, 0, -240);
    heading.Group().SetAlpha(0);
    // The box itself starts hidden with the others.
    auto& show =
        Timeline(box).On(box).Fade(0.2f, 0, 1).On(heading).Fade(0.25f, 0, 1).Scale(0.3f, 0.6f, 1, Ease::OutBack).Get();
    auto& hide = Timeline(box).On(heading).Fade(0.2f, 1, 0).On(box).Fade(0.25f, 1, 0).Get();
    if (hint) {
        const auto tip = ui::Box(box, "Hint", {600, 380}).At(Align::kCenter, handAt.x, handAt.y);
        const auto hand = ui::Hand(tip, 200).At(0, 40);
        ui::Title(tip, hint, 56, 700).At(0, -150);
        tip.Group().SetAlpha(0);
        Timeline(show)
            .On(tip)
            .Fade(0.3f, 0, 1)
            .On(hand)
            .Move(0.7f, {0, 60, 0}, {0, 20, 0}, Ease::InOutSine)
            .Loop(LoopType::PingPong);
        Timeline(hide).On(tip).Fade(0.2f, 1, 0);
    }
    display.showAnimation = &show;
    display.hideAnimation = &hide;
    return display;
}

}  // namespace

void BuildDrinkStage(Node& root) {
    AddKitchen(root);
    DrinkMachine& machine = AddMachine(root);
    DrinkMachineGlass& glass = AddDrinkGlass(root);
    // The glass waits where it stands for whatever follows: the decoration looks at it there.
    Node& serve = root.AddChild("Serve", kGlassHome);
    glass.unloadContainerTransform = &serve;
    Node& camera = AddView(root, "Camera", {0, 21, -50}, {0, 13.6f, 3});
    root.Add<DrinkLevelStage>([&](DrinkLevelStage& stage) {
        stage.width = kDrinkStageWidth;
        stage.defaultCameraTransform = &camera;
        stage.loadingCameraTransform = &camera;
        // A drink that opens a level has no fade: the camera flies in from the counter, which is far, so quickly.
        auto settings = CameraMove();
        settings->velocity = 3000;
        settings->velocityCurve = Curve::EaseInOut();
        stage.cameraTranslateSettings = settings;
        stage.tablewareContainer = &glass;
        stage.drinkMachine = &machine;
        stage.drinkMachineGlass = &glass;
        stage.translateSettings = TranslateSettings{0.6f, 0, Curve::EaseInOut()};
    });
}

void BuildGlassStage(Node& root) {
    AddKitchen(root);
    Node& holder = root.AddChild("SmoothieGlass", kGlassHome);
    auto& glass = holder.Add<Glass>();
    LiquidController& liquid = AddGlassParts(holder, glass, glass.unloadAnimation, glass.eventTween,
                                             glass.decorationObjectTransform, Color(1, 1, 1, 0.1f));
    glass.liquidController = &liquid;
    glass.objectsDrag = {2, 3};
    glass.objectsAngularDrag = {2, 3};
    // The jug's spout comes here, high over the glass and a little to its left, so the jug clears the counter while it
    // tips.
    Node& spout = holder.AddChild("JugSpot", {-0.6f, kGlassFloor + kDrinkGlassHeight + 13, 0});
    glass.unloadContainerTransform = &spout;
    // Close enough that the filled glass is the picture, not the counter around it.
    Node& camera = AddView(root, "Camera", {0, 12.7f, -24}, kGlassHome + Vector3{0, 5, 0});
    Node& loading = AddView(root, "LoadingCamera", {3, 24, -58}, kGlassHome + Vector3{-5, 12, 0});
    Node& middle = root.AddChild("TripMiddle", {0, 16, -6});
    root.Add<GlassLevelStage>([&](GlassLevelStage& stage) {
        stage.width = kDrinkStageWidth;
        stage.defaultCameraTransform = &camera;
        stage.loadingCameraTransform = &loading;
        stage.cameraTranslateSettings = CameraMove();
        stage.tablewareContainer = &glass;
        stage.glass = &glass;
        stage.additionalTranslateTransform = &middle;
        stage.translateSettings = TranslateSettings{1.2f, 0, Curve::EaseInOut()};
        stage.levelStageDuration = 2.5f;
    });
}

void BuildDrinkDecorationStage(Node& root) {
    // Built at the origin: the glass stands on the station one width to the left.
    const Vector3 glass = kGlassHome + Vector3{-kDrinkStageWidth, 0, 0};
    // The glass is the picture: close and a little from above, in the upper middle; the umbrellas' plate lies well in
    // front of it, lower on the screen, so that neither the plate nor the umbrellas on it cover the glass.
    Node& camera = AddView(root, "Camera", glass + Vector3{0, 25, -39}, glass + Vector3{0, 2.5f, -7});
    Node& decorations = root.AddChild("Decorations", glass + Vector3{0, 0, -12.5f});
    Node& plate = root.AddChild("PlateSpot", glass + Vector3{0, 0.05f, -13});
    // Smaller than a dish's plate: the three umbrellas still fit across the closer view.
    plate.SetLocalScale(0.7f);
    root.Add<DrinkDecorationLevelStage>([&](DrinkDecorationLevelStage& stage) {
        stage.width = 30;
        stage.defaultCameraTransform = &camera;
        stage.loadingCameraTransform = &camera;
        stage.cameraTranslateSettings = CameraMove();
        stage.decorationsParent = &decorations;
        stage.plateParent = &plate;
        stage.plateTemplate = Template::Named("DrinkDecoration.Plate");
        // Gone before the umbrella lands, when the level moves on.
        stage.plateHideDelay = 0.15f;
        for (int i = 0; i < 3; ++i) {
            stage.decorationInfos.push_back({static_cast<DrinkDecorationType>(i + 1),
                                             Template::Named(std::string("DrinkDecoration.") + kUmbrellas[i].name)});
        }
    });
}

void RegisterDrinks() {
    Template::Register("Drink.IceCube", BuildIceCube);
    for (const UmbrellaDesign& design : kUmbrellas) {
        Template::Register(std::string("DrinkDecoration.") + design.name + ".Piece",
                           [&design](Node& root) { BuildUmbrellaPiece(root, design); });
        Template::Register(std::string("DrinkDecoration.") + design.name,
                           [&design](Node& root) { BuildUmbrella(root, design); });
    }
    Template::Register("DrinkDecoration.Plate", BuildDecorationPlate);
    Template::Register(kDrinkStage, BuildDrinkStage);
    Template::Register(kGlassStage, BuildGlassStage);
    Template::Register(kDrinkDecorationStage, BuildDrinkDecorationStage);
    RegisterStageDisplay(LevelStageType::Drink, [](Node& box) -> UILevelStage& {
        // The fingertip on the middle tap, the words on the machine below it.
        return TitleAndHand<UIDrinkLevelStage>(box, "Fill the glass!", "Hold a tap", {0, 290});
    });
    RegisterStageDisplay(LevelStageType::Glass, [](Node& box) -> UILevelStage& {
        return TitleAndHand<UIGlassLevelStage>(box, "Smoothie time!", nullptr, {});
    });
    RegisterStageDisplay(LevelStageType::DrinkDecoration, [](Node& box) -> UILevelStage& {
        return TitleAndHand<UIDrinkDecorationLevelStage>(box, "Pick an umbrella!", "Tap one", {0, -700}, 740);
    });
}

}  // namespace julienne::content

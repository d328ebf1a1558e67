#include <cmath>
#include <memory>
#include <tuple>

#include "camera/CameraTranslateSettings.h"
#include "content/pastry/PastryKit.h"
#include "content/pastry/PastryTemplates.h"
#include "content/pastry/WaffleModels.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/physics/TriggerHandler.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "level/hands/HandPlace.h"
#include "pastry_and_decoration/dough/DoughBag.h"
#include "pastry_and_decoration/grid/GridGenerator.h"
#include "pastry_and_decoration/waffle/Waffle.h"
#include "pastry_and_decoration/waffle/Wafflemaker.h"
#include "pastry_and_decoration/waffle/WafflemakerController.h"
#include "pastry_and_decoration/waffle/WafflemakerLevelStage.h"

namespace julienne::content {

namespace {

// The iron: a base whose plate holds the bottom form, and a lid hinged at the back that holds the top form.
constexpr float kBaseHeight = 3;
constexpr float kLidOpen = 100;
/// The form's floor above the base's top, where the waffle lies.
constexpr float kFormFloor = 0.62f;
constexpr float kSurfaceSize = 10.5f;
/// How far the top form's face hangs below the lid's hinge, and how far the lid rises at most to rest on the food:
/// a bare waffle keeps the face about two units up, and fruit may stand three more over it.
constexpr float kTopFormFace = 0.45f;
constexpr float kLidMaxLift = 5;
const Color kBatter = Color::Hex(0xF9E7BF);
const Color kBody = Color::Hex(0xFF7B6B);

std::string FormName(WaffleType type) { return EnumName(type); }

Model Base() {
    return RoundedBox({15, kBaseHeight, 14}, 1.1f).Move(0, kBaseHeight / 2, 0).Paint(kBody) +
           RoundedBox({4, 1.2f, 1.5f}, 0.5f).Move(0, kBaseHeight - 0.8f, -7.2f).Paint(Color::Hex(0x4A3428));
}

Model Lid() {
    return RoundedBox({15, 2.4f, 14}, 1.1f).Move(0, 1.45f, -7).Paint(kBody) +
           RoundedBox({5, 1.2f, 1.6f}, 0.55f).Move(0, 1.0f, -14.3f).Paint(Color::Hex(0x4A3428)) +
           Cylinder(0.9f, 15.4f, 0.2f, 16).Rotate(0, 0, 90).Move(0, 0.2f, 0).Paint(Color::Hex(0xC9D3DE));
}

void BuildWaffle(Node& root, WaffleType type) {
    // A sauce bottle finds the food by this layer: on the waffle plate sauce stays where it falls on the waffle or
    // the fruit baked into it, and what misses them goes.
    root.SetLayer("FoodDecoration");
    const MeshPtr mesh = Cached("waffle/" + FormName(type), [type] { return pastry::WaffleModel(type); });
    root.Add<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.mesh = mesh;
        renderer.material = Material::Create("food", Color::White());
    });
    const MeshPtr shape =
        Cached("waffle/" + FormName(type) + "/collision", [type] { return pastry::WaffleCollisionModel(type); });
    root.Add<MeshCollider>([&](MeshCollider& collider) { collider.SetMesh(shape); });
    Node& point = root.AddChild("DecorationPoint", {0, 1.2f, 0});
    root.Add<Waffle>([&](Waffle& waffle) { waffle.decorationObjectTransform = &point; });
}

ParticleSystem& AddSteam(Node& parent) {
    Node& node = parent.AddChild("Steam", {0, kBaseHeight + 2.6f, 0});
    return node.Add<ParticleSystem>([](ParticleSystem& steam) {
        ParticleSettings& s = steam.settings;
        s.loop = false;
        s.playOnEnable = false;
        s.duration = 1.2f;
        s.rate = 0;
        s.bursts = {{0, 24}};
        s.shape = EmitterShape::Sphere;
        s.radius = 5;
        s.speed = {1.5f, 3};
        s.lifetime = {0.9f, 1.5f};
        s.size = {1.8f, 3.2f};
        s.gravity = {0, 5, 0};
        s.colors = {Color(1, 1, 1, 0.7f)};
        s.alphaOverLife = Curve::Linear(0, 1, 1, 0);
    });
}

Wafflemaker& AddIron(Node& root) {
    Node& iron = root.AddChild("Wafflemaker", {0, 0, 0});
    AddProp(iron, "Base", Cached([] { return Base(); }), Material::Create("lit"));
    // The food poured onto the iron stays on it: a solid base and, unseen, a low wall round its top.
    pastry::AddBox(iron, "BaseCollider", {0, kBaseHeight / 2, 0}, {15, kBaseHeight, 14});
    for (const auto& [position, size] : {std::pair{Vector3{7.3f, kBaseHeight + 1.5f, 0}, Vector3{0.6f, 3, 14}},
                                         std::pair{Vector3{-7.3f, kBaseHeight + 1.5f, 0}, Vector3{0.6f, 3, 14}},
                                         std::pair{Vector3{0, kBaseHeight + 1.5f, 6.8f}, Vector3{15, 3, 0.6f}},
                                         std::pair{Vector3{0, kBaseHeight + 1.5f, -6.8f}, Vector3{15, 3, 0.6f}}}) {
        pastry::AddBox(iron, "Wall", position, size).SetLayer(Layers::kIgnoreRaycast);
    }
    // The plate is wider than any waffle, and only what lies on the waffle is baked into it: inside the walls, four
    // unseen slopes gather what the board lets fall along its whole edge onto the form. Their feet stand over the
    // waffle's edge at its top, so that nothing comes to rest in the gap beside it.
    {
        constexpr float kInner = 3.0f, kFoot = 1.6f, kRise = 3.3f;
        for (const auto& [outer, across, sideways] : {std::tuple{7.0f, 14.0f, true}, std::tuple{6.5f, 14.6f, false}}) {
            const float run = outer - kInner;
            const float slope = std::atan2(kRise, run) * 180 / 3.14159265f;
            const float middle = (kInner + outer) / 2;
            const Vector3 size = sideways ? Vector3{std::hypot(run, kRise) + 0.6f, 0.5f, across}
                                          : Vector3{across, 0.5f, std::hypot(run, kRise) + 0.6f};
            for (const float side : {1.0f, -1.0f}) {
                const float height = kBaseHeight + kFoot + kRise / 2;
                const Vector3 at = sideways ? Vector3{side * middle, height, 0} : Vector3{0, height, side * middle};
                Node& plate = pastry::AddBox(iron, "Slope", at, size);
                plate.SetLocalEulerAngles(sideways ? Vector3{0, 0, side * slope} : Vector3{-side * slope, 0, 0});
                plate.SetLayer(Layers::kIgnoreRaycast);
            }
        }
    }
    // The board is wider than the iron, and what slides off its ends would fall beside it: while the food comes in, two
    // clear wings lean out from the side walls' tops and turn it in onto the slopes.
    Node& wings = iron.AddChild("Wings");
    {
        // The side slopes' tops stand well above the side walls, and the wings rise from the walls more steeply than
        // the slopes: between a slope's top, the wall and the wing a slice off the board's end would come to rest, off
        // the form. While the wings are out, each side slope runs on over the wall at its own angle to past its wing's
        // top, so that what lands there slides in.
        constexpr float kInner = 3.0f, kFoot = 1.6f, kRise = 3.3f, kOuter = 7.0f, kPastWing = 10.6f;
        const float run = kOuter - kInner;
        const float slope = std::atan2(kRise, run);
        const float from = kOuter - 0.3f;
        const float middle = (from + kPastWing) / 2;
        const float height = kBaseHeight + kFoot + kRise / 2 + (middle - (kInner + kOuter) / 2) * kRise / run;
        const Vector3 size{(kPastWing - from) / std::cos(slope), 0.5f, 14};
        for (const float side : {1.0f, -1.0f}) {
            Node& plate = pastry::AddBox(wings, "SlopeTop", {side * middle, height, 0}, size);
            plate.SetLocalEulerAngles({0, 0, side * slope * 180 / 3.14159265f});
            plate.SetLayer(Layers::kIgnoreRaycast);
        }
    }
    {
        constexpr float kWingLength = 4.8f, kWingLean = 34;
        const float lean = kWingLean * 3.14159265f / 180;
        const MeshPtr pane = Cached("waffle/wing", [] {
            return Block({0.3f, kWingLength, 14}).Paint(Color::Hex(0xDDEFF6));
        });
        for (const float side : {1.0f, -1.0f}) {
            const Vector3 middle{side * (7.3f + kWingLength / 2 * std::sin(lean)),
                                 kBaseHeight + 3 + kWingLength / 2 * std::cos(lean), 0};
            Node& wing = wings.AddChild("Wing", middle, {0, 0, -side * kWingLean});
            wing.SetLayer(Layers::kIgnoreRaycast);
            wing.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({0.3f, kWingLength, 14}); });
            AddProp(wing, "Pane", pane, Material::Create("glass", Color(1, 1, 1, 0.2f)));
        }
    }
    Node& bottom = iron.AddChild("BottomForm", {0, kBaseHeight, 0});
    // The hinge floats: the lid rises onto the food heaped on the waffle, as far as kLidMaxLift.
    Node& lift = iron.AddChild("LidLift");
    Node& hinge = lift.AddChild("LidHinge", {0, kBaseHeight + 0.15f, 7}, {kLidOpen, 0, 0});
    AddProp(hinge, "Lid", Cached([] { return Lid(); }), Material::Create("lit"));
    Node& top = hinge.AddChild("TopForm", {0, 0.05f, -7});
    // The lid solid from the top form's face, which hangs kTopFormFace below the hinge, to the shell's top.
    Node& press = hinge.AddChild("Press", {0, (2.65f - kTopFormFace) / 2, -7});
    press.SetLayer(Layers::kIgnoreRaycast);
    auto& pressBox = press.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({15, 2.65f + kTopFormFace, 14}); });
    pressBox.SetEnabled(false);
    Node& waffleSpot = bottom.AddChild("WaffleSpot", {0, kFormFloor, 0});
    Node& food = bottom.AddChild("Food");

    Node& surfaceParent = iron.AddChild("Batter", {0, kBaseHeight + kFormFloor, 0});
    Camera* camera = nullptr;
    GridGenerator& surface = pastry::AddDoughSurface(surfaceParent, kSurfaceSize, false, camera);

    MTweenAnimation& open = Timeline(iron).On(hinge).Rotate(0.5f, {0, 0, 0}, {kLidOpen, 0, 0}, Ease::OutBack).Get();
    MTweenAnimation& close = Timeline(iron).On(hinge).Rotate(0.45f, {kLidOpen, 0, 0}, {0, 0, 0}, Ease::InQuad).Get();
    MTweenAnimation& prepare =
        Timeline(iron).On(hinge).Rotate(0.3f, {kLidOpen, 0, 0}, {kLidOpen - 12, 0, 0}, Ease::InOutSine).Get();
    ParticleSystem& steam = AddSteam(iron);

    TriggerHandler& detect = pastry::AddTrigger(iron, "Detect", {0, kBaseHeight + 2.5f, 0}, {12, 4, 12}, false);
    Node& anchor = iron.AddChild("DefaultTransform");
    Node& unload = iron.AddChild("UnloadTransform", {0, kBaseHeight + 1, 0});
    Node& receive = iron.AddChild("UnloadContainerTransform", {-0.4f * 4.5f - 2.5f, kBaseHeight + 8, 0}, {0, 0, -140});
    // A cutting board tips only part of the way, its near edge over the form, and is swept empty.
    iron.AddChild("BoardUnloadTransform", {0, kBaseHeight + kFormFloor + 4, 1.8f}, {-40, 0, 0});

    iron.Add<WafflemakerController>([](WafflemakerController& controller) {
        controller.wafflemakerCloseFeedback.audioInfos = {
            Feedback::AudioInfo{AudioCategoryType::Effects, "waffle_lid", 0, 1, false, {0.95f, 1.05f}}};
        controller.wafflemakerCloseFeedback.hapticInfos = {Feedback::HapticInfo{HapticType::Medium, 0}};
    });
    return iron.Add<Wafflemaker>([&](Wafflemaker& maker) {
        maker.openAnimation = &open;
        maker.closeAnimation = &close;
        maker.showPrepareCloseAnimation = &prepare;
        maker.gridGenerator = &surface;
        maker.renderTargetCamera = camera;
        maker.smashEffect = &steam;
        maker.bottomFormParent = &bottom;
        maker.topFormParent = &top;
        maker.waffleParent = &waffleSpot;
        maker.lidLift = &lift;
        maker.lidPress = &pressBox;
        maker.lidShutFace = kBaseHeight + 0.15f - kTopFormFace;
        maker.lidMaxLift = kLidMaxLift;
        for (WaffleType type : pastry::WaffleForms()) {
            maker.waffleInfos.push_back({type, Template::Named(WaffleTemplateName(FormName(type))),
                                         Template::Named(WaffleFormTemplateName(FormName(type), false)),
                                         Template::Named(WaffleFormTemplateName(FormName(type), true))});
        }
        maker.defaultTransform = &anchor;
        maker.unloadTransform = &unload;
        maker.objectParentTransform = &food;
        maker.unloadContainerTransform = &receive;
        maker.detectObjectsTriggerHandler = &detect;
        maker.tablewareContainerStateInfo.emplace_back();
        maker.tablewareContainerStateInfo.back().state = TablewareContainerState::Loading;
        maker.tablewareContainerStateInfo.back().activateObjects = {&wings};
    });
    wings.SetActive(false);
}

}  // namespace

std::string WaffleTemplateName(const std::string& form) { return "Waffle." + form; }

std::string WaffleFormTemplateName(const std::string& form, bool top) {
    return "WaffleForm." + form + (top ? ".Top" : ".Bottom");
}

void RegisterWaffleForms() {
    for (WaffleType type : pastry::WaffleForms()) {
        const std::string form = FormName(type);
        Template::Register(WaffleTemplateName(form), [type](Node& root) { BuildWaffle(root, type); });
        for (bool top : {false, true}) {
            Template::Register(WaffleFormTemplateName(form, top), [type, top, form](Node& root) {
                AddProp(root, "Form",
                        Cached("waffleform/" + form + (top ? "/top" : "/bottom"),
                               [type, top] { return pastry::WaffleFormModel(type, top); }),
                        Material::Create("lit"));
            });
        }
    }
}

void BuildWafflemakerStage(Node& root) {
    pastry::AddKitchen(root, 44, 32, 15, Color::Hex(0xFFE9D6));
    Wafflemaker& iron = AddIron(root);

    Node& plane = root.AddChild("BagPlane", {0, kBaseHeight + kFormFloor + 4.6f, 0});
    Node& area = plane.AddChild("BagArea", {0, 0, 0});
    Node& work = plane.AddChild("BagWork", {0, 0, -0.5f});
    DoughBag& bag = pastry::AddDoughBag(plane, {15, 0, 3}, work, area, 4.4f, true, kBatter);

    Node& camera = root.AddChild("Camera", {0, 33, -13});
    camera.LookAt({0, 3, 1.2f});
    Node& loading = root.AddChild("LoadingCamera", {4, 31, -20});
    loading.LookAt({0, 4, 0});
    Node& bake = root.AddChild("BakeCamera", {0, 27, -39});
    bake.LookAt({0, 4, 1});
    Node& middle = root.AddChild("TripMiddle", {12, 14, -4});
    root.Add<WafflemakerLevelStage>([&](WafflemakerLevelStage& stage) {
        stage.width = 44;
        stage.defaultCameraTransform = &camera;
        stage.loadingCameraTransform = &loading;
        stage.tablewareContainer = &iron;
        stage.wafflemaker = &iron;
        stage.doughBag = &bag;
        stage.additionalTranslateTransform = &middle;
        stage.translateSettings = TranslateSettings{1.4f, 0, Curve::EaseInOut()};
        stage.handPlace = bag.GetNode().GetInChildren<HandPlace>(true);
        stage.bakeWaffleCameraTransform = &bake;
        auto bakeSettings = std::make_shared<CameraTranslateSettings>();
        bakeSettings->velocity = 14;
        bakeSettings->angularVelocity = 40;
        stage.bakeWaffleCameraTranslateSettings = bakeSettings;
        auto settings = std::make_shared<CameraTranslateSettings>();
        settings->velocity = 40;
        settings->angularVelocity = 90;
        stage.cameraTranslateSettings = settings;
    });
}

}  // namespace julienne::content

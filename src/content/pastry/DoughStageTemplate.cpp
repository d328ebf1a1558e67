#include <cmath>
#include <memory>

#include "camera/CameraTranslateSettings.h"
#include "content/pastry/PastryKit.h"
#include "content/pastry/PastryTemplates.h"
#include "content/tableware/Funnel.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/physics/TriggerHandler.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "level/hands/HandPlace.h"
#include "pastry_and_decoration/dough/DoughBag.h"
#include "pastry_and_decoration/dough/DoughContainer.h"
#include "pastry_and_decoration/dough/DoughDrop.h"
#include "pastry_and_decoration/dough/DoughLevelProgressChecker.h"
#include "pastry_and_decoration/dough/DoughLevelStage.h"
#include "pastry_and_decoration/dough/DoughSpread.h"
#include "pastry_and_decoration/dough/GrillablePie.h"
#include "pastry_and_decoration/grid/GridGenerator.h"

namespace julienne::content {

namespace {

constexpr float kPi = 3.14159265f;
/// The pan's inside: the floor's radius and height, the rim's height, units.
constexpr float kPanRadius = 4.2f;
constexpr float kPanFloor = 0.3f;
constexpr float kPanRim = 1.7f;
/// How far the floor's collider reaches below its top, units.
constexpr float kPanFloorDepth = 4;
/// The top of the pan's unseen walls, which hold a heap higher than the rim.
constexpr float kWallTop = 2 * kPanRim;
/// The funnel stands on the walls, its inside flush with theirs: a ledge between the two would keep pieces, which
/// fall outside the pan once the funnel goes. Its radius at the walls' top, at its mouth, and its height over them.
constexpr float kFunnelBottom = kPanRadius - 0.15f;
constexpr float kFunnelRadius = 10;
constexpr float kFunnelHeight = 5;
/// The dough surface spans the floor.
constexpr float kSurfaceSize = 2 * kPanRadius;
/// Where the pan's unload point lies from its middle: parked with it at a target, the pan stands beside the target.
constexpr Vector3 kPanUnloadOffset{11, 0.2f, 0};
const Color kDough = Color::Hex(0xF7E2B5);

// A fluted tart pan of bright tin.
Model PanModel() {
    const float r = kPanRadius;
    Model pan = Lathe(Fillet({{0, 0},
                              {r + 0.3f, 0},
                              {r + 0.75f, kPanRim},
                              {r + 0.5f, kPanRim + 0.05f},
                              {r, kPanFloor + 0.05f},
                              {0, kPanFloor}},
                             0.15f),
                      64);
    // Flutes round the wall, none on the floor.
    pan = pan.Deform([](Vector3 p) {
        const float radius = std::sqrt(p.x * p.x + p.z * p.z);
        if (radius < kPanRadius - 0.05f) return p;
        const float angle = std::atan2(p.z, p.x);
        const float flute = 1 + 0.018f * std::cos(angle * 28);
        return Vector3(p.x * flute, p.y, p.z * flute);
    });
    return pan.Paint(Color::Hex(0xD5DEE8));
}

Model PastryBase() {
    return Lathe(Fillet({{0, 0}, {kPanRadius - 0.05f, 0}, {kPanRadius - 0.1f, 0.45f}, {0, 0.3f}}, 0.15f), 40)
        .Paint(Color::Hex(0xF2D7A0));
}

/// A glass ring from just under the rim up to the walls' top, in the funnel's frame, whose origin is at that top.
Model FunnelCollar() {
    const float inner = kPanRadius + 0.05f;
    const float outer = inner + 0.25f;
    const float bottom = kPanRim - 0.2f - kWallTop;
    return Lathe(Fillet({{outer, bottom}, {outer, 0}, {inner, 0}, {inner, bottom}}, 0.05f), 40)
        .Paint(Color::Hex(0xDDEFF6));
}

void AddPanWalls(Node& pan) {
    constexpr int kSides = 16;
    Node& walls = pan.AddChild("Walls");
    // A piece driven into the floor near its edge by the heap landing on it meets a wall there, which pushes it back
    // in, and not the wall's underside, which would push it down and out under the wall.
    const float top = kWallTop;
    const float bottom = kPanFloor - kPanFloorDepth;
    for (int i = 0; i < kSides; ++i) {
        const float angle = 360.0f * i / kSides;
        const float radians = angle * kPi / 180;
        const float r = kPanRadius + 0.45f;
        Node& wall =
            walls.AddChild("Wall", {r * std::sin(radians), (top + bottom) / 2, r * std::cos(radians)}, {0, angle, 0});
        wall.Add<BoxCollider>([&](BoxCollider& box) {
            box.SetSize({2 * r * std::tan(kPi / kSides) + 0.4f, top - bottom, 0.8f});
        });
    }
}

/// The pan's floor: a twelve-sided slab out to the middle of the walls, so that no seam lies between it and them, and
/// thick, so that food pressed into it by a heap tipped from the board is pushed back up rather than through it.
MeshPtr PanFloorMesh() {
    return Cached("pastry/panFloor", [] {
        constexpr int kSides = 12;
        const float r = (kPanRadius + 0.45f) / std::cos(kPi / kSides);
        const float half = kPanFloorDepth / 2;
        return Lathe({{0, -half}, {r, -half}, {r, half}, {0, half}}, kSides);
    });
}

DoughContainer& AddPan(Node& root) {
    Node& pan = root.AddChild("Pan", {0, 0, 0});
    AddProp(pan, "Tin", Cached([] { return PanModel(); }), Material::Create("lit"));
    // The bag's rays look for this floor only, so food lying in the pan does not stop them.
    Node& floor = pan.AddChild("Floor", {0, kPanFloor - kPanFloorDepth / 2, 0});
    floor.Add<ConvexCollider>([](ConvexCollider& hull) {
        // Both rings of corners and the two middles.
        hull.SetMaxPoints(26);
        hull.SetMesh(PanFloorMesh());
    });
    floor.SetLayer("CakePan");
    AddPanWalls(pan);
    Node& food = pan.AddChild("Food");

    Node& pie = pan.AddChild("Pie", {0, kPanFloor, 0});
    AddProp(pie, "Base", Cached([] { return PastryBase(); }), Material::Create("food", Color::White()));
    Camera* camera = nullptr;
    GridGenerator& surface = pastry::AddDoughSurface(pie, kSurfaceSize, true, camera);
    surface.GetNode().SetLocalPosition({0, 0.32f, 0});
    auto& browning = pie.Add<GrillablePie>();
    // The baked pie's top, for the toppings: a low round slab just over the dough.
    auto& top = pie.AddChild("Surface", {0, 1.3f, 0}).Add<ConvexCollider>([](ConvexCollider& hull) {
        hull.SetMesh(Cached("pastry/pietop", [] { return Cylinder(kPanRadius - 0.4f, 0.3f, 0.05f, 12); }));
    });
    // The dough rises a little as it bakes: a timeline of one second that the bake stretches.
    MTweenAnimation& rise =
        Timeline(pie).On(surface.GetNode()).Scale(1, {1, 1, 1}, {1, 1.35f, 1}, Ease::InOutSine).Get();

    // Up to the funnel's mouth: what is heaped over the walls is in the pan, and becomes part of the pie.
    const float detectTop = kWallTop + kFunnelHeight;
    TriggerHandler& detect = pastry::AddTrigger(pan, "Detect", {0, (0.1f + detectTop) / 2, 0},
                                                {kSurfaceSize, detectTop - 0.1f, kSurfaceSize}, false);
    // Five patches of the floor, for the coverage.
    std::vector<Ref<TriggerHandler>> zones;
    const Vector3 patches[] = {{0, 0, 0}, {2.2f, 0, 2.2f}, {-2.2f, 0, 2.2f}, {2.2f, 0, -2.2f}, {-2.2f, 0, -2.2f}};
    for (const Vector3& patch : patches) {
        zones.emplace_back(&pastry::AddTrigger(pan, "Zone", patch + Vector3(0, 0.8f, 0), {2.6f, 1.2f, 2.6f}, true));
    }
    auto& coverage = pan.Add<DoughLevelProgressChecker>([&](DoughLevelProgressChecker& checker) {
        checker.doughDropLayerName = "DoughResult";
        checker.levelTriggerHandlers = zones;
    });

    Node& anchor = pan.AddChild("DefaultTransform");
    Node& unload = pan.AddChild("UnloadTransform", kPanUnloadOffset);
    Node& receive = pan.AddChild("UnloadContainerTransform", {-0.4f * kPanRadius - 2.5f, kPanRim + 7, 0}, {0, 0, -140});
    // A cutting board tips only part of the way and is swept empty, its near edge just inside the far side of a
    // funnel that stands on the rim while the food comes in: the board is far wider than the pan.
    Node& funnel = AddFunnel(pan, "pastry/pieFunnel", kFunnelBottom, kFunnelRadius, kFunnelHeight);
    funnel.SetLocalPosition({0, kWallTop, 0});
    // The walls above the rim show as a glass collar while the funnel stands on them.
    AddProp(funnel, "Collar", Cached("pastry/pieFunnelCollar", [] { return FunnelCollar(); }),
            Material::Create("glass", Color(1, 1, 1, 0.2f)));
    pan.AddChild("BoardUnloadTransform", {0, kWallTop + kFunnelHeight + 1.5f, 2}, {-40, 0, 0});
    return pan.Add<DoughContainer>([&](DoughContainer& container) {
        container.doughLevelProgressChecker = &coverage;
        container.gridGenerator = &surface;
        container.renderTargetCamera = camera;
        container.bakePieAnimation = &rise;
        container.pie = &pie;
        container.pieGrillable = &browning;
        container.pieSurface = &top;
        container.defaultTransform = &anchor;
        container.unloadTransform = &unload;
        container.objectParentTransform = &food;
        container.unloadContainerTransform = &receive;
        container.detectObjectsTriggerHandler = &detect;
        // Out to the walls' outer face, for what is heaped over them, and down into the floor.
        container.holdRadius = kPanRadius + 0.85f;
        container.holdBottom = kPanFloor - kPanFloorDepth;
        container.removeOffset = {0, 0, 34};
        container.removeTranslateSettings = TranslateSettings{0.9f, 0, Curve::EaseIn()};
        container.tablewareContainerStateInfo.emplace_back();
        container.tablewareContainerStateInfo.back().state = TablewareContainerState::Loading;
        container.tablewareContainerStateInfo.back().activateObjects = {&funnel};
    });
}

}  // namespace

void BuildDoughDrop(Node& root) {
    root.Add<Rigidbody>([](Rigidbody& body) {
        body.SetMass(0.05f);
        body.SetDrag(3);
        body.SetAngularDrag(8);
    });
    auto& sprite = root.Add<SpriteRenderer>([](SpriteRenderer& renderer) {
        renderer.sprite = Sprite::From(pastry::SoftDotTexture());
        renderer.color = kDough;
        renderer.billboard = true;
        renderer.castShadows = false;
    });
    Node& body = root.AddChild("Body");
    body.SetLayer(Layers::kIgnoreRaycast);
    body.Add<SphereCollider>([](SphereCollider& sphere) { sphere.SetRadius(0.3f); });
    root.Add<DoughDrop>([&](DoughDrop& drop) {
        drop.spriteTransform = &root;
        drop.resultLayer = "DoughResult";
    });
    root.Add<DoughSpread>([&](DoughSpread& spread) {
        spread.sprite = &sprite;
        spread.startSize = 1.2f;
        spread.endSize = 2.9f;
        spread.duration = 0.7f;
    });
}

void BuildDoughStage(Node& root) {
    pastry::AddKitchen(root, 44, 32, 15, Color::Hex(0xFBE3C8));
    DoughContainer& pan = AddPan(root);

    // The bag moves in a plane above the pan, its nozzle a little over the dough.
    Node& plane = root.AddChild("BagPlane", {0, 4.2f, 0});
    Node& area = plane.AddChild("BagArea", {0, 0, 0});
    Node& work = plane.AddChild("BagWork", {0, 0, -0.5f});
    DoughBag& bag = pastry::AddDoughBag(plane, {15, 0, 3}, work, area, kPanRadius - 1.1f, false, kDough);

    Node& camera = root.AddChild("Camera", {0, 31, -12});
    camera.LookAt({0, 0, 1.4f});
    Node& loading = root.AddChild("LoadingCamera", {3, 31, -21});
    loading.LookAt({0, 2, 0});
    Node& middle = root.AddChild("TripMiddle", {12, 12, -4});
    root.Add<DoughLevelStage>([&](DoughLevelStage& stage) {
        stage.width = 44;
        stage.defaultCameraTransform = &camera;
        stage.loadingCameraTransform = &loading;
        stage.tablewareContainer = &pan;
        stage.doughContainer = &pan;
        stage.doughBag = &bag;
        stage.additionalTranslateTransform = &middle;
        // Straight into the oven: a curved trip would bring the pan back out of it.
        stage.useBezier = false;
        stage.translateSettings = TranslateSettings{1.6f, 0, Curve::EaseInOut()};
        stage.handPlace = bag.GetNode().GetInChildren<HandPlace>(true);
        auto settings = std::make_shared<CameraTranslateSettings>();
        settings->velocity = 40;
        settings->angularVelocity = 90;
        stage.cameraTranslateSettings = settings;
    });
}

}  // namespace julienne::content

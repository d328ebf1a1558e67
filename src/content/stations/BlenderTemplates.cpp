#include "content/stations/BlenderTemplates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "camera/CameraTranslateSettings.h"
#include "content/modelling/KitchenProps.h"
#include "content/modelling/Props.h"
#include "content/shell/Shell.h"
#include "content/ui/Ui.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/serialization/Assets.h"
#include "foundation/physics/TriggerHandler.h"
#include "foundation/scene/AnimationEventController.h"
#include "foundation/tween/MTween.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "stations/blender/Blender.h"
#include "stations/blender/BlenderController.h"
#include "stations/blender/BlenderLevelStage.h"
#include "stations/blender/BlenderRecipeStage.h"
#include "stations/blender/UIBlenderLevelStage.h"
#include "stations/liquid/LiquidController.h"
#include "stations/liquid/Wobble.h"
#include "ui/game/GameScreen.h"

namespace julienne::content {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kWall = 0.35f;
constexpr float kBaseHeight = 5;
/// The floor of the column above the jug's origin.
constexpr float kFloor = 0.8f;

// The jug: a clear, slightly flaring glass with a thick foot, a spout towards +x and a handle towards -x.
Model JugGlass() {
    const float top = kFloor + kJugHeight;
    return Lathe(Fillet({{0, 0},
                         {kJugRadius + kWall + 0.2f, 0},
                         {kJugRadius + kWall + 0.3f, kFloor},
                         {kJugRadius + kWall + 0.5f, top},
                         {kJugRadius + 0.5f, top},
                         {kJugRadius, kFloor + 0.1f},
                         {0, kFloor + 0.1f}},
                        0.2f),
                 40)
        .Paint(Color::Hex(0xDDEFF6));
}

/// The funnel's mouth and height above the jug's rim: wide enough for a board swept along its whole width.
constexpr float kFunnelRadius = 8;
constexpr float kFunnelHeight = 5;
/// The funnel's cone narrows to a short spout that reaches into the jug, a little narrower than the jug: food slides
/// off the cone into the spout and drops straight in, with no step at the jug's rim for a piece to rest on.
constexpr float kSpoutRadius = kJugRadius - 0.2f;
/// Where the cone meets the spout, above the rim, and how far the spout reaches below it.
constexpr float kSpoutTop = 0.7f;
constexpr float kSpoutDepth = 1.0f;
constexpr float kFunnelWall = 0.3f;

/// Behind the mouth the cone rises on, as a guard: the board carries the pieces that fell beside it while cutting
/// hanging off its far edge, and lets them go out there. The guard spans this many degrees either side of +z and
/// reaches out to this radius, at the cone's own slope.
constexpr float kGuardHalfAngle = 78.75f;
constexpr float kGuardRadius = 14.5f;

/// The height of the funnel's inner cone above the rim at a radius beyond the spout.
float ConeHeight(float radius) {
    return kSpoutTop + (radius - kSpoutRadius) * (kFunnelHeight - kSpoutTop) / (kFunnelRadius - kSpoutRadius);
}

// The guard: a clear sheet with a face on either side, from the mouth's rim up and out.
Model FunnelGuard() {
    const auto sheet = [](float offset, bool outwards) {
        return Surface(
            [offset, outwards](float u, float v) {
                const float degrees = (outwards ? 1 - u : u) * 2 * kGuardHalfAngle - kGuardHalfAngle;
                const float radians = degrees * kPi / 180;
                const float radius = kFunnelRadius - 0.2f + v * (kGuardRadius - kFunnelRadius + 0.2f);
                return Vector3{(radius + offset) * std::sin(radians), ConeHeight(radius),
                               (radius + offset) * std::cos(radians)};
            },
            24, 2);
    };
    return (sheet(0, false) + sheet(kFunnelWall, true)).Paint(Color::Hex(0xDDEFF6));
}

// A clear funnel that sits in the jug's mouth while food comes in.
Model Funnel() {
    return Lathe(Fillet({{kSpoutRadius + kFunnelWall, -kSpoutDepth},
                         {kSpoutRadius + kFunnelWall, kSpoutTop - 0.1f},
                         {kFunnelRadius + kFunnelWall, kFunnelHeight},
                         {kFunnelRadius, kFunnelHeight},
                         {kSpoutRadius, kSpoutTop},
                         {kSpoutRadius, -kSpoutDepth}},
                        0.1f),
                 40)
        .Paint(Color::Hex(0xDDEFF6));
}

Model JugHandle() {
    const float x = -(kJugRadius + kWall + 0.4f);
    return Sweep(SplinePath({{x, kFloor + 10.5f, 0},
                             {x - 2.6f, kFloor + 10, 0},
                             {x - 3.2f, kFloor + 6, 0},
                             {x - 2.4f, kFloor + 2.5f, 0},
                             {x, kFloor + 2, 0}}),
                 0.55f, 12)
        .Paint(Color::Hex(0x2C2F36));
}

Model Lid() {
    const float top = kFloor + kJugHeight;
    return Cylinder(kJugRadius + kWall + 0.75f, 0.8f, 0.25f, 40).Move(0, top + 0.4f, 0).Paint(Color::Hex(0x2C2F36)) +
           Cylinder(1.3f, 0.9f, 0.2f, 24).Move(0, top + 1.2f, 0).Paint(Color::Hex(0x3F434C));
}

Model Blades() {
    Model blades = Cylinder(0.45f, 1.0f, 0.1f, 16).Move(0, 0.5f, 0).Paint(Color::Hex(0x9097A3));
    for (int i = 0; i < 3; ++i) {
        blades += RoundedBox({2.6f, 0.12f, 0.6f}, 0.05f)
                      .Move(1.3f, 1.0f, 0)
                      .Rotate(8, 120.0f * i, 0)
                      .Paint(Color::Hex(0xD4D9E2));
    }
    return blades;
}

// The motor base: a rounded block with a dial and two buttons on its front (-z), and a collar that takes the jug.
Model Base() {
    return RoundedBox({11, kBaseHeight, 11}, 1.2f).Move(0, kBaseHeight / 2, 0).Paint(Color::Hex(0xC7423A)) +
           Cylinder(kJugRadius + kWall + 0.9f, 0.6f, 0.2f, 40)
               .Move(0, kBaseHeight + 0.3f, 0)
               .Paint(Color::Hex(0x2C2F36));
}

Model Dial() {
    return Cylinder(1.2f, 0.6f, 0.2f, 24).Rotate(90, 0, 0).Paint(Color::Hex(0xEDEDED)) +
           Block({0.25f, 1.0f, 0.3f}).Move(0, 0.4f, -0.4f).Paint(Color::Hex(0x2C2F36));
}

Model Button(Color color) { return RoundedBox({1.3f, 0.8f, 0.5f}, 0.2f).Paint(color); }

Model Worktop() { return RoundedBox({48, 3, 32}, 0.5f).Move(0, -1.5f, 4).BoxUv(20); }

Model Wall() { return Block({70, 44, 1}).Move(0, 18, 21).Paint(Color::Hex(0xF4F1EA)); }

Model FruitBowl() {
    return Lathe(Fillet({{0, 0}, {2.5f, 0}, {4.5f, 2.2f}, {4.2f, 2.3f}, {2.3f, 0.35f}, {0, 0.35f}}, 0.2f), 32)
               .Paint(Color::Hex(0x7DA7C9)) +
           Sphere(1.2f, 14).Move(-1, 1.5f, 0).Paint(Color::Hex(0xF28C28)) +
           Sphere(1.1f, 14).Move(1.2f, 1.4f, 0.4f).Paint(Color::Hex(0xF5D33D)) +
           Sphere(1.0f, 14).Move(0.1f, 1.6f, 1.3f).Paint(Color::Hex(0x8BC34A));
}

void AddBox(Node& parent, const char* name, Vector3 position, Vector3 size, Vector3 euler = {}) {
    parent.AddChild(name, position, euler).Add<BoxCollider>([&](BoxCollider& box) { box.SetSize(size); });
}

TriggerHandler& AddTrigger(Node& parent, const char* name, Vector3 position, Vector3 size, bool active) {
    Node& node = parent.AddChild(name, position);
    node.Add<BoxCollider>([&](BoxCollider& box) {
        box.SetSize(size);
        box.SetTrigger(true);
    });
    auto& trigger = node.Add<TriggerHandler>();
    node.SetActive(active);
    return trigger;
}

/// A ring of walls around a column, with a floor `floorDepth` thick that the walls reach through, and a lid when
/// `lidHeight` is positive: kinematic pieces of a concave container that hold loose food however it moves.
void AddHollow(Node& parent, float radius, float floorY, float height, float lidHeight, float floorDepth = 1.2f) {
    Node& hull = parent.AddChild("Hull");
    AddBox(hull, "Floor", {0, floorY - floorDepth / 2, 0}, {2 * radius + 2, floorDepth, 2 * radius + 2});
    constexpr int kSides = 16;
    for (int i = 0; i < kSides; ++i) {
        const float angle = 360.0f * i / kSides;
        const float radians = angle * kPi / 180;
        const float r = radius + 0.5f;
        // Down through the floor: a piece pressed into it is held inside the column and comes back up into it,
        // instead of squeezing out sideways under the walls.
        const float bottom = floorY - std::max(floorDepth, 0.5f), top = floorY + height + 0.5f;
        AddBox(hull, "Wall", {r * std::sin(radians), (bottom + top) / 2, r * std::cos(radians)},
               {2 * r * std::tan(kPi / kSides) + 0.5f, top - bottom, 1.0f}, {0, angle, 0});
    }
    if (lidHeight > 0) AddBox(hull, "Lid", {0, floorY + lidHeight + 0.5f, 0}, {2 * radius + 3, 1, 2 * radius + 3});
}

ParticleSystem& AddStream(Node& parent, const char* name, Vector3 position, Vector3 euler) {
    Node& node = parent.AddChild(name, position, euler);
    return node.Add<ParticleSystem>([](ParticleSystem& stream) {
        ParticleSettings& s = stream.settings;
        s.loop = true;
        s.playOnEnable = false;
        s.rate = 90;
        s.spread = 6;
        s.radius = 0.4f;
        s.speed = {3, 4};
        s.lifetime = {0.45f, 0.6f};
        s.size = {0.9f, 1.3f};
        s.gravity = {0, -40, 0};
        s.colors = {Color::White()};
        s.look = ParticleLook::Stretched;
        s.stretch = 0.05f;
    });
}

/// A liquid column under `parent`: the clipped mesh, its pivot and the controller on "Liquid".
LiquidController& AddLiquid(Node& parent, float radius, float floorY, float height, float full, Color tint,
                            float topRadius = 0) {
    Node& column = parent.AddChild("Column", {0, floorY, 0});
    Node& liquidNode = parent.AddChild("Liquid", {0, floorY, 0});
    // The shader cuts the mesh at the surface, so a vessel that flares gets a liquid that flares with it and meets
    // the glass at every level.
    if (topRadius <= 0) topRadius = radius;
    Node& mesh = AddProp(
        liquidNode, "Mesh",
        Cached("liquid/" + std::to_string(radius) + "/" + std::to_string(topRadius) + "/" + std::to_string(height),
               [radius, topRadius, height] {
                   return Cone(radius - 0.05f, topRadius - 0.05f, height, 0.05f, 40)
                       .Move(0, height / 2, 0)
                       .Paint(Color::White());
               }),
        Material::Create("liquid", Color::White()));
    Wobble& wobble = mesh.Add<Wobble>();
    Node& surface = parent.AddChild("Surface", {0, floorY, 0});
    return liquidNode.Add<LiquidController>([&](LiquidController& liquid) {
        liquid.defaultColor = tint;
        liquid.defaultTransparency = 0.1f;
        liquid.wobbles = {&wobble};
        liquid.maxFillAmount = {0, full};
        liquid.cylinderHeight = height;
        liquid.cylinderRadius = radius;
        liquid.cylinderTransform = &column;
        liquid.rotateTransform = &surface;
    });
}

/// The band markers: thin strips on the jug's front, each a unit tall so that its height scale is its length.
void AddBands(Node& body, Blender& jug) {
    Node& bands = body.AddChild("Bands", {0, kFloor, -(kJugRadius + kWall + 0.45f)});
    const MaterialPtr material = Material::Create("lit");
    const MeshPtr strip = Cached([] { return Block({0.7f, 1, 0.2f}).Move(0, 0.5f, 0).Paint(Color::White()); });
    const MeshPtr down = Cached([] { return Block({0.7f, 1, 0.2f}).Move(0, -0.5f, 0).Paint(Color::White()); });
    const MeshPtr centred = Cached([] { return Block({0.9f, 1, 0.25f}).Paint(Color::White()); });
    // Wide ticks, like the lines of a measuring jug, so the band reads as "fill to here".
    const MeshPtr tick = Cached([] { return RoundedBox({3.4f, 0.26f, 0.25f}, 0.1f, 1).Paint(Color::White()); });
    const Color correct = Color::Hex(0xF2C230), perfect = Color::Hex(0x4FC44A);
    auto paint = [](Node& node, Color color) -> MeshRenderer& {
        MeshRenderer& renderer = *node.Get<MeshRenderer>();
        renderer.properties.SetColor("_Color", color);
        return renderer;
    };
    Node& low = bands.AddChild("CorrectMin");
    Node& lowTick = AddProp(low, "Tick", tick, material);
    Node& lowStrip = AddProp(low, "Marker", strip, material);
    Node& high = bands.AddChild("CorrectMax");
    Node& highTick = AddProp(high, "Tick", tick, material);
    Node& highStrip = AddProp(high, "Marker", down, material);
    Node& best = AddProp(bands, "Perfect", centred, material);
    std::vector<Renderer*> correctRenderers{&paint(lowTick, correct), &paint(lowStrip, correct),
                                            &paint(highTick, correct), &paint(highStrip, correct)};
    std::vector<Renderer*> perfectRenderers{&paint(best, perfect)};
    jug.correctSpaceMin = &low;
    jug.correctSpaceMinMarker = &lowStrip;
    jug.correctSpaceMax = &high;
    jug.correctSpaceMaxMarker = &highStrip;
    jug.perfectSpace = &best;
    jug.scaleFactor = 1;
    // The band that the liquid stands in lights up.
    jug.changeColorTween =
        &Timeline(bands).ShaderColor(0.15f, correctRenderers, "_Color", correct, Color::Hex(0xFFF27A)).Last();
    jug.changePerfectColorTween =
        &Timeline(bands).ShaderColor(0.15f, perfectRenderers, "_Color", perfect, Color::Hex(0xB8FF8A)).Last();
    jug.shopMarkersAnimation = &Timeline(bands).On(bands).Scale(0.35f, {0, 1, 1}, {1, 1, 1}, Ease::OutBack).Get();
}

Blender& AddJug(Node& parent, Vector3 position) {
    const float top = kFloor + kJugHeight;
    const float rim = kJugRadius + 0.5f;
    Node& root = parent.AddChild("Jug", position);
    // The pour turns the jug about its spout, on the rim towards +x.
    Node& tilt = root.AddChild("Tilt", {rim, top, 0});
    Node& body = tilt.AddChild("Body", {-rim, -top, 0});
    Node& shake = body.AddChild("Shake");
    AddProp(shake, "Handle", Cached([] { return JugHandle(); }), Material::Create("lit"));
    Node& lid = AddProp(shake, "Lid", Cached([] { return Lid(); }), Material::Create("lit"));
    Node& blades = AddProp(shake, "Blades", Cached([] { return Blades(); }), Material::Create("lit"), {0, kFloor, 0});
    LiquidController& liquid =
        AddLiquid(shake, kJugRadius, kFloor, kJugHeight, kJugFull, Color(1, 1, 1, 0.15f), kJugRadius + 0.5f);
    liquid.defaultTransparency = 0.6f;
    AddProp(shake, "Glass", Cached([] { return JugGlass(); }), Material::Create("glass", Color(1, 1, 1, 0.5f)));
    // A jug filled to its rim presses its lowest pieces into the floor: a floor that reaches down through the foot
    // into the motor base pushes a pressed piece back up instead of letting it through into the base.
    AddHollow(body, kJugRadius, kFloor, kJugHeight, 0, kFloor + 4);
    // The lid holds back what is left in the jug while it pours.
    Node& lidCollider = body.AddChild("LidCollider", {0, kFloor + kJugHeight + 1.9f, 0});
    AddBox(lidCollider, "Box", {}, {2 * kJugRadius + 3, 1, 2 * kJugRadius + 3});
    tilt.Add<Rigidbody>([](Rigidbody& b) { b.SetKinematic(true); });

    // The liquid's zone is a slab just under its surface: a piece joins the mix when the rising liquid reaches it. It
    // reaches well below the surface, so that in an empty jug it holds a piece that a hard fall has pressed deep into
    // the floor, which the first press then blends; a piece lying on the floor stays clear of it until the liquid
    // rises.
    Node& surface = *liquid.rotateTransform;
    TriggerHandler& zone = AddTrigger(surface, "Zone", {0, -1.3f, 0}, {2 * kJugRadius, 2.2f, 2 * kJugRadius}, true);
    liquid.liquidTriggerHandler = &zone;
    TriggerHandler& own =
        AddTrigger(body, "Inside", {0, kFloor + kJugHeight / 2, 0}, {2 * kJugRadius, kJugHeight, 2 * kJugRadius}, true);
    TriggerHandler& detect = AddTrigger(body, "Detect", {0, kFloor + kJugHeight / 2, 0},
                                        {2 * kJugRadius, kJugHeight, 2 * kJugRadius}, false);
    ParticleSystem& flow = AddStream(body, "Flow", {rim + 0.3f, top, 0}, {0, 0, -60});
    liquid.liquidFlowEffect = &flow;
    ParticleSystem& whirl = body.AddChild("Whirl", {0, kFloor + 2, 0}).Add<ParticleSystem>([](ParticleSystem& p) {
        ParticleSettings& s = p.settings;
        s.loop = true;
        s.playOnEnable = false;
        s.rate = 40;
        s.shape = EmitterShape::Sphere;
        s.radius = 2.5f;
        s.speed = {1, 3};
        s.lifetime = {0.3f, 0.6f};
        s.size = {0.3f, 0.6f};
        s.gravity = {0, 8, 0};
        s.colors = {Color(1, 1, 1, 0.8f)};
        s.localSpace = true;
    });

    // The board is far wider than the jug's mouth: the funnel gathers what its whole edge lets go. It stays while the
    // jug waits to blend, as the board hands over while its last pieces are still falling.
    Node& funnel = body.AddChild("Funnel", {0, kFloor + kJugHeight, 0});
    AddProp(funnel, "Model", Cached([] { return Funnel(); }), Material::Create("glass", Color(1, 1, 1, 0.35f)));
    AddProp(funnel, "Guard", Cached([] { return FunnelGuard(); }), Material::Create("glass", Color(1, 1, 1, 0.35f)));
    {
        // The cone's walls lie with their inner faces on the line from the spout's top to the mouth; each is
        // lengthened upwards only, as a wall reaching below the spout's top would stand out into the opening.
        constexpr int kSides = 16;
        const float rise = kFunnelHeight - kSpoutTop, spread = kFunnelRadius - kSpoutRadius;
        const float line = std::hypot(spread, rise);
        const float slope = std::atan2(spread, rise) * 180 / kPi;
        constexpr float kOverlap = 0.6f;
        // Far thicker than the glass, outwards: a large slice that lands hard sinks a unit into a wall before it is
        // stopped, and through a thin one.
        constexpr float kThick = 3.0f;
        // The middle of the inner line, moved half the wall's thickness outwards along its normal and half the
        // overlap upwards along it.
        const float middleR =
            (kSpoutRadius + kFunnelRadius) / 2 + kThick / 2 * rise / line + kOverlap / 2 * spread / line;
        const float middleY = (kSpoutTop + kFunnelHeight) / 2 - kThick / 2 * spread / line + kOverlap / 2 * rise / line;
        const float spoutR = kSpoutRadius + kFunnelWall;
        for (int i = 0; i < kSides; ++i) {
            const float angle = 360.0f * i / kSides;
            const float radians = angle * kPi / 180;
            const Vector3 out{std::sin(radians), 0, std::cos(radians)};
            AddBox(funnel, "Wall", {middleR * out.x, middleY, middleR * out.z},
                   {2 * (kFunnelRadius + kThick) * std::tan(kPi / kSides) + 0.6f, line + kOverlap, kThick},
                   {slope, angle, 0});
            AddBox(funnel, "Spout", {spoutR * out.x, (kSpoutTop - kSpoutDepth) / 2, spoutR * out.z},
                   {2 * spoutR * std::tan(kPi / kSides) + 0.3f, kSpoutTop + kSpoutDepth, 2 * kFunnelWall},
                   {0, angle, 0});
        }
        // The guard's walls, one a side within its span, continue the cone's from the mouth outwards.
        const float guardSpread = kGuardRadius - kFunnelRadius;
        const float guardRise = ConeHeight(kGuardRadius) - kFunnelHeight;
        const float guardLine = std::hypot(guardSpread, guardRise);
        const float guardR = (kFunnelRadius + kGuardRadius) / 2 + kThick / 2 * guardRise / guardLine;
        const float guardY = (kFunnelHeight + ConeHeight(kGuardRadius)) / 2 - kThick / 2 * guardSpread / guardLine;
        for (int i = -kSides / 2; i < kSides / 2; ++i) {
            const float angle = 360.0f * i / kSides;
            if (std::abs(angle) > kGuardHalfAngle - 180.0f / kSides) continue;
            const float radians = angle * kPi / 180;
            AddBox(funnel, "Guard", {guardR * std::sin(radians), guardY, guardR * std::cos(radians)},
                   {2 * (kGuardRadius + kThick) * std::tan(kPi / kSides) + 0.6f, guardLine, kThick}, {slope, angle, 0});
        }
    }

    Node& food = body.AddChild("Food");
    Node& anchor = root.AddChild("Default");
    Node& spout = root.AddChild("Spout", {rim, top, 0});
    // Where the cutting board pours: it tips towards the player, its near edge just inside the funnel's far side.
    Node& load = root.AddChild("LoadSpot", {0, top + kFunnelHeight + 1.5f, 2}, {-40, 0, 0});
    auto& events = root.Add<AnimationEventController>();

    // The pour: from the first spill, near 60 degrees, to 87 takes most of a second, so that the glass is seen to
    // fill; then it holds past that angle, and comes back.
    const AnimationClipPtr idle = AnimationClip::Build("Idle", 1).Rotation("Tilt", {{0, {0, 0, 0}}, {1, {0, 0, 0}}});
    const AnimationClipPtr pour = AnimationClip::Build("Unload", 3)
                                      .Rotation("Tilt", {{0, {0, 0, 0}},
                                                         {0.5f, {0, 0, -45}},
                                                         {1.0f, {0, 0, -60}},
                                                         {2.0f, {0, 0, -92}},
                                                         {2.5f, {0, 0, -100}},
                                                         {3.0f, {0, 0, -100}}})
                                      .Event(2.7f, "FireEvent", "UnloadAnimationFinish");
    const AnimatorControllerPtr graph = AnimatorController::Build()
                                            .Layer("Base")
                                            .State("Idle", idle)
                                            .State("Unload", pour)
                                            .Transition("Idle", "Unload")
                                            .OnTrigger("Unload")
                                            .Transition("Unload", "Idle")
                                            .AtExit(1)
                                            .Blend(0.6f);
    Animator& animator = root.Add<Animator>([&](Animator& a) { a.controller = graph; });

    Blender& jug = root.Add<Blender>([&](Blender& b) {
        b.animationEventController = &events;
        b.animator = &animator;
        b.liquidController = &liquid;
        b.liquidTriggerHandler = &own;
        b.blendEffect = &whirl;
        b.blendTransform = &blades;
        b.blendForce = 900;
        b.objectsDrag = {1.5f, 2.5f};
        b.objectsAngularDrag = {1.5f, 2.5f};
        b.changeDragDuration = 0.6f;
        b.startBlendAudioInfo = {"blender", 0, 0.1f};
        b.stopBlendAudioInfo = {"click", 0.05f, 0};
        b.blendHapticInfo = {HapticType::Light, 0.05f, 0.12f, 0.05f};
        // The jug's pour lasts about as long as the running sound once through.
        b.unloadFeedback.audioInfos = {{AudioCategoryType::Effects, "pour", 0.3f, 0.7f, false, {0.95f, 1.05f}}};
        b.unloadFeedback.hapticInfos = {Feedback::HapticInfo{HapticType::Medium, 0}};
        b.defaultTransform = &anchor;
        b.unloadTransform = &spout;
        b.objectParentTransform = &food;
        b.unloadContainerTransform = &load;
        b.detectObjectsTriggerHandler = &detect;
        b.removeOffset = {0, 0, 40};
        b.removeTranslateSettings = TranslateSettings{0.8f, 0, Curve::EaseIn()};
        // The lid is off while food comes in; it holds back what is left while the jug pours.
        b.tablewareContainerStateInfo.resize(3);
        b.tablewareContainerStateInfo[0].state = TablewareContainerState::Default;
        b.tablewareContainerStateInfo[0].activateObjects = {&lid, &funnel};
        b.tablewareContainerStateInfo[1].state = TablewareContainerState::Free;
        b.tablewareContainerStateInfo[1].activateObjects = {&lid, &lidCollider};
        b.tablewareContainerStateInfo[2].state = TablewareContainerState::Loading;
        b.tablewareContainerStateInfo[2].activateObjects = {&funnel};
    });
    // The blades spin and the jug hums while it runs.
    jug.workAnimation = &Timeline(blades)
                             .On(blades)
                             .Rotate(0.12f, {0, 0, 0}, {0, 120, 0}, Ease::Linear)
                             .Loop(LoopType::Loop)
                             .Endless()
                             .Get();
    jug.blendAnimation = &Timeline(shake)
                              .On(shake)
                              .Rotate(0.06f, {0, 0, -0.8f}, {0, 0, 0.8f}, Ease::InOutSine)
                              .Loop(LoopType::PingPong)
                              .Last();
    AddBands(body, jug);
    root.Add<BlenderController>();
    return jug;
}

}  // namespace

Node& AddGlassBody(Node& parent, float radius, float height, Color tint) {
    Node& body = parent.AddChild("Glass");
    const float floor = 0.6f;
    AddProp(body, "Model",
            Cached("glass/" + std::to_string(radius) + "/" + std::to_string(height),
                   [radius, height, floor] {
                       return Lathe(Fillet({{0, 0},
                                            {radius + 0.35f, 0},
                                            {radius + 0.45f, floor + height},
                                            {radius + 0.1f, floor + height},
                                            {radius, floor + 0.05f},
                                            {0, floor + 0.05f}},
                                           0.12f),
                                    36)
                           .Paint(Color::Hex(0xA8DDF2));
                   }),
            Material::Create("glass", Color(1, 1, 1, 0.5f)));
    // A solid lip and a thick foot, lit as the rest of the kitchen, give the clear walls a rim and edges that read on
    // any background; the drink stays in sight through the walls between them.
    AddProp(body, "Rim",
            Cached("glass/rim/" + std::to_string(radius) + "/" + std::to_string(height),
                   [radius, height, floor] {
                       const float top = floor + height;
                       return Lathe(Fillet({{radius - 0.02f, top - 0.55f},
                                            {radius + 0.47f, top - 0.55f},
                                            {radius + 0.5f, top + 0.05f},
                                            {radius - 0.02f, top + 0.05f},
                                            {radius - 0.02f, top - 0.5f}},
                                           0.2f),
                                    36)
                           .Paint(Color::Hex(0xCFEFFB));
                   }),
            Material::Create("lit"));
    AddProp(body, "Foot",
            Cached("glass/foot/" + std::to_string(radius),
                   [radius, floor] {
                       return Lathe(Fillet({{0, 0}, {radius + 0.4f, 0}, {radius + 0.42f, floor}, {0, floor}}, 0.2f), 36)
                           .Paint(Color::Hex(0xBFE7F7));
                   }),
            Material::Create("lit"));
    LiquidController& liquid = AddLiquid(body, radius, floor, height, height * 0.85f, tint);
    liquid.loadingLiquidEffect = &AddStream(body, "Loading", {0, floor + height + 4, 0}, {180, 0, 0});
    AddHollow(body, radius, floor, height, 0);
    return body;
}

UILevelStage& BuildBlenderDisplay(Node& box);

void BuildBlenderStage(Node& root) {
    Node& set = root.AddChild("Kitchen");
    AddProp(set, "Worktop", Cached([] { return Worktop(); }), Material::Create("lit", Color::White(), StoneTexture()));
    AddProp(set, "Cupboard", Cached("blender/cupboard", [] { return Cupboard(48); }), Material::Create("lit"),
            {0, 0, -11.4f});
    AddProp(set, "Wall", Cached([] { return Wall().BoxUv(8); }),
            Material::Create("lit", Color::White(), TileTexture(Color::Hex(0xF6E3C8))));
    AddProp(set, "Base", Cached([] { return Base(); }), Material::Create("lit"));
    AddProp(set, "Dial", Cached([] { return Dial(); }), Material::Create("lit"), {0, 2.6f, -5.6f});
    AddProp(set, "Start", Cached("blender/button/start", [] { return Button(Color::Hex(0xF4F4F0)); }),
            Material::Create("lit"), {-3, 1.4f, -5.6f});
    AddProp(set, "Pulse", Cached("blender/button/pulse", [] { return Button(Color::Hex(0x2C2F36)); }),
            Material::Create("lit"), {3, 1.4f, -5.6f});
    AddProp(set, "Fruit", Cached([] { return FruitBowl(); }), Material::Create("lit"), {-14, 0, 6});
    AddBox(set, "WorktopCollider", {0, -1.5f, 4}, {48, 3, 32});
    AddBox(set, "BaseCollider", {0, kBaseHeight / 2, 0}, {11, kBaseHeight, 11});

    Blender& jug = AddJug(root, {0, kBaseHeight + 0.6f, 0});
    // Back far enough that the lid clears the title and the base sits above the thumb.
    Node& camera = root.AddChild("Camera", {0, 34.4f, -37.7f}, {30, 0, 0});
    Node& loading = root.AddChild("LoadingCamera", {0, 36, -24}, {50, 0, 0});
    Node& middle = root.AddChild("TripMiddle", {8, 26, 0});
    root.Add<BlenderLevelStage>([&](BlenderLevelStage& stage) {
        stage.width = 48;
        stage.defaultCameraTransform = &camera;
        stage.loadingCameraTransform = &loading;
        // Without its own speeds the camera would creep at the defaults' crawl and the stage never start.
        auto settings = std::make_shared<CameraTranslateSettings>();
        settings->velocity = 40;
        settings->angularVelocity = 90;
        stage.cameraTranslateSettings = settings;
        stage.tablewareContainer = &jug;
        stage.blender = &jug;
        stage.additionalTranslateTransform = &middle;
        // Gently, so that what is left in the jug rides along.
        stage.translateSettings = TranslateSettings{1.6f, 0, Curve::EaseInOut()};
    });
}

UILevelStage& BuildBlenderDisplay(Node& box) {
    auto& display = box.Add<UIBlenderLevelStage>();
    // On a ribbon, as every station's title.
    const auto title = ui::Ribbon(box, "Hold to blend!", 700).At(Align::kTop, 0, -240);
    display.showTitle = &Timeline(box).On(title).Fade(0.2f, 0, 1).Scale(0.3f, 0.6f, 1, Ease::OutBack).Get();
    display.hideTitle = &Timeline(box).On(title).Fade(0.2f, 1, 0).Get();
    const auto hint = ui::Box(box, "TapToPlay", {600, 400}).At(Align::kBottom, 0, 520);
    ui::Hand(hint, 220).At(0, 40);
    ui::Title(hint, "Stop between the green marks", 52, 900).At(0, -150);
    display.tapToPlayShowAnimation = &Timeline(box)
                                          .On(hint)
                                          .Fade(0.25f, 0, 1)
                                          .Then()
                                          .On(hint)
                                          .Scale(0.5f, 1, 1.06f, Ease::InOutSine)
                                          .Loop(LoopType::PingPong)
                                          .Get();
    display.tapToPlayHideAnimation = &Timeline(box).On(hint).Fade(0.2f, 1, 0).Get();
    return display;
}

void RegisterBlender() {
    Assets::AddType<BlenderRecipeStage>();
    Template::Register(kBlenderStage, BuildBlenderStage);
    RegisterStageDisplay(LevelStageType::BlenderStage,
                         [](Node& box) -> UILevelStage& { return BuildBlenderDisplay(box); });
}

}  // namespace julienne::content

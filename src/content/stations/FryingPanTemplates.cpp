#include "content/stations/FryingPanTemplates.h"

#include "camera/CameraTranslateSettings.h"

#include <cmath>
#include <memory>

#include "content/foods/FoodModel.h"
#include "content/foods/FoodTable.h"
#include "content/modelling/KitchenProps.h"
#include "content/modelling/Props.h"
#include "content/shell/Shell.h"
#include "content/tableware/Funnel.h"
#include "content/ui/Ui.h"
#include "engine/canvas/RectTransform.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/serialization/Assets.h"
#include "foundation/physics/TriggerHandler.h"
#include "foundation/scene/AnimationEventController.h"
#include "foundation/tween/Timeline.h"
#include "level/bars/IngameProgressBars.h"
#include "level/hands/HandPlace.h"
#include "level/qte/QuickTimeEvent.h"
#include "stations/frying_pan/FryingPanLevelStage.h"
#include "stations/frying_pan/FryingPanRecipeStage.h"
#include "stations/frying_pan/Pan.h"
#include "stations/frying_pan/PanController.h"
#include "stations/frying_pan/PanControllerStrategy1.h"
#include "stations/frying_pan/PanControllerStrategy5.h"
#include "stations/frying_pan/PanControllerStrategy5ProgressBar.h"
#include "stations/frying_pan/PanMotion.h"
#include "stations/frying_pan/ScaledFillBar.h"
#include "stations/frying_pan/UIFryingPanLevelStage.h"
#include "stations/grill/Grill.h"
#include "stations/grill/Grillable.h"

namespace julienne::content {

namespace {

constexpr float kRimHeight = 1.9f;
constexpr float kWallHeight = 6;
constexpr float kFloorDepth = 5;
/// The walls that stay while pouring: a little above the rim, so that food sliding up the flare stays in.
constexpr float kRimWallHeight = kRimHeight + 0.5f;
constexpr float kGuardThickness = 3;
/// The loading funnel's mouth radius and the height of its top over the pan's floor.
constexpr float kFunnelMouth = 10;
constexpr float kFunnelTop = 9.2f;

// The pan: a dark non-stick bowl with a flared rim, a riveted steel collar and a black handle towards -z.
Model PanBody() {
    const Model bowl = Lathe(Fillet({{0, -0.45f},
                                     {kPanRadius + 0.1f, -0.45f},
                                     {kPanRadius + 0.9f, kRimHeight - 0.1f},
                                     {kPanRadius + 1.05f, kRimHeight},
                                     {kPanRadius + 0.75f, kRimHeight},
                                     {kPanRadius - 0.05f, 0.02f},
                                     {0, 0.02f}},
                                    0.25f),
                             40)
                           .Paint(Color::Hex(0x2E2D33));
    // The cooking surface, a shade lighter, with a faint ring pattern.
    const Model surface = Cylinder(kPanRadius - 0.1f, 0.04f, 0.01f, 40).Move(0, 0.04f, 0).Paint(Color::Hex(0x3C3B42));
    return bowl + surface;
}

Model PanHandle() {
    const Model collar =
        RoundedBox({1.4f, 0.9f, 1.4f}, 0.3f).Move(0, 1.25f, -kPanRadius - 1.2f).Paint(Color::Hex(0xB8BCC4));
    const Model handle =
        Rod({0, 1.35f, -kPanRadius - 1.6f}, {0, 2.6f, -kPanRadius - 9.5f}, 0.55f, 12).Paint(Color::Hex(0x1E1A18));
    const Model end = Sphere(0.6f, 12).Move(0, 2.6f, -kPanRadius - 9.5f).Paint(Color::Hex(0x1E1A18));
    const Model rivets = Sphere(0.18f, 8).Move(0.5f, 1.3f, -kPanRadius - 0.55f).Paint(Color::Hex(0xD8DCE4)) +
                         Sphere(0.18f, 8).Move(-0.5f, 1.3f, -kPanRadius - 0.55f).Paint(Color::Hex(0xD8DCE4));
    return collar + handle + end + rivets;
}

// The kitchen around the stove: a stone worktop, a black glass hob with its glowing ring, tiled wall, knobs.
Model Worktop() { return RoundedBox({46, 3, 30}, 0.5f).Move(0, -1.5f, 4).BoxUv(20); }

Model Hob() {
    const Model glass = RoundedBox({22, 0.4f, 17}, 0.3f).Move(0, 0.1f, 0).Paint(Color::Hex(0x5B5272));
    const Model ring = Torus(5.6f, 0.22f, 40, 8).Move(0, 0.32f, 0).Paint(Color::Hex(0xC8401E));
    const Model small = Torus(3.2f, 0.16f, 32, 8).Move(7.5f, 0.32f, 5.5f).Paint(Color::Hex(0x55555C));
    return glass + ring + small;
}

Model Wall() { return Block({60, 40, 1}).Move(0, 16, 20).Paint(Color::Hex(0xF4F1EA)); }

Model Knob() {
    return Cylinder(0.9f, 0.8f, 0.2f, 20).Paint(Color::Hex(0x2A2A2E)) +
           Block({0.25f, 0.9f, 1.3f}).Move(0, 0.3f, 0.2f).Paint(Color::Hex(0xE8E8EC));
}

Model OilBottle() {
    return Lathe(Fillet({{0, 0}, {1.1f, 0}, {1.2f, 3.5f}, {0.5f, 5}, {0.45f, 6}, {0, 6}}, 0.3f), 20)
        .Paint(Color::Hex(0xC8B040));
}

void AddWall(Node& parent, const char* name, Vector3 position, Vector3 size, float yaw = 0) {
    Node& node = parent.AddChild(name, position, {0, yaw, 0});
    node.Add<BoxCollider>([&](BoxCollider& box) { box.SetSize(size); });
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

constexpr const char* kPanUnloadParticles = "FryingPan/UnloadParticles";

/// A haze that rises off the pan while it heats: wisps of steam when the heat is right, thick grey smoke when it is
/// too hot. World-space, so that it trails when the pan moves.
ParticleSystem& AddHeatHaze(Node& parent, const char* name, Color color, float rate, FloatRange size) {
    Node& node = parent.AddChild(name, {0, 1.2f, 0});
    return node.Add<ParticleSystem>([&](ParticleSystem& haze) {
        ParticleSettings& s = haze.settings;
        s.playOnEnable = false;
        s.loop = true;
        s.duration = 1;
        s.rate = rate;
        s.shape = EmitterShape::Cone;
        s.radius = 3.5f;
        s.spread = 10;
        s.speed = {1.5f, 3};
        s.lifetime = {1.2f, 2};
        s.size = size;
        s.gravity = {0, 3, 0};
        s.sway = 2;
        s.colors = {color};
        s.sizeOverLife = Curve::Linear(0, 0.6f, 1, 1.6f);
        s.alphaOverLife = Curve::Polyline({{0, 0}, {0.25f, 1}, {1, 0}});
    });
}

/// Sparks off the heat bar's cursor: a few warm ones while the heat is right, a fierce red spray when it is too hot.
ParticleSystem& AddBarSparks(Node& cursor, const char* name, std::vector<Color> colors, float rate) {
    Node& node = cursor.AddChild(name, {0, 1.2f, -0.3f});
    return node.Add<ParticleSystem>([&](ParticleSystem& sparks) {
        ParticleSettings& s = sparks.settings;
        s.playOnEnable = false;
        s.loop = true;
        s.duration = 0.5f;
        s.rate = rate;
        s.shape = EmitterShape::Cone;
        s.spread = 35;
        s.speed = {2, 4};
        s.lifetime = {0.3f, 0.6f};
        s.size = {0.35f, 0.7f};
        s.gravity = {0, 2, 0};
        s.colors = std::move(colors);
        s.alphaOverLife = Curve::Linear(0, 1, 1, 0);
    });
}

/// Glistening oil that trails a piece as it falls out of the pan; played once, then back to its pool.
void BuildPanUnloadParticles(Node& root) {
    root.Add<ParticleSystem>([](ParticleSystem& drops) {
        ParticleSettings& s = drops.settings;
        s.playOnEnable = false;
        s.loop = false;
        s.duration = 0.4f;
        s.rate = 30;
        s.shape = EmitterShape::Sphere;
        s.radius = 0.8f;
        s.speed = {0.5f, 1.5f};
        s.lifetime = {0.3f, 0.6f};
        s.size = {0.2f, 0.45f};
        s.gravity = {0, -20, 0};
        s.colors = {Color::Hex(0xFFE9A8), Color(1, 1, 1, 0.8f)};
        s.alphaOverLife = Curve::Linear(0, 1, 1, 0);
    });
}

// Heat bar: a frame with its zone segments, four markers and a cursor, standing in front of the pan.
PanControllerStrategy5ProgressBar& AddHeatBar(Node& parent, Node& knob) {
    // Narrow enough that the frame stays on a portrait screen with a margin at each side.
    constexpr float kWidth = 11;
    Node& bar = parent.AddChild("HeatBar", {0, 4.5f, -8.5f}, {55, 0, 0});
    AddProp(bar, "Frame", Cached([] {
                return RoundedBox({kWidth + 0.8f, 1.6f, 0.4f}, 0.3f).Paint(Color::Hex(0x2B2730));
            }),
            Material::Create("lit"), {0, 0, 0.15f});
    auto segment = [&](const char* name, Color color, float depth) -> ScaledFillBar& {
        Node& pivot = bar.AddChild(name, {-kWidth / 2, 0, -depth});
        AddProp(pivot, "Quad",
                Cached(std::string("panbar/") + name,
                       [color] {
                           return Block({1, 1, 0.1f}).Move(0.5f, 0, 0).Paint(color);
                       }),
                Material::Create("unlit"), {}, {})
            .SetLocalScale({kWidth, 1, 1});
        return pivot.Add<ScaledFillBar>();
    };
    // Later segments sit in front: the too-hot red shows beyond the correct zone, and so on.
    Node& hot = bar.AddChild("TooHot", {-kWidth / 2, 0, -0.05f});
    AddProp(hot, "Quad", Cached([] {
                return Block({1, 1, 0.1f}).Move(0.5f, 0, 0).Paint(Color::Hex(0xE0452E));
            }),
            Material::Create("unlit"))
        .SetLocalScale({kWidth, 1, 1});
    ScaledFillBar& correct = segment("CorrectSpace", Color::Hex(0xF2C230), 0.1f);
    ScaledFillBar& perfect = segment("PerfectSpace", Color::Hex(0x4FC44A), 0.15f);
    ScaledFillBar& beforePerfect = segment("BeforePerfectSpace", Color::Hex(0xF2C230), 0.2f);
    ScaledFillBar& beforeCorrect = segment("BeforeCorrectSpace", Color::Hex(0x6FA8DC), 0.25f);
    Node& cursor = bar.AddChild("Cursor", {0, 0, -0.4f});
    AddProp(cursor, "Needle", Cached([] {
                return RoundedBox({0.35f, 2.2f, 0.3f}, 0.1f).Paint(Color::White());
            }),
            Material::Create("lit"));
    auto marker = [&](const char* name, Color color) -> Node& {
        Node& node = bar.AddChild(name, {0, 1.5f, -0.3f});
        AddProp(node, "Dot",
                Cached(std::string("panbar/marker/") + name, [color] { return Sphere(0.35f, 10).Paint(color); }),
                Material::Create("lit"));
        return node;
    };
    Node& off = marker("Off", Color::Hex(0x6FA8DC));
    Node& yellow = marker("Correct", Color::Hex(0xF2C230));
    Node& green = marker("Perfect", Color::Hex(0x4FC44A));
    Node& x = marker("TooHot", Color::Hex(0xE0452E));
    return bar.Add<PanControllerStrategy5ProgressBar>([&](PanControllerStrategy5ProgressBar& b) {
        b.beforeCorrectSpace = &beforeCorrect;
        b.beforePerfectSpace = &beforePerfect;
        b.perfectSpace = &perfect;
        b.correctSpace = &correct;
        b.progressBarWidth = kWidth;
        b.parentWidth = kWidth;
        b.cursor = &cursor;
        b.leverTransform = &knob;
        b.leverMaxAngle = 270;
        b.offImage = &off;
        b.yellowImage = &yellow;
        b.greenImage = &green;
        b.xImage = &x;
        b.defaultGrillEffect = &AddBarSparks(cursor, "Sparks", {Color::Hex(0xFFE27A), Color::Hex(0xFFC04D)}, 16);
        b.higherGrillEffect = &AddBarSparks(cursor, "Flames", {Color::Hex(0xFFB02E), Color::Hex(0xFF7A2E)}, 45);
    });
}

Pan& AddPan(Node& parent, Vector3 position) {
    Node& root = parent.AddChild("Pan", position);
    Node& motion = root.AddChild("Motion");
    Node& tilt = motion.AddChild("Tilt");
    AddProp(tilt, "Body", Cached([] { return PanBody(); }), Material::Create("lit"));
    AddProp(tilt, "Handle", Cached([] { return PanHandle(); }), Material::Create("lit"));
    // The hollow: a thick floor and a ring of walls a little above the rim. While frying, a taller unseen ring and a
    // lid over it keep tossed food in; they go when the pan pours, since tipped over they would reach down into the
    // receiver and sweep through its food as the pan leaves.
    Node& hull = tilt.AddChild("Hull");
    // Thinner than the underfloor, so that it reaches little towards the receiver as the pan turns over, but as thick
    // as a piece may have sunk into the underfloor before the pour; and only there while the pan pours: laid over the
    // underfloor, a piece pressed past its middle was pushed down by it against the underfloor's push up, and sank
    // slowly through both and the worktop below.
    Node& pourFloor = hull.AddChild("PourFloor");
    AddWall(pourFloor, "Floor", {0, -1.2f, 0}, {2 * kPanRadius + 2, 2.4f, 2 * kPanRadius + 2});
    pourFloor.SetActive(false);
    Node& guard = hull.AddChild("Guard");
    constexpr int kSides = 20;
    for (int i = 0; i < kSides; ++i) {
        const float angle = 360.0f * i / kSides;
        const float radians = angle * 3.14159265f / 180;
        const float r = kPanRadius + 0.55f;
        const float width = 2 * r * std::tan(3.14159265f / kSides) + 0.6f;
        const Vector3 out{r * std::sin(radians), 0, r * std::cos(radians)};
        AddWall(hull, "Wall", out + Vector3{0, kRimWallHeight / 2 - 0.3f, 0}, {width, kRimWallHeight, 1.1f}, angle);
        // Thick outwards, so that a piece tossed against it at speed cannot pass within a step.
        const float guardOut = kPanRadius + kGuardThickness / 2;
        // Down to the underfloor's bottom: a piece driven into the underfloor by the guard meets its inner face, which
        // pushes it back in, and not its underside, which pushed it down against the underfloor's push up.
        const float guardTop = kWallHeight - 0.3f, guardHeight = guardTop + kFloorDepth;
        const Vector3 guardAt{guardOut * std::sin(radians), guardTop - guardHeight / 2, guardOut * std::cos(radians)};
        const float guardWidth = 2 * (kPanRadius + kGuardThickness) * std::tan(3.14159265f / kSides) + 0.6f;
        AddWall(guard, "Wall", guardAt, {guardWidth, guardHeight, kGuardThickness}, angle);
    }
    // Deep under the floor's top while frying: a piece pressed into a full pan is pushed back up, never out through
    // the underside. It goes with the guard, since it would reach down into the receiver as the pan pours.
    AddWall(guard, "Underfloor", {0, -kFloorDepth / 2, 0}, {2 * kPanRadius + 2, kFloorDepth, 2 * kPanRadius + 2});
    // Until frying starts, a clear funnel on the guard gathers what the cutting board lets go along its edge, which is
    // wider than the pan: its ends' food fell beside the pan onto the worktop.
    Node& funnel = AddFunnel(hull, "pan/funnel", kPanRadius, kFunnelMouth, kFunnelTop - (kWallHeight - 0.3f));
    funnel.SetLocalPosition({0, kWallHeight - 0.3f, 0});
    // Thick: a tossed piece meets it while the pan flicks up, and must not pass through a thin slab. And far wider than
    // the guard: a piece that the flick drives up into it is pushed out by the nearest face, and with the sides just
    // beyond the pan that was a side for a piece near the wall, which came out over the guard's top and fell beside
    // the pan.
    constexpr float kLidThickness = 8;
    constexpr float kLidWidth = 2 * (kPanRadius + kGuardThickness) + 12;
    Node& lid = guard.AddChild("Lid", {0, kWallHeight - 0.3f + kLidThickness / 2, 0});
    lid.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({kLidWidth, kLidThickness, kLidWidth}); });
    // The guard goes on up through the lid, so that no ledge is left where the lid meets the guard's top: a piece
    // pressed down out of the lid by the wall was held there between the two and crept outwards over the guard.
    for (int i = 0; i < kSides; ++i) {
        const float angle = 360.0f * i / kSides;
        const float radians = angle * 3.14159265f / 180;
        const float guardOut = kPanRadius + kGuardThickness / 2;
        const float guardWidth = 2 * (kPanRadius + kGuardThickness) * std::tan(3.14159265f / kSides) + 0.6f;
        AddWall(lid, "Skirt", {guardOut * std::sin(radians), 0, guardOut * std::cos(radians)},
                {guardWidth, kLidThickness, kGuardThickness}, angle);
    }
    lid.SetActive(false);
    tilt.Add<Rigidbody>([](Rigidbody& body) { body.SetKinematic(true); });

    Node& grip = tilt.AddChild("Grip", {0, 0.5f, -kPanRadius});
    Node& front = tilt.AddChild("Front", {0, 0.5f, kPanRadius});
    Node& food = root.AddChild("Food");
    Node& anchor = root.AddChild("Default");
    // Pouring turns the pan about its middle, so its middle is what goes over the receiver.
    Node& unload = root.AddChild("Unload", {0, kRimHeight, 0});
    // The cutting board's near edge dips here, just past the middle, as the board tips towards the player.
    Node& spot = root.AddChild("LoadSpot", {0, kFunnelTop + 1.5f, 2.5f}, {-40, 0, 0});
    Node& level = root.AddChild("Level");
    TriggerHandler& detect = AddTrigger(root, "Detect", {0, 2.2f, 0}, {2 * kPanRadius, 4.4f, 2 * kPanRadius}, false);
    TriggerHandler& inner = AddTrigger(tilt, "Inner", {0, 1.5f, 0}, {2 * kPanRadius, 3, 2 * kPanRadius}, true);
    TriggerHandler& heat =
        AddTrigger(tilt, "GrillZone", {0, 1.2f, 0}, {2 * kPanRadius - 0.4f, 2.4f, 2 * kPanRadius - 0.4f}, false);
    auto& grill = tilt.Add<Grill>([&](Grill& g) {
        g.grillTrigger = &heat;
        g.grillDuration = 2.5f;
    });
    ParticleSystem& steam = AddHeatHaze(tilt, "Steam", Color(1, 1, 1, 0.6f), 14, {1.8f, 2.8f});
    ParticleSystem& smoke = AddHeatHaze(tilt, "Smoke", Color(0.35f, 0.33f, 0.32f, 0.7f), 28, {2.5f, 4});

    auto& events = root.Add<AnimationEventController>();
    auto& clips = motion.Add<PanMotion>([&](PanMotion& m) { m.animationEventController = &events; });
    Node& templates = root.AddChild("Gestures");
    std::vector<Ref<QuickTimeEvent>> gestures{&templates.AddChild("SwipeUp").Add<SwipeUpQuickTimeEvent>(),
                                              &templates.AddChild("SwipeRight").Add<SwipeRightQuickTimeEvent>(),
                                              &templates.AddChild("SwipeLeft").Add<SwipeLeftQuickTimeEvent>(),
                                              &templates.AddChild("SwipeDown").Add<SwipeDownQuickTimeEvent>(),
                                              &templates.AddChild("Tap").Add<TapQuickTimeEvent>()};
    templates.SetActive(false);

    Pan& pan = root.Add<Pan>([&](Pan& p) {
        p.grill = &grill;
        p.panViewTransform = &front;
        p.panTrigger = &inner;
        p.panGrip = &grip;
        p.torque = {0, 12};
        p.panRadius = kPanRadius;
        p.objectsDrag = {0.3f, 0.6f};
        p.objectsAngularDrag = {0.8f, 1.5f};
        p.changeDragDuration = 0.6f;
        p.levelTransform = &level;
        p.idleAnimationRotateRoot = &tilt;
        p.defaultTransform = &anchor;
        p.unloadTransform = &unload;
        p.objectParentTransform = &food;
        p.unloadContainerTransform = &spot;
        p.detectObjectsTriggerHandler = &detect;
        // Slowly: turned over in 1.2 s, the far side's food left the rim at some 15 units a second and went over
        // the plate.
        p.unloadDuration = 2;
        p.removeOffset = {0, 0, -40};
        p.removeTranslateSettings = TranslateSettings{0.8f, 0, Curve::EaseIn()};
        p.panStatesInfos = {PanStateInfo{PanState::Default, {&guard, &funnel}},
                            PanStateInfo{PanState::Grill, {&guard, &lid}},
                            PanStateInfo{PanState::Unloading, {&pourFloor}}};
        p.unloadParticleSystem = Template::Named(kPanUnloadParticles);
    });
    root.Add<PanControllerStrategy1>();
    root.Add<PanControllerStrategy5>([&](PanControllerStrategy5& strategy) {
        strategy.defaultGrillEffect = &steam;
        strategy.higherGrillEffect = &smoke;
    });
    root.Add<PanController>([&](PanController& c) {
        c.pan = &pan;
        c.animationEventController = &events;
        c.motion = &clips;
        c.quickTimeEvents = gestures;
    });
    return pan;
}

/// Keeps the segments a multi-window bar makes in the order they are made, each a little in front of the one before,
/// so that the later ones show over the earlier ones.
class StackedSegment : public Component {
public:
    void OnStart() override {
        const Vector3 p = GetNode().LocalPosition();
        GetNode().SetLocalPosition({p.x, p.y, -0.03f * static_cast<float>(GetNode().SiblingIndex())});
    }
};

constexpr float kTimingWidth = 14;
constexpr const char* kTimingSegment = "FryingPan/TimingSegment";
constexpr const char* kTimingWindow = "FryingPan/TimingWindow";

/// A quad from x = 0 to 1 under a node whose x scale is the fill, spanning the timing bar.
ScaledFillBar& AddTimingQuad(Node& parent, const char* name, Color color, float depth) {
    Node& pivot = parent.AddChild(name, {-kTimingWidth / 2, 0, -depth});
    AddProp(pivot, "Quad",
            Cached(std::string("pantiming/") + name,
                   [color] {
                       return Block({1, 1, 0.1f}).Move(0.5f, 0, 0).Paint(color);
                   }),
            Material::Create("unlit"), {}, {})
        .SetLocalScale({kTimingWidth, 1, 1});
    return pivot.Add<ScaledFillBar>();
}

/// The frame, the cursor and the show and hide timelines that the two timing bars share; returns the node that the
/// timelines scale.
Node& AddTimingFrame(Node& bar, Node*& cursor, RectTransform*& rect) {
    Node& body = bar.AddChild("Body");
    AddProp(body, "Frame", Cached([] {
                return RoundedBox({kTimingWidth + 0.8f, 1.6f, 0.4f}, 0.3f).Paint(Color::Hex(0x2B2730));
            }),
            Material::Create("lit"), {0, 0, 0.15f});
    // Everything outside the windows is a miss.
    Node& miss = body.AddChild("Miss", {-kTimingWidth / 2, 0, -0.05f});
    AddProp(miss, "Quad", Cached([] {
                return Block({1, 1, 0.1f}).Move(0.5f, 0, 0).Paint(Color::Hex(0x6FA8DC));
            }),
            Material::Create("unlit"))
        .SetLocalScale({kTimingWidth, 1, 1});
    cursor = &body.AddChild("Cursor", {0, 0, -0.6f});
    AddProp(*cursor, "Needle", Cached([] {
        return RoundedBox({0.35f, 2.2f, 0.3f}, 0.1f).Paint(Color::White());
    }),
            Material::Create("lit"));
    rect = &body.Add<RectTransform>();
    rect->SetWidth(kTimingWidth);
    return body;
}

template <class Bar>
void AddTimingAnimations(Bar& bar, Node& host, Node& body) {
    bar.showAnimation = &Timeline(host).On(body).Scale(0.3f, 0, 1, Ease::OutBack).Get();
    bar.hideAnimation = &Timeline(host).On(body).Scale(0.2f, 1, 0, Ease::InQuad).Get();
}

// The tap-in-time bars of the pairs and windows games, just beyond the pan, clear of the heat bar that every game
// shows.
IngameProgressBar& AddTimingBar(Node& parent) {
    Node& bar = parent.AddChild("TimingBar", {0, 3, 7.5f}, {55, 0, 0});
    Node* cursor = nullptr;
    RectTransform* rect = nullptr;
    Node& body = AddTimingFrame(bar, cursor, rect);
    ScaledFillBar& correct = AddTimingQuad(body, "CorrectSpace", Color::Hex(0x4FC44A), 0.1f);
    ScaledFillBar& before = AddTimingQuad(body, "BeforeCorrectSpace", Color::Hex(0x6FA8DC), 0.15f);
    return bar.Add<IngameProgressBar>([&](IngameProgressBar& b) {
        b.beforeCorrectSpace = &before;
        b.correctSpace = &correct;
        b.progressBarRect = rect;
        b.cursor = cursor;
        AddTimingAnimations(b, bar, body);
    });
}

IngameMultiProgressBar& AddMultiTimingBar(Node& parent) {
    Node& bar = parent.AddChild("MultiTimingBar", {0, 3, 7.5f}, {55, 0, 0});
    Node* cursor = nullptr;
    RectTransform* rect = nullptr;
    Node& body = AddTimingFrame(bar, cursor, rect);
    Node& segments = body.AddChild("Segments", {0, 0, -0.1f});
    return bar.Add<IngameMultiProgressBar>([&](IngameMultiProgressBar& b) {
        b.beforeCorrectSpaceTemplate = Template::Named(kTimingSegment);
        b.correctSpaceTemplate = Template::Named(kTimingWindow);
        b.segmentParent = &segments;
        b.progressBarRect = rect;
        b.cursor = cursor;
        AddTimingAnimations(b, bar, body);
    });
}

/// A segment's root is its fill: the bar looks for the fill on the copy's root.
void BuildTimingSegment(Node& root, const char* name, Color color) {
    root.SetLocalPosition({-kTimingWidth / 2, 0, 0});
    AddProp(root, "Quad",
            Cached(std::string("pantiming/") + name,
                   [color] {
                       return Block({1, 1, 0.1f}).Move(0.5f, 0, 0).Paint(color);
                   }),
            Material::Create("unlit"), {}, {})
        .SetLocalScale({kTimingWidth, 1, 1});
    root.Add<ScaledFillBar>();
    root.Add<StackedSegment>();
}

}  // namespace

void BuildFryingPanStage(Node& root) {
    Node& set = root.AddChild("Kitchen");
    AddProp(set, "Worktop", Cached([] { return Worktop(); }), Material::Create("lit", Color::White(), StoneTexture()));
    AddProp(set, "Cupboard", Cached("pan/cupboard", [] { return Cupboard(46); }), Material::Create("lit"),
            {0, 0, -10.4f});
    AddProp(set, "Hob", Cached([] { return Hob(); }), Material::Create("lit"));
    AddProp(set, "Wall", Cached([] { return Wall().BoxUv(8); }),
            Material::Create("lit", Color::White(), TileTexture(Color::Hex(0xDCEBEE))));
    AddProp(set, "Oil", Cached([] { return OilBottle(); }), Material::Create("lit"), {15, 0, 10});
    Node& knob = set.AddChild("Knob", {9, 0.3f, -7.2f});
    AddProp(knob, "Model", Cached([] { return Knob(); }), Material::Create("lit"));
    AddWall(set, "WorktopCollider", {0, -1.5f, 4}, {46, 3, 30});

    Pan& pan = AddPan(root, {0, 0.5f, -3});
    // The hand holds the handle from the right, so it tilts and tosses with the pan.
    Node& tilt = *pan.idleAnimationRotateRoot;
    Node& grip = tilt.AddChild("HandPlace", {0, 2.45f, -kPanRadius - 8}, {-9, -90, 0});
    grip.SetLocalScale(0.7f);
    auto& hand = grip.Add<HandPlace>();
    Node& place = root.AddChild("PanInPlay", {0, 0.5f, 0});
    Node& camera = root.AddChild("Camera", {0, 30, -24}, {52, 0, 0});
    Node& loading = root.AddChild("LoadingCamera", {0, 32, -20}, {60, 0, 0});
    PanControllerStrategy5ProgressBar& heatBar = AddHeatBar(root, knob);
    IngameProgressBar& timingBar = AddTimingBar(root);
    IngameMultiProgressBar& multiTimingBar = AddMultiTimingBar(root);

    root.Add<FryingPanLevelStage>([&](FryingPanLevelStage& stage) {
        stage.width = 46;
        stage.defaultCameraTransform = &camera;
        stage.loadingCameraTransform = &loading;
        stage.tablewareContainer = &pan;
        stage.panController = pan.GetNode().Get<PanController>();
        stage.finalPanTransform = &place;
        stage.translateSettingsToFinalPanTransform = TranslateSettings{0.6f, 0, Curve::EaseInOut()};
        // Gently, so that the loose food rides along.
        stage.translateSettings = TranslateSettings{1.8f, 0, Curve::EaseInOut()};
        stage.panControllerStrategy5ProgressBar = &heatBar;
        stage.ingameProgressBar = &timingBar;
        stage.ingameMultiProgressBar = &multiTimingBar;
        stage.handPlace = &hand;
        // As quick as the other stations' views, so that the pan is framed while it is played.
        auto view = std::make_shared<CameraTranslateSettings>();
        view->velocity = 40;
        view->angularVelocity = 90;
        stage.cameraTranslateSettings = view;
    });
}

std::vector<Rigidbody*> AddFryingFood(Node& parent, Vector3 centre, int count, std::uint32_t seed) {
    static const IngredientType kinds[] = {IngredientType::Sausage, IngredientType::Mushroom, IngredientType::Shrimp,
                                           IngredientType::Carrot, IngredientType::BellPepperRed};
    RandomStream random(static_cast<int>(seed));
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < count; ++i) {
        const Food* food = FindFood(kinds[i % std::size(kinds)]);
        if (!food) continue;
        const FoodModel& model = FoodModel::Of(*food);
        // Halves, as they come from the board: the cut face shows.
        const MeshPtr half =
            model.Slice({}, Vector3{random.Range(-1.0f, 1.0f), 1, random.Range(-1.0f, 1.0f)}.Normalized());
        const MeshPtr mesh = half ? half : model.mesh;
        const float largest = std::max({mesh->GetBounds().size.x, mesh->GetBounds().size.y, mesh->GetBounds().size.z});
        const float scale = largest > 0 ? 2.2f / largest : 1;
        const float ring = 1.2f + 2.0f * ((i * 7) % 5) / 4.0f;
        const float angle = i * 2.4f;
        Node& node = parent.AddChild("Food");
        node.SetPosition(centre + Vector3{ring * std::cos(angle), 1.0f + 1.3f * (i / 8), ring * std::sin(angle)});
        node.SetLocalRotation(Quaternion::Euler(random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), 0));
        node.SetLocalScale(scale);
        node.Add<MeshRenderer>([&](MeshRenderer& renderer) {
            renderer.mesh = mesh;
            renderer.material = FoodMaterial(food->type, model.texture);
        });
        node.Add<ConvexCollider>([&](ConvexCollider& hull) {
            hull.SetMaxPoints(16);
            hull.SetMesh(mesh);
        });
        bodies.push_back(&node.Add<Rigidbody>([](Rigidbody& body) { body.SetMass(0.3f); }));
        node.Add<Grillable>([](Grillable& g) { g.overfriedDuration = 1.5f; });
    }
    return bodies;
}

/// The pan's panel on the game screen: a title at the top and a hint that leaves at the first press.
/// A gesture's hint over the game: streaks that run the way to swipe, or rings that pulse where to tap. `degrees`
/// turns the streaks from up, clockwise.
ParticleSystem& AddGestureHint(Node& box, const char* name, float degrees, bool tap) {
    Node& node = box.AddChild(name, {0, -120, 0}, {0, 0, -degrees});
    return node.Add<ParticleSystem>([&](ParticleSystem& hint) {
        ParticleSettings& s = hint.settings;
        s.playOnEnable = false;
        s.loop = true;
        s.localSpace = true;
        s.duration = 0.6f;
        s.colors = {Color::White(), Color::Hex(0xFFE08A)};
        s.alphaOverLife = Curve::Polyline({{0, 0}, {0.2f, 1}, {0.7f, 1}, {1, 0}});
        if (tap) {
            s.shape = EmitterShape::Halo;
            s.bursts = {{0, 24}};
            s.radius = 20;
            s.speed = {260, 320};
            s.lifetime = 0.45f;
            s.size = {18, 26};
        } else {
            s.shape = EmitterShape::Box;
            s.boxSize = {180, 1, 1};
            s.spread = 0;
            s.rate = 30;
            s.speed = {1100, 1300};
            s.lifetime = 0.35f;
            s.size = {22, 30};
            s.look = ParticleLook::Stretched;
            s.stretch = 0.08f;
        }
    });
}

UILevelStage& BuildFryingPanDisplay(Node& box) {
    Node& title = ui::Ribbon(box, "Fry it!", 560).At(Align::kTop, 0, -240);
    auto hintWords = ui::Title(box, "Hold to heat", 64);
    Node& hint = hintWords.At(Align::kBottom, 0, 300);
    ParticleSystem& tap = AddGestureHint(box, "TapHint", 0, true);
    ParticleSystem& up = AddGestureHint(box, "SwipeUpHint", 0, false);
    ParticleSystem& right = AddGestureHint(box, "SwipeRightHint", 90, false);
    ParticleSystem& down = AddGestureHint(box, "SwipeDownHint", 180, false);
    ParticleSystem& left = AddGestureHint(box, "SwipeLeftHint", 270, false);
    return box.Add<UIFryingPanLevelStage>([&](UIFryingPanLevelStage& display) {
        display.tapToPlayText = &*hintWords;
        display.tapQuickTimeEvent = &tap;
        display.swipeUpQuickTimeEvent = &up;
        display.swipeRightQuickTimeEvent = &right;
        display.swipeDownQuickTimeEvent = &down;
        display.swipeLeftQuickTimeEvent = &left;
        display.showTitle = &Timeline(box).On(title).Scale(0.35f, 0.6f, 1, Ease::OutBack).Get();
        display.hideTitle = &Timeline(box).On(title).Scale(0.2f, 1, 0, Ease::InQuad).Get();
        display.tapToPlayShowAnimation = &Timeline(box).On(hint).Scale(0.3f, 0, 1, Ease::OutBack).Get();
        display.tapToPlayHideAnimation = &Timeline(box).On(hint).Scale(0.2f, 1, 0, Ease::InQuad).Get();
    });
}

void RegisterFryingPan() {
    Assets::AddType<FryingPanRecipeStage>();
    Template::Register(kFryingPanStage, BuildFryingPanStage);
    Template::Register(kPanUnloadParticles, BuildPanUnloadParticles);
    Template::Register(kTimingSegment, [](Node& root) { BuildTimingSegment(root, "Segment", Color::Hex(0x6FA8DC)); });
    Template::Register(kTimingWindow, [](Node& root) { BuildTimingSegment(root, "Window", Color::Hex(0x4FC44A)); });
    RegisterStageDisplay(LevelStageType::FryingPanStage, BuildFryingPanDisplay);
}

}  // namespace julienne::content

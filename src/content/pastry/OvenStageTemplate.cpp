/*
 * Builds the baking stage of the game: a kitchen, an oven with a hinged door and a timer dial, two
 * camera viewpoints and the stage component that ties them together. BuildBakerStage calls
 * AddOven, which adds the props, triggers, animations and bake components under one Oven node and
 * returns the Baker, handing the dial back through a reference. The models are made at the oven's
 * own scale from the constants below, so a changed chamber size carries through to shell, lining,
 * door and trigger. Oven coordinates are local: the node stands 2 units back in the root's frame.
 */
#include <memory>

#include "camera/CameraTranslateSettings.h"
#include "content/pastry/PastryKit.h"
#include "content/pastry/PastryTemplates.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "foundation/physics/TriggerHandler.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "level/bars/IngameProgressBars.h"
#include "level/hands/HandPlace.h"
#include "pastry_and_decoration/oven/Baker.h"
#include "pastry_and_decoration/oven/BakerController.h"
#include "pastry_and_decoration/oven/BakerControllerStrategy.h"
#include "pastry_and_decoration/oven/BakerLevelStage.h"
#include "pastry_and_decoration/oven/RingSectorFillBar.h"
#include "stations/grill/Grill.h"

namespace julienne::content {

namespace {

// The oven, its front towards -z: a body with a baking chamber, a door hinged on its left with a window, and a
// panel above the door that holds the timer dial.
constexpr float kWidth = 16, kHeight = 15.5f, kDepth = 14;
// The chamber is the clear space inside the shell. The dough stage's pan reaches about 5 units
// from its middle at the rim, so the half width of 5.8 leaves about 0.8 on either side. Keep that
// margin when resizing.
constexpr float kChamberWidth = 11.6f, kChamberBottom = 1.4f, kChamberTop = 8.4f;
// Minus 7 in the oven's frame, which is z -5 in the root's, since AddOven sets the oven at z 2.
constexpr float kFront = -kDepth / 2;
/// The pan stands here, in front of the open door, as it goes in and comes out.
constexpr Vector3 kPanOutside{0, kChamberBottom, kFront - 6};
/// The pan's unload point lies this far from its middle (see the dough stage).
constexpr Vector3 kPanUnloadOffset{11, 0.2f, 0};
const Color kEnamel = Color::Hex(0x9FE0C8);
const Color kChamber = Color::Hex(0xC98A5E);

// Four slabs round the chamber and one behind it; the front stays open for the door.
Model Shell() {
    // What the chamber leaves of the width, halved: (16 - 11.6) / 2 = 2.2. Centred at x 6.9, a
    // side's inner face then lies at 5.8, exactly the chamber's half width.
    const float side = (kWidth - kChamberWidth) / 2;
    Model shell =
        RoundedBox({kWidth, kHeight - kChamberTop, kDepth}, 1.2f).Move(0, kChamberTop + (kHeight - kChamberTop) / 2, 0);
    shell += RoundedBox({kWidth, kChamberBottom, kDepth}, 0.5f).Move(0, kChamberBottom / 2, 0);
    shell += RoundedBox({side, kChamberTop, kDepth}, 0.5f).Move(-(kWidth - side) / 2, kChamberTop / 2, 0);
    shell += RoundedBox({side, kChamberTop, kDepth}, 0.5f).Move((kWidth - side) / 2, kChamberTop / 2, 0);
    // The back wall is 1 thick and fills z 6 to 7, so the chamber ends at z 6.
    shell += RoundedBox({kWidth, kChamberTop, 1}, 0.3f).Move(0, kChamberTop / 2, kDepth / 2 - 0.5f);
    Model feet;
    for (float x : {-kWidth / 2 + 2, kWidth / 2 - 2}) {
        // A foot spans y -0.7 to 0.1: its top sinks 0.1 into the base, so no gap shows between
        // them.
        for (float z : {kFront + 2, -kFront - 2}) feet += Cylinder(0.8f, 0.8f, 0.2f, 12).Move(x, -0.3f, z);
    }
    // Each part is painted before the two are joined, because one Paint call colours the whole
    // model it is given.
    return shell.Paint(kEnamel) + feet.Paint(Color::Hex(0x4A3428));
}

// A lining of thin blocks that lies within the shell's opening. The floor block fills y 1.4 to
// 1.6, and its top is the height at which AddOven puts BakeSpot; raise one and the other must
// follow, or the pan sinks in or floats.
Model Chamber() {
    // The inside walls, warm and dark, with two glowing elements under the top.
    Model inside = Block({kChamberWidth, 0.2f, kDepth - 1.2f}).Move(0, kChamberBottom + 0.1f, 0.6f);
    inside += Block({kChamberWidth, 0.2f, kDepth - 1.2f}).Move(0, kChamberTop - 0.1f, 0.6f);
    inside += Block({0.2f, kChamberTop - kChamberBottom, kDepth - 1.2f})
                  .Move(-kChamberWidth / 2 + 0.1f, (kChamberTop + kChamberBottom) / 2, 0.6f);
    inside += Block({0.2f, kChamberTop - kChamberBottom, kDepth - 1.2f})
                  .Move(kChamberWidth / 2 - 0.1f, (kChamberTop + kChamberBottom) / 2, 0.6f);
    // Spans z 5.8 to 6, its rear face flush with the front of the shell's back wall.
    inside += Block({kChamberWidth, kChamberTop - kChamberBottom, 0.2f})
                  .Move(0, (kChamberTop + kChamberBottom) / 2, kDepth / 2 - 1.1f);
    return inside.Paint(kChamber);
}

// Three rods across the chamber, kept apart from the lining because they take an unlit material
// and so glow whatever the light. Their tops reach 7.8 + 0.22 = 8.02, just under the lining's
// ceiling at 8.2.
Model Elements() {
    Model rods;
    for (float z : {-3.5f, 0.5f, 4.5f}) {
        rods += Rod({-kChamberWidth / 2 + 1, kChamberTop - 0.6f, z}, {kChamberWidth / 2 - 1, kChamberTop - 0.6f, z},
                    0.22f, 8);
    }
    return rods.Paint(Color::Hex(0xFF8A3D));
}

// Modelled about the door's own middle, so the Door node can carry the offset from the hinge. It
// is 0.6 larger than the chamber both ways and overlaps the opening by 0.3 on each edge when
// closed.
Model DoorFrame() {
    const float w = kChamberWidth + 0.6f, h = kChamberTop - kChamberBottom + 0.6f;
    const Outline outer = RoundedRectangle({w, h}, 0.8f);
    // Leaves a border 2 wide at the sides and 1.6 at top and bottom.
    Outline window = RoundedRectangle({w - 4, h - 3.2f}, 0.8f);
    Model frame = Extrude(outer, 0.8f, 0.2f, {window}).Rotate(-90, 0, 0);
    // The handle stands on the border at negative x, opposite the hinge: -6.1 + 1.1 = -5.
    const float x = -w / 2 + 1.1f;
    Model handle = Rod({x, -h / 2 + 1.8f, -1.2f}, {x, h / 2 - 1.8f, -1.2f}, 0.35f, 10);
    // The two brackets end at z -0.3, 0.1 inside the frame, whose front face is at -0.4, so they
    // look fixed to it.
    handle += Rod({x, h / 2 - 1.8f, -1.2f}, {x, h / 2 - 1.8f, -0.3f}, 0.3f, 8);
    handle += Rod({x, -h / 2 + 1.8f, -1.2f}, {x, -h / 2 + 1.8f, -0.3f}, 0.3f, 8);
    return frame.Paint(Color::Hex(0xFFF4E0)) + handle.Paint(Color::Hex(0xE0A565));
}

// The cylinder is laid along z to stick out of the panel. The dark mark runs from the middle
// upwards and stands proud of the front face, from z -0.3 out to -0.6.
Model Knob() {
    return Cylinder(0.9f, 0.7f, 0.2f, 16).Rotate(90, 0, 0).Paint(Color::Hex(0xFFF4E0)) +
           Block({0.2f, 0.8f, 0.3f}).Move(0, 0.35f, -0.45f).Paint(Color::Hex(0x4A3428));
}

// `lift` moves the sector along the dial's x, towards the viewer. Sectors share the same radii, so
// each needs a lift of its own: at equal lifts they would lie in one plane and flicker, and where
// two overlap the greater lift covers the other.
RingSectorFillBar& AddSector(Node& dial, const char* name, Color color, float lift, float inner, float outer) {
    Node& node = dial.AddChild(name, {lift, 0, 0});
    node.Add<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.material = Material::Create("unlit", color);
        renderer.castShadows = false;
    });
    return node.Add<RingSectorFillBar>([&](RingSectorFillBar& bar) {
        bar.innerRadius = inner;
        bar.outerRadius = outer;
    });
}

// The timer dial above the door: its face looks along its local x, which the template turns towards the camera.
IngameRoundProgressBar& AddDial(Node& parent, Vector3 position) {
    // A quarter turn about y takes local x to -z, the side the camera is on.
    Node& dial = parent.AddChild("Dial", position, {0, 90, 0});
    Node& face = dial.AddChild("Face");
    AddProp(
        face, "Plate",
        Cached(
            "oven/dial",
            [] {
                // The plate's face is at x 0.25, below the lowest sector at 0.3. The dark disc is
                // wider by 0.25 and set back, which leaves it showing as a rim.
                return Cylinder(2.7f, 0.5f, 0.2f, 40).Rotate(0, 0, 90).Paint(Color::Hex(0xFFF4E0)) +
                       Cylinder(2.95f, 0.35f, 0.15f, 40).Rotate(0, 0, 90).Move(-0.1f, 0, 0).Paint(Color::Hex(0x4A3428));
            }),
        Material::Create("lit"));
    constexpr float kInner = 1.1f, kOuter = 2.45f;
    RingSectorFillBar& correct = AddSector(face, "CorrectSpace", Color::Hex(0xF2C230), 0.3f, kInner, kOuter);
    RingSectorFillBar& perfect = AddSector(face, "PerfectSpace", Color::Hex(0x4CC95B), 0.32f, kInner, kOuter);
    // Has the colour of CorrectSpace, so the two read as the same zone on either side of the
    // perfect one.
    RingSectorFillBar& beforePerfect =
        AddSector(face, "BeforePerfectSpace", Color::Hex(0xF2C230), 0.34f, kInner, kOuter);
    RingSectorFillBar& beforeCorrect =
        AddSector(face, "BeforeCorrectSpace", Color::Hex(0xE4DCCF), 0.36f, kInner, kOuter);
    Node& hand = face.AddChild("Cursor", {0.45f, 0, 0});
    AddProp(hand, "Needle",
            Cached("oven/needle",
                   [] {
                       // The needle's foot, not its middle, is at the node's origin, so turning
                       // the Cursor node sweeps the tip round the dial. The tip reaches 1.2 + 1.3
                       // = 2.5, just past the sectors' outer radius of 2.45.
                       return RoundedBox({0.3f, 2.6f, 0.45f}, 0.12f).Move(0, 1.2f, 0).Paint(Color::Hex(0xFF5A4E)) +
                              Cylinder(0.6f, 0.4f, 0.1f, 16).Rotate(0, 0, 90).Paint(Color::Hex(0x4A3428));
                   }),
            Material::Create("lit"));
    auto& bar = dial.Add<IngameRoundProgressBar>([&](IngameRoundProgressBar& round) {
        round.correctSpace = &correct;
        round.perfectSpace = &perfect;
        round.beforePerfectSpace = &beforePerfect;
        round.beforeCorrectSpace = &beforeCorrect;
        round.cursor = &hand;
    });
    // Both animations scale Face, so the Dial node that carries the bar keeps its own scale.
    bar.showAnimation = &Timeline(dial).On(face).Scale(0.35f, 0, 1, Ease::OutBack).Get();
    bar.hideAnimation = &Timeline(dial).On(face).Scale(0.25f, 1, 0, Ease::InBack).Get();
    return bar;
}

// Sets `dial` as well as returning the Baker; the pointer is of no use to the caller before this
// has run.
Baker& AddOven(Node& root, IngameRoundProgressBar*& dial) {
    Node& oven = root.AddChild("Oven", {0, 0, 2});
    AddProp(oven, "Shell", Cached([] { return Shell(); }), Material::Create("lit"));
    AddProp(oven, "Chamber", Cached([] { return Chamber(); }), Material::Create("lit"));
    AddProp(oven, "Elements", Cached([] { return Elements(); }), Material::Create("unlit"));
    for (float x : {-5.4f, 5.4f}) {
        AddProp(oven, "Knob", Cached([] { return Knob(); }), Material::Create("lit"),
                {x, kChamberTop + 3.6f, kFront - 0.3f});
    }
    // Height 12 is close to the middle of the panel above the chamber, which runs from 8.4 to
    // 15.5; with its rim the dial fills 9.05 to 14.95.
    dial = &AddDial(oven, {0, kChamberTop + 3.6f, kFront - 0.4f});

    // The door turns about its right edge, away from the side the pan comes from; closed it covers the chamber.
    const float doorWidth = kChamberWidth + 0.6f;
    // The hinge is on the door's edge at x 6.1, and the child is shifted back by the same half
    // width, so the closed door is centred at x 0. At z -7.45 the back of the 0.8 thick frame
    // clears the shell's front by 0.05.
    Node& hinge = oven.AddChild("DoorHinge", {doorWidth / 2, (kChamberTop + kChamberBottom) / 2, kFront - 0.45f});
    Node& door = hinge.AddChild("Door", {-doorWidth / 2, 0, 0});
    AddProp(door, "Frame", Cached([] { return DoorFrame(); }), Material::Create("lit"));
    AddProp(door, "Window",
            Cached("oven/window",
                   [] {
                       // The pane, 8.4 by 4.6, is 0.1 larger on each side than the outline cut in
                       // DoorFrame. Change the two together.
                       return Panel({kChamberWidth - 3.2f, kChamberTop - kChamberBottom - 2.4f})
                           .Rotate(-90, 0, 0)
                           .Paint(Color::White());
                   }),
            Material::Create("glass", Color(1, 0.97f, 0.9f, 0.12f)), {0, 0, -0.4f});
    // A negative turn swings the free edge out towards -z, and 105 degrees takes it past the
    // hinge, clear of the opening. Closing starts from the same angle written out again, so the
    // two must agree or the door jumps.
    MTweenAnimation& open = Timeline(oven).On(hinge).Rotate(0.55f, {0, 0, 0}, {0, -105, 0}, Ease::OutBack).Get();
    MTweenAnimation& close = Timeline(oven).On(hinge).Rotate(0.45f, {0, -105, 0}, {0, 0, 0}, Ease::InQuad).Get();

    Node& inside = oven.AddChild("BakeSpot", {0, kChamberBottom + 0.2f, 0.5f});
    // The pan is parked by its unload point, not its middle. Here that point is (11, 1.6, -13),
    // and taking off the offset of (11, 0.2, 0) leaves the pan's middle at (0, 1.4, -13), straight
    // in front of the door.
    Node& outside = oven.AddChild("UnloadContainerTransform", kPanOutside + kPanUnloadOffset);
    Node& unload = oven.AddChild("UnloadTransform", kPanOutside + kPanUnloadOffset);
    Node& anchor = oven.AddChild("DefaultTransform");
    // Covers z -5 to 6 inside the chamber. A pan waiting outside reaches only to about z -8, so it
    // does not touch the zone until it goes in.
    TriggerHandler& zone = pastry::AddTrigger(oven, "GrillZone", {0, (kChamberTop + kChamberBottom) / 2, 0.5f},
                                              {kChamberWidth - 1, kChamberTop - kChamberBottom, kDepth - 3}, false);
    auto& grill = oven.Add<Grill>([&](Grill& g) {
        g.grillTrigger = &zone;
        g.grillDuration = 6;
    });
    oven.Add<BakerControllerStrategy>();
    auto& baker = oven.Add<Baker>([&](Baker& b) {
        b.openAnimation = &open;
        b.closeAnimation = &close;
        b.bakeTransform = &inside;
        b.bakeTranslateSettings = TranslateSettings{1.0f, 0, Curve::EaseInOut()};
        b.unloadContainerTransform = &outside;
        b.unloadTransform = &unload;
        b.defaultTransform = &anchor;
        // What the oven holds is parented to the same node that marks the baking position.
        b.objectParentTransform = &inside;
        b.openFeedback.audioInfos = {
            Feedback::AudioInfo{AudioCategoryType::Effects, "oven_door_open", 0, 0.8f, false, {0.95f, 1.05f}}};
        b.closeFeedback.audioInfos = {
            Feedback::AudioInfo{AudioCategoryType::Effects, "oven_door_close", 0.35f, 0.9f, false, {0.95f, 1.05f}}};
        b.closeFeedback.hapticInfos = {Feedback::HapticInfo{HapticType::Light, 0.4f}};
        b.workAudioInfo.audioName = "oven_hum";
        b.workAudioInfo.startDelay = 0.2f;
        b.workAudioInfo.startDuration = 0.8f;
        b.workAudioInfo.startCurve = Curve::EaseInOut();
        b.workAudioInfo.stopDuration = 0.5f;
        b.workAudioInfo.stopCurve = Curve::EaseInOut();
        b.workAudioInfo.volume = 0.6f;
    });
    // The controller is given the Grill by pointer, while the strategy and the Baker are linked to
    // it here only by sharing the oven's node.
    oven.Add<BakerController>([&](BakerController& controller) { controller.grill = &grill; });
    return baker;
}

}  // namespace

// Puts the whole stage under `root`. The oven comes before the stage component, which needs both
// the Baker and the dial.
void BuildBakerStage(Node& root) {
    pastry::AddKitchen(root, 44, 36, 15, Color::Hex(0xDCEFF7));
    IngameRoundProgressBar* dial = nullptr;
    Baker& oven = AddOven(root, dial);
    // The hand rests on the right knob, by the dial it watches.
    Node& place = root.AddChild("HandPlace", {5.4f, 11.2f, -6.9f}, {0, 0, 0});
    // The place is given in the root's frame, where the right knob is at (5.4, 12, -5.3): the hand
    // lies 0.8 below it and 1.6 in front. It does not follow if the oven or its knobs are moved.
    auto& hand = place.Add<HandPlace>();

    Node& camera = root.AddChild("Camera", {0, 21, -38});
    camera.LookAt({0, 7.5f, 0});
    // Where the camera watches the pan come in: further back and to the side it comes from.
    Node& loading = root.AddChild("LoadingCamera", {-8, 27, -42});
    loading.LookAt({-2, 4, -4});
    // Out beyond the oven's side at x 8 and in front of its face at z -5, so the bend of the trip
    // lies clear of the body.
    Node& middle = root.AddChild("TripMiddle", {18, 14, -10});
    root.Add<BakerLevelStage>([&](BakerLevelStage& stage) {
        stage.width = 44;
        stage.defaultCameraTransform = &camera;
        stage.loadingCameraTransform = &loading;
        // The same object fills both roles: the container the stage works with and the oven that
        // bakes.
        stage.tablewareContainer = &oven;
        stage.baker = &oven;
        stage.ingameProgressBar = dial;
        stage.additionalTranslateTransform = &middle;
        stage.useBezier = true;
        stage.translateSettings = TranslateSettings{1.6f, 0, Curve::EaseInOut()};
        stage.handPlace = &hand;
        auto settings = std::make_shared<CameraTranslateSettings>();
        settings->velocity = 40;
        settings->angularVelocity = 90;
        stage.cameraTranslateSettings = settings;
    });
}

}  // namespace julienne::content

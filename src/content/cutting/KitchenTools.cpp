#include "content/cutting/KitchenTools.h"

#include "content/modelling/Props.h"
#include "content/skins/SkinModels.h"
#include "cutting/board/CuttingBoard.h"
#include "cutting/cutters/TirggerCutter.h"
#include "cutting/knife/Knife.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "foundation/tween/Timeline.h"
#include "input/movers/Mover.h"
#include "input/movers/MoverPosition.h"
#include "level/hands/HandPlace.h"

namespace julienne::content {
namespace {

constexpr Color kSteel = Color::Hex(0xDDE6EE);
constexpr Color kEdge = Color::Hex(0xF6FAFF);
constexpr Color kHandle = Color::Hex(0x9A5A34);
constexpr Color kRivet = Color::Hex(0xF2D27A);
constexpr Color kWood = Color::Hex(0xE0A565);
constexpr Color kWoodDark = Color::Hex(0xC98A4E);

// The knife's frame: the blade lies in the xy plane, facing z, its edge along y = 0 from x = 0 to its tip at +x;
// the handle runs along -x at the blade's spine.
constexpr float kBladeLength = 9;
constexpr float kBladeHeight = 3.2f;
constexpr float kHandleY = 2.4f;

Model KnifeBlade() {
    const Model blade =
        RoundedBox({kBladeLength, kBladeHeight, 0.34f}, 0.16f).Move(kBladeLength / 2, kBladeHeight / 2, 0);
    // A bright bevel along the edge reads as sharp.
    const Model edge = RoundedBox({kBladeLength - 0.2f, 0.35f, 0.38f}, 0.1f).Move(kBladeLength / 2, 0.2f, 0);
    return blade.Paint(kSteel) + edge.Paint(kEdge);
}

Model KnifeHandle() {
    const Model grip = Capsule(0.62f, 5.2f).Rotate(0, 0, 90).Move(-2.4f, kHandleY, 0).Paint(kHandle);
    const Model bolster = Cylinder(0.75f, 0.5f).Rotate(0, 0, 90).Move(-0.1f, kHandleY, 0).Paint(kSteel);
    Model rivets = Sphere(0.16f, 8).Move(-1.4f, kHandleY, 0.55f).Paint(kRivet);
    rivets = rivets + Sphere(0.16f, 8).Move(-3.4f, kHandleY, 0.55f).Paint(kRivet);
    return grip + bolster + rivets;
}

Model Board() {
    const Model top = RoundedBox({16, 0.9f, 10}, 0.35f, 3).Move(0, -0.45f, 0).Paint(kWood);
    // A darker groove round the top keeps juice on the board.
    const Model groove = Torus(1, 0.08f, 48, 6).Scale({7.3f, 1, 4.3f}).Move(0, 0.01f, 0).Paint(kWoodDark);
    const Model hole = Torus(0.55f, 0.14f, 20, 8).Move(6.6f, 0.0f, 3.4f).Paint(kWoodDark);
    return top + groove + hole;
}

}  // namespace

/// Where the knife's pivot may go on the board, in units, and how quickly it catches up with the finger, per second.
constexpr float kKnifeAreaWidth = 14;
constexpr float kKnifeAreaDepth = 9;
constexpr float kKnifeDamping = 30;

std::string KnifeTemplateName(const std::string& style) { return "Knife" + style; }

void BuildKnife(Node& root) { BuildKnife(root, {}); }

void BuildKnife(Node& root, const std::string& style) {
    root.Add<Rigidbody>([](Rigidbody& body) { body.SetKinematic(true); });
    // The hand roams over the board, and follows the finger closely enough not to swing past it.
    const auto onTheBoard = [](MoverSettings& mover) {
        mover.restrictiveArea.areaWidth = kKnifeAreaWidth;
        mover.restrictiveArea.areaDepth = kKnifeAreaDepth;
        mover.velocityDamping = kKnifeDamping;
    };
    root.Add<Mover>(onTheBoard);
    root.Add<MoverPosition>(onTheBoard);
    Node& lift = root.AddChild("Lift");
    Node& chop = lift.AddChild("Chop");
    Node& turn = chop.AddChild("Rotate");
    const MaterialPtr steel = Material::Create("lit");
    // A skin's model has its handle's end at its origin and its blade from just past the handle, edge down.
    constexpr Vector3 kSkinOffset{-4.35f, 0.65f, 0};
    if (style.empty()) {
        AddProp(turn, "Blade model", Cached([] { return KnifeBlade(); }), steel);
        AddProp(turn, "Handle model", Cached([] { return KnifeHandle(); }), steel);
    } else {
        AddProp(turn, "Knife model", Cached("cutting-knife/" + style, [style] { return KnifeModel(style); }), steel,
                kSkinOffset);
    }

    const auto box = [&](const char* name, Vector3 centre, Vector3 size) -> BoxCollider& {
        Node& node = turn.AddChild(name);
        return node.Add<BoxCollider>([&](BoxCollider& collider) {
            collider.SetCenter(centre);
            collider.SetSize(size);
            collider.SetEnabled(false);
        });
    };
    BoxCollider& main = box("Blade body", {kBladeLength / 2, kBladeHeight / 2, 0}, {kBladeLength, kBladeHeight, 0.4f});
    BoxCollider& back =
        box("Blade back", {kBladeLength / 2, kBladeHeight / 2, -0.4f}, {kBladeLength, kBladeHeight, 0.4f});
    BoxCollider& front =
        box("Blade front", {kBladeLength / 2, kBladeHeight / 2, 0.4f}, {kBladeLength, kBladeHeight, 0.4f});

    // The cutting volume reaches well below the edge, so that it finds the food at any point of the chop.
    Node& edge = turn.AddChild("Blade edge");
    BoxCollider& trigger = edge.Add<BoxCollider>([](BoxCollider& collider) {
        collider.SetCenter({kBladeLength / 2, 1.2f, 0});
        collider.SetSize({kBladeLength, 5, 0.3f});
        collider.SetTrigger(true);
    });
    TirggerCutter& cutter = edge.Add<TirggerCutter>([&](TirggerCutter& c) {
        c.collider = &trigger;
        // The blade through the food, and its tap on the board when it comes down on nothing.
        c.cutFeedback.audioInfos = {{AudioCategoryType::Effects, "slice", 0, 0.9f, false, {0.95f, 1.08f}}};
        c.cutFeedback.hapticInfos = {{HapticType::Light, 0}};
        c.boardCollisionFeedback.audioInfos = {{AudioCategoryType::Effects, "knock", 0, 0.6f, false, {1.1f, 1.25f}}};
    });

    Node& hand = turn.AddChild("Hand place", style.empty() ? Vector3(-2.6f, kHandleY, 0) : kSkinOffset);
    // The shared hand is sized for bigger tools; a skin's hand fits its knife.
    if (style.empty()) hand.SetLocalScale(0.6f);
    HandPlace& place = hand.Add<HandPlace>();

    MTweenAnimation& lower = Timeline(lift).Move(0.15f, {0, 3.5f, 0}, {0, 0, 0}, Ease::OutQuad).Get();
    MTweenAnimation& strike =
        Timeline(chop).Move(1, {0, 0, 0}, {0, 1.6f, 0}, Ease::InOutSine).Loop(LoopType::PingPong).Endless().Get();
    root.Add<Knife>([&](Knife& knife) {
        knife.physicsBoxCollider = &main;
        knife.physicsBoxColliderBack = &back;
        knife.physicsBoxColliderForward = &front;
        knife.rotateTransform = &turn;
        knife.moveAnimation = &lower;
        knife.cutAnimation = &strike;
        knife.cutter = &cutter;
        knife.handPlace = &place;
        knife.showKnifeMoveVelocity = 40;
        knife.moveToCleanBoardTransformSettings.velocity = 30;
        knife.moveToCleanBoardTransformSettings.curve = Curve::Linear();
        knife.cleanSettings.pushForce = 0;
        knife.cleanSettings.rotateCurve = Curve::Linear();
    });
}

void BuildCuttingBoard(Node& root) {
    AddProp(root, "Board model", Cached([] { return Board(); }), Material::Create("lit"));
    // While the board lies on the worktop its solid reaches down into it, unseen: a thin piece knocked into the wood is
    // pushed back up through the top, never out through the board's underside and into the worktop, where the board
    // and the worktop would hold it between them. Round the edge a thick skirt stands on the top and reaches down
    // through the whole solid, which reaches out under it: a piece pressed into the wood by the edge under a heap is
    // pushed back in and up. Through a side as thin as the board it was pushed out the shortest way, below the
    // fence, and crept out onto the worktop; under a skirt standing only on the top it was held between the skirt
    // and the solid and crept out the same way. Carried over a receiver, the board is as thick as it looks.
    constexpr float kLyingDepth = 2.9f;
    constexpr float kSkirt = 2;
    constexpr float kSkirtHeight = 3;
    Node& lying = root.AddChild("Lying");
    lying.Add<BoxCollider>([](BoxCollider& collider) {
        collider.SetCenter({0, -kLyingDepth / 2, 0});
        collider.SetSize({16 + 2 * kSkirt, kLyingDepth, 10 + 2 * kSkirt});
    });
    constexpr float kSkirtMiddle = (kSkirtHeight - kLyingDepth) / 2;
    constexpr float kSkirtTall = kSkirtHeight + kLyingDepth;
    for (const auto& [position, size] :
         {std::pair{Vector3{8 + kSkirt / 2, kSkirtMiddle, 0}, Vector3{kSkirt, kSkirtTall, 10 + 2 * kSkirt}},
          std::pair{Vector3{-8 - kSkirt / 2, kSkirtMiddle, 0}, Vector3{kSkirt, kSkirtTall, 10 + 2 * kSkirt}},
          std::pair{Vector3{0, kSkirtMiddle, 5 + kSkirt / 2}, Vector3{16, kSkirtTall, kSkirt}},
          std::pair{Vector3{0, kSkirtMiddle, -5 - kSkirt / 2}, Vector3{16, kSkirtTall, kSkirt}}}) {
        Node& side = lying.AddChild("Skirt", position);
        side.SetLayer(Layers::kIgnoreRaycast);
        side.Add<BoxCollider>([size](BoxCollider& box) { box.SetSize(size); });
    }
    Node& carried = root.AddChild("Carried");
    carried.Add<BoxCollider>([](BoxCollider& collider) {
        collider.SetCenter({0, -0.45f, 0});
        collider.SetSize({16, 0.9f, 10});
    });
    root.Add<Rigidbody>([](Rigidbody& body) { body.SetKinematic(true); });
    // Over the receiver an unseen fence along the far side and the ends keeps the food from sliding off the tipped
    // board beside the receiver; the near side is open, so that the food leaves over the near edge alone, which lies
    // over the receiver. Lying, the skirt keeps slices that the blade pushes aside, and picks that bounce as they
    // land, on the board; both stand higher than a long chop's heap.
    Node& fence = root.AddChild("Fence");
    fence.SetLayer(Layers::kIgnoreRaycast);
    for (const auto& [position, size] :
         {std::pair{Vector3{8.2f, kSkirtHeight / 2, 0}, Vector3{0.4f, kSkirtHeight, 10.8f}},
          std::pair{Vector3{-8.2f, kSkirtHeight / 2, 0}, Vector3{0.4f, kSkirtHeight, 10.8f}},
          std::pair{Vector3{0, kSkirtHeight / 2, 5.2f}, Vector3{16.8f, kSkirtHeight, 0.4f}}}) {
        Node& side = fence.AddChild("Side", position);
        side.SetLayer(Layers::kIgnoreRaycast);
        side.Add<BoxCollider>([size](BoxCollider& box) { box.SetSize(size); });
    }
    // The blade points away from the player, its handle towards them.
    Node& knifePose = root.AddChild("Knife pose", {0, 0, -3.6f}, {0, -90, 0});
    Node& centre = root.AddChild("Knife area centre", {0, 0, 0});
    // Without the scraper: the near edge goes where the receivers' load spots put it, as with the scraper, and the
    // board tips a further 25 degrees, so that the pieces slide off by themselves rather than rest on the receiver's
    // rim.
    Node& autoUnload = root.AddChild("Auto unload pose", {0, 0, -4.5f}, {25, 0, 0});
    root.Add<CuttingBoard>([&](CuttingBoard& board) {
        board.knifeTransform = &knifePose;
        board.centerTransform = &centre;
        board.autoUnloadTransform = &autoUnload;
        board.cutStateObjectsDrag = {1, 2};
        board.cutStateObjectsAngularDrag = {4, 6};
        board.cutStateChangeDragDuration = 0.3f;
        board.cutStateObjectsMaxAngularVelocity = 12;
        board.unloadStateObjectsDrag = {0.1f, 0.3f};
        board.unloadStateObjectsAngularDrag = {1, 2};
        board.unloadStateChangeDragDuration = 0.3f;
        // The deep solid and its skirt while the board lies with food on it; the board's own thickness, and the fence
        // while it hands the food over, when it is carried.
        for (const TablewareContainerState state :
             {TablewareContainerState::None, TablewareContainerState::Default, TablewareContainerState::Loading,
              TablewareContainerState::Unloading, TablewareContainerState::Free, TablewareContainerState::Decoration}) {
            TablewareContainerStateInfo& info = board.tablewareContainerStateInfo.emplace_back();
            info.state = state;
            const bool lies = state == TablewareContainerState::Default || state == TablewareContainerState::Loading ||
                              state == TablewareContainerState::Free;
            if (state == TablewareContainerState::Unloading) info.activateObjects.emplace_back(&fence);
            info.activateObjects.emplace_back(lies ? &lying : &carried);
        }
    });
}

void RegisterKitchenTools() {
    Template::Register(kDefaultKnife, [](Node& root) { BuildKnife(root); });
    for (const std::string& style : KnifeStyles())
        Template::Register(KnifeTemplateName(style), [style](Node& root) { BuildKnife(root, style); });
    Template::Register(kCuttingBoard, BuildCuttingBoard);
}

}  // namespace julienne::content

#include "content/plating/PlatingTemplates.h"

#include <cmath>
#include <numbers>

#include "camera/CameraTranslateSettings.h"
#include "content/modelling/KitchenProps.h"
#include "content/modelling/Props.h"
#include "content/modelling/Shapes.h"
#include "content/shell/Shell.h"
#include "content/tableware/Funnel.h"
#include "content/ui/Palette.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/physics/TriggerHandler.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/MTweenRotation.h"
#include "level/tableware/TablewareTypes.h"
#include "pastry_and_decoration/clean/CleanLevelStage.h"
#include "pastry_and_decoration/plating/Plate.h"
#include "pastry_and_decoration/plating/PlatingLevelStage.h"
#include "pastry_and_decoration/plating/UIPlatingLevelStages.h"
#include "ui/game/GameScreen.h"

namespace julienne::content {
namespace {

/// The inside of a piece as its colliders see it, in units: a flat floor and a ring of walls.
struct PieceShape {
    float floorY;
    float radius;
    float rimY;
    /// How far over the rim an unseen ring stands while food comes in, or 0 for none. A pan pours onto a plate from
    /// just above it, and what it pours bounces and rolls: over a plate's low rim it went onto the counter.
    float loadingFence = 0;
};

PieceShape ShapeOf(const std::string& piece) {
    if (piece == "Bowl") return {0.5f, 3.4f, 2.6f};
    if (piece == "PiePlate") return {0.25f, 4.4f, 1.25f};
    if (piece == "WafflePlate") return {0.3f, 4.3f, 0.5f};
    // Below the lowest the pan's rim comes as it turns over above the plate.
    return {0.2f, 4.9f, 0.7f, 2.3f};
}

/// A ring of sixteen upright walls round the piece's middle, from `bottom` to `top` and `thickness` thick outwards from
/// the inside's edge, in units.
void AddWalls(Node& parent, const char* name, const PieceShape& shape, float bottom, float top,
              float thickness = 0.3f) {
    const float height = top - bottom;
    constexpr int kSides = 16;
    // Wide enough to close the ring at its outer face.
    const float side = 2 * (shape.radius + thickness) * std::tan(std::numbers::pi_v<float> / kSides) * 1.1f;
    const float middle = shape.radius + thickness / 2;
    for (int i = 0; i < kSides; ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / kSides;
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        Node& wall = parent.AddChild(
            name, {middle * std::cos(radians), bottom + height / 2, middle * std::sin(radians)}, {0, -degrees, 0});
        wall.Add<BoxCollider>([&](BoxCollider& box) { box.SetSize({thickness, height, side}); });
    }
}

/// How thick the walls stand while the food is loose, in units.
constexpr float kGuardThickness = 1.8f;

Node& AddRing(Node& parent, const PieceShape& shape) {
    // Thick below its top, so that food pressed down by a heap is pushed back up rather than through it, and out under
    // the walls, so that food pressed into it near its edge is not pushed out of its side.
    Node& floor = parent.AddChild("Floor", {0, shape.floorY - 1, 0});
    const float floorWidth = 2 * (shape.radius + 0.3f);
    floor.Add<BoxCollider>([&](BoxCollider& box) { box.SetSize({floorWidth, 2, floorWidth}); });
    // Walls a little taller than the rim: food that slides over a low plate rim would be lost off the counter. They
    // reach down through the floor: a piece driven into the floor near its edge must meet a wall there, which pushes it
    // back in, and not the wall's underside, which pushes it down and out under the wall. A plate gets heaps too, from
    // a pan after a long chop, and a slice that a pour stood on edge by the rim slipped out under its wall.
    AddWalls(parent, "Wall", shape, shape.floorY - 2, shape.rimY + 0.8f);
    // While loose food comes in and lies in the piece, the walls are thick outwards: a piece that lands in the heap
    // by the edge is driven into a wall, and past the middle of a thin one it was pushed out through it, under the
    // rim and beside the piece. The ring goes once the food is held still for decorating, so that the dish's solid
    // parts keep their served size.
    Node& guard = parent.AddChild("Guard");
    AddWalls(guard, "Wall", shape, shape.floorY - 2, shape.rimY + 0.8f, kGuardThickness);
    return guard;
}

/// The bowl's funnel: its mouth and its height above the rim. The cutting board is far wider than the bowl and lets
/// its food go along its whole edge.
constexpr float kFunnelRadius = 8;
constexpr float kFunnelHeight = 4.5f;

}  // namespace

void AddTablewareBehaviour(Node& root, const std::string& piece) {
    Node* model = nullptr;
    for (Node* child : root.Children()) {
        if (child->Name() == "Model") model = child;
    }
    if (!model) return;
    if (piece == "Tray") {
        // The pieces stand on the tray's bed, as in the shop's preview.
        Node& spot = root.AddChild("TablewareTransform", {0, 0.45f, 0});
        root.Add<Tray>([&](Tray& tray) { tray.tablewareTransform = &spot; });
        return;
    }
    const PieceShape shape = ShapeOf(piece);
    // The model, its colliders and the food turn together when the piece tips.
    Node& guard = AddRing(*model, shape);
    Node& food = model->AddChild("Food");
    Node& volume = model->AddChild("FoodVolume", {0, (shape.floorY + shape.rimY) / 2 + 0.6f, 0});
    volume.Add<BoxCollider>([&](BoxCollider& box) {
        box.SetSize({2 * shape.radius, shape.rimY - shape.floorY + 2.4f, 2 * shape.radius});
        box.SetTrigger(true);
    });
    auto& trigger = volume.Add<TriggerHandler>();
    volume.SetActive(false);
    // While the dish is decorated: a sauce bottle's ray finds the food by this layer, and sprinkles that fall in
    // join the food. It ends a little above the rim, below where the tools work: a sprinkle that starts inside the
    // area is also inside its tool's grip, whose exit would take it off the dish again, and a nozzle's ray that starts
    // inside the area would not find it.
    // On the waffle plate the waffle is the food area itself, whatever its form (it is on that layer): sauce drawn
    // past its outline onto the plate's corners goes. The box here only gathers the sprinkles, and reaches over the
    // waffle and the fruit baked on it, still clear of the shakers' outlets 7.5 units over the plate.
    const bool waffle = piece == "WafflePlate";
    const float areaTop = waffle ? shape.floorY + 5.2f : shape.rimY + 0.4f;
    Node& decorationArea = model->AddChild("DecorationArea", {0, (shape.floorY + areaTop) / 2, 0});
    if (waffle) {
        decorationArea.SetLayer(Layers::kIgnoreRaycast);
    } else {
        decorationArea.SetLayer("FoodDecoration");
    }
    decorationArea.Add<BoxCollider>([&](BoxCollider& box) {
        box.SetSize({2 * shape.radius, areaTop - shape.floorY, 2 * shape.radius});
        box.SetTrigger(true);
    });
    decorationArea.SetActive(false);

    Node& anchor = root.AddChild("DefaultTransform");
    Node& unload = root.AddChild("UnloadTransform", {shape.radius, shape.rimY, 0});
    // Where a giver's rim goes to pour into this piece: above the middle, turned over its rim (the food rides in it
    // held still). A bowl also takes the cutting board, whose near edge dips over it and which is swept empty.
    Node& receive =
        root.AddChild("UnloadContainerTransform", {-0.4f * shape.radius - 2.5f, shape.rimY + 7, 0}, {0, 0, -140});
    // A bowl also has a funnel for the board, whose near edge then dips just inside the funnel's far side.
    // It rests on the walls' tops and its lower edge reaches in over them: standing outside them, it left a groove
    // between its slope and the walls' outer faces, where pieces came to rest out of the bowl.
    Node* funnel = piece == "Bowl"
                       ? &AddFunnel(*model, "plating/bowlFunnel", shape.radius - 0.3f, kFunnelRadius, kFunnelHeight)
                       : nullptr;
    const float funnelY = shape.rimY + 0.9f;
    if (funnel) funnel->SetLocalPosition({0, funnelY, 0});
    if (funnel) root.AddChild("BoardUnloadTransform", {0, funnelY + kFunnelHeight + 1.5f, 2}, {-40, 0, 0});
    // A pan stops upright a little before the middle and turns itself over its front rim, about its own middle: its
    // food leaves within some 2 units either side of that, and goes on forwards. Stopped 4 units before, the last of
    // it fell in front of the plate.
    root.AddChild("PanUnloadTransform", {0, shape.rimY + 6, -2});

    // A short shake down and back that frees pieces stuck on the turned-over piece.
    auto& tilt = model->Add<MTweenRotation>([&](MTweenRotation& tween) {
        tween.target = model;
        tween.startRotation = {0, 0, 0};
        tween.endRotation = {0, 0, -25};
        tween.duration = 0.5f;
    });
    // The hold only marks the end. It turns a node of its own: a timeline puts every tween at its begin state when
    // it starts, and a second tween on the model would snap it to the tipped angle for a frame, flinging whatever
    // the model still carries.
    Node& hold = root.AddChild("TipHold");
    auto& settle = model->Add<MTweenRotation>([&](MTweenRotation& tween) {
        tween.target = &hold;
        tween.startRotation = {0, 0, -25};
        tween.endRotation = {0, 0, -25};
        tween.duration = 0.4f;
    });
    auto& timeline = root.Add<MTweenAnimation>([&](MTweenAnimation& animation) {
        animation.Add(tilt, 0);
        animation.Add(settle, 0.9f);
        animation.UpdateDuration();
    });

    root.Add<Plate>([&](Plate& plate) {
        plate.defaultTransform = &anchor;
        plate.unloadTransform = &unload;
        plate.objectParentTransform = &food;
        plate.unloadContainerTransform = &receive;
        plate.detectObjectsTriggerHandler = &trigger;
        plate.triggerHandler = &trigger;
        plate.unloadAnimation = &timeline;
        // The food is out, and has had time to land, when the piece has settled back.
        plate.eventTween = &settle;
        plate.objectsDrag = {1.5f, 2.5f};
        plate.objectsAngularDrag = {2, 3};
        plate.changeDragDuration = 0.6f;
        plate.removeTranslateSettings = TranslateSettings{1};
        plate.tablewareContainerStateInfo.emplace_back();
        plate.tablewareContainerStateInfo.back().state = TablewareContainerState::Decoration;
        plate.tablewareContainerStateInfo.back().activateObjects = {&decorationArea};
        plate.tablewareContainerStateInfo.emplace_back();
        plate.tablewareContainerStateInfo.back().state = TablewareContainerState::Default;
        plate.tablewareContainerStateInfo.back().activateObjects = {&guard};
        // The funnel, or the fence, stands only while food comes in.
        plate.tablewareContainerStateInfo.emplace_back();
        plate.tablewareContainerStateInfo.back().state = TablewareContainerState::Loading;
        plate.tablewareContainerStateInfo.back().activateObjects = {&guard};
        if (funnel) plate.tablewareContainerStateInfo.back().activateObjects.emplace_back(funnel);
    });
    if (funnel) funnel->SetActive(false);
    if (shape.loadingFence > 0) {
        Node& fence = model->AddChild("LoadingFence");
        AddWalls(fence, "Wall", shape, shape.floorY, shape.rimY + shape.loadingFence);
        fence.SetActive(false);
        root.Get<Plate>()->tablewareContainerStateInfo.back().activateObjects.emplace_back(&fence);
    }
}

namespace {

constexpr float kStageWidth = 24;

/// The counter under a station, its top at y = 0, and the wall behind it, so the dish never floats in the void.
void AddCounter(Node& root) {
    // Food that misses the piece lies on the counter rather than falling out of the world.
    // Reaching under the way in from the station before, where a pan or a board passes.
    root.AddChild("CounterCollider", {-6, -2, -19.6f}).Add<BoxCollider>([](BoxCollider& box) {
        box.SetSize({kStageWidth + 12, 4, 64});
    });
    root.AddChild("SplashbackCollider", {0, 20, 12.4f}).Add<BoxCollider>([](BoxCollider& box) {
        box.SetSize({kStageWidth, 44, 1});
    });
    // A wooden worktop and a tiled splashback with a shelf of jars and a plant: the room the dish is plated and
    // decorated in. The dressing stands by the wall, clear of where the givers pour, and has no colliders.
    AddProp(root, "Counter",
            Cached("plating/counter",
                   [] {
                       return RoundedBox({kStageWidth + 0.2f, 4, 64}, 0.1f).Move(0, -2, -20).BoxUv(16);
                   }),
            Material::Create("lit", Color::White(), WoodTexture()));
    AddProp(root, "Splashback",
            Cached("plating/splashback",
                   [] {
                       return RoundedBox({kStageWidth + 0.2f, 44, 1}, 0.1f).Move(0, 20, 12.4f).BoxUv(12);
                   }),
            Material::Create("lit", Color::White(), TileTexture(Color::Hex(0xBFE6D8))));
    AddProp(root, "Shelf", Cached("plating/shelf", [] { return Shelf(20); }), Material::Create("lit"),
            {-1, 3.6f, 9.6f});
    AddProp(root, "Plant", Cached("plating/plant", [] { return Plant(); }), Material::Create("lit"), {9, 0, 8.5f});
}

/// A look down at the spot from the front, as the portrait screen frames a dish. Like every station in the row, the
/// player stands on the -z side and the wall is at +z.
void AddViews(Node& root, LevelStage& stage) {
    stage.width = kStageWidth;
    // Built while the stage stands at the origin, so world and local poses agree here.
    Node& view = root.AddChild("CameraView", {0, 30, -24});
    view.LookAt({0, 1, 0});
    // A little higher while a giver pours, so that it shows above the piece.
    Node& loading = root.AddChild("LoadingCameraView", {0, 36, -27});
    loading.LookAt({0, 4, 0});
    stage.defaultCameraTransform = &view;
    stage.loadingCameraTransform = &loading;
    auto settings = std::make_shared<CameraTranslateSettings>();
    settings->velocity = 40;
    settings->angularVelocity = 90;
    stage.cameraTranslateSettings = settings;
}

/// A salad bowl big enough to take what a cutting board holds.
constexpr float kSaladBowlScale = 1.8f;

template <class Stage>
void RegisterPlating(const char* name, Ref<Node> Stage::*spot, float pieceScale = 1) {
    Template::Register(name, [spot, pieceScale](Node& root) {
        AddCounter(root);
        Node& place = root.AddChild("TablewareSpot", {0, 0, 0});
        Node& middle = root.AddChild("AdditionalTranslateTransform", {-kStageWidth / 2, 14, 0});
        root.Add<Stage>([&](Stage& stage) {
            stage.*spot = &place;
            stage.pieceScale = pieceScale;
            stage.additionalTranslateTransform = &middle;
            stage.useBezier = true;
            stage.translateSettings = TranslateSettings{1.4f};
            AddViews(root, stage);
        });
    });
}

}  // namespace

void RegisterPlatingStages() {
    RegisterStageDisplay(LevelStageType::PlateStage,
                         [](Node& box) -> UILevelStage& { return box.Add<UIPlateLevelStage>(); });
    RegisterStageDisplay(LevelStageType::PiePlate,
                         [](Node& box) -> UILevelStage& { return box.Add<UIPiePlateLevelStage>(); });
    RegisterStageDisplay(LevelStageType::Bowl, [](Node& box) -> UILevelStage& { return box.Add<UIBowlLevelStage>(); });
    RegisterStageDisplay(LevelStageType::WafflePlate,
                         [](Node& box) -> UILevelStage& { return box.Add<UIWafflePlateLevelStage>(); });
    RegisterStageDisplay(LevelStageType::Clean,
                         [](Node& box) -> UILevelStage& { return box.Add<UICleanLevelStage>(); });
    RegisterPlating<PlateLevelStage>("PlateStage", &PlateLevelStage::plateTransform);
    RegisterPlating<PiePlateLevelStage>("PiePlate", &PiePlateLevelStage::piePlateTransform);
    RegisterPlating<BowlLevelStage>("Bowl", &BowlLevelStage::bowlTransform, kSaladBowlScale);
    RegisterPlating<WafflePlateLevelStage>("WafflePlate", &WafflePlateLevelStage::wafflePlateTransform);
    Template::Register("Clean", [](Node& root) {
        AddCounter(root);
        // The clean stage closes a dish after its plating and decoration stations and leaves it where they did: two
        // stations back. It looks there, and a container handed over onto its spot stands there too.
        const Vector3 dish{-2 * kStageWidth, 0, 0};
        Node& spot = root.AddChild("PrevTablewareContainerTransform", dish);
        root.Add<CleanLevelStage>([&](CleanLevelStage& stage) {
            stage.prevTablewareContainerTransform = &spot;
            AddViews(root, stage);
            stage.defaultCameraTransform->SetLocalPosition(dish + Vector3{0, 30, -24});
            stage.defaultCameraTransform->LookAt(dish + Vector3{0, 1, 0});
            stage.loadingCameraTransform->SetLocalPosition(dish + Vector3{0, 36, -27});
            stage.loadingCameraTransform->LookAt(dish + Vector3{0, 4, 0});
        });
    });
}

}  // namespace julienne::content

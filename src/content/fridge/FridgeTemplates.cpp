#include "content/fridge/FridgeTemplates.h"

#include <algorithm>
#include <cmath>

#include "content/cutting/IngredientTemplates.h"
#include "content/foods/FoodModel.h"
#include "content/modelling/KitchenProps.h"
#include "content/modelling/Props.h"
#include "cutting/Cuttable.h"
#include "engine/core/Enum.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "foundation/physics/TriggerHandler.h"
#include "foundation/settings/GameLayers.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/MTweenPosition.h"
#include "foundation/tween/Timeline.h"
#include "level/tableware/TablewareContainer.h"
#include "restaurant/random/FridgeIngredients.h"
#include "stations/fridge/Fridge.h"
#include "stations/fridge/FridgeContainer.h"
#include "stations/fridge/FridgeLevelStage.h"
#include "stations/fridge/IngredientsSpawnController.h"
#include "stations/fridge/KitchenScalesContainer.h"

namespace julienne::content {

namespace {

constexpr float kCell = kFridgeCellSize;
/// The drawer's pull toward the camera (-z) for one, two and three rows.
constexpr float kClosedZ = 14;
constexpr const char* kShrinkPuff = "Fridge/ShrinkPuff";
constexpr const char* kGrowPuff = "Fridge/GrowPuff";

/// A little burst of sparkles where a returned piece shrinks away, or where it grows back in its box.
void BuildPuff(Node& root, std::vector<Color> colors, float speed) {
    root.Add<ParticleSystem>([&](ParticleSystem& puff) {
        ParticleSettings& s = puff.settings;
        s.playOnEnable = false;
        s.loop = false;
        s.duration = 0.3f;
        s.bursts = {{0, 14}};
        s.shape = EmitterShape::Sphere;
        s.radius = 1;
        s.speed = {speed * 0.6f, speed};
        s.lifetime = {0.3f, 0.5f};
        s.size = {0.5f, 0.9f};
        s.drag = 3;
        s.colors = std::move(colors);
        s.sizeOverLife = Curve::Linear(0, 1, 1, 0.3f);
        s.alphaOverLife = Curve::Linear(0, 1, 1, 0);
    });
}
const Vector3 kDrawerClosed{0, 12, kClosedZ};

Color TrayColor(IngredientType type) {
    // An empty tray is a pale mint, so the drawer reads as the fridge's own colour rather than grey boxes.
    if (type == IngredientType::None) return Color::Hex(0xE4F6EE);
    const Food* food = FindFood(type);
    // A pale tint of the food's juice, so the shelves read as sorted by colour.
    return food ? Lerp(food->juice, Color::White(), 0.7f) : Color::Hex(0xDDE8EE);
}

/// An open tray of w by z cells whose floor lies at y = 0, centred on the origin.
Model Tray(float width, float depth, Color color) {
    const float wall = 0.5f, height = 2.2f;
    Model tray = RoundedBox({width - 0.4f, 0.5f, depth - 0.4f}, 0.2f).Move(0, -0.25f, 0);
    tray = tray + RoundedBox({wall, height, depth - 0.4f}, 0.2f).Move(-(width - 0.4f) / 2, height / 2 - 0.5f, 0);
    tray = tray + RoundedBox({wall, height, depth - 0.4f}, 0.2f).Move((width - 0.4f) / 2, height / 2 - 0.5f, 0);
    tray = tray + RoundedBox({width - 0.4f, height, wall}, 0.2f).Move(0, height / 2 - 0.5f, -(depth - 0.4f) / 2);
    tray = tray + RoundedBox({width - 0.4f, height, wall}, 0.2f).Move(0, height / 2 - 0.5f, (depth - 0.4f) / 2);
    return tray.Paint(color);
}

/// As many pieces as the recipe generator counts on for that box, else three a cell and five for two.
int PieceCount(FridgeContainerType type, int cells) {
    const FridgeContainerTemplate* entry = FridgeContainerTemplates::Instance().Find(type);
    if (entry && entry->count > 0) return entry->count;
    return cells == 1 ? 3 : 5;
}

/// The lid that the offer screen closes over a bought box, and the gold rim of a premium offer.
void AddCoverAndPremium(Node& root, FridgeContainer& container, Vector3 middle, float width, float depth) {
    const MaterialPtr glossy = Material::Create("lit");
    Node& lid = root.AddChild("Cover", middle + Vector3{0, 2.2f, 0});
    AddProp(
        lid, "Lid",
        Cached("fridge/lid/" + std::to_string(int(width)) + "x" + std::to_string(int(depth)),
               [=] {
                   const Model sheet = RoundedBox({width - 0.2f, 0.4f, depth - 0.2f}, 0.2f).Paint(Color::Hex(0xBFE3F2));
                   const Model knob = RoundedBox({2.4f, 0.6f, 1}, 0.3f).Move(0, 0.4f, 0).Paint(Color::Hex(0x8FD0F0));
                   return sheet + knob;
               }),
        glossy);
    container.coverAnimation =
        &Timeline(root).On(lid).Scale(0.3f, Vector3::Zero(), Vector3::One(), Ease::OutBack).Get();
    Node& premium = root.AddChild("Premium", middle);
    AddProp(premium, "Rim",
            Cached("fridge/rim/" + std::to_string(int(width)) + "x" + std::to_string(int(depth)),
                   [=] {
                       Model rim = RoundedBox({width, 0.6f, 0.6f}, 0.25f).Move(0, 1.9f, depth / 2 - 0.2f);
                       rim = rim + RoundedBox({width, 0.6f, 0.6f}, 0.25f).Move(0, 1.9f, -depth / 2 + 0.2f);
                       rim = rim + RoundedBox({0.6f, 0.6f, depth}, 0.25f).Move(width / 2 - 0.2f, 1.9f, 0);
                       rim = rim + RoundedBox({0.6f, 0.6f, depth}, 0.25f).Move(-width / 2 + 0.2f, 1.9f, 0);
                       return rim.Paint(Color::Hex(0xFFC531));
                   }),
            glossy);
    Node& sparkle = premium.AddChild("Sparkle", {width / 2 - 0.5f, 3, depth / 2 - 0.5f});
    AddProp(sparkle, "Star", Cached("fridge/sparkle", [] { return Sphere(0.6f, 8).Paint(Color::Hex(0xFFF1A8)); }),
            glossy);
    premium.SetActive(false);
    container.premiumRoot = &premium;
    container.premiumEffect = &sparkle;
}

}  // namespace

void BuildFridgeBox(Node& root, FridgeContainerType type, IngredientType ingredient) {
    int sizeX = 1, sizeZ = 1;
    FridgeBoxFootprint(type, sizeX, sizeZ);
    const float width = kCell * static_cast<float>(sizeX), depth = kCell * static_cast<float>(sizeZ);
    // The pivot is the centre of the first cell; the box reaches toward +x and -z from it.
    const Vector3 middle{(width - kCell) / 2, 0, -(depth - kCell) / 2};
    root.SetLayer(GameLayers::OBSTACLE);
    const std::string key =
        "fridge/tray/" + std::to_string(sizeX) + "x" + std::to_string(sizeZ) + "/" + EnumName(ingredient);
    const Color color = TrayColor(ingredient);
    AddProp(root, "Tray", Cached(key, [=] { return Tray(width, depth, color); }), Material::Create("lit"), middle);
    root.Add<BoxCollider>([&](BoxCollider& box) {
        // Only the tray's floor: a finger on a piece must reach the piece, not the box around it.
        box.SetCenter(middle + Vector3{0, -0.2f, 0});
        box.SetSize({width - 0.4f, 0.5f, depth - 0.4f});
    });

    auto& container = root.Add<FridgeContainer>([&](FridgeContainer& c) {
        c.type = type;
        c.sizeByX = sizeX;
        c.sizeByZ = sizeZ;
        c.ingredientType = ingredient;
        c.ingredientTargetRotationOffset = {0, 60, 0};
    });
    AddCoverAndPremium(root, container, middle, width, depth);
    const Template piece = ingredient == IngredientType::None ? Template() : IngredientTemplate(ingredient);
    if (!piece) return;
    const Food* food = FindFood(ingredient);
    const Vector3 size = FoodModel::Of(*food).mesh->GetBounds().size;
    const int count = PieceCount(type, sizeX * sizeZ);
    // Long foods lie along z; turn them across the longer side of the tray.
    const bool across = sizeX > sizeZ;
    const float along = across ? width : depth, side = across ? depth : width;
    const float longest = std::max({size.x, size.y, size.z});
    const float fit = std::min({(along / static_cast<float>(count)) * 1.25f, side * 0.8f, kCell * 0.75f});
    const float scale = std::min(1.0f, fit / longest);
    for (int i = 0; i < count; ++i) {
        Node* node = Instantiate(piece, &root);
        if (!node) continue;
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f;
        const float wobble = (i % 2 == 0 ? -1.0f : 1.0f) * side * 0.08f;
        const Vector3 offset = across ? Vector3{t * along * 0.85f, 0, wobble} : Vector3{wobble, 0, t * along * 0.85f};
        const float lift = size.y * scale * 0.5f + 0.2f;
        node->SetLocalPosition(middle + offset + Vector3{0, lift, 0});
        node->SetLocalEulerAngles({0, across ? 90.0f + static_cast<float>(i) * 11 : static_cast<float>(i) * 13, 0});
        node->SetLocalScale(scale);
        node->SetLayerRecursively(Layers::Find(GameLayers::OBSTACLE));
        if (auto* body = node->Get<Rigidbody>()) {
            body->SetKinematic(true);
            body->SetUseGravity(false);
        }
        if (auto* cuttable = node->Get<Cuttable>()) {
            // On the board a piece keeps the size it has in the box, only a little larger.
            cuttable->targetLocalScale = Vector3::One() * std::min(1.0f, scale * 1.15f);
            container.ingredients.push_back(cuttable);
        }
    }
}

namespace {

void BuildBox(Node& root, FridgeContainerType type) { BuildFridgeBox(root, type, FridgeBoxIngredient(type)); }

/// The fridge: a tall white cabinet with its door swung open and the pulled-out drawer holding the boxes.
void BuildFridge(Node& root, Fridge& fridge) {
    const MaterialPtr glossy = Material::Create("lit");
    const Color white = Color::Hex(0xF4F7F8), inner = Color::Hex(0xCFE6F0);
    Node& body = root.AddChild("Body");
    AddProp(body, "Cabinet",
            Cached("fridge/cabinet",
                   [=] {
                       const Model back = RoundedBox({40, 70, 2}, 0.8f).Move(0, 35, 30).Paint(white);
                       const Model left = RoundedBox({2, 70, 34}, 0.8f).Move(-20, 35, 14).Paint(white);
                       const Model right = RoundedBox({2, 70, 34}, 0.8f).Move(20, 35, 14).Paint(white);
                       const Model top = RoundedBox({40, 2, 34}, 0.8f).Move(0, 70, 14).Paint(white);
                       const Model bottom = RoundedBox({40, 10, 34}, 0.8f).Move(0, 5, 14).Paint(white);
                       const Model lining = RoundedBox({37, 56, 0.4f}, 0.3f).Move(0, 38, 28.7f).Paint(inner);
                       Model shelves = RoundedBox({37, 0.6f, 30}, 0.2f).Move(0, 34, 14).Paint(inner);
                       shelves = shelves + RoundedBox({37, 0.6f, 30}, 0.2f).Move(0, 52, 14).Paint(inner);
                       return back + left + right + top + bottom + lining + shelves;
                   }),
            glossy);
    // Bottles and a milk carton on the upper shelves, so the cabinet reads as a fridge.
    AddProp(
        body, "Bottles",
        Cached("fridge/bottles",
               [] {
                   Model bottles;
                   const Color colors[] = {Color::Hex(0x6BC46D), Color::Hex(0xF2B33D), Color::Hex(0xE8574F)};
                   for (int i = 0; i < 3; ++i) {
                       const Model bottle =
                           Lathe(Fillet({{0, 0}, {2, 0}, {2, 7}, {0.8f, 9.5f}, {0.8f, 11}, {0, 11}}, 0.4f));
                       bottles = bottles + bottle.Paint(colors[i]).Move(-12 + static_cast<float>(i) * 5, 52.3f, 20);
                   }
                   const Model carton = RoundedBox({6, 10, 6}, 0.3f).Paint(Color::Hex(0xFFFFFF)).Move(10, 39.5f, 18);
                   const Model band = RoundedBox({6.2f, 3, 6.2f}, 0.3f).Paint(Color::Hex(0x4A90D9)).Move(10, 38, 18);
                   const Model jar = Cylinder(3, 6, 0.5f).Paint(Color::Hex(0xD94B6A)).Move(-8, 37.3f, 18);
                   return bottles + carton + band + jar;
               }),
        glossy);
    // The door stands open to the left, hinged at the front left edge.
    Node& hinge = body.AddChild("DoorHinge", {-20, 0, -3}, {0, -110, 0});
    AddProp(hinge, "Door",
            Cached("fridge/door",
                   [=] {
                       const Model door = RoundedBox({40, 70, 3}, 1.2f).Move(20, 35, -1.5f).Paint(white);
                       const Model handle = Rod({36, 20, -4}, {36, 48, -4}, 0.7f).Paint(Color::Hex(0xB8C2C8));
                       Model racks = RoundedBox({34, 0.6f, 5}, 0.2f).Move(20, 22, 2.5f).Paint(inner);
                       racks = racks + RoundedBox({34, 0.6f, 5}, 0.2f).Move(20, 45, 2.5f).Paint(inner);
                       return door + handle + racks;
                   }),
            glossy);

    // The drawer slides toward the camera; its boxes lie in a 3 by 3 grid on its floor.
    Node& drawer = root.AddChild("Drawer", kDrawerClosed);
    AddProp(drawer, "Tub",
            Cached("fridge/drawer",
                   [=] { return Tray(3 * kCell + 3, 3 * kCell + 3, Color::Hex(0xE6F2F7)).Scale(1, 1.6f, 1); }),
            glossy);
    Node& containers = drawer.AddChild("Containers", {0, 0.3f, 0});
    containers.SetActive(false);

    fridge.containersRoot = &containers;
    fridge.containersAreaSizeByX = 3 * kCell;
    fridge.containersAreaSizeByZ = 3 * kCell;
    fridge.cellsCountByX = 3;
    fridge.cellsCountByZ = 3;
    fridge.fillContainerType = FridgeContainerType::Empty_1x1;
    for (FridgeContainerType type : EnumValues<FridgeContainerType>())
        if (type != FridgeContainerType::None) fridge.containerTemplates.push_back(FridgeBoxTemplate(type));
    fridge.openingTypeToEndPosition = {{FridgeOpeningType::OneRow, {0, 12, kClosedZ - 12}},
                                       {FridgeOpeningType::TwoRows, {0, 12, kClosedZ - 22}},
                                       {FridgeOpeningType::ThreeRows, {0, 12, kClosedZ - 32}}};
    Timeline open(root);
    open.On(drawer).Move(0.45f, kDrawerClosed, {0, 12, kClosedZ - 32}, Ease::OutCubic);
    fridge.openAnimation = &open.Get();
    fridge.openAnimationPosition = static_cast<MTweenPosition*>(&open.Last());
    Timeline close(root);
    close.On(drawer).Move(0.35f, {0, 12, kClosedZ - 32}, kDrawerClosed, Ease::InCubic);
    fridge.closeAnimation = &close.Get();
    fridge.closeAnimationPosition = static_cast<MTweenPosition*>(&close.Last());
}

void BuildKitchen(Node& root) {
    const MaterialPtr matte = Material::Create("lit");
    // Floor and wall stop short of the next stage, which the level puts 42 units on and which brings its own worktop
    // and wall: shared ground would flicker against its worktop and block its camera.
    AddProp(root, "Floor",
            Cached("fridge/floor",
                   [] {
                       return RoundedBox({93, 1, 120}, 0.3f).Move(-23.5f, -0.5f, 10).BoxUv(20);
                   }),
            Material::Create("lit", Color::White(), WoodTexture()));
    AddProp(root, "Wall",
            Cached("fridge/wall",
                   [] {
                       Model wall = RoundedBox({93, 90, 2}, 0.5f).Move(-23.5f, 45, 33).Paint(Color::Hex(0x9FE0C8));
                       for (int i = -6; i <= 1; ++i)
                           wall = wall + RoundedBox({10, 0.6f, 0.6f}, 0.25f)
                                             .Move(static_cast<float>(i) * 11, 80, 31.8f)
                                             .Paint(Color::Hex(0xFFF4E0));
                       return wall;
                   }),
            matte);
}

void BuildFridgeStage(Node& root) {
    auto& stage = root.Add<FridgeLevelStage>([](FridgeLevelStage& s) {
        s.width = 42;
        s.ingredientsContainerTranslateDelay = 0.6f;
    });
    BuildKitchen(root);
    Node& fridgeNode = root.AddChild("Fridge");
    auto& fridge = fridgeNode.Add<Fridge>([](Fridge& f) {
        // The drawer rolls out and back: the oven's door sounds, lighter and higher.
        f.openFeedback.audioInfos = {{AudioCategoryType::Effects, "oven_door_open", 0, 0.6f, false, {1.2f, 1.3f}}};
        f.closeFeedback.audioInfos = {{AudioCategoryType::Effects, "oven_door_close", 0, 0.6f, false, {1.2f, 1.3f}}};
    });
    BuildFridge(fridgeNode, fridge);
    Node& spawnerNode = root.AddChild("IngredientsSpawner");
    auto& spawner = spawnerNode.Add<IngredientsSpawnController>([](IngredientsSpawnController& s) {
        // The landing keeps the curve's end speed, three times the last leg: the second point sits just before
        // and above the target, so pieces settle on the scales instead of skidding off.
        s.ingredientSpawnAnimations = {{{{46, 0.3f}, {35, 0.96f}}, Curve::Linear(), 0.6f},
                                       {{{42, 0.25f}, {34, 0.97f}}, Curve::Linear(), 0.55f},
                                       {{{50, 0.35f}, {36, 0.95f}}, Curve::Linear(), 0.65f}};
        s.ingredientSpawnFeedback.audioInfos = {{AudioCategoryType::Effects, "pop", 0, 0.7f, false, {0.9f, 1.1f}}};
        s.ingredientReturnFeedback.audioInfos = {{AudioCategoryType::Effects, "pop", 0, 0.6f, false, {0.7f, 0.8f}}};
        s.downscaleIngredientCurve = Curve::EaseInOut();
        s.upscaleIngredientCurve = Curve::EaseOut();
        s.downscaleIngredientEffectTemplate = Template::Named(kShrinkPuff);
        s.upscaleIngredientEffectTemplate = Template::Named(kGrowPuff);
    });
    stage.fridge = &fridge;
    stage.ingredientsSpawnController = &spawner;
    // Looking down into the pulled-out drawer from the front, far enough back that the cabinet frames it.
    const auto pose = [](float drawerZ) {
        const Vector3 eye{8, 92, drawerZ - 62};
        return FridgeLevelStage::CameraPose{eye, Quaternion::LookRotation(Vector3{2, 14, drawerZ + 4} - eye)};
    };
    stage.fridgeOpeningTypeToCameraTransform = {{FridgeOpeningType::OneRow, pose(kClosedZ - 12)},
                                                {FridgeOpeningType::TwoRows, pose(kClosedZ - 22)},
                                                {FridgeOpeningType::ThreeRows, pose(kClosedZ - 32)}};
    const FridgeLevelStage::CameraPose full = pose(kClosedZ - 32);
    Node& view = root.AddChild("CameraView", full.position);
    view.SetLocalRotation(full.rotation);
    stage.defaultCameraTransform = &view;
}

/// A container that holds nothing but the scales, for looking at the fridge stage without the board.
class ScalesStand final : public TablewareContainer {
public:
    void UnloadCookedObjects(ITablewareContainer& /*target*/, Callback onFinishCallback) override {
        if (onFinishCallback) onFinishCallback();
    }
};

void BuildScalesContainer(Node& root) {
    // On a worktop's height, as the board's container stands.
    root.SetLocalPosition({0, 22, 0});
    root.Add<ScalesStand>();
    AddKitchenScales(root);
}

}  // namespace

IngredientType FridgeBoxIngredient(FridgeContainerType type) {
    const std::string name = EnumName(type);
    const std::string food = name.substr(0, name.find('_'));
    if (food == "Empty" || food == "Apple" || food == "None") return IngredientType::None;
    if (food == "Pineapple") return IngredientType::PineApple;
    return ParseEnum<IngredientType>(food).value_or(IngredientType::None);
}

void FridgeBoxFootprint(FridgeContainerType type, int& sizeByX, int& sizeByZ) {
    const std::string name = EnumName(type);
    sizeByX = sizeByZ = 1;
    const size_t underscore = name.find('_');
    if (underscore == std::string::npos || underscore + 3 >= name.size()) return;
    sizeByX = name[underscore + 1] - '0';
    sizeByZ = name[underscore + 3] - '0';
}

Template FridgeBoxTemplate(FridgeContainerType type) {
    if (type == FridgeContainerType::None) return {};
    return Template::Named("FridgeBox_" + EnumName(type));
}

void AddKitchenScales(Node& containerNode) {
    const MaterialPtr glossy = Material::Create("lit");
    Node& scalesNode = containerNode.AddChild("KitchenScales");
    AddProp(
        scalesNode, "Model",
        Cached(
            "fridge/scales",
            [] {
                const Model base = RoundedBox({20, 3, 18}, 1.2f).Move(0, 1.5f, 0).Paint(Color::Hex(0xF4F7F8));
                const Model plate = Cylinder(9, 0.8f, 0.3f, 32).Move(0, 3.6f, 0).Paint(Color::Hex(0xC8D3DA));
                const Model display = RoundedBox({8, 0.4f, 3}, 0.2f).Move(0, 3.1f, -7.6f).Paint(Color::Hex(0x2E3A40));
                const Model digits =
                    RoundedBox({5, 0.2f, 1.4f}, 0.1f).Move(0, 3.35f, -7.6f).Paint(Color::Hex(0x7CF0A0));
                return base + plate + display + digits;
            }),
        glossy);
    scalesNode.SetLayer(GameLayers::CONTAINER);
    scalesNode.Add<BoxCollider>([](BoxCollider& box) {
        box.SetCenter({0, 2, 0});
        box.SetSize({20, 4, 18});
    });
    // On the container's own node, where the fridge stage looks for them.
    containerNode.Add<KitchenScalesContainer>([](KitchenScalesContainer& scales) {
        scales.ingredientsTargetAreaBounds = {{0, 9, 0}, {6, 2, 5}};
    });
    Node& trigger = scalesNode.AddChild("DetectTrigger", {0, 8, 0});
    trigger.SetLayer(GameLayers::TRIGGER);
    trigger.Add<BoxCollider>([](BoxCollider& box) {
        box.SetSize({20, 12, 18});
        box.SetTrigger(true);
    });
    auto& handler = trigger.Add<TriggerHandler>();
    trigger.SetActive(false);
    if (auto* container = containerNode.Get<TablewareContainer>()) container->detectObjectsTriggerHandler = &handler;
}

void RegisterFridge() {
    for (FridgeContainerType type : EnumValues<FridgeContainerType>()) {
        if (type == FridgeContainerType::None) continue;
        Template::Register("FridgeBox_" + EnumName(type), [type](Node& root) { BuildBox(root, type); });
    }
    Template::Register(kShrinkPuff, [](Node& root) { BuildPuff(root, {Color::White(), Color::Hex(0xDDEBFF)}, 6); });
    Template::Register(kGrowPuff, [](Node& root) { BuildPuff(root, {Color::Hex(0xFFF3B0), Color::White()}, 4); });
    Template::Register("Fridge", BuildFridgeStage);
    Template::Register("KitchenScalesContainer", BuildScalesContainer);
    RegisterFridgeDisplay();
}

}  // namespace julienne::content

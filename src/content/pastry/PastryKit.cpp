/*
 * Builds the parts that the pastry stations share. The dough surface is a chain: a camera looking
 * straight down draws the "DoughResult" layer into a texture, and the material of a flat grid
 * reads that same texture. The piping bag joins a model, a particle stream, a hand, a mover with a
 * round limit and the DoughBag component that refers to them. The builders add nodes under the
 * caller's parent and return the component or node the caller needs to go on with.
 */
#include "content/pastry/PastryKit.h"

#include <cmath>

#include "content/modelling/KitchenProps.h"
#include "content/pastry/PastryTemplates.h"
#include "content/shell/Shell.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "foundation/physics/TriggerHandler.h"
#include "input/movers/Mover.h"
#include "level/hands/HandPlace.h"
#include "pastry_and_decoration/dough/DoughBag.h"
#include "pastry_and_decoration/grid/GridGenerator.h"

namespace julienne::content::pastry {

namespace {

constexpr float kPi = 3.14159265f;
/// Texels of a dough surface's picture along each side.
constexpr int kSurfaceTexels = 256;
/// Grid cells per unit of a dough surface.
constexpr float kSurfaceDensity = 8;

}  // namespace

// The box is centred on `position`: the worktop's collider, 3 high at y = -1.5, has its top at 0.
// The node is returned so that callers can still turn it or change its layer.
Node& AddBox(Node& parent, const char* name, Vector3 position, Vector3 size) {
    Node& node = parent.AddChild(name, position);
    node.Add<BoxCollider>([&](BoxCollider& box) { box.SetSize(size); });
    return node;
}

// The node is switched on or off last, once collider and handler are in place. With `active` false
// the volume detects nothing until someone activates its node.
TriggerHandler& AddTrigger(Node& parent, const char* name, Vector3 position, Vector3 size, bool active) {
    Node& node = parent.AddChild(name, position);
    node.SetLayer(Layers::kIgnoreRaycast);
    node.Add<BoxCollider>([&](BoxCollider& box) {
        box.SetSize(size);
        box.SetTrigger(true);
    });
    auto& trigger = node.Add<TriggerHandler>();
    node.SetActive(active);
    return trigger;
}

void AddKitchen(Node& root, float width, float depth, float wallZ, Color tiles) {
    Node& set = root.AddChild("Kitchen");
    // Sizes enter the cache keys cut to whole units, so pass whole numbers: widths of 44.2 and
    // 44.8 would both read "44" and share one mesh.
    const std::string size = std::to_string(static_cast<int>(width)) + "x" + std::to_string(static_cast<int>(depth));
    AddProp(set, "Worktop",
            Cached("pastry/worktop/" + size,
                   [width, depth] {
                       return RoundedBox({width, 3, depth}, 0.4f).Move(0, -1.5f, 0).BoxUv(20);
                   }),
            Material::Create("lit", Color::White(), StoneTexture()));
    // Sixteen high and centred at -11, it spans y from -19 to -3 and so begins where the worktop's
    // slab ends. With a depth of 32 its centre is at z = -15.5, which puts its outer face at -16,
    // flush with the worktop's edge.
    AddProp(set, "Front",
            Cached("pastry/front/" + size,
                   [width] {
                       return RoundedBox({width, 16, 1}, 0.3f).Move(0, -11, 0).Paint(Color::Hex(0x9FE0C8));
                   }),
            Material::Create("lit"), {0, 0, -depth / 2 + 0.5f});
    // Points from the middle of the kitchen towards the wall, so that shelf and plant stand on the
    // near side of it: for a wall at 15 the shelf is at 12.5, for one at -15 at -12.5.
    const float sign = wallZ > 0 ? 1.0f : -1.0f;
    Node& wall = AddProp(set, "Wall",
                         Cached("pastry/wall/" + std::to_string(static_cast<int>(width)),
                                [width] {
                                    return Block({width, 60, 1}).Move(0, 24, 0).BoxUv(8);
                                }),
                         Material::Create("lit", Color::White(), TileTexture(tiles)), {0, 0, wallZ});
    (void)wall;
    AddProp(set, "Shelf", Cached("pastry/shelf", [] { return Shelf(22); }), Material::Create("lit"),
            {-width / 4, 16, wallZ - sign * 2.5f});
    AddProp(set, "Plant", Cached("pastry/plant", [] { return Plant(); }), Material::Create("lit"),
            {width / 2 - 5, 0, wallZ - sign * 4});
    AddBox(set, "WorktopCollider", {0, -1.5f, 0}, {width, 3, depth});
}

// Painted once, on the first call; later calls share the same texture.
TexturePtr SoftDotTexture() {
    static const TexturePtr texture = Texture::Paint(64, 64, [](Vector2 uv) {
        // Distance from the middle, scaled to reach 1 at the middle of each side and about 1.41 in
        // the corners. Beyond 1 the alpha is set to 0 outright, as a negative base with the power
        // 1.6 would give NaN. Halfway out, 0.75 to the power 1.6 leaves about 0.63.
        const float d = std::sqrt((uv.x - 0.5f) * (uv.x - 0.5f) + (uv.y - 0.5f) * (uv.y - 0.5f)) * 2;
        // A smooth dome: dense in the middle, fading to nothing at the rim.
        const float a = d >= 1 ? 0.0f : std::pow(1 - d * d, 1.6f);
        return Color(1, 1, 1, a);
    });
    return texture;
}

GridGenerator& AddDoughSurface(Node& parent, float size, bool round, Camera*& camera) {
    const RenderTargetPtr target = RenderTarget::Create(kSurfaceTexels, kSurfaceTexels);
    Node& lens = parent.AddChild("DoughCamera", {0, 15, 0}, {90, 0, 0});
    camera = &lens.Add<Camera>([&](Camera& c) {
        c.orthographic = true;
        // The orthographic size is half the height seen, so the square picture covers the surface
        // exactly. At a size of 10.5 that is about 24 texels per unit, three times as fine as the
        // grid.
        c.orthographicSize = size / 2;
        c.nearClip = 0.5f;
        c.farClip = 40;
        // Only this layer gets into the picture; a drop on another layer leaves no mark on the
        // dough.
        c.cullingMask = Layers::Mask({"DoughResult"});
        c.order = -20;
        // Texels that no drop covers stay at zero, alpha included.
        c.background = Color(0, 0, 0, 0);
        c.target = target;
    });
    // The picture does not change until the caller enables the camera, so it has to be on while
    // drops are settling.
    camera->SetEnabled(false);
    // Camera and material hold the same target: what the one draws, the other reads, with no
    // copying between them.
    const MaterialPtr material = Material::Create("dough", Color::White(), target);
    material->SetVector("_GridSize", {size, size, 0, 0});
    material->SetFloat("_Round", round ? 1.0f : 0.0f);
    Node& surface = parent.AddChild("DoughSurface", {0, 0.05f, 0});
    return surface.Add<GridGenerator>([&](GridGenerator& grid) {
        grid.gridWidth = size;
        grid.gridHeight = size;
        // A surface 10.5 wide gets 84 cells along each side.
        grid.vertexDensityPerUnit = kSurfaceDensity;
        grid.gridMaterial = material;
    });
}

namespace {

Model BagCloth() {
    // The profile, as radius and height, starts and ends at radius 0, which closes the bag at both
    // ends. Its lowest point, 0.9, lies inside the nozzle, so no gap shows between them.
    return Lathe(Spline({{0, 0.9f},
                         {0.55f, 1.0f},
                         {1.6f, 3.5f},
                         {2.3f, 6.5f},
                         {2.0f, 8.6f},
                         {0.9f, 9.6f},
                         {0.4f, 10.6f},
                         {0, 10.8f}}),
                 22)
        .Paint([](const Model::Vertex& v) {
            // A cloth bag with a band of colour near its top.
            return v.position.y > 7.4f && v.position.y < 8.2f ? Color::Hex(0x8FD0F0) : Color::Hex(0xFDF8F0);
        });
}

Model Nozzle() {
    // Moved up by half its height, so that the tip stands at y = 0, the bag's origin.
    Model nozzle = Cone(0.35f, 0.75f, 1.3f, 0.05f, 8).Move(0, 0.65f, 0).Paint(Color::Hex(0xC9D3DE));
    return nozzle + Cylinder(0.8f, 0.25f, 0.06f, 16).Move(0, 1.3f, 0).Paint(Color::Hex(0xAEB9C6));
}

ParticleSystem& AddStream(Node& parent, Color dough) {
    // Turned half round about x, so that the node's up points down.
    Node& node = parent.AddChild("Stream", {0, -0.1f, 0}, {180, 0, 0});
    return node.Add<ParticleSystem>([&](ParticleSystem& stream) {
        ParticleSettings& s = stream.settings;
        s.loop = true;
        s.playOnEnable = false;
        // With lifetimes of at most 0.4 there are about 18 particles alive at once.
        s.rate = 45;
        s.spread = 3;
        s.radius = 0.15f;
        s.speed = {7, 8};
        s.lifetime = {0.3f, 0.4f};
        s.size = {0.55f, 0.75f};
        s.gravity = {0, -30, 0};
        s.colors = {dough};
        s.look = ParticleLook::Stretched;
        s.stretch = 0.04f;
    });
}

}  // namespace

DoughBag& AddDoughBag(Node& parent, Vector3 rest, Node& workingPlace, Node& area, float radius, bool isWaffle,
                      Color dough) {
    Node& root = parent.AddChild(isWaffle ? "WaffleBag" : "DoughBag", rest);
    // Slim enough that the pan stays in sight under it.
    Node& look = root.AddChild("Look");
    // Scales only the model, about the origin, so the tip stays where it is and the nozzle point,
    // stream and hand keep their own measures. The bag ends up about 6.7 high.
    look.SetLocalScale(0.62f);
    AddProp(look, "Cloth", Cached("pastry/bag", [] { return BagCloth(); }), Material::Create("lit"));
    AddProp(look, "Nozzle", Cached("pastry/nozzle", [] { return Nozzle(); }), Material::Create("lit"));
    Node& nozzle = root.AddChild("Nozzle point", {0, -0.05f, 0});
    ParticleSystem& stream = AddStream(root, dough);
    Node& grip = root.AddChild("HandPlace", {0, 4.4f, -1.1f});
    grip.SetLocalScale(0.72f);
    // The equipped knife's hand takes the place of this one.
    grip.Add<HandPlace>().CreateHand(Template::Named(kDefaultHand));
    root.Add<Mover>([&](Mover& mover) {
        mover.restrictiveArea.useRoundArea = true;
        mover.restrictiveArea.areaTransform = &area;
        // The resting place is not checked against this circle: the waffle station rests its bag
        // 15 units to the side with a radius of 4.4.
        mover.restrictiveArea.radius = radius;
        mover.velocityDamping = 14;
        mover.maxVelocity = 40;
    });
    return root.Add<DoughBag>([&](DoughBag& bag) {
        // Nozzle point and stream hang under the bag's own root, but `workingPlace` and `area`
        // belong to the caller and must live as long as the bag.
        bag.dropsTransform = &nozzle;
        bag.dropsParticleSystem = &stream;
        bag.dropTemplate = Template::Named(kDoughDrop);
        bag.isWaffle = isWaffle;
        bag.finishBagTransform = &workingPlace;
        bag.showBagMoveVelocity = 30;
        PeriodicFeedback::AudioInfo squeeze;
        squeeze.audioName = "squeeze";
        // Sound and haptics have separate delays, 0.16 and 0.25, so a pulse does not come with
        // every squeeze.
        squeeze.intermediateDelay = 0.16f;
        squeeze.volume = 0.5f;
        squeeze.pitch = {0.9f, 1.05f};
        bag.doughSpawnFeedback.audioInfos = {squeeze};
        PeriodicFeedback::HapticInfo pulse;
        pulse.hapticType = HapticType::Light;
        pulse.intermediateDelay = 0.25f;
        bag.doughSpawnFeedback.hapticInfos = {pulse};
    });
}

}  // namespace julienne::content::pastry

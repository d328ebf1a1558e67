#include <string>

#include "content/modelling/Props.h"
#include "content/modelling/Shapes.h"
#include "content/shop/ShopTemplates.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "meta/shop/ShopScreenScene.h"

namespace julienne::content {

namespace {

int PreviewLayer() {
    const int layer = Layers::Find("Preview");
    return layer >= 0 ? layer : Layers::kCount - 1;
}

/// How one item type is framed: the camera's distance and height above the model's middle, and the model's pose.
struct Framing {
    float distance;
    float height;
    float fieldOfView;
    /// The turning model's middle above the pedestal.
    float lift;
    /// The height that the camera looks at.
    float look;
    /// The model's place and tilt on its turning axis, so that its middle lies on the axis.
    Vector3 offset;
    Vector3 tilt;
};

/// A lit stage: a pedestal that turns with the model, a camera that sees only this stage, and its own light.
ShopScreenScene& BuildStage(Node& root, ItemType type, const Framing& framing, Color background) {
    const int layer = PreviewLayer();
    auto& scene = root.Add<ShopScreenScene>();
    scene.itemType = type;
    Node& turn = root.AddChild("Turn", {0, framing.lift, 0});
    scene.turnTransform = &turn;
    Node& anchor = turn.AddChild("Model", framing.offset, framing.tilt);
    scene.objectTransform = &anchor;

    struct Lit {
        Color color;
        operator MaterialPtr() const { return Material::Create("lit", color); }
    };
    AddProp(root, "Pedestal",
            Cached("Shop.Pedestal",
                   [] {
                       return Cylinder(7, 1.4f, 0.5f, 48).Move(0, -0.7f, 0).Paint(Color::Hex(0xFFFFFF)) +
                              Torus(7, 0.45f, 48, 10).Paint(Color::Hex(0xE0A565));
                   }),
            Lit{Color::Hex(0xFFE7C2)}, {0, -1.5f, 0});

    Node& eye = root.AddChild("Camera", {0, framing.look + framing.height, -framing.distance});
    eye.LookAt(root.Position() + Vector3{0, framing.look, 0});
    scene.camera = &eye.Add<Camera>([&](Camera& camera) {
        camera.fieldOfView = framing.fieldOfView;
        camera.nearClip = 1;
        camera.farClip = framing.distance * 3;
        camera.cullingMask = Layers::Bit(layer);
        camera.background = background;
        camera.order = -10;
        camera.focusDistance = framing.distance;
    });
    // Its own warm key from above left and a cool fill, for this camera only.
    eye.Add<Light>();
    root.SetLayerRecursively(layer);
    return scene;
}

/// A heap of gold coins: the coins tab shows no item model of its own.
Model Treasure() {
    Model heap;
    const Color gold = Color::Hex(0xFFC531);
    const Color rim = Color::Hex(0xE0A020);
    const Vector3 coins[] = {{0, 0, 0},     {0.3f, 0.8f, 0.2f}, {-0.2f, 1.6f, -0.1f}, {0.1f, 2.4f, 0.3f},
                             {3.2f, 0, 1},  {3.4f, 0.8f, 0.8f}, {-3, 0, 0.8f},        {-2.8f, 0.8f, 1.1f},
                             {1.5f, 0, -3}, {-1.6f, 0, -2.6f}};
    // A coin is centred on its point, and the stacks step 0.8 up: each coin as thick as the step, so that a stack
    // stands coin on coin, and its raised rim on its top face rather than floating over it.
    constexpr float kThickness = 0.8f;
    for (const Vector3& at : coins) {
        heap = heap + Cylinder(1.6f, kThickness, 0.25f, 32).Move(at).Paint(gold) +
               Torus(1.25f, 0.11f, 32, 6).Move(at + Vector3{0, kThickness / 2, 0}).Paint(rim);
    }
    return heap;
}

}  // namespace

void RegisterShopScenes() {
    Template::Register("Shop.Scene.Knife", [](Node& root) {
        // A knife lies along +x from its handle's end; stood up on a slant, its middle is on the axis.
        BuildStage(root, ItemType::Knife, {27, 5, 30, 6, 4.8f, {-3.4f, -3.6f, 0}, {0, 0, 48}}, Color::Hex(0xCDEFE3));
    });
    Template::Register("Shop.Scene.Coins", [](Node& root) {
        const ShopScreenScene& scene =
            BuildStage(root, ItemType::Coins, {20, 6, 30, 0.4f, 2, {0, 0, 0}, {0, 0, 0}}, Color::Hex(0xFFF0C8));
        struct Lit {
            operator MaterialPtr() const { return Material::Create("lit"); }
        };
        AddProp(*scene.objectTransform, "Treasure", Cached("Shop.Treasure", [] { return Treasure(); }), Lit{})
            .SetLayerRecursively(root.Layer());
    });
    Template::Register("Shop.Scene.TablewarePack", [](Node& root) {
        BuildStage(root, ItemType::TablewarePack, {34, 17, 30, 1.5f, 0, {0, 0, -2.5f}, {0, 0, 0}},
                   Color::Hex(0xD6ECF8));
    });
}

}  // namespace julienne::content

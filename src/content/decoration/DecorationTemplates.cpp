#include "content/decoration/DecorationTemplates.h"

#include "content/modelling/Props.h"
#include "content/shell/Shell.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineTubeRenderer.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "input/movers/Mover.h"
#include "level/hands/HandPlace.h"
#include "pastry_and_decoration/decoration/DecorationObjectsPlate.h"
#include "pastry_and_decoration/decoration/FoodDecorationWithParticles.h"
#include "pastry_and_decoration/decoration/FoodDecorationWithSauce.h"
#include "pastry_and_decoration/decoration/ParticlesShaker.h"
#include "pastry_and_decoration/decoration/SauceComponent.h"
#include "pastry_and_decoration/decoration/SauceContainer.h"
#include "pastry_and_decoration/decoration/ShakerParticle.h"

namespace julienne::content {

namespace {

MaterialPtr Lit() { return Material::Create("lit"); }

/// A squeeze bottle standing on y = 0: a soft body, a shoulder and a pointed cap in the sauce's colour.
Model BottleModel(Color body) {
    const Model bottle = Lathe(Spline({{0, 0}, {1.5f, 0.1f}, {1.7f, 1}, {1.7f, 5.5f}, {1.3f, 6.6f}, {0.7f, 7}}), 20);
    const Model cap = Lathe(Fillet({{0, 6.8f}, {0.8f, 6.8f}, {0.8f, 7.6f}, {0.25f, 9.4f}, {0, 9.6f}}, 0.1f), 16);
    const Model label = Cylinder(1.75f, 2.2f, 0.05f, 20).Move(0, 3.2f, 0);
    return bottle.Paint(body) + cap.Paint(Color::Hex(0xFFF4E0)) + label.Paint(Color::Hex(0xFFF4E0));
}

/// A round shaker with a domed, holed lid.
Model ShakerModel(Color contents) {
    const Model jar = Lathe(Fillet({{0, 0}, {1.6f, 0}, {1.7f, 4.2f}, {1.5f, 4.6f}, {0, 4.6f}}, 0.3f), 20);
    Model lid = Lathe(Spline({{0, 6.3f}, {1.1f, 6.1f}, {1.75f, 5.2f}, {1.8f, 4.4f}, {0, 4.4f}}), 20);
    Model holes;
    for (int i = 0; i < 6; ++i) holes = holes + Sphere(0.16f, 6).Move(0.8f, 6.05f, 0).Rotate(0, 60.0f * i, 0);
    return jar.Paint(Lerp(contents, Color::White(), 0.35f)) + lid.Paint(Color::Hex(0xD8DEE8)) +
           holes.Paint(Color::Hex(0x4A3428));
}

/// The tool upside down in a hand, nozzle first. The hand holds its middle.
void HoldInHand(Node& tool) {
    Node& place = tool.AddChild("HandPlace", {0, 4, -1.9f}, {0, 0, 0});
    place.Add<HandPlace>().CreateHand(Template::Named(kDefaultHand));
}

void BuildSauce(Node& root, const DecorationDesign& design) {
    const Color color = Color::Hex(design.color);
    Node& line = root.AddChild("SauceLine");
    auto& spline = line.Add<julienne::Spline>();
    line.Add<SplineTubeRenderer>([&](SplineTubeRenderer& tube) {
        tube.radius = 0.45f;
        tube.color = color;
    });
    line.SetActive(false);
    root.Add<FoodDecorationWithSauce>([&](FoodDecorationWithSauce& decoration) {
        decoration.ingredientType = design.ingredient;
        decoration.sauceContainerTemplate = Template::Named("Decoration.Bottle." + design.name);
        decoration.sauceSpline = &spline;
    });
}

void BuildBottle(Node& root, const DecorationDesign& design) {
    const Color color = Color::Hex(design.color);
    // Upside down while working: the nozzle at the bottom.
    Node& model = root.AddChild("Model", {0, 9.6f, 0}, {180, 0, 0});
    AddProp(model, "Bottle", Cached("decoration/bottle/" + design.name, [color] { return BottleModel(color); }), Lit());
    Node& nozzle = root.AddChild("Nozzle", {0, -0.3f, 0});
    Node& grip = root.AddChild("Grip", {0, 4.8f, 0});
    grip.SetLayer("Obstacle");
    grip.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({4, 10, 4}); }).SetTrigger(true);
    HoldInHand(root);
    auto& mover = root.Add<Mover>();
    root.Add<SauceContainer>([&](SauceContainer& bottle) {
        bottle.mover = &mover;
        bottle.sauceComponentTemplate = Template::Named("Decoration.SauceDrop");
        bottle.sauceSpawnTransform = &nozzle;
        bottle.decorationCreationPositionOffset = {0, 6, 0};
        bottle.spawnTransformData.rotation = Quaternion::Euler({180, 0, 0});
        bottle.spawnTransformData.position = {0, 9.6f, 0};
        bottle.spawnTransformData.scale = Vector3::One() * 0.6f;
    });
}

void BuildShaker(Node& root, const DecorationDesign& design) {
    root.Add<FoodDecorationWithParticles>([&](FoodDecorationWithParticles& decoration) {
        decoration.ingredientType = design.ingredient;
        decoration.shakerTemplate = Template::Named("Decoration.ShakerTool." + design.name);
    });
}

void BuildShakerTool(Node& root, const DecorationDesign& design) {
    const Color color = Color::Hex(design.color);
    Node& model = root.AddChild("Model", {0, 6.3f, 0}, {180, 0, 0});
    AddProp(model, "Shaker", Cached("decoration/shaker/" + design.name, [color] { return ShakerModel(color); }), Lit());
    Node& area = root.AddChild("SpawnArea", {0, -0.4f, 0});
    Node& grip = root.AddChild("Grip", {0, 3, 0});
    grip.SetLayer("Obstacle");
    grip.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({4, 7, 4}); }).SetTrigger(true);
    HoldInHand(root);
    auto& mover = root.Add<Mover>();
    const std::string sprinkle = "Decoration.Sprinkle." + design.name;
    root.Add<ParticlesShaker>([&](ParticlesShaker& shaker) {
        shaker.mover = &mover;
        shaker.particleTemplates = {Template::Named(sprinkle)};
        shaker.particlesSpawnArea.transform = &area;
        shaker.particlesSpawnArea.radius = 1.2f;
        shaker.particlesPortionSize = {2, 5};
        shaker.decorationCreationPositionOffset = {0, 6, 0};
        shaker.spawnTransformData.rotation = Quaternion::Euler({180, 0, 0});
        shaker.spawnTransformData.position = {0, 6.3f, 0};
        shaker.spawnTransformData.scale = Vector3::One() * 0.7f;
    });
}

void BuildSprinkle(Node& root, const DecorationDesign& design) {
    const Color color = Color::Hex(design.color);
    root.SetLayer("PlateObjects");
    AddProp(root, "Piece",
            Cached("decoration/sprinkle/" + design.name,
                   [color] { return Capsule(0.18f, 0.7f, 6).Rotate(0, 0, 90).Paint(color); }),
            Lit());
    auto& body = root.Add<Rigidbody>([](Rigidbody& b) { b.SetMass(0.05f); });
    root.Add<SphereCollider>([](SphereCollider& s) { s.SetRadius(0.2f); });
    root.Add<ShakerParticle>([&](ShakerParticle& particle) {
        particle.rigidBody = &body;
        particle.rotation = {{0, 0, 0}, {0, 360, 0}};
        particle.scale = {Vector3::One() * 0.8f, Vector3::One() * 1.2f};
    });
}

void BuildDrop(Node& root) {
    // Seen only as the line through it.
    auto& body = root.Add<Rigidbody>([](Rigidbody& b) {
        b.SetMass(0.1f);
        b.SetAngularDrag(60);  // thick sauce does not roll
    });
    auto& sphere = root.Add<SphereCollider>([](SphereCollider& s) { s.SetRadius(0.35f); });
    root.Add<SauceComponent>([&](SauceComponent& drop) {
        drop.rigidBody = &body;
        drop.collider = &sphere;
    });
}

}  // namespace

void BuildDecorationPlate(Node& root) {
    root.SetLocalScale(0.75f);
    Node& body = root.AddChild("Body");
    AddProp(body, "Dish", Cached([] {
                return Lathe(Fillet({{0, 0}, {14, 0}, {16, 1.4f}, {15.3f, 1.6f}, {13, 0.7f}, {0, 0.7f}}, 0.3f), 40)
                    .Scale(1, 1, 0.6f)
                    .Paint(Color::Hex(0xFFF4E0));
            }),
            Lit());
    Node& objects = body.AddChild("Objects", {0, 0.7f, 0});
    Node& glow = body.AddChild("PremiumGlow", {0, 0.8f, 5});
    AddProp(glow, "Glow", Cached([] { return Cylinder(3.6f, 0.1f, 0.02f, 24).Paint(Color::Hex(0x8A63F2)); }), Lit());
    auto& show = Timeline(root).On(body).Scale(0.35f, Vector3::One() * 0.01f, Vector3::One(), Ease::OutBack).Get();
    root.Add<DecorationObjectsPlate>([&](DecorationObjectsPlate& plate) {
        plate.objectsParent = &objects;
        plate.showAnimation = &show;
        plate.objectsAreaBounds = {{0, 0, -2.5f}, {24, 1, 4}};
        plate.premiumObjectsAreaBounds = {{0, 0, 5}, {6, 1, 3}};
        plate.premiumEffect = &glow;
    });
}

const std::vector<DecorationDesign>& DecorationDesigns() {
    using I = IngredientType;
    static const std::vector<DecorationDesign> designs{
        {I::Ketchup, "Ketchup", true, 0xD7261E},
        {I::Mayonnaise, "Mayo", true, 0xFFF1B8},
        {I::Tabasco, "Tabasco", true, 0xE8471C},
        {I::Barbeque, "Barbeque", true, 0x6E2A12},
        {I::ChocoSyrop, "ChocoSyrup", true, 0x4A2414},
        {I::Cream, "Cream", true, 0xFFFBF2},
        {I::MapleSyrop, "MapleSyrup", true, 0xC9741E},
        {I::Yogurt, "Yogurt", true, 0xF7F2FF},
        {I::Salt, "Salt", false, 0xFFFFFF},
        {I::Pepper, "Pepper", false, 0x3B332E},
        {I::ChocoChip, "ChocoChip", false, 0x5A3220},
        {I::Sesame, "Sesame", false, 0xF2DDA4},
        {I::Sprinkles, "Sprinkles", false, 0xFF6FB5},
        {I::DryChili, "DryChili", false, 0xD93A1C},
    };
    return designs;
}

void RegisterDecorations() {
    Template::Register("Decoration.Plate", BuildDecorationPlate);
    Template::Register("Decoration.SauceDrop", BuildDrop);
    for (const DecorationDesign& design : DecorationDesigns()) {
        if (design.isSauce) {
            Template::Register("Decoration." + design.name, [design](Node& root) { BuildSauce(root, design); });
            Template::Register("Decoration.Bottle." + design.name, [design](Node& root) { BuildBottle(root, design); });
        } else {
            Template::Register("Decoration." + design.name, [design](Node& root) { BuildShaker(root, design); });
            Template::Register("Decoration.ShakerTool." + design.name,
                               [design](Node& root) { BuildShakerTool(root, design); });
            Template::Register("Decoration.Sprinkle." + design.name,
                               [design](Node& root) { BuildSprinkle(root, design); });
        }
    }
}

}  // namespace julienne::content

#include "content/decoration/DecorationTemplates.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "content/modelling/Props.h"
#include "content/shell/Shell.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineTubeRenderer.h"
#include "foundation/audio/PeriodicFeedback.h"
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
#include "pastry_and_decoration/decoration/ShakerBlob.h"
#include "pastry_and_decoration/decoration/ShakerParticle.h"

namespace julienne::content {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Where a working tool may be dragged, in world units around the middle of the dish. Small enough that whatever it
/// lets fall lands inside the smallest piece of tableware (the bowl, 3.4 units to its wall).
constexpr float kBottleArea = 5;
constexpr float kShakerArea = 3.6f;

MaterialPtr Lit() { return Material::Create("lit"); }

/// How big a design's pieces are, which sets how many a tool holds and how many fall at a time.
enum class PieceSize { Fine, Medium, Large };

PieceSize SizeOf(const std::string& name) {
    static const std::vector<std::string> medium{"Cherry",   "Flowers", "Bacon",     "CandyCorn", "Olives",
                                                 "Pretzels", "Mints",   "Blueberry", "Star"};
    static const std::vector<std::string> large{"Anchovies", "PotatoChips", "Berry", "WhippedCream"};
    if (std::ranges::find(large, name) != large.end()) return PieceSize::Large;
    if (std::ranges::find(medium, name) != medium.end()) return PieceSize::Medium;
    return PieceSize::Fine;
}

/// The radius of a piece's collider, about its model's size.
float PieceRadius(PieceSize size) {
    switch (size) {
        case PieceSize::Fine: return 0.3f;
        case PieceSize::Medium: return 0.48f;
        case PieceSize::Large: return 0.62f;
    }
    return 0.3f;
}

/// Pieces are modelled at their true size and shown larger, so that they read on a dish seen from above.
float PieceScale(PieceSize size) {
    switch (size) {
        case PieceSize::Fine: return 1.6f;
        case PieceSize::Medium: return 1.5f;
        case PieceSize::Large: return 1.4f;
    }
    return 1.5f;
}

/// One piece of a topping, lying as it rests, about its middle. Each can be told from the others by shape alone.
Model PieceModel(const std::string& name, Color color) {
    const Color light = Lerp(color, Color::White(), 0.45f);
    const Color dark = Lerp(color, Color::Hex(0x2A1A14), 0.35f);
    if (name == "Salt") return RoundedBox({0.3f, 0.3f, 0.3f}, 0.05f, 1).Rotate(20, 35, 10).Paint(color);
    if (name == "Pepper") return Sphere(0.15f, 8).Roughen(0.03f, 9, 3).Paint(color);
    if (name == "ChocoChip") return Cone(0.24f, 0.03f, 0.3f, 0.06f, 12).Move(0, -0.05f, 0).Paint(color);
    if (name == "Sesame") return Ellipsoid({0.1f, 0.05f, 0.18f}, 10).Taper(1, 0.6f).Paint(color);
    if (name == "Sprinkles" || name == "Pearls") return Capsule(0.09f, 0.55f, 8).Rotate(0, 0, 90).Paint(color);
    if (name == "MMS")
        return Ellipsoid({0.3f, 0.15f, 0.3f}, 16).Paint(color) +
               Ellipsoid({0.1f, 0.02f, 0.08f}, 8).Move(0, 0.145f, 0).Paint(light);
    if (name == "DryChili")
        return RoundedBox({0.42f, 0.06f, 0.26f}, 0.025f, 1).Roughen(0.03f, 8, 5).Rotate(0, 25, 0).Paint(color) +
               Ellipsoid({0.05f, 0.03f, 0.07f}, 6).Move(0.06f, 0.05f, 0).Paint(Color::Hex(0xF7D88A));
    if (name == "Greens") {
        // A chopped herb: three little round leaves on a stalk.
        Model leaves;
        for (int i = 0; i < 3; ++i)
            leaves = leaves + Ellipsoid({0.13f, 0.03f, 0.11f}, 8).Move(0.12f, 0, 0).Rotate(0, 120.0f * i + 20, 0);
        return leaves.Paint(color) + Rod({0, 0, 0}, {-0.2f, 0, 0.05f}, 0.02f, 5).Paint(light);
    }
    if (name == "Mints") {
        // A pointed leaf with a pale middle vein.
        const Model leaf = Ellipsoid({0.38f, 0.04f, 0.2f}, 14).Deform([](Vector3 p) {
            return Vector3{p.x, p.y + 0.15f * p.x * p.x, p.z * (1 - 0.6f * std::max(p.x, 0.0f) / 0.38f)};
        });
        return leaf.Paint(color) + Rod({-0.36f, 0.05f, 0}, {0.3f, 0.06f, 0}, 0.022f, 5).Paint(light);
    }
    if (name == "Flowers") {
        Model petals = Ellipsoid({0.15f, 0.04f, 0.09f}, 10).Move(0.15f, 0, 0).Ring(5).Paint(color);
        return petals + Sphere(0.08f, 8).Scale(1, 0.6f, 1).Move(0, 0.04f, 0).Paint(Color::Hex(0xFFC531));
    }
    if (name == "Cherry") {
        // Half a glacé cherry, cut face down, shining on top.
        return Sphere(0.3f, 14).Scale(1, 0.7f, 1).Move(0, -0.02f, 0).Paint(color) +
               Sphere(0.07f, 6).Scale(1.4f, 0.4f, 1).Move(-0.1f, 0.19f, -0.08f).Paint(light);
    }
    if (name == "Blueberry") {
        return Sphere(0.27f, 14).Paint(color) + Torus(0.07f, 0.03f, 10, 6).Move(0, 0.26f, 0).Paint(dark) +
               Sphere(0.24f, 10).Scale(1, 0.2f, 1).Move(0, 0.17f, 0).Paint(Lerp(color, Color::Hex(0xB9C6E8), 0.3f));
    }
    if (name == "Olives") {
        // A sliced olive: a dark ring round a red pimento.
        return Torus(0.2f, 0.1f, 16, 8).Scale(1, 0.6f, 1).Paint(color) +
               Cylinder(0.11f, 0.1f, 0.03f, 10).Paint(Color::Hex(0xE0432E));
    }
    if (name == "Bacon") {
        // A crisp bit: meat with a band of fat along it, curled a little.
        const auto wave = [](Vector3 p) { return Vector3{p.x, p.y + 0.06f * std::sin(p.x * 11), p.z}; };
        return RoundedBox({0.55f, 0.12f, 0.2f}, 0.05f, 1).Move(0, 0, -0.06f).Deform(wave).Paint(color) +
               RoundedBox({0.53f, 0.11f, 0.12f}, 0.05f, 1).Move(0, 0, 0.1f).Deform(wave).Paint(Color::Hex(0xF3D2B5));
    }
    if (name == "CandyCorn") {
        // White tip, orange middle, yellow base; lying on its side.
        return Cone(0.26f, 0.06f, 0.5f, 0.06f, 12)
            .Scale(1, 1, 0.6f)
            .Paint([](const Model::Vertex& v) {
                return v.position.y > 0.1f     ? Color::Hex(0xFFF8EE)
                       : v.position.y > -0.08f ? Color::Hex(0xFF8A1E)
                                               : Color::Hex(0xFFD23A);
            })
            .Rotate(0, 0, 90);
    }
    if (name == "Pretzels") {
        // Two loops and a crossed tail, brown and glossy, flecked with salt.
        Model dough =
            Torus(0.15f, 0.055f, 14, 6).Move(-0.13f, 0, 0.05f) + Torus(0.15f, 0.055f, 14, 6).Move(0.13f, 0, 0.05f) +
            Rod({-0.2f, 0, -0.12f}, {0.1f, 0, 0.2f}, 0.055f, 6) + Rod({0.2f, 0, -0.12f}, {-0.1f, 0, 0.2f}, 0.055f, 6);
        Model salt;
        for (int i = 0; i < 6; ++i)
            salt = salt + RoundedBox({0.04f, 0.04f, 0.04f}, 0.01f, 1).Move(-0.2f + 0.08f * i, 0.06f, 0.05f * (i % 3));
        return dough.Paint(color) + salt.Paint(Color::White());
    }
    if (name == "Anchovies") {
        // A thin fillet: silver along one side, brown along the other, curled a little.
        return Ellipsoid({0.5f, 0.06f, 0.1f}, 16)
            .Deform([](Vector3 p) {
                return Vector3{p.x, p.y, p.z + 0.25f * p.x * p.x};
            })
            .Paint([=](const Model::Vertex& v) {
                return v.position.z - 0.25f * v.position.x * v.position.x > 0 ? Color::Hex(0xC8CED6) : color;
            });
    }
    if (name == "PotatoChips") {
        // A saddle-curved crisp with a few toasted spots.
        return Cylinder(0.45f, 0.05f, 0.02f, 18)
            .Deform([](Vector3 p) {
                return Vector3{p.x, p.y + 0.35f * (p.x * p.x - p.z * p.z), p.z};
            })
            .Paint([=](const Model::Vertex& v) {
                return std::sin(v.position.x * 17) * std::sin(v.position.z * 13) > 0.85f ? dark : color;
            });
    }
    if (name == "Berry") {
        // A raspberry: little round drupelets over an oval.
        Model berry = Ellipsoid({0.3f, 0.34f, 0.3f}, 12).Paint(dark);
        for (int ring = 0; ring < 5; ++ring) {
            const float lat = -0.75f + ring * 0.38f;
            const int around = ring == 0 || ring == 4 ? 5 : 8;
            for (int i = 0; i < around; ++i) {
                const float lon = 2 * kPi * (i + 0.5f * ring) / around;
                const Vector3 at{0.3f * std::cos(lat) * std::cos(lon), 0.34f * std::sin(lat),
                                 0.3f * std::cos(lat) * std::sin(lon)};
                berry = berry + Sphere(0.1f, 6).Move(at).Paint(color);
            }
        }
        return berry + Cone(0.1f, 0.02f, 0.08f, 0.02f, 6).Move(0, 0.36f, 0).Paint(Color::Hex(0x5FA83B));
    }
    if (name == "Star") return Extrude(Star(5, 0.34f, 0.15f), 0.12f, 0.04f).Paint(color);
    if (name == "WhippedCream") {
        // A dollop from a star tip: ridged, tapering to a curled point.
        return Lathe(Spline({{0, 0},
                             {0.55f, 0.02f},
                             {0.6f, 0.18f},
                             {0.42f, 0.42f},
                             {0.22f, 0.66f},
                             {0.05f, 0.84f},
                             {0, 0.86f}}),
                     32)
            .Deform([](Vector3 p) {
                const float angle = std::atan2(p.z, p.x);
                const float ridge = 1 + 0.14f * std::cos(8 * angle);
                return Vector3{p.x * ridge, p.y, p.z * ridge};
            })
            .Twist(160)
            .Move(0, -0.3f, 0)
            .Paint(color);
    }
    return Sphere(0.2f, 8).Paint(color);
}

/// A squeeze bottle standing on y = 0: a soft body, a shoulder and a pointed cap. `slim` bottles are the thin hot
/// sauce; oil comes in a glass cruet.
Model BottleModel(const DecorationDesign& design) {
    const Color body = Color::Hex(design.color);
    const Color cream = Color::Hex(0xFFF4E0);
    if (design.name == "Oil") {
        const Model glass = Lathe(
            Spline({{0, 0}, {1.6f, 0.1f}, {1.9f, 1.2f}, {1.8f, 3.6f}, {0.9f, 5.4f}, {0.55f, 6.2f}, {0.55f, 7}}), 24);
        const Model spout = Lathe(Fillet({{0, 6.8f}, {0.7f, 6.8f}, {0.7f, 7.5f}, {0.2f, 9.4f}, {0, 9.6f}}, 0.1f), 14);
        return glass.Gradient(Lerp(body, Color::Hex(0x7A8F2A), 0.3f), Lerp(body, Color::White(), 0.3f)) +
               spout.Paint(Color::Hex(0xC7CCD6)) +
               Torus(1.85f, 0.12f, 24, 6).Move(0, 2.4f, 0).Paint(Color::Hex(0x8A5A32));
    }
    const bool slim = design.name == "Tabasco";
    const float r = slim ? 1.0f : 1.7f;
    const Model bottle = Lathe(Spline({{0, 0}, {r - 0.2f, 0.1f}, {r, 1}, {r, 5.5f}, {r * 0.75f, 6.6f}, {0.7f, 7}}), 20);
    const Model cap = Lathe(Fillet({{0, 6.8f}, {0.8f, 6.8f}, {0.8f, 7.6f}, {0.25f, 9.4f}, {0, 9.6f}}, 0.1f), 16);
    const Model label = Cylinder(r + 0.05f, 2.2f, 0.05f, 20).Move(0, 3.2f, 0);
    // A drop of the sauce on the label says what is inside even where the bottle's colour does not.
    const Model drop = Sphere(0.55f, 10).Scale(1, 1.3f, 0.4f).Move(0, 3.2f, r + 0.05f);
    // Sauces of like colour tell themselves apart by the cap: barbecue's is black, chocolate's caramel.
    Color capColor = slim ? Color::Hex(0xD7261E) : cream;
    if (design.name == "Barbeque") capColor = Color::Hex(0x2E2A28);
    if (design.name == "ChocoSyrup") capColor = Color::Hex(0xE8B36A);
    return bottle.Paint(body) + cap.Paint(capColor) + label.Paint(cream) + drop.Paint(body);
}

/// A round shaker with a domed, holed lid, its label showing a few of its pieces.
Model ShakerModel(const DecorationDesign& design) {
    const Color contents = Color::Hex(design.color);
    const Model jar = Lathe(Fillet({{0, 0}, {1.6f, 0}, {1.7f, 4.2f}, {1.5f, 4.6f}, {0, 4.6f}}, 0.3f), 20);
    Model lid = Lathe(Spline({{0, 6.3f}, {1.1f, 6.1f}, {1.75f, 5.2f}, {1.8f, 4.4f}, {0, 4.4f}}), 20);
    Model holes;
    for (int i = 0; i < 6; ++i) holes = holes + Sphere(0.16f, 6).Move(0.8f, 6.05f, 0).Rotate(0, 60.0f * i, 0);
    const Model label = Cylinder(1.72f, 2.4f, 0.05f, 20).Move(0, 2.2f, 0);
    Model pieces;
    const std::vector<unsigned> colors = design.PieceColors();
    const float scale = SizeOf(design.name) == PieceSize::Fine ? 2.6f : 1.7f;
    for (int i = 0; i < 3; ++i) {
        const Color color = Color::Hex(colors[static_cast<std::size_t>(i) % colors.size()]);
        // Standing on the label, on the side that faces the player once the tool hangs outlet down.
        pieces = pieces + PieceModel(design.name, color)
                              .Scale(scale)
                              .Rotate(-80, 0, 0)
                              .Move(-0.8f + 0.8f * i, 2.2f + 0.35f * (i % 2), 1.85f);
    }
    return jar.Paint(Lerp(contents, Color::White(), 0.3f)) + label.Paint(Color::Hex(0xFFF4E0)) + pieces +
           lid.Paint(Color::Hex(0xD8DEE8)) + holes.Paint(Color::Hex(0x4A3428));
}

/// A cloth piping bag, its metal star tip at y = 0 and its twisted end at the top.
Model PipingBagModel(const DecorationDesign& design) {
    const Model bag = Lathe(
        Spline({{0, 0.8f}, {0.55f, 0.9f}, {1.5f, 3.5f}, {2.0f, 6.2f}, {1.4f, 7.6f}, {0.4f, 8.2f}, {0, 8.3f}}), 24);
    const Model tip = Extrude(Star(8, 0.5f, 0.36f), 1, 0.05f).Taper(0.55f, 1.2f).Move(0, 0.5f, 0);
    const Model twist = Cone(0.4f, 0.15f, 1.2f, 0.1f, 10).Twist(200).Move(0, 8.8f, 0);
    const Model cream = Lathe(Spline({{0, 0}, {1.3f, 0.1f}, {1.2f, 1.6f}, {0, 2.2f}}), 20).Move(0, 4.2f, 0);
    return bag.Paint(Color::Hex(0xCFE9F6)) + cream.Scale(1.45f, 1, 1.45f).Paint(Color::Hex(design.color)) +
           tip.Paint(Color::Hex(0xC7CCD6)) + twist.Paint(Color::Hex(0xB3D8EC));
}

/// A green paper punnet heaped with its pieces, open side up.
Model PunnetModel(const DecorationDesign& design) {
    const Model basket = Cone(2.4f, 3.0f, 2.6f, 0.2f, 4).Rotate(0, 45, 0).Move(0, 1.3f, 0);
    const Model inside = Cone(2.1f, 2.7f, 2.3f, 0.15f, 4).Rotate(0, 45, 0).Move(0, 1.55f, 0);
    Model heap;
    const std::vector<unsigned> colors = design.PieceColors();
    for (int i = 0; i < 9; ++i) {
        const float angle = 40.0f * i;
        const float radius = i == 0 ? 0 : (i < 5 ? 0.9f : 1.5f);
        heap = heap + PieceModel(design.name, Color::Hex(colors[static_cast<std::size_t>(i) % colors.size()]))
                          .Scale(2.2f)
                          .Rotate(10.0f * i, angle, 0)
                          .Move(radius * std::cos(angle * kPi / 180), 2.6f + (i == 0 ? 0.5f : 0.2f),
                                radius * std::sin(angle * kPi / 180));
    }
    return basket.Paint(Color::Hex(0x7CC45A)) + inside.Invert().Paint(Color::Hex(0x5FA83B)) + heap;
}

Model ToolModel(const DecorationDesign& design) {
    switch (design.tool) {
        case DecorationTool::Bottle: return BottleModel(design);
        case DecorationTool::Shaker: return ShakerModel(design);
        case DecorationTool::PipingBag: return PipingBagModel(design);
        case DecorationTool::Punnet: return PunnetModel(design);
    }
    return ShakerModel(design);
}

/// The tool's height from its outlet to its top, in model units: the working pose hangs it outlet down from there.
float ToolHeight(DecorationTool tool) {
    switch (tool) {
        case DecorationTool::Bottle: return 9.6f;
        case DecorationTool::Shaker: return 6.3f;
        case DecorationTool::PipingBag: return 9.4f;
        case DecorationTool::Punnet: return 2.9f;
    }
    return 6.3f;
}

/// The tool outlet down in a hand; the hand holds its middle from behind, seen from the player's side of the row
/// (-z), where the tool's label faces.
void HoldInHand(Node& tool, float height) {
    Node& place = tool.AddChild("HandPlace", {0, height * 0.45f, 1.9f}, {0, 180, 0});
    place.Add<HandPlace>().CreateHand(Template::Named(kDefaultHand));
}

/// Model, grip and hand of a tool, built outlet down: the outlet at the origin, the rest above it. On the offer plate
/// the tool stands the right way up.
Node& AddToolBody(Node& root, const DecorationDesign& design) {
    const float height = ToolHeight(design.tool);
    Node& model = root.AddChild("Model", {0, height, 0}, {180, 0, 0});
    AddProp(model, "Tool", Cached("decoration/tool/" + design.name, [design] { return ToolModel(design); }), Lit());
    // The offer is picked by touching this.
    Node& grip = root.AddChild("Grip", {0, height / 2, 0});
    grip.SetLayer("Obstacle");
    grip.Add<BoxCollider>([&](BoxCollider& box) {
            box.SetSize({design.tool == DecorationTool::Punnet ? 6.0f : 4.0f, height + 0.4f, 4});
        })
        .SetTrigger(true);
    HoldInHand(root, height);
    return model;
}

/// The plate pose: upright, standing on its slot, its label still towards the player.
TransformData PlatePose(const DecorationDesign& design) {
    TransformData pose;
    pose.rotation = Quaternion::Euler({0, 0, 180});
    pose.position = {0, ToolHeight(design.tool), 0};
    pose.scale = Vector3::One() * (design.tool == DecorationTool::Bottle ? 0.8f : 0.85f);
    return pose;
}

/// A squeeze pose that the tool plays while it works: a bottle is pressed flat, a shaker shakes, a bag is squeezed,
/// a punnet tips.
void AddSqueeze(Node& root, Node& model, DecorationTool tool, BaseFoodDecorationContainer& container) {
    const Vector3 rest = model.LocalScale();
    Vector3 pressed = rest;
    if (tool == DecorationTool::Bottle || tool == DecorationTool::PipingBag)
        pressed = {rest.x * 1.12f, rest.y * 0.92f, rest.z * 0.82f};
    if (tool == DecorationTool::Shaker) pressed = {rest.x * 0.96f, rest.y * 1.05f, rest.z * 0.96f};
    if (tool == DecorationTool::Punnet) pressed = {rest.x * 1.04f, rest.y * 0.96f, rest.z * 1.04f};
    auto& squeeze = Timeline(root).On(model).Scale(0.12f, rest, pressed, Ease::OutQuad).Get();
    container.squeezeAnimation = [tween = Ref<MTweenAnimation>(&squeeze)](bool forward) {
        if (!tween) return;
        if (forward)
            tween->PlayForward();
        else
            tween->PlayBackward();
    };
}

/// The repeating sound and tap of a tool at work: a squirt for a bottle, a rattle for a shaker, a squeeze for a
/// bag and a soft plop for a punnet, each a little varied in pitch.
void AddWorkFeedback(DecorationTool tool, BaseFoodDecorationContainer& container) {
    auto feedback = std::make_shared<PeriodicFeedback>();
    PeriodicFeedback::AudioInfo sound;
    sound.volume = 0.45f;
    switch (tool) {
        case DecorationTool::Bottle:
            sound.audioName = "squirt";
            sound.pitch = {0.95f, 1.1f};
            sound.intermediateDelay = 0.22f;
            break;
        case DecorationTool::Shaker:
            sound.audioName = "shake";
            sound.pitch = {0.9f, 1.15f};
            sound.volume = 0.5f;
            sound.intermediateDelay = 0.14f;
            break;
        case DecorationTool::PipingBag:
            sound.audioName = "squeeze";
            sound.pitch = {1.0f, 1.2f};
            sound.intermediateDelay = 0.2f;
            break;
        case DecorationTool::Punnet:
            sound.audioName = "pop";
            sound.pitch = {0.8f, 1.0f};
            sound.intermediateDelay = 0.25f;
            break;
    }
    feedback->audioInfos = {sound};
    feedback->hapticInfos = {{HapticType::Light, 0, 0.2f}};
    container.componentsSpawnFeedback = [feedback](bool start) {
        if (start)
            feedback->Start();
        else
            feedback->Stop();
    };
}

void BuildSauce(Node& root, const DecorationDesign& design) {
    Node& line = root.AddChild("SauceLine");
    auto& spline = line.Add<julienne::Spline>();
    line.Add<SplineTubeRenderer>([&](SplineTubeRenderer& tube) {
        tube.radius = 0.45f;
        // Eight sides look as round as twelve at this width, and a busy decoration lays down many strands. A drop
        // adds a segment about two widths long, over which three rings follow the gentle bends of a finger's line.
        tube.sides = 8;
        tube.ringsPerSegment = 3;
        tube.color = Color::Hex(design.color);
    });
    line.SetActive(false);
    root.Add<FoodDecorationWithSauce>([&](FoodDecorationWithSauce& decoration) {
        decoration.ingredientType = design.ingredient;
        decoration.sauceContainerTemplate = Template::Named("Decoration.Bottle." + design.name);
        decoration.sauceSpline = &spline;
    });
}

void BuildBottle(Node& root, const DecorationDesign& design) {
    Node& model = AddToolBody(root, design);
    Node& nozzle = root.AddChild("Nozzle", {0, -0.3f, 0});
    auto& mover = root.Add<Mover>([](Mover& m) {
        m.restrictiveArea.areaWidth = kBottleArea;
        m.restrictiveArea.areaDepth = kBottleArea;
        m.velocityDamping = 20;
    });
    auto& bottle = root.Add<SauceContainer>([&](SauceContainer& b) {
        b.mover = &mover;
        b.sauceComponentTemplate = Template::Named("Decoration.SauceDrop");
        b.sauceSpawnTransform = &nozzle;
        b.decorationCreationPositionOffset = {0, 6, 0};
        b.spawnTransformData = PlatePose(design);
        // Oil and hot sauce go on in a thin drizzle.
        if (design.name == "Oil" || design.name == "Tabasco") b.dropsCount = {20, 70};
    });
    AddSqueeze(root, model, design.tool, bottle);
    AddWorkFeedback(design.tool, bottle);
}

void BuildShaker(Node& root, const DecorationDesign& design) {
    root.Add<FoodDecorationWithParticles>([&](FoodDecorationWithParticles& decoration) {
        decoration.ingredientType = design.ingredient;
        decoration.shakerTemplate = Template::Named("Decoration.ShakerTool." + design.name);
    });
}

std::string PieceKey(const DecorationDesign& design, std::size_t variant) {
    return fmt::format("Decoration.Sprinkle.{}.{}", design.name, variant);
}

void BuildShakerTool(Node& root, const DecorationDesign& design) {
    Node& model = AddToolBody(root, design);
    Node& area = root.AddChild("SpawnArea", {0, -0.4f, 0});
    auto& mover = root.Add<Mover>([](Mover& m) {
        m.restrictiveArea.areaWidth = kShakerArea;
        m.restrictiveArea.areaDepth = kShakerArea;
        m.velocityDamping = 20;
    });
    const PieceSize size = SizeOf(design.name);
    auto& shaker = root.Add<ParticlesShaker>([&](ParticlesShaker& s) {
        s.mover = &mover;
        for (std::size_t i = 0; i < design.PieceColors().size(); ++i)
            s.particleTemplates.push_back(Template::Named(PieceKey(design, i)));
        s.particlesSpawnArea.transform = &area;
        s.particlesSpawnArea.isRound = true;
        s.particlesSpawnArea.radius = design.tool == DecorationTool::PipingBag ? 0.1f : 1.0f;
        switch (size) {
            case PieceSize::Fine:
                s.particlesPortionSize = {2, 5};
                s.particlesCount = {30, 100};
                break;
            case PieceSize::Medium:
                s.particlesPortionSize = {1, 3};
                s.particlesCount = {10, 30};
                s.componentsSpawnDelay = 0.15f;
                break;
            case PieceSize::Large:
                s.particlesPortionSize = {1, 2};
                s.particlesCount = {5, 14};
                s.componentsSpawnDelay = 0.25f;
                break;
        }
        s.decorationCreationPositionOffset = {0, 7.5f, 0};
        s.spawnTransformData = PlatePose(design);
    });
    AddSqueeze(root, model, design.tool, shaker);
    AddWorkFeedback(design.tool, shaker);
}

/// One piece: it falls, stops where it first touches, and joins the food it lands in.
MeshPtr PieceMesh(const DecorationDesign& design, std::size_t variant) {
    const std::vector<unsigned> colors = design.PieceColors();
    const Color color = Color::Hex(colors[variant % colors.size()]);
    return Cached(fmt::format("decoration/piece/{}/{}", design.name, variant % colors.size()),
                  [&] { return PieceModel(design.name, color).Scale(PieceScale(SizeOf(design.name))); });
}

void BuildPiece(Node& root, const DecorationDesign& design, std::size_t variant) {
    root.SetLayer("PlateObjects");
    const PieceSize size = SizeOf(design.name);
    AddProp(root, "Piece", PieceMesh(design, variant), Lit());
    auto& body = root.Add<Rigidbody>([](Rigidbody& b) { b.SetMass(0.05f); });
    Node& colliders = root.AddChild("Collider");
    colliders.SetLayer("PlateObjects");
    colliders.Add<SphereCollider>([&](SphereCollider& s) { s.SetRadius(PieceRadius(size)); });
    const auto pose = [&](ShakerParticle& particle) {
        particle.rigidBody = &body;
        // Flat pieces land flat, turned any way about the vertical.
        particle.rotation = {{0, 0, 0}, {0, 360, 0}};
        particle.scale = {Vector3::One() * 0.85f, Vector3::One() * 1.15f};
    };
    if (design.tool == DecorationTool::PipingBag) {
        // A dollop leaves the tip small and spreads as it lands.
        root.Add<ShakerBlob>([&](ShakerBlob& blob) {
            pose(blob);
            blob.scale = {Vector3::One() * 0.7f, Vector3::One() * 0.8f};
            blob.colliderRoot = &colliders;
            blob.disableColliderAfterCollision = false;
            blob.dragAfterCollision = 30;
            blob.freezeAfterCollisioDelay = 0.05f;
            blob.spillAnimations = {
                {{Vector3{1.25f, 1.0f, 1.25f}, Vector3{1.4f, 1.1f, 1.4f}}, {0, 0}, {0.18f, 0.25f}, Curve::EaseOut()}};
        });
    } else {
        root.Add<ShakerParticle>(pose);
    }
}

void BuildDrop(Node& root) {
    // Seen only as the line through it. Like the sprinkles, drops pass through one another: a rope lies on the food
    // where it was drawn, and its drops come to rest and sleep instead of shouldering each other for ever.
    root.SetLayer("PlateObjects");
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

std::vector<unsigned> DecorationDesign::PieceColors() const {
    std::vector<unsigned> colors{color};
    colors.insert(colors.end(), mix.begin(), mix.end());
    return colors;
}

void BuildDecorationPlate(Node& root) {
    root.SetLocalScale(0.75f);
    Node& body = root.AddChild("Body");
    AddProp(body, "Dish", Cached([] {
                // Shallow from front to back and set back behind the tools, so that the empty front of the dish
                // keeps clear of the buttons below it.
                return Lathe(Fillet({{0, 0}, {14, 0}, {16, 1.4f}, {15.3f, 1.6f}, {13, 0.7f}, {0, 0.7f}}, 0.3f), 40)
                    .Scale(1, 1, 0.45f)
                    .Move(0, 0, 2)
                    .Paint(Color::Hex(0xFFF4E0));
            }),
            Lit());
    Node& objects = body.AddChild("Objects", {0, 0.7f, 0});
    Node& glow = body.AddChild("PremiumGlow", {0, 0.8f, 5});
    AddProp(glow, "Glow", Cached([] { return Cylinder(3.6f, 0.1f, 0.02f, 24).Paint(Color::Hex(0x8A63F2)); }), Lit());
    // Hidden, it waits in front of the dish at its starting scale: small enough to vanish, where a hundredth still
    // showed as a speck on the counter before and after its stage.
    auto& show = Timeline(root).On(body).Scale(0.35f, Vector3::One() * 1e-4f, Vector3::One(), Ease::OutBack).Get();
    root.Add<DecorationObjectsPlate>([&](DecorationObjectsPlate& plate) {
        plate.objectsParent = &objects;
        plate.showAnimation = &show;
        plate.objectsAreaBounds = {{0, 0, -2.5f}, {24, 1, 4}};
        plate.premiumObjectsAreaBounds = {{0, 0, 5}, {6, 1, 3}};
        plate.premiumEffect = &glow;
    });
}

void BuildDecorationSample(Node& root, const DecorationDesign& design) {
    AddProp(root, "Plate",
            Cached("decoration/sample-plate",
                   [] {
                       return Lathe(Fillet({{0, 0}, {5.5f, 0}, {7, 1}, {6.8f, 1.2f}, {5.3f, 0.4f}, {0, 0.4f}}, 0.2f),
                                    32)
                           .Paint(Color::White());
                   }),
            Lit());
    // Something golden to decorate, so that white sauces and pale pieces show.
    AddProp(root, "Food",
            Cached("decoration/sample-food",
                   [] { return Cylinder(4.8f, 0.5f, 0.2f, 32).Move(0, 0.6f, 0).Paint(Color::Hex(0xE8A443)); }),
            Lit());
    if (design.IsSauce()) {
        // A zigzag rope, as a hand leaves it across the dish.
        Node& line = root.AddChild("Sauce", {0, 1.2f, 0});
        auto& spline = line.Add<julienne::Spline>();
        for (int i = 0; i <= 16; ++i) {
            const float t = i / 16.0f;
            spline.Append(Vector3{-3.6f + 7.2f * t, 0, 2.2f * std::sin(t * 3 * kPi)});
        }
        line.Add<SplineTubeRenderer>([&](SplineTubeRenderer& tube) {
            tube.radius = design.name == "Oil" || design.name == "Tabasco" ? 0.3f : 0.45f;
            tube.color = Color::Hex(design.color);
        });
        return;
    }
    const PieceSize size = SizeOf(design.name);
    const int count = size == PieceSize::Fine ? 40 : size == PieceSize::Medium ? 14 : 7;
    // A golden spiral spreads them evenly over the middle of the plate.
    for (int i = 0; i < count; ++i) {
        const float radius = 4.2f * std::sqrt((i + 0.5f) / count);
        const float angle = i * 2.39996f;
        Node& piece = AddProp(root, "Piece", PieceMesh(design, static_cast<std::size_t>(i)), Lit(),
                              {radius * std::cos(angle), 1.05f, radius * std::sin(angle)}, {0, i * 47.0f, 0});
        if (design.tool == DecorationTool::PipingBag) piece.SetLocalScale({1.3f, 1.05f, 1.3f});
    }
}

const std::vector<DecorationDesign>& DecorationDesigns() {
    using I = IngredientType;
    using D = DecorationTool;
    static const std::vector<DecorationDesign> designs{
        {I::Ketchup, "Ketchup", D::Bottle, 0xD7261E, {}},
        {I::Mayonnaise, "Mayo", D::Bottle, 0xFFF1B8, {}},
        {I::Tabasco, "Tabasco", D::Bottle, 0xE8471C, {}},
        {I::Barbeque, "Barbeque", D::Bottle, 0x6E2A12, {}},
        {I::ChocoSyrop, "ChocoSyrup", D::Bottle, 0x4A2414, {}},
        {I::Cream, "CreamSauce", D::Bottle, 0xFFFBF2, {}},
        {I::MapleSyrop, "MapleSyrup", D::Bottle, 0xC9741E, {}},
        {I::Yogurt, "Yogurt", D::Bottle, 0xF7F2FF, {}},
        {I::None, "Oil", D::Bottle, 0xE8C547, {}},
        {I::Salt, "Salt", D::Shaker, 0xFFFFFF, {}},
        {I::Pepper, "Pepper", D::Shaker, 0x3B332E, {}},
        {I::ChocoChip, "ChocoChip", D::Shaker, 0x5A3220, {}},
        {I::Sesame, "Sesame", D::Shaker, 0xF2DDA4, {}},
        {I::Sprinkles, "Sprinkles", D::Shaker, 0xFF6FB5, {0xFFD23A, 0x35C8F0, 0x7BD96A, 0xFFFFFF}},
        {I::DryChili, "DryChili", D::Shaker, 0xD93A1C, {}},
        {I::Cherry, "Cherry", D::Shaker, 0xD0102C, {}},
        {I::Flowers, "Flowers", D::Shaker, 0xFF9FC8, {0xFFFFFF, 0xB69CF2}},
        {I::Greens, "Greens", D::Shaker, 0x3E9A3A, {}},
        {I::MMS, "MMS", D::Shaker, 0xE2302A, {0xFFD23A, 0x2F7FE0, 0x3DBA4A, 0xFF8A1E, 0x6B3A22}},
        {I::Bacon, "Bacon", D::Shaker, 0xB8402E, {}},
        {I::CandyCorn, "CandyCorn", D::Shaker, 0xFF8A1E, {}},
        {I::Olives, "Olives", D::Shaker, 0x3A3A24, {}},
        {I::Pretzels, "Pretzels", D::Shaker, 0x8E4A1C, {}},
        {I::Anchovies, "Anchovies", D::Shaker, 0x7A5A44, {}},
        {I::Blueberry, "Blueberry", D::Shaker, 0x3B4FA0, {}},
        {I::Mints, "Mints", D::Shaker, 0x5ED48A, {}},
        {I::PotatoChips, "PotatoChips", D::Shaker, 0xFFE38A, {}},
        {I::None, "Berry", D::Punnet, 0xE0294F, {}},
        {I::Cream, "WhippedCream", D::PipingBag, 0xFFFBF2, {}},
        {I::None, "Star", D::Shaker, 0xFFC531, {0xFFE07A}},
    };
    return designs;
}

const DecorationDesign* FindDecorationDesign(const std::string& name) {
    for (const DecorationDesign& design : DecorationDesigns()) {
        if (design.name == name) return &design;
    }
    return nullptr;
}

std::string DecorationTemplateFor(const std::string& member, bool sweet) {
    // The decoration types spell some members their own way, and "Cream" means one thing on a pie and another on a
    // steak.
    static const std::vector<std::pair<std::string, std::string>> aliases{
        {"ChocoSyrop", "ChocoSyrup"}, {"MapleSyrop", "MapleSyrup"}, {"CherryPart", "Cherry"}};
    std::string name = member;
    for (const auto& [from, to] : aliases) {
        if (member == from) name = to;
    }
    if (member == "Cream") name = sweet ? "WhippedCream" : "CreamSauce";
    return FindDecorationDesign(name) ? "Decoration." + name : std::string{};
}

void RegisterDecorations() {
    // Pieces fall through one another: one that met a falling neighbour would stop in mid-air.
    const int pieces = Layers::Find("PlateObjects");
    if (pieces >= 0) Physics::IgnoreLayerCollision(pieces, pieces);
    Template::Register("Decoration.Plate", BuildDecorationPlate);
    Template::Register("Decoration.SauceDrop", BuildDrop);
    for (const DecorationDesign& design : DecorationDesigns()) {
        if (design.IsSauce()) {
            Template::Register("Decoration." + design.name, [design](Node& root) { BuildSauce(root, design); });
            Template::Register("Decoration.Bottle." + design.name, [design](Node& root) { BuildBottle(root, design); });
            continue;
        }
        Template::Register("Decoration." + design.name, [design](Node& root) { BuildShaker(root, design); });
        Template::Register("Decoration.ShakerTool." + design.name,
                           [design](Node& root) { BuildShakerTool(root, design); });
        for (std::size_t i = 0; i < design.PieceColors().size(); ++i)
            Template::Register(PieceKey(design, i), [design, i](Node& root) { BuildPiece(root, design, i); });
    }
}

}  // namespace julienne::content

/*
 * Builds the restaurant room of the hub from code, with its shapes modelled in place and no scene
 * file read. BuildHubScene puts up the fixed room, then AddObject turns each row of kObjects into
 * a node with a floor mark, three level groups, a button anchor and one animation per upgrade, and
 * the HubScene collects the results in table order. The Build functions fill a Levels with props
 * and list the parts that the next level replaces, which AddObject reads when it authors the
 * animations. Meshes go through a cache by key, and HubModelPreparations runs the same builders on
 * throwaway nodes to fill that cache beforehand.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "content/customers/CustomerModels.h"
#include "content/hub/HubTemplates.h"
#include "content/modelling/Props.h"
#include "economy/costs/CostValues.h"
#include "engine/math/Curve.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/audio/Feedback.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "meta/hub/HubContent.h"
#include "meta/hub/HubScene.h"

namespace julienne::content {
namespace {

namespace cm = customer_models;

// The shared palette. Colours are painted into the models before they are cached, and several are
// mixed with Lerp to get a second tone, so a change to one entry shows on many props at once.
constexpr Color kCream = Color::Hex(0xFFF4E0);
constexpr Color kMint = Color::Hex(0x9FE0C8);
constexpr Color kDeepMint = Color::Hex(0x6CC9A8);
constexpr Color kSky = Color::Hex(0x8FD0F0);
constexpr Color kWood = Color::Hex(0xE0A565);
constexpr Color kDarkWood = Color::Hex(0xB9773F);
constexpr Color kTerracotta = Color::Hex(0xE07A55);
constexpr Color kLeaf = Color::Hex(0x5DBB63);
constexpr Color kDeepLeaf = Color::Hex(0x2F8F4E);
constexpr Color kSteel = Color::Hex(0xC9D2DC);
constexpr Color kCharcoal = Color::Hex(0x3A3F4A);
constexpr Color kRed = Color::Hex(0xE8544E);
constexpr Color kGold = Color::Hex(0xFFC531);
constexpr Color kPink = Color::Hex(0xFF8FB1);
constexpr Color kViolet = Color::Hex(0xA98BF0);
constexpr Color kWater = Color::Hex(0x5EC8E8);

/// The room's back wall, which the camera faces, and its floor's extent.
constexpr float kBackWallZ = 120;
// The side walls stand at plus and minus this x. The floor planks reach to about 56 and the back
// wall to 60 on either side, so both run on past the walls and leave no gap in the corners.
constexpr float kSideWallX = 48;

// Each prop gets the same plain material, so a model has to bring its own colours through Paint or
// Gradient. Position and turn are relative to the parent, which lets a level group scale its props
// together.
Node& Prop(Node& parent, const std::string& name, MeshPtr mesh, Vector3 position = {}, Vector3 euler = {}) {
    return AddProp(parent, name, std::move(mesh), cm::Plain(), position, euler);
}

// The key alone decides which mesh comes back, so it must name everything that the build function
// captures. Two different shapes under one key would both show whichever was built first. The
// prefix keeps the keys of this room apart from other users of the cache.
MeshPtr Mesh(const std::string& key, const std::function<Model()>& build) { return Cached("hub/" + key, build); }

// The room itself: plank floor, a panelled back wall with a window, side walls and a skirting.
void BuildRoom(Node& root) {
    Prop(root, "Floor", Mesh("floor", [] {
             Model planks;
             // Fourteen planks stand 8 apart, from x = -52 to 52, and are 7.8 wide, which leaves a
             // seam of 0.2 between them. Being 2 thick and centred at y = -1, they have their top
             // at y = 0, the height on which the objects stand. In depth they run from z = -45 to
             // 125, on under the back wall at 120.
             for (int i = 0; i < 14; ++i) {
                 const float x = -52 + 8 * static_cast<float>(i);
                 const Color tone = i % 2 ? kWood : Lerp(kWood, kDarkWood, 0.25f);
                 planks = planks + RoundedBox({7.8f, 2, 170}, 0.5f).Move(x, -1, 40).Paint(tone);
             }
             return planks;
         }));
    Prop(root, "BackWall",
         Mesh("backwall",
              [] {
                  // The plain wall spans y = 10 to 100 and the mint band y = 0 to 20, so they
                  // overlap. The band's front lies at z = -0.6 against 0 for the wall, so the band
                  // covers the lower edge without the two faces fighting for the same depth.
                  const Model upper = Block({120, 90, 2}).Move(0, 55, 1).Paint(Color::Hex(0xFFE9C9));
                  Model panels = Block({120, 20, 2.4f}).Move(0, 10, 0.6f).Paint(kMint);
                  // Ten raised panels stand 12 apart, from x = -54 to 54. At 9 wide they leave 3
                  // of the mint band showing between neighbours, and their fronts stand nearer to
                  // the camera than the band.
                  for (int i = 0; i < 10; ++i)
                      panels = panels + RoundedBox({9, 14, 1}, 0.4f)
                                            .Move(-54 + 12 * static_cast<float>(i), 10, -0.8f)
                                            .Paint(Color::Hex(0xB8EAD8));
                  const Model rail = RoundedBox({120, 2, 3}, 0.8f).Move(0, 21, -0.5f).Paint(kWood);
                  return upper + panels + rail;
              }),
         {0, 0, kBackWallZ});
    for (float side : {-1.0f, 1.0f}) {
        // One mesh serves both sides because the model is symmetric in x: the mint band is 2.6
        // thick against 2 for the wall, so it stands out by 0.3 on whichever face looks into the
        // room.
        Node& wall = Prop(root, side < 0 ? "LeftWall" : "RightWall",
                          Mesh("sidewall",
                               [] {
                                   return Block({2, 100, 170}).Move(0, 50, 40).Paint(Color::Hex(0xFFE3BF)) +
                                          Block({2.6f, 20, 170}).Move(0, 10, 40).Paint(kMint);
                               }),
                          {side * kSideWallX, 0, 0});
        // The key light comes from the upper left: a tall wall's shadow would cover half the floor.
        if (auto* renderer = wall.Get<Renderer>()) renderer->castShadows = false;
    }
    // A window with sky behind it, high on the back wall between the stove and the tank.
    Prop(root, "Window",
         Mesh("window",
              [] {
                  const Model sky = Block({22, 18, 0.6f}).Gradient(Color::Hex(0xCFEFFF), kSky);
                  // The hole in the frame measures 22 by 18, the same as the sky panel behind it.
                  // The outline is extruded lying flat, and the quarter turn about x stands it up
                  // to face the camera.
                  const Model frame =
                      Extrude(RoundedRectangle({26, 22}, 2), 1.6f, 0.3f, {RoundedRectangle({22, 18}, 1)})
                          .Rotate(90, 0, 0)
                          .Paint(Color::White());
                  const Model bars =
                      Block({1, 18, 1.4f}).Paint(Color::White()) + Block({22, 1, 1.4f}).Paint(Color::White());
                  const Model sill = RoundedBox({30, 1.6f, 4}, 0.6f).Move(0, -11.5f, -1.5f).Paint(kWood);
                  return sky.Move(0, 0, 0.4f) + frame + bars + sill;
              }),
         {6, 44, kBackWallZ - 1});
    Prop(root, "Picture",
         Mesh("picture",
              [] {
                  const Model frame = RoundedBox({16, 13, 1.2f}, 0.6f).Paint(kDarkWood);
                  // The layers of the picture step towards -z, first the canvas, then the hills
                  // and the sun, so that each one shows in front of the layer before it. The two
                  // hills differ slightly in depth for the same reason.
                  const Model canvas =
                      Block({13.4f, 10.4f, 0.4f}).Move(0, 0, -0.6f).Gradient(Color::Hex(0xBFE8FF), kCream);
                  const Model hills = Ellipsoid({5, 2.6f, 0.3f}, 12).Move(-3, -4, -0.9f).Paint(kLeaf) +
                                      Ellipsoid({6, 3.2f, 0.3f}, 12).Move(3, -4.4f, -0.85f).Paint(kDeepMint);
                  const Model sun = Sphere(1.5f, 10).Scale(1, 1, 0.2f).Move(3.6f, 2.2f, -0.9f).Paint(kGold);
                  return frame + canvas + hills + sun;
              }),
         {-37, 40, kBackWallZ - 1});
    Node& shelf = Prop(root, "WallShelf",
                       Mesh("wallshelf",
                            [] {
                                const Model board = RoundedBox({24, 1.4f, 5}, 0.5f).Paint(kWood);
                                const Model brackets = Block({0.8f, 3, 3.6f}).Move(-9, -2, 0.4f) +
                                                       Block({0.8f, 3, 3.6f}).Move(9, -2, 0.4f);
                                return board + brackets.Paint(kDarkWood);
                            }),
                       {35, 34, kBackWallZ - 3});
    const std::array<Color, 4> jars = {Color::Hex(0xFF7A45), Color::Hex(0xFFD35A), Color::Hex(0x8BC34A), kPink};
    // Jars alternate between heights of 4.2 and 5.6 and stand 5.6 apart, from x = -8.5 to 8.3.
    // They sit at y = 0.7 because the shelf board is 1.4 thick and centred on its node.
    for (int i = 0; i < 4; ++i) {
        const Color fill = jars[static_cast<size_t>(i)];
        const float height = 4.2f + static_cast<float>(i % 2) * 1.4f;
        // The index is part of the key because the lambda captures the colour and the height, and
        // both follow from it. With one common key all four jars would look alike.
        Prop(shelf, "Jar",
             Mesh("jar" + std::to_string(i),
                  [fill, height] {
                      const Model glass =
                          Lathe(Fillet({{0, 0}, {1.6f, 0}, {1.7f, height * 0.8f}, {1.3f, height}, {0, height}}, 0.3f),
                                16)
                              .Paint(Lerp(fill, Color::White(), 0.2f));
                      const Model lid = Cylinder(1.4f, 0.8f, 0.2f, 16).Move(0, height + 0.3f, 0).Paint(kTerracotta);
                      return glass + lid;
                  }),
             {-8.5f + 5.6f * static_cast<float>(i), 0.7f, 0});
    }
    Prop(root, "Clock",
         Mesh("clock",
              [] {
                  // Cylinder and ring are made lying flat, so a quarter turn about x makes the
                  // dial face the room. The hands are placed at z = -0.7 to clear the front of the
                  // dial, which is at -0.5.
                  const Model face = Cylinder(4.2f, 1, 0.3f, 24).Rotate(90, 0, 0).Paint(kCream);
                  const Model rim = Torus(4.4f, 0.6f, 24, 8).Rotate(90, 0, 0).Paint(kRed);
                  const Model hands =
                      Block({0.5f, 3, 0.3f}).Move(0, 1.3f, -0.7f) + Block({2.4f, 0.5f, 0.3f}).Move(1, 0, -0.7f);
                  return face + rim + hands.Paint(Color::Hex(0x4A3428));
              }),
         {37, 52, kBackWallZ - 1});
}

/// The place of a level-0 object: a ring of dashes on the floor with a plus in it.
MeshPtr BuildSpot(float radius) {
    // The key keeps just the whole part of the radius, so radii in use must differ by their whole
    // part to get meshes of their own. The stove and the tank both use 11 and therefore share one
    // mark.
    return Mesh("spot/" + std::to_string(static_cast<int>(radius)), [radius] {
        Model dashes;
        constexpr int kDashes = 12;
        for (int i = 0; i < kDashes; ++i) {
            // The dashes are 30 degrees apart. Each is moved out to the radius first and then
            // turned about the centre, which also lays it along the circle. At radius 10 a dash is
            // 3.6 long and the arc from one to the next about 5.2, so the gaps come to roughly 1.6
            // and grow with the radius.
            const float angle = 360.0f * static_cast<float>(i) / kDashes;
            dashes = dashes + RoundedBox({radius * 0.36f, 0.6f, 1.2f}, 0.3f).Move(0, 0.3f, radius).Rotate(0, angle, 0);
        }
        // Two crossed bars form the plus. Raised by 0.4, half their height, they rest on the floor
        // just as the dashes do with their 0.3.
        const Model plus =
            RoundedBox({radius * 0.6f, 0.8f, 1.8f}, 0.4f) + RoundedBox({1.8f, 0.8f, radius * 0.6f}, 0.4f);
        return dashes.Paint(Color::White()) + plus.Move(0, 0.4f, 0).Paint(kDeepMint);
    });
}

/// The look of an object's levels: each level's group grows in when it is bought, and some of the parts of the level
/// below shrink away, replaced.
struct Levels {
    // The mark on the floor. It shows at level 0 and shrinks away as the first level grows in.
    Node* spot = nullptr;
    // Index 0 is level 1. Groups add up: buying a level leaves the earlier groups at full scale,
    // so whatever should disappear has to be listed in `replaced` under the index of the level it
    // belongs to.
    std::array<Node*, 3> groups{};
    /// Parts of a level's look that the next level replaces.
    std::array<std::vector<Node*>, 3> replaced;
};

// Gives back a particle system that is set up but idle. The upgrade events of AddObject set it
// off, and all three levels of an object share the one system.
ParticleSystem& AddPuff(Node& parent, float radius) {
    Node& node = parent.AddChild("Puff", {0, 4, 0});
    return node.Add<ParticleSystem>([&](ParticleSystem& particles) {
        ParticleSettings& s = particles.settings;
        // The static pointer holds the star mesh from the first call onwards, so all the puffs use
        // one mesh. Its key is written out with the room's prefix because this goes straight to
        // Cached; no model made through Mesh may be called "puff".
        static const MeshPtr star = Cached(
            "hub/puff", [] { return Extrude(Star(5, 1.2f, 0.5f), 0.3f).Rotate(-90, 0, 0).Paint(Color::White()); });
        // Without this the stars would burst as soon as the room is shown, before anything has
        // been bought.
        s.playOnEnable = false;
        s.localSpace = false;
        s.shape = EmitterShape::Sphere;
        s.look = ParticleLook::Mesh;
        s.mesh = star;
        s.spin = {-180, 180};
        s.duration = 1;
        // All 24 stars leave at time 0, and the rate of 0 below means that none follow, so a play
        // is a single pop.
        s.bursts = {{0, 24}};
        s.rate = 0;
        s.radius = radius;
        s.lifetime = {0.7f, 1.1f};
        s.speed = {10, 18};
        s.size = {0.9f, 1.5f};
        // The pull is strong enough to turn the stars within their short life: leaving drag aside,
        // one that flies straight up at 14 stops rising after one second.
        s.gravity = {0, -14, 0};
        s.drag = 1.5f;
        // Stars stay solid for the first 60 percent of their life and then fade to nothing. One
        // that lives for 1 second fades during its last 0.4 seconds, so none vanishes abruptly.
        s.alphaOverLife = Curve::Polyline({{0, 1}, {0.6f, 1}, {1, 0}});
        s.colors = {Color::Hex(0xFFE08A), kPink, kMint, kSky};
    });
}

/// Over the floor, of a button that floats above its object: clear of the tallest object's top.
constexpr float kButtonAboveHeight = 24;

/// An upgradable object at a place of the room, in its level-0 look; `build` fills the three levels' groups.
HubContent& AddObject(Node& room, const std::string& key, int openLevel, std::shared_ptr<CostValue> cost,
                      Vector3 position, float turn, float spotRadius, const std::function<void(Levels&)>& build,
                      bool buttonAbove = false) {
    // The turn is applied to the object's own node, so everything below it turns too, the button
    // anchor included: "in front" means the object's front and not exactly the room's.
    Node& node = room.AddChild(key, position, {0, turn, 0});
    Levels levels;
    levels.spot = &Prop(node, "Spot", BuildSpot(spotRadius));
    // The groups must exist before `build` runs, since the builders hang their props on them. The
    // loop further down in turn needs `build` to be done, because it reads the lists of replaced
    // parts.
    for (int i = 0; i < 3; ++i) levels.groups[static_cast<size_t>(i)] = &node.AddChild("Level" + std::to_string(i + 1));
    build(levels);
    HubContent& content = node.Add<HubContent>();
    content.itemKey = key;
    content.openLevel = openLevel;
    content.costValue = std::move(cost);
    // The button floats just in front of the object, so that it never hides what it builds; by the back wall, where in
    // front is on the objects of the next row, it floats over the object's top instead. A small spot far back looks
    // small, yet the caption over its button keeps its size: its button stands further off, so the caption clears
    // the spot's rim.
    const float gap = 7 + std::max(0.0f, 8 - spotRadius) * 3;
    // For the plant, with radius 7, the gap is 7 + 1 * 3 = 10 and the anchor stands at z = -17.
    // The table, with radius 10, gets no extra and a gap of 7, which also comes to -17. From
    // radius 8 upwards the gap stays at 7.
    content.uiTransform = &node.AddChild(
        "ButtonAnchor", buttonAbove ? Vector3{0, kButtonAboveHeight, 0} : Vector3{0, 0, -spotRadius - gap});

    // The burst starts from a sphere a little smaller than the mark, 4.2 across its radius for the
    // plant's 7, so the stars come out of the object and not from its rim.
    ParticleSystem& puff = AddPuff(node, spotRadius * 0.6f);
    Feedback feedback;
    // One entry of the list plays, picked at random: a bright chime, a little higher or lower each time.
    feedback.audioInfos = {{AudioCategoryType::Effects, "success", 0.1f, 0.8f, false, {0.95f, 1.15f}}};
    feedback.hapticInfos = {{HapticType::Medium, 0.1f}};
    // Pass i authors the step from level i to level i + 1. The entries are pushed in that order,
    // so the position in upgradeLevels is the level the object has before the purchase.
    for (int i = 0; i < 3; ++i) {
        Timeline timeline(node);
        const size_t level = static_cast<size_t>(i);
        if (i == 0) {
            // The mark takes 0.2 seconds to shrink, while the new group starts at 0.12. The two
            // overlap for 0.08 seconds, so the place is never seen empty between the old look and
            // the new.
            timeline.On(*levels.spot).Scale(0.2f, 1, 0, Ease::InBack).At(0.12f);
        } else {
            // For the step to level 2 this reads index 0, the parts of level 1. The parts are
            // scaled and not their group, so the rest of that level stays, as the tank's cabinet
            // does when its empty glass goes. With an empty list, as for the table, just the new
            // group moves.
            for (Node* part : levels.replaced[level - 1]) timeline.On(*part).Scale(0.2f, 1, 0, Ease::InBack);
            timeline.At(0.12f);
        }
        // OutBack carries the scale a little beyond 1 before it settles, which gives the new parts
        // their bounce. InBack on the outgoing parts is the counterpart.
        timeline.On(*levels.groups[level]).Scale(0.45f, 0, 1, Ease::OutBack);
        MTweenAnimation& animation = timeline.Get();
        animation.SetBeginState();
        HubContent::UpgradeLevel entry;
        // The entry keeps a plain pointer to the animation while the Timeline is a local of this
        // loop pass, so the animation has to live on beyond the builder that made it.
        entry.upgradeAnimation = &animation;
        // The event holds a Ref and tests it before playing, so the sound and the haptic still
        // come if the particle system is gone. Feedback is captured by value, because the local
        // one ends with this function.
        const Ref<ParticleSystem> effect = &puff;
        entry.onUpgradeEvent.AddAuthored(&content, [effect, feedback] {
            if (effect) effect->Play();
            feedback.Play();
        });
        content.upgradeLevels.push_back(std::move(entry));
    }
    // Authored in the level-0 look: only the spot shows.
    levels.spot->SetLocalScale(1);
    // Just the groups need to be set to zero. The replaced parts inside them keep their own scale
    // of 1 and appear together with their group when its level is bought.
    for (Node* group : levels.groups) group->SetLocalScale(0);
    return content;
}

// The six objects. Each faces -z, towards the camera, standing on y = 0.

void BuildStove(Levels& levels) {
    Node& basic = *levels.groups[0];
    Prop(basic, "Body", Mesh("stove/body", [] {
             const Model body = RoundedBox({20, 15, 12}, 1.2f).Move(0, 7.5f, 0).Paint(kCream);
             // The steel top ends at y = 15.9 and the burners at 16.4, and 16.4 is the height at
             // which the pot and the pan of level 2 are placed. Changing the height of the body
             // means moving those as well.
             const Model top = RoundedBox({20.4f, 1.2f, 12.4f}, 0.5f).Move(0, 15.3f, 0).Paint(kSteel);
             const Model door = RoundedBox({15, 8, 0.8f}, 0.6f).Move(0, 6.5f, -6.1f).Paint(kCharcoal);
             const Model handle = Rod({-6, 11.6f, -6.8f}, {6, 11.6f, -6.8f}, 0.45f).Paint(kSteel);
             Model burners;
             for (float x : {-5.0f, 5.0f})
                 for (float z : {-2.6f, 2.6f})
                     burners = burners + Cylinder(2.2f, 0.6f, 0.2f, 16).Move(x, 16.1f, z).Paint(kCharcoal);
             return body + top + door + handle + burners;
         }));
    // Level 2: a copper pot and a pan on the burners, red knobs.
    Node& cooking = *levels.groups[1];
    Prop(cooking, "Pot",
         Mesh("stove/pot",
              [] {
                  // The profile is a list of radius and height pairs. It runs out along the
                  // bottom, up the outside, over the rim and back down the inside to the axis, and
                  // that makes the pot hollow with walls of its own thickness.
                  const Model pot =
                      Lathe(Fillet({{0, 0}, {3.4f, 0}, {3.6f, 5}, {3.2f, 5}, {3.1f, 0.5f}, {0, 0.5f}}, 0.3f), 20)
                          .Paint(Color::Hex(0xE88A4A));
                  // The lid is moved up by 5, the height of the pot's rim. Its top then lies at
                  // 6.6, and the knob, a ball of radius 0.7 centred at 6.9, sinks into it slightly
                  // and so looks attached.
                  const Model lid = Lathe(Spline({{0, 1.6f}, {2, 1.3f}, {3.5f, 0.2f}, {0, 0.2f}}), 20)
                                        .Move(0, 5, 0)
                                        .Paint(Color::Hex(0xF2A05E));
                  const Model knob = Sphere(0.7f, 8).Move(0, 6.9f, 0).Paint(kCharcoal);
                  const Model handles = Torus(0.9f, 0.3f, 10, 6).Rotate(0, 0, 90).Move(3.9f, 4, 0) +
                                        Torus(0.9f, 0.3f, 10, 6).Rotate(0, 0, 90).Move(-3.9f, 4, 0);
                  return pot + lid + knob + handles.Paint(kCharcoal);
              }),
         {-5, 16.4f, 1.5f});
    Prop(cooking, "Pan",
         Mesh("stove/pan",
              [] {
                  const Model pan =
                      Lathe(Fillet({{0, 0}, {3.4f, 0}, {3.9f, 1.3f}, {3.5f, 1.3f}, {3.1f, 0.3f}, {0, 0.3f}}, 0.2f), 20)
                          .Paint(kCharcoal);
                  const Model egg = Ellipsoid({2, 0.4f, 1.8f}, 12).Move(0, 0.6f, 0).Paint(Color::White()) +
                                    Sphere(0.9f, 10).Scale(1, 0.6f, 1).Move(0.2f, 0.9f, 0).Paint(kGold);
                  const Model handle = Rod({3.6f, 1, 0}, {8.5f, 1.6f, -2}, 0.45f).Paint(kDarkWood);
                  return pan + egg + handle;
              }),
         {5, 16.4f, -1.5f});
    for (float x : {-6.0f, -2.0f, 2.0f, 6.0f})
        Prop(cooking, "Knob",
             Mesh("stove/knob", [] { return Cylinder(0.9f, 0.8f, 0.2f, 12).Rotate(90, 0, 0).Paint(kRed); }),
             {x, 13.6f, -6.4f});
    // Level 3: a hood with a light over it and a hanging row of utensils.
    Node& chef = *levels.groups[2];
    Prop(chef, "Hood",
         Mesh("stove/hood",
              [] {
                  // Turning the profile in just 4 steps gives a four-sided hood. Its corners lie
                  // on the axes, so it is turned by 45 degrees to show a flat side, and flattened
                  // in depth only after that; the other way round it would come out skewed. A
                  // corner radius of 12 gives sides of about 17 by 9.3, which the red band of 17.5
                  // by 10 just covers.
                  const Model hood = Lathe(Fillet({{0, 0}, {12, 0}, {12, 1.5f}, {4, 8}, {3.2f, 20}, {0, 20}}, 0.6f), 4)
                                         .Rotate(0, 45, 0)
                                         .Scale(1, 1, 0.55f)
                                         .Paint(kSteel);
                  const Model band = RoundedBox({17.5f, 1.4f, 10}, 0.5f).Move(0, 0.7f, 0).Paint(kRed);
                  return hood + band;
              }),
         {0, 30, 1});
    Prop(chef, "Utensils",
         Mesh("stove/utensils",
              [] {
                  Model tools = Rod({-9, 0, 0}, {9, 0, 0}, 0.35f).Paint(kSteel);
                  // Four tools hang at x = -6, -2, 2 and 6, with round and flat heads taking
                  // turns. The rail is at y = 27, so the heads end a little above 18, clear of the
                  // stove top at 15.9, and at z = 5.5 they hang behind the pot.
                  for (int i = 0; i < 4; ++i) {
                      const float x = -6.0f + 4 * static_cast<float>(i);
                      const Model handle = Rod({x, 0, 0}, {x, -6, 0}, 0.35f).Paint(kDarkWood);
                      const Model head =
                          (i % 2 ? Sphere(1.2f, 10).Scale(1, 1.3f, 0.4f) : RoundedBox({2, 2.6f, 0.4f}, 0.3f))
                              .Move(x, -7.2f, 0)
                              .Paint(kSteel);
                      tools = tools + handle + head;
                  }
                  return tools;
              }),
         {0, 27, 5.5f});
    // The hood and the utensils join the pot and the pan, so nothing of level 2 goes away when
    // level 3 is bought.
    levels.replaced[1] = {};
}

void BuildTank(Levels& levels) {
    Node& basic = *levels.groups[0];
    // The cabinet belongs to level 1 and stays through all the levels. Its top is at y = 10, where
    // both the empty glass and the filled tank are placed.
    Prop(basic, "Stand", Mesh("tank/stand", [] {
             const Model cabinet = RoundedBox({22, 10, 11}, 1).Move(0, 5, 0).Paint(kWood);
             const Model doors =
                 RoundedBox({9.5f, 7, 0.6f}, 0.4f).Move(-5, 5, -5.6f).Paint(Lerp(kWood, kCream, 0.35f)) +
                 RoundedBox({9.5f, 7, 0.6f}, 0.4f).Move(5, 5, -5.6f).Paint(Lerp(kWood, kCream, 0.35f));
             const Model knobs = Sphere(0.5f, 8).Move(-1.2f, 5, -6.1f) + Sphere(0.5f, 8).Move(1.2f, 5, -6.1f);
             return cabinet + doors + knobs.Paint(kGold);
         }));
    Node& glass = Prop(basic, "EmptyGlass",
                       Mesh("tank/empty",
                            [] {
                                const Model frame = RoundedBox({21, 1, 10}, 0.4f).Move(0, 0.5f, 0) +
                                                    RoundedBox({21, 1, 10}, 0.4f).Move(0, 12.5f, 0);
                                Model posts;
                                for (float x : {-10.0f, 10.0f})
                                    for (float z : {-4.5f, 4.5f})
                                        posts = posts + Block({0.9f, 12, 0.9f}).Move(x, 6.5f, z);
                                const Model pane = Block({20, 11, 9}).Move(0, 6.5f, 0).Paint(Color::Hex(0xE6F6FC));
                                return (frame + posts).Paint(kCharcoal) + pane;
                            }),
                       {0, 10, 0});
    // Level 2: water, sand, weed and a snail; level 3: fish, a castle and bubbles.
    Node& water = *levels.groups[1];
    Prop(water, "Water",
         Mesh("tank/water",
              [] {
                  // The frame and posts are modelled here again, with the same sizes as in the
                  // empty glass, because that whole prop shrinks away. If one of the two is
                  // resized, the other must follow, or the tank will jump in size at the upgrade.
                  const Model frame =
                      RoundedBox({21, 1, 10}, 0.4f).Move(0, 0.5f, 0) + RoundedBox({21, 1, 10}, 0.4f).Move(0, 12.5f, 0);
                  Model posts;
                  for (float x : {-10.0f, 10.0f})
                      for (float z : {-4.5f, 4.5f}) posts = posts + Block({0.9f, 12, 0.9f}).Move(x, 6.5f, z);
                  const Model body = Block({20, 10, 9}).Move(0, 6, 0).Gradient(Color::Hex(0x2E9FD0), kWater);
                  const Model sand = RoundedBox({19.6f, 1.6f, 8.6f}, 0.5f).Move(0, 1.6f, 0).Paint(Color::Hex(0xF6D89A));
                  Model weed;
                  // Five weeds stand 4 apart, and i % 3 varies their height: 3.4, 4.4, 5.4, 3.4,
                  // 4.4. At z = -4.7 they poke out of the front of the water, which ends at -4.5.
                  for (int i = 0; i < 5; ++i) {
                      const float x = -8 + 4 * static_cast<float>(i);
                      weed = weed +
                             Ellipsoid({0.7f, 3.4f + static_cast<float>(i % 3), 0.4f}, 8).Bend(20).Move(x, 4.8f, -4.7f);
                  }
                  // The water is not see-through: what lives in it sits against the front pane.
                  const Model shine =
                      Block({1.2f, 8, 0.2f}).Rotate(0, 0, -20).Move(-7, 7, -4.6f).Paint(Color::Hex(0xC8F0FF));
                  return (frame + posts).Paint(kCharcoal) + body + sand + weed.Paint(kLeaf) + shine;
              }),
         {0, 10, 0});
    levels.replaced[0] = {&glass};
    Node& life = *levels.groups[2];
    // The castle stands on the sand: the tank starts at y = 10 and the sand inside it ends at 2.4,
    // which makes 12.4. It is set into the front of the opaque water so that its front half shows.
    Prop(life, "Castle",
         Mesh("tank/castle",
              [] {
                  const Model tower =
                      Cylinder(1.6f, 6, 0.2f, 12).Move(0, 3, 0) + Cone(2, 0, 2.6f, 0.1f, 12).Move(0, 7.3f, 0);
                  const Model wall = RoundedBox({5, 3.6f, 2}, 0.3f).Move(2.6f, 1.8f, 0);
                  const Model door = RoundedBox({1.4f, 2, 0.3f}, 0.3f).Move(2.6f, 1, -1).Paint(Color::Hex(0x8B5A2B));
                  return tower.Paint(Color::Hex(0xF2C9A0)) + wall.Paint(Color::Hex(0xE6B489)) + door;
              }),
         {5, 12.4f, -4.6f});
    const std::array<Color, 3> fishColours = {Color::Hex(0xFF8A3D), kGold, kPink};
    for (int i = 0; i < 3; ++i) {
        const Color colour = fishColours[static_cast<size_t>(i)];
        // The expression (i * 2) % 3 gives 0, 2, 1, so the fish swim at y = 15.5, 18.7 and 17.1
        // and not along a rising line. The index is in the key because the colour is captured.
        Node& fish = Prop(life, "Fish",
                          Mesh("tank/fish" + std::to_string(i),
                               [colour] {
                                   const Model body = Ellipsoid({1.8f, 1.2f, 0.7f}, 12).Paint(colour);
                                   const Model tail = Cone(1.1f, 0.1f, 1.4f, 0.05f, 8)
                                                          .Scale(1, 1, 0.3f)
                                                          .Rotate(0, 0, 90)
                                                          .Move(2.2f, 0, 0)
                                                          .Paint(colour);
                                   const Model eye = Sphere(0.3f, 6).Move(-1.1f, 0.3f, -0.6f).Paint(kCharcoal);
                                   return body + tail + eye;
                               }),
                          {-6.0f + 5.5f * static_cast<float>(i), 15.5f + static_cast<float>((i * 2) % 3) * 1.6f, -5});
        // Each fish drifts 2.5 sideways and 0.8 up and then back again. One way takes 2.4, 2.8 or
        // 3.2 seconds, so the three fall out of step. The loop moves the fish itself while the
        // upgrade scales the group above it, so the two animations do not disturb each other.
        Timeline(fish)
            .On(fish)
            .Move(2.4f + 0.4f * static_cast<float>(i), fish.LocalPosition(),
                  fish.LocalPosition() + Vector3{2.5f, 0.8f, 0}, Ease::InOutSine)
            .Loop(LoopType::PingPong)
            .PlayOnCreate();
    }
    Prop(life, "Lamp",
         Mesh("tank/lamp",
              [] {
                  return RoundedBox({21.6f, 1.6f, 10.6f}, 0.6f).Paint(kDeepMint) +
                         RoundedBox({8, 0.6f, 3}, 0.3f).Move(0, -0.9f, 0).Paint(Color::Hex(0xFFF6C8));
              }),
         {0, 23.6f, 0});
}

void BuildPlant(Levels& levels) {
    // Level 1: a sprout; level 2: a bushy plant in a bigger pot; level 3: a little tree in bloom.
    Node& sprout = Prop(*levels.groups[0], "Sprout", Mesh("plant/sprout", [] {
        const Model pot = Lathe(Fillet({{0, 0}, {2.4f, 0}, {3, 4.4f}, {3.4f, 4.4f}, {3.4f, 5.2f}, {0, 5.2f}}, 0.3f), 18)
                              .Paint(kTerracotta);
        const Model soil = Cylinder(2.9f, 0.4f, 0.1f, 18).Move(0, 5.1f, 0).Paint(kDarkWood);
        const Model stem = Rod({0, 5, 0}, {0, 8.5f, 0}, 0.3f).Paint(kDeepLeaf);
        const Model leaves = Ellipsoid({1.6f, 0.4f, 0.9f}, 10).Rotate(0, 0, 25).Move(-1.3f, 8.6f, 0) +
                             Ellipsoid({1.6f, 0.4f, 0.9f}, 10).Rotate(0, 0, -25).Move(1.3f, 8.6f, 0);
        return pot + soil + stem + leaves.Paint(kLeaf);
    }));
    // The sprout comes with its pot in one prop, so the entire look of level 1 is swapped for the
    // bush. The same happens from the bush to the tree.
    levels.replaced[0] = {&sprout};
    Node& bush = Prop(*levels.groups[1], "Bush", Mesh("plant/bush", [] {
        const Model pot = Lathe(Fillet({{0, 0}, {4, 0}, {5, 7}, {5.6f, 7}, {5.6f, 8}, {0, 8}}, 0.4f), 20).Paint(kSky);
        const Model band = Cylinder(5.2f, 1, 0.2f, 20).Move(0, 5, 0).Paint(Color::White());
        Model leaves;
        // Nine leaves, 40 degrees apart, make a full circle. Each is lifted by 6 first, so that
        // its lower end is near the origin, then tilted by 34 degrees and turned, and so they all
        // fan out from one point. The fan is raised to the rim of the pot afterwards.
        for (int i = 0; i < 9; ++i) {
            const float a = static_cast<float>(i) * 40;
            leaves = leaves + Ellipsoid({2, 7, 0.8f}, 10).Bend(30).Move(0, 6, 0).Rotate(34, a, 0);
        }
        leaves = leaves.Move(0, 7.5f, 0) + Sphere(3.6f, 14).Move(0, 11, 0);
        return pot + band + leaves.Paint(kLeaf).Smooth(60);
    }));
    levels.replaced[1] = {&bush};
    Prop(*levels.groups[2], "Tree", Mesh("plant/tree", [] {
        const Model tub = Lathe(Fillet({{0, 0}, {5, 0}, {5.6f, 7}, {6.2f, 7}, {6.2f, 8}, {0, 8}}, 0.4f), 24)
                              .Paint(Color::Hex(0xF2EFE6));
        // The trunk starts at y = 7, inside the tub that ends at 8, and stops at 23, inside the
        // crown, so neither end shows. Its radius tapers from 1.1 at the bottom to 0.6 at the top.
        const Model trunk = Sweep(
                                SplinePath({{0, 7, 0}, {0.8f, 13, 0}, {-0.4f, 19, 0}, {0, 23, 0}}),
                                [](float t) { return 1.1f - 0.5f * t; }, 10)
                                .Paint(kDarkWood);
        const Model crown = Blob({{{0, 25, 0}, 6},
                                  {{-4.6f, 22, 0.5f}, 4.4f},
                                  {{4.6f, 22.5f, -0.5f}, 4.6f},
                                  {{0.6f, 21, -3.5f}, 4},
                                  {{-1, 29, 0.5f}, 3.6f}},
                                 0.5f, 22)
                                .Roughen(0.5f, 0.3f, 3)
                                .Paint(Color::Hex(0x4FAF5C));
        Model flowers;
        // Steps of 137.5 degrees spread the flowers around the crown without lining them up, while
        // i % 5 cycles them through heights from 19.5 to 29.1.
        for (int i = 0; i < 14; ++i) {
            const float a = static_cast<float>(i) * 137.5f;
            const float h = 19.5f + static_cast<float>(i % 5) * 2.4f;
            // The ring is widest near y = 24 and narrows above and below, following the crown: at
            // 19.5 the radius is 5.2 - 4.5 * 0.3 = 3.85. The factor 0.01745 turns degrees into
            // radians, and the -1 in z shifts all the flowers towards the camera.
            const float r = 5.2f - std::abs(h - 24) * 0.3f;
            const Vector3 at{r * std::cos(a * 0.01745f), h, r * std::sin(a * 0.01745f) - 1};
            flowers = flowers + Sphere(0.95f, 8).Move(at);
        }
        return tub + trunk + crown + flowers.Paint(kPink);
    }));
}

void BuildSofa(Levels& levels) {
    // Level 1: a plain bench; level 2: it becomes a sofa with cushions; level 3: pillows, a rug and a side table.
    Node& bench = Prop(*levels.groups[0], "Bench", Mesh("sofa/bench", [] {
        const Model seat = RoundedBox({22, 2, 8}, 0.8f).Move(0, 6, 0).Paint(kWood);
        Model legs;
        for (float x : {-9.5f, 9.5f})
            for (float z : {-2.8f, 2.8f}) legs = legs + Cylinder(0.7f, 5.2f, 0.1f, 8).Move(x, 2.6f, z);
        return seat + legs.Paint(kDarkWood);
    }));
    // The sofa stands where the bench stood, so the bench has to go. No such list is set for level
    // 2, since the pillows, rug and table of level 3 are added to the sofa.
    levels.replaced[0] = {&bench};
    Prop(*levels.groups[1], "Sofa", Mesh("sofa/sofa", [] {
        const Color fabric = Color::Hex(0xF28B6B);
        const Model base = RoundedBox({24, 5, 10}, 1.6f).Move(0, 4, 0).Paint(fabric);
        const Model back = RoundedBox({24, 9, 3.4f}, 1.5f).Move(0, 9.5f, 3.6f).Paint(fabric);
        const Model arms =
            RoundedBox({3.4f, 8, 10}, 1.5f).Move(-11.8f, 6, 0) + RoundedBox({3.4f, 8, 10}, 1.5f).Move(11.8f, 6, 0);
        const Model cushions = RoundedBox({9.6f, 2.4f, 7.4f}, 1).Move(-5, 7.4f, -0.8f) +
                               RoundedBox({9.6f, 2.4f, 7.4f}, 1).Move(5, 7.4f, -0.8f);
        Model feet;
        for (float x : {-10.5f, 10.5f})
            for (float z : {-3.8f, 3.8f}) feet = feet + Cylinder(0.8f, 1.8f, 0.2f, 8).Move(x, 0.9f, z);
        return base + back + arms.Paint(Lerp(fabric, kCream, 0.15f)) +
               cushions.Paint(Lerp(fabric, Color::White(), 0.25f)) + feet.Paint(kDarkWood);
    }));
    Node& cosy = *levels.groups[2];
    Prop(cosy, "Pillows", Mesh("sofa/pillows", [] {
             // The cushions of the sofa end at y = 8.6, and a pillow 5 high centred at 11 reaches
             // down to about that. Both lean back and tilt to opposite sides, which keeps them
             // from looking like copies.
             const Model left = RoundedBox({5, 5, 1.8f}, 1.6f).Rotate(-12, 0, 12).Move(-7, 11, 1.4f).Paint(kGold);
             const Model right = RoundedBox({5, 5, 1.8f}, 1.6f).Rotate(-12, 0, -10).Move(7, 11, 1.4f).Paint(kViolet);
             return left + right;
         }));
    Prop(cosy, "Rug",
         Mesh("sofa/rug",
              [] {
                  // Squeezed to 0.55 in depth, the round rug becomes an oval of 26 by 14.3. Placed
                  // at z = -9 it runs from about -16 to -2, so its back edge slips under the sofa,
                  // whose base ends at -5.
                  const Model rug = Cylinder(13, 0.4f, 0.2f, 32).Scale(1, 1, 0.55f).Paint(Color::Hex(0xFFD9E4));
                  const Model ring = Torus(10.5f, 0.5f, 32, 6).Scale(1, 0.5f, 0.55f).Move(0, 0.3f, 0).Paint(kPink);
                  return rug + ring;
              }),
         {0, 0.05f, -9});
    Prop(cosy, "SideTable",
         Mesh("sofa/sidetable",
              [] {
                  const Model top = Cylinder(3.4f, 0.8f, 0.3f, 18).Move(0, 9, 0).Paint(kWood);
                  const Model leg = Cylinder(0.6f, 9, 0.1f, 8).Move(0, 4.5f, 0).Paint(kDarkWood);
                  const Model foot = Cylinder(2.4f, 0.6f, 0.2f, 16).Move(0, 0.3f, 0).Paint(kDarkWood);
                  const Model lamp = Cylinder(0.4f, 4, 0.1f, 8).Move(0, 11, 0).Paint(kGold) +
                                     Cone(2.6f, 1.6f, 3.2f, 0.2f, 16).Move(0, 14, 0).Paint(kCream);
                  return top + leg + foot + lamp;
              }),
         {16.5f, 0, 1});
}

void BuildTable(Levels& levels) {
    // Level 1: a square table; level 2: a cloth and two chairs; level 3: flowers, candles and set plates.
    Node& top = Prop(*levels.groups[0], "Table", Mesh("table/table", [] {
        // The board ends at y = 11.7, where the cloth begins, and the cloth ends at 12.1, where
        // the vase, plates and candles stand. The table is in no list of replaced parts, so it
        // stays under everything that later levels add.
        const Model board = RoundedBox({16, 1.4f, 12}, 0.6f).Move(0, 11, 0).Paint(kWood);
        Model legs;
        for (float x : {-6.5f, 6.5f})
            for (float z : {-4.5f, 4.5f}) legs = legs + Cylinder(0.7f, 10.4f, 0.1f, 8).Move(x, 5.2f, z);
        return board + legs.Paint(kDarkWood);
    }));
    (void)top;
    Node& dressed = *levels.groups[1];
    Prop(dressed, "Cloth", Mesh("table/cloth", [] {
             Model cloth = RoundedBox({17.4f, 0.4f, 13.4f}, 0.2f).Move(0, 11.9f, 0);
             // The cloth hangs down at the front and at both sides. There is no flap at the back,
             // which is turned away from the camera. The white hem is one wide slab, of which just
             // the rim shows below the flaps.
             cloth = cloth + RoundedBox({17.6f, 3, 0.3f}, 0.15f).Move(0, 10.6f, -6.8f) +
                     RoundedBox({0.3f, 3, 13.6f}, 0.15f).Move(-8.8f, 10.6f, 0) +
                     RoundedBox({0.3f, 3, 13.6f}, 0.15f).Move(8.8f, 10.6f, 0);
             const Model hem = RoundedBox({17.8f, 0.5f, 13.8f}, 0.2f).Move(0, 9.2f, 0);
             return cloth.Paint(kRed) + hem.Paint(Color::White());
         }));
    // Both chairs use one mesh, whose backrest is on its +x side. That suits the right chair as it
    // is; the left one is turned by 180 degrees so that its back also points away from the table.
    for (float side : {-1.0f, 1.0f}) {
        Prop(dressed, "Chair",
             Mesh("table/chair",
                  [] {
                      const Model seat = RoundedBox({7, 1.2f, 7}, 0.5f).Move(0, 7, 0).Paint(kMint);
                      Model legs;
                      for (float x : {-2.8f, 2.8f})
                          for (float z : {-2.8f, 2.8f}) legs = legs + Cylinder(0.5f, 6.6f, 0.1f, 8).Move(x, 3.3f, z);
                      const Model back = RoundedBox({1.2f, 8, 7}, 0.5f).Move(3.2f, 11, 0).Paint(kMint);
                      return seat + back + legs.Paint(kDarkWood);
                  }),
             {side * 12, 0, 0}, {0, side < 0 ? 180.0f : 0.0f, 0});
    }
    Node& set = *levels.groups[2];
    Prop(set, "Vase",
         Mesh("table/vase",
              [] {
                  const Model vase =
                      Lathe(Spline({{0, 0}, {1.4f, 0}, {2, 1.8f}, {0.9f, 4}, {1.2f, 4.6f}, {0, 4.6f}}), 18).Paint(kSky);
                  Model blooms;
                  const std::array<Color, 3> colours = {kGold, kPink, Color::White()};
                  // Five blooms stand 72 degrees apart at heights that switch between 7 and 8.
                  // Each stem runs from one point inside the vase to its own bloom, and the three
                  // colours repeat, giving gold, pink, white, gold, pink.
                  for (int i = 0; i < 5; ++i) {
                      const float a = static_cast<float>(i) * 72 * 0.01745f;
                      const Vector3 at{1.6f * std::cos(a), 7 + static_cast<float>(i % 2), 1.6f * std::sin(a)};
                      blooms = blooms + Rod({0, 4, 0}, at, 0.2f).Paint(kDeepLeaf) +
                               Extrude(ClosedFillet(Star(5, 1.4f, 0.6f), 0.3f), 0.5f)
                                   .Move(at)
                                   .Paint(colours[static_cast<size_t>(i) % 3]);
                  }
                  return vase + blooms;
              }),
         {0, 12.1f, 1});
    for (float side : {-1.0f, 1.0f}) {
        Prop(set, "Plate",
             Mesh("table/plate",
                  [] {
                      const Model plate =
                          Lathe(Fillet({{0, 0}, {2.6f, 0}, {3.2f, 0.6f}, {2.9f, 0.6f}, {2.4f, 0.3f}, {0, 0.3f}}, 0.15f),
                                20)
                              .Paint(Color::White());
                      const Model food =
                          Sphere(1.4f, 10).Scale(1, 0.5f, 1).Move(0, 0.6f, 0).Paint(Color::Hex(0xFF8A3D));
                      return plate + food;
                  }),
             {side * 4.6f, 12.1f, -2.5f});
        Prop(set, "Candle",
             Mesh("table/candle",
                  [] {
                      return Cylinder(0.6f, 3.4f, 0.1f, 10).Move(0, 1.7f, 0).Paint(kCream) +
                             Sphere(0.5f, 8).Scale(1, 1.6f, 1).Move(0, 4, 0).Paint(Color::Hex(0xFFB23D)) +
                             Cylinder(1.3f, 0.5f, 0.1f, 12).Paint(kGold);
                  }),
             {side * 4.8f, 12.1f, 3.6f});
    }
}

void BuildPetCorner(Levels& levels) {
    // Level 1: a basket; level 2: a cushion, a ball and a bowl; level 3: the cat itself, curled up.
    Prop(*levels.groups[0], "Basket", Mesh("pet/basket", [] {
        const Model basket = Lathe(Fillet({{0, 0}, {5.6f, 0}, {6.6f, 3.4f}, {6, 3.8f}, {5, 1}, {0, 1}}, 0.5f), 24)
                                 .Scale(1, 1, 0.8f)
                                 .Paint([](const Model::Vertex& v) {
                                     // The product of the two waves lies between -1 and 1, so the
                                     // blend below stays between 0.05 and 0.65, inside the valid
                                     // range. One wave runs up the height and the other goes 14
                                     // times around the basket, which together make a checked
                                     // weave. The colour is set per vertex, so its detail depends
                                     // on how finely the basket is divided.
                                     const float weave = std::sin(v.position.y * 4) *
                                                         std::sin(std::atan2(v.position.z, v.position.x) * 14);
                                     return Lerp(kWood, kDarkWood, 0.35f + 0.3f * weave);
                                 });
        return basket;
    }));
    Node& comfy = *levels.groups[1];
    Prop(comfy, "Cushion", Mesh("pet/cushion", [] {
             // The cushion is squeezed by the same 0.8 as the basket to fit its oval, and its
             // underside at y = 1.1 lies just above the basket's inner bottom at 1.
             return Cylinder(5, 1.4f, 0.6f, 24).Scale(1, 1, 0.8f).Move(0, 1.8f, 0).Paint(kViolet);
         }));
    Prop(comfy, "Ball",
         Mesh("pet/ball",
              [] {
                  // The colour is picked for each vertex by its height before the ball is placed,
                  // so 0.3 is measured from its centre. The prop is then raised by 1.5, the ball's
                  // radius, to rest on the floor.
                  return Sphere(1.5f, 12).Paint(
                      [](const Model::Vertex& v) { return v.position.y > 0.3f ? kRed : Color::White(); });
              }),
         {-7, 1.5f, -5});
    Prop(comfy, "Bowl",
         Mesh("pet/bowl",
              [] {
                  const Model bowl =
                      Lathe(Fillet({{0, 0}, {2, 0}, {2.6f, 1.6f}, {2.2f, 1.6f}, {1.7f, 0.4f}, {0, 0.4f}}, 0.2f), 18)
                          .Paint(kSky);
                  const Model food = Cylinder(1.9f, 0.4f, 0.1f, 16).Move(0, 1.1f, 0).Paint(kDarkWood);
                  return bowl + food;
              }),
         {7.5f, 0, -4.5f});
    // The cat is modelled in its place on the level 2 cushion, sunk in a little, so its prop needs
    // no position. The reference is kept for the breathing loop, which scales the cat inside its
    // group and leaves the group's scale to the upgrade.
    Node& cat = Prop(*levels.groups[2], "Cat", Mesh("pet/cat", [] {
        const Color fur = Color::Hex(0xFFA552);
        const Model body = Ellipsoid({4.4f, 2.6f, 3.4f}, 16).Move(0.5f, 3.8f, 0.5f);
        const Model head = Sphere(2.4f, 14).Move(-3.2f, 5, -1.2f);
        const Model ears = Cone(0.9f, 0, 1.6f, 0.1f, 8).Rotate(0, 0, 20).Move(-4.3f, 7.2f, -1.4f) +
                           Cone(0.9f, 0, 1.6f, 0.1f, 8).Rotate(0, 0, -15).Move(-2.3f, 7.3f, -1.6f);
        const Model tail =
            Sweep(SplinePath({{4.5f, 3, 1}, {5, 2.6f, -2}, {2, 2.4f, -3.8f}, {-1, 2.4f, -3.6f}}), 0.7f, 8);
        // At 0.12 high the eyes are narrow slits, which read as closed.
        const Model eyes = Ellipsoid({0.35f, 0.12f, 0.2f}, 6).Move(-3.9f, 5.4f, -3.4f) +
                           Ellipsoid({0.35f, 0.12f, 0.2f}, 6).Move(-2.4f, 5.4f, -3.4f);
        const Model nose = Sphere(0.3f, 6).Move(-3.2f, 4.8f, -3.6f);
        return (body + head + ears + tail).Paint(fur) + eyes.Paint(kCharcoal) + nose.Paint(kPink);
    }));
    // The cat breathes in its sleep.
    Timeline(cat)
        .On(cat)
        .Scale(1.4f, {1, 1, 1}, {1.03f, 1.07f, 1.03f}, Ease::InOutSine)
        .Loop(LoopType::PingPong)
        .PlayOnCreate();
}

// A shared pointer, because several objects hold the same cost. Objects that get the same pointer
// also share any state that the cost keeps.
std::shared_ptr<GemsUpgradableCostValue> Price(const std::string& key, int start, int last) {
    auto cost = std::make_shared<GemsUpgradableCostValue>();
    cost->costKey = key;
    cost->maxLevel = 2;
    cost->startCost = start;
    cost->finalCost = last;
    cost->roundValue = 5;
    return cost;
}

/// One upgradable object of the room: where it stands and how it looks at each level.
struct ObjectPlace {
    // Serves both as the name of the object's node and as the itemKey of its HubContent, so it has
    // to be different for each row.
    const char* key;
    int openLevel;
    // Picks which of the two shared prices the object uses.
    bool large;
    Vector3 position;
    float turn;
    // Sets more than the mark: the distance of the button in front and the size of the puff follow
    // from it too.
    float spotRadius;
    // A plain function pointer is enough, since the builders are free functions that keep no state
    // and get all they work on through Levels.
    void (*build)(Levels&);
    bool buttonAbove = false;
};

// Cheap things first; the room fills day by day.
const ObjectPlace kObjects[] = {
    {"plant", 0, false, {-23, 0, 72}, 0, 7, BuildPlant},    {"table", 0, false, {-10, 0, 30}, 0, 10, BuildTable},
    {"pet", 0, false, {16, 0, 27}, -20, 8, BuildPetCorner}, {"stove", 1, true, {-14, 0, 106}, 0, 11, BuildStove, true},
    {"sofa", 2, true, {14, 0, 68}, -10, 12, BuildSofa},     {"tank", 3, true, {23, 0, 108}, 0, 11, BuildTank, true},
};

/// The objects of one room share the two prices.
struct Prices {
    // The plant, table and pet corner share this one; the stove, sofa and tank share the large
    // one. Each Prices makes a new pair, so sharing across the room depends on a single Prices
    // being passed to all the objects.
    std::shared_ptr<GemsUpgradableCostValue> small = Price("hub_cost_small", 5, 25);
    std::shared_ptr<GemsUpgradableCostValue> large = Price("hub_cost_large", 10, 40);
};

// Unpacks a table row for the overload above, so that the scene and the preparation steps build an
// object in exactly the same way.
HubContent& AddObject(Node& room, const ObjectPlace& place, const Prices& prices) {
    return AddObject(room, place.key, place.openLevel, place.large ? prices.large : prices.small, place.position,
                     place.turn, place.spotRadius, place.build, place.buttonAbove);
}

void BuildHubScene(Node& root) {
    BuildRoom(root);
    HubScene& hub = root.Add<HubScene>();
    hub.sceneKey = "restaurant";
    // One pair for the whole loop. The objects hold the costs through their shared pointers, so
    // the pair may go out of scope when the scene is built.
    const Prices prices;
    for (const ObjectPlace& place : kObjects) hub.hubContents.push_back(&AddObject(root, place, prices));
    hub.cameraTransform = &root.AddChild("Camera", {0, 140, -100});
    // The target is given in the room's own space and turned into a world point first, so the view
    // stays right if the root is not at the origin. From y = 140 the camera drops 136 over a depth
    // of 178, which is a view of about 37 degrees downwards onto the middle of the room.
    hub.cameraTransform->LookAt(root.TransformPoint({0, 4, 78}));
}

/// Builds a part of the room on a dormant node of its own and throws it away, leaving its models cached.
void BuildAside(const std::function<void(Node&)>& build) {
    // The builders run here as they do for the real scene, so they ask for the same keys. Nodes,
    // components and prices go with the root; the meshes stay behind in the cache.
    Node& root = Node::CreateDormant("HubPreparation");
    build(root);
    root.Destroy();
}

}  // namespace

void RegisterHubRoom() { Template::Register(kHubScene, BuildHubScene); }

// Gives seven separate steps, one for the room and one for each of the six objects, so that a
// caller can spread the modelling out over time. Nothing is built until a step is called, and the
// steps do not depend on each other's order.
std::vector<std::function<void()>> HubModelPreparations() {
    std::vector<std::function<void()>> steps{[] { BuildAside(BuildRoom); }};
    // The steps keep a reference to their row after this function has returned. That holds because
    // kObjects lives as long as the program; a table local to this function would leave them
    // dangling. A new row gets its preparation step without further work.
    for (const ObjectPlace& place : kObjects)
        steps.emplace_back([&place] { BuildAside([&](Node& root) { AddObject(root, place, Prices()); }); });
    return steps;
}

}  // namespace julienne::content

/*
 * Builds the scene in which new cooking stations are delivered: station models, gift boxes, a
 * furnished room, an unlock screen and the schedule. A single table, kStations, drives the
 * stations, so a row yields a station template, a box template and a dated entry in the content
 * manager. RegisterDelivery is the entry point; it registers the templates first and then fills
 * the manager, which refers to them by name. The builders play little themselves: they hand nodes,
 * effects and prepared animations to the ContentBox, ContentRoom and ContentUnlockScreen
 * components, and only the looping sways start on creation.
 */
#include "content/delivery/DeliveryTemplates.h"

#include <array>
#include <functional>
#include <string>

#include "content/customers/CustomerModels.h"
#include "content/modelling/Props.h"
#include "content/ui/Ui.h"
#include "engine/canvas/Button.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/tween/Timeline.h"
#include "meta/delivery/ContentBox.h"
#include "meta/delivery/ContentManager.h"
#include "meta/delivery/ContentRoom.h"
#include "meta/delivery/ContentUnlockScreen.h"
#include "meta/delivery/DeliverySetup.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne::content {
namespace {

namespace cm = customer_models;

// Stations face -z, towards the room's camera.
Model FryingPanModel() {
    // The profile lists radius and height pairs from the axis outwards and back: up the outside to
    // a rim at 1.4, then down to an inner floor at 0.4, which leaves the pan hollow.
    const Model pan = Lathe(Fillet({{0, 0}, {4.2f, 0}, {4.8f, 1.4f}, {4.4f, 1.4f}, {3.9f, 0.4f}, {0, 0.4f}}, 0.2f));
    // Starts at radius 4.4, inside the rim's outer radius of 4.8, so that no gap shows between
    // handle and pan.
    const Model handle = Rod({4.4f, 1.0f, 0}, {10, 1.6f, 0}, 0.45f);
    return pan.Paint(Color::Hex(0x3A3F4A)) + handle.Paint(Color::Hex(0x8B5A2B));
}

Model BlenderModel() {
    // Shapes are centred on their origin, so a base 3 high is lifted by 1.5 to stand on y = 0. The
    // jar then spans 3 to 9, and the lid covers its top.
    const Model base = RoundedBox({5, 3, 5}, 0.6f).Move(0, 1.5f, 0).Paint(Color::Hex(0xE8544E));
    const Model jar = Cone(2.0f, 2.6f, 6, 0.2f).Move(0, 6, 0).Paint(Color::Hex(0xBFE6F5));
    const Model lid = Cylinder(2.8f, 0.7f).Move(0, 9.3f, 0).Paint(Color::Hex(0x3A3F4A));
    // A cylinder stands upright by default; the quarter turn about x points its flat face at the
    // camera, just proud of the base's front at z = -2.5.
    const Model knob = Cylinder(0.5f, 0.6f).Rotate(90, 0, 0).Move(0, 1.5f, -2.6f).Paint(Color::Hex(0xFFF4DC));
    return base + jar + lid + knob;
}

// The oven and the waffle maker in the colours of the ones in the kitchen, so that the player knows them again there:
// the oven mint with its cream door and big dial, the waffle maker coral and square with dark plates.
Model OvenModel() {
    const Model body = RoundedBox({9, 7.5f, 7}, 1.0f).Move(0, 3.75f, 0).Paint(Color::Hex(0x9FE0C8));
    // The front parts are layered towards -z so that none is swallowed by the one behind: the body
    // ends at -3.5, the door at -3.75 and the window at -3.95.
    const Model door = RoundedBox({5.6f, 4, 0.5f}, 0.4f).Move(-1.2f, 3.0f, -3.5f).Paint(Color::Hex(0xFFF4E0));
    const Model window = RoundedBox({4.2f, 2.6f, 0.3f}, 0.3f).Move(-1.2f, 3.0f, -3.8f).Paint(Color::Hex(0xC98A5E));
    const Model handle = Rod({-3.6f, 5.5f, -4.0f}, {1.2f, 5.5f, -4.0f}, 0.25f).Paint(Color::Hex(0xE0A565));
    const Model dial = Cylinder(1.1f, 0.4f, 0.15f).Rotate(90, 0, 0).Move(3.0f, 4.6f, -3.6f).Paint(Color::Hex(0xFFF4E0));
    const Model needle = Block({0.2f, 0.9f, 0.2f}).Move(3.0f, 4.9f, -3.85f).Paint(Color::Hex(0xFF5A4E));
    const Model feet = Cylinder(0.5f, 0.5f).Move(-3.5f, 0.0f, 2.5f).Paint(Color::Hex(0x4A3428)) +
                       Cylinder(0.5f, 0.5f).Move(3.5f, 0.0f, 2.5f).Paint(Color::Hex(0x4A3428)) +
                       Cylinder(0.5f, 0.5f).Move(-3.5f, 0.0f, -2.5f).Paint(Color::Hex(0x4A3428)) +
                       Cylinder(0.5f, 0.5f).Move(3.5f, 0.0f, -2.5f).Paint(Color::Hex(0x4A3428));
    // Only the body is raised, to make room for the feet; the door, dial and handle are already
    // placed for the raised body.
    return body.Move(0, 0.3f, 0) + door + window + handle + dial + needle + feet;
}

// The lid's three transforms depend on their order. Moving it by -4 puts its hinge edge on the
// origin, the rotation then swings it about that edge, and the last move carries the hinge to z =
// 4, the back edge of the base.
Model WafflemakerModel() {
    const Color coral = Color::Hex(0xFF7B6B), plate = Color::Hex(0x3B3F47);
    const Model bottom = RoundedBox({8, 1.8f, 8}, 0.6f).Move(0, 0.9f, 0).Paint(coral) +
                         RoundedBox({6.6f, 0.4f, 6.6f}, 0.2f).Move(0, 1.85f, 0).Paint(plate);
    // The lid stands open towards the back, hinged along its far edge.
    const Model lid = (RoundedBox({8, 1.4f, 8}, 0.6f).Paint(coral) +
                       RoundedBox({6.6f, 0.4f, 6.6f}, 0.2f).Move(0, -0.75f, 0).Paint(plate))
                          .Move(0, 0, -4)
                          .Rotate(70, 0, 0)
                          .Move(0, 2.4f, 4);
    // Spans 1.95 to 2.45 in height, so it sinks slightly into the plate, whose top is at 2.05,
    // instead of floating over it.
    const Model waffle = RoundedBox({5.6f, 0.5f, 5.6f}, 0.2f).Move(0, 2.2f, 0).Paint(Color::Hex(0xE6A84A));
    const Model handle = RoundedBox({2.6f, 0.9f, 1.2f}, 0.3f).Move(0, 1.0f, -4.4f).Paint(Color::Hex(0x4A3428));
    return bottom + lid + waffle + handle;
}

// One row per station. Adding a row is enough to get its templates, its box and its delivery day,
// since the registration code loops over the table.
struct StationArt {
    ContentItemType type;
    /// The day, from 1, whose recipe delivers it in the authored schedule.
    int dayNumber;
    // Goes into template and mesh names and becomes the item's key, so it must be unique among the
    // rows.
    const char* key;
    const char* name;
    const char* icon;
    // A plain function pointer rather than a std::function, which lets the table be constexpr.
    Model (*model)();
    std::uint32_t boxColor;
};
// The registered builders keep references to these rows, so the table needs static storage.
constexpr StationArt kStations[] = {
    {ContentItemType::FryingPan, 1, "pan", "Frying pan", "stations/pan", FryingPanModel, 0xE8544E},
    {ContentItemType::Blender, 3, "blender", "Blender", "stations/blender", BlenderModel, 0x5CA8E8},
    {ContentItemType::Baker, 4, "oven", "Oven", "stations/oven", OvenModel, 0x5CC04A},
    {ContentItemType::Wafflemaker, 6, "waffle", "Waffle maker", "stations/waffle_iron", WafflemakerModel, 0xA070E0},
};

// For the pan this gives "Delivery.Station.pan". The same string names both the cached mesh and
// the template, and the manager looks the template up by it, so both sides should go through this
// function.
std::string ModelName(const StationArt& art) { return std::string("Delivery.Station.") + art.key; }
std::string BoxName(const StationArt& art) { return std::string("Delivery.Box.") + art.key; }

void BuildStation(Node& root, const StationArt& art) {
    AddProp(root, art.key, Cached(ModelName(art), art.model), cm::Plain());
}

/// A gift box with a ribbon; its lid flies off and the station rises out of it.
void BuildBox(Node& root, const StationArt& art) {
    auto& box = root.Add<ContentBox>();
    // The body holds the box and its lid, while the item is a sibling of the body. That lets the
    // opening animation shrink the body to 0 without shrinking the station too.
    Node& body = root.AddChild("Body");
    const Color paper = Color::Hex(art.boxColor);
    const Color ribbon = Color::Hex(0xFFD54A);
    AddProp(body, "Box",
            Cached(BoxName(art) + ".body",
                   [paper, ribbon] {
                       // The ribbon bands are 10.2 long and 8.1 high against a box of 10 by 8, so
                       // they stand out by 0.1 at the sides and 0.05 at the top instead of sharing
                       // a surface with the paper.
                       return RoundedBox({10, 8, 10}, 0.6f).Move(0, 4, 0).Paint(paper) +
                              Block({1.6f, 8.1f, 10.2f}).Move(0, 4, 0).Paint(ribbon) +
                              Block({10.2f, 8.1f, 1.6f}).Move(0, 4, 0).Paint(ribbon);
                   }),
            cm::Plain());
    // The node sits at the box's top edge and the lid's mesh starts at its origin. The opening
    // animation moves the lid from this same {0, 8, 0}; change both together or the lid will jump.
    Node& lid = body.AddChild("Lid", {0, 8, 0});
    AddProp(lid, "Lid",
            Cached(BoxName(art) + ".lid",
                   [paper, ribbon] {
                       return RoundedBox({11, 2, 11}, 0.5f).Move(0, 1, 0).Paint(paper) +
                              Block({1.6f, 2.1f, 11.2f}).Move(0, 1, 0).Paint(ribbon) +
                              Block({11.2f, 2.1f, 1.6f}).Move(0, 1, 0).Paint(ribbon) +
                              Torus(1.4f, 0.5f).Rotate(90, 0, 0).Move(-1.2f, 2.8f, 0).Paint(ribbon) +
                              Torus(1.4f, 0.5f).Rotate(90, 0, 0).Move(1.2f, 2.8f, 0).Paint(ribbon);
                   }),
            cm::Plain());
    Node& item = root.AddChild("Item", {0, 4, 0});
    box.contentItemTransform = &item;

    // The box drops in from 30 above its place while it grows to full size; OutBack makes it
    // overshoot a little before it settles.
    box.showBoxAnimation = &Timeline(root)
                                .On(body)
                                .Move(0.45f, {0, 30, 0}, {0, 0, 0}, Ease::OutBack)
                                .Scale(0.3f, 0.6f, 1, Ease::OutBack)
                                .Get();
    box.hideBoxAnimation = &Timeline(root).On(body).Scale(0.3f, 1, 0, Ease::InBack).Get();
    // Runs in three phases: the body squashes, then springs back as the lid flies off, then
    // shrinks away. The squash widens as it flattens, and 1.1 x 0.85 x 1.1 is about 1.03, so the
    // box seems to keep its volume.
    box.openBoxAnimation = &Timeline(root)
                                .On(body)
                                .Scale(0.15f, {1, 1, 1}, {1.1f, 0.85f, 1.1f}, Ease::OutQuad)
                                .Then()
                                .Scale(0.15f, {1.1f, 0.85f, 1.1f}, {1, 1, 1}, Ease::OutBack)
                                .On(lid)
                                .Move(0.4f, {0, 8, 0}, {6, 20, -4}, Ease::OutQuad)
                                .Rotate(0.4f, {0, 0, 0}, {-40, 0, 60}, Ease::OutQuad)
                                .Then()
                                .On(body)
                                .Scale(0.25f, 1, 0, Ease::InBack)
                                .Get();
    // Ends at scale 1.4, which is where the collect animation starts; the two values have to match
    // for a smooth handover.
    box.showContentItemAnimation = &Timeline(root)
                                        .On(item)
                                        .Scale(0.4f, 0.0f, 1.4f, Ease::OutBack)
                                        .Move(0.4f, {0, 4, 0}, {0, 2, 0}, Ease::OutQuad)
                                        .Get();
    // The idle sway touches only the rotation, so it can run all the time beside the show and
    // collect animations, which change scale and position. Until the item is shown, its zero scale
    // hides the sway.
    Timeline(root)
        .On(item)
        .Rotate(2.5f, {0, -25, 0}, {0, 25, 0}, Ease::InOutSine)
        .Loop(LoopType::PingPong)
        .PlayOnCreate();
    box.collectContentItemAnimation = &Timeline(root)
                                           .On(item)
                                           .Scale(0.15f, 1.4f, 1.6f, Ease::OutQuad)
                                           .Then()
                                           .Scale(0.3f, 1.6f, 0, Ease::InBack)
                                           .Get();
    // Keeps the station out of sight inside the closed box until the show animation scales it up
    // from 0.
    item.SetLocalScale(0);
}

/// Glints that keep rising around the box while it waits, and a burst of confetti when it opens.
ParticleSystem& AddEffect(Node& parent, std::string name, bool rays) {
    Node& node = parent.AddChild(std::move(name), {0, 6, 0});
    return node.Add<ParticleSystem>([&](ParticleSystem& particles) {
        ParticleSettings& s = particles.settings;
        // Neither effect starts by itself; the room receives pointers to both and decides when
        // they play.
        s.playOnEnable = false;
        s.localSpace = false;
        s.shape = EmitterShape::Sphere;
        s.spin = {-90, 90};
        s.look = ParticleLook::Mesh;
        // Pieces stay opaque for the first 70% of their life and then fade: one that lives 1.5 s
        // begins to fade after 1.05 s.
        s.alphaOverLife = Curve::Polyline({{0, 1}, {0.7f, 1}, {1, 0}});
        if (rays) {
            // Static, so later calls reuse the same mesh. It is white so that the particle colours
            // below can tint it.
            static const MeshPtr star = Cached("Delivery.Glint", [] {
                return Extrude(Star(5, 1.2f, 0.5f), 0.3f).Rotate(-90, 0, 0).Paint(Color::White());
            });
            s.duration = 1;
            s.loop = true;
            // With lifetimes averaging 1.3 s, 8 glints a second keep about 10 in the air.
            s.rate = 8;
            s.radius = 9;
            s.lifetime = {1.0f, 1.6f};
            s.speed = {2, 5};
            s.size = {0.8f, 1.4f};
            // Positive y, so glints are drawn upwards whichever way the sphere sends them; the
            // confetti's gravity has the opposite sign and pulls it down.
            s.gravity = {0, 4, 0};
            s.colors = {Color::Hex(0xFFE08A), Color::Hex(0xFFF4C0)};
            s.mesh = star;
        } else {
            static const MeshPtr bit = Cached("Delivery.Confetti", [] {
                return Block({1, 0.2f, 0.6f}).Paint(Color::White());
            });
            s.duration = 1.5f;
            // All 40 pieces leave at time 0, and the rate of 0 adds none afterwards.
            s.bursts = {{0, 40}};
            s.rate = 0;
            s.radius = 2;
            s.lifetime = {1.2f, 1.8f};
            s.speed = {16, 26};
            s.size = {0.8f, 1.3f};
            s.gravity = {0, -20, 0};
            s.drag = 1;
            // Three of the box colours from the station table plus the ribbon's yellow.
            s.colors = {Color::Hex(0xE8544E), Color::Hex(0x5CA8E8), Color::Hex(0xFFD54A), Color::Hex(0x5CC04A)};
            s.mesh = bit;
        }
    });
}

// Palette shared by the furniture below.
constexpr Color kCream = Color::Hex(0xFFF4E0);
constexpr Color kMint = Color::Hex(0x9FE0C8);
constexpr Color kSky = Color::Hex(0x8FD0F0);
constexpr Color kWood = Color::Hex(0xE0A565);
constexpr Color kDarkWood = Color::Hex(0xB9773F);
constexpr Color kCardboard = Color::Hex(0xD9A66B);
constexpr Color kLeaf = Color::Hex(0x5DBB63);
constexpr Color kTerracotta = Color::Hex(0xE07A55);
/// The back wall, behind the box as the room's camera sees it.
constexpr float kWallZ = 46;

// The name serves both as the node's name and as the key of the cached mesh. Pieces that differ in
// shape or colour therefore need different names, while identical ones, such as the two shelves,
// may share one.
Node& Furniture(Node& parent, const std::string& name, const std::function<Model()>& build, Vector3 position = {},
                Vector3 euler = {}) {
    return AddProp(parent, name, Cached("Delivery." + name, build), cm::Plain(), position, euler);
}

/// A parcel of brown card with a strip of tape over its top.
Model Parcel(Vector3 size) {
    // The origin is at the middle of the underside, so parcels stack by moving the upper one up by
    // the lower one's height. The front strip of tape hangs over the top 40%: on a parcel 9 high
    // it runs from 5.4 to 9.
    return RoundedBox(size, 0.4f).Move(0, size.y / 2, 0).Paint(kCardboard) +
           Block({size.x + 0.1f, 0.2f, 1.6f}).Move(0, size.y + 0.02f, 0).Paint(Color::Hex(0xF2D39A)) +
           Block({1.6f, size.y * 0.4f, 0.2f}).Move(0, size.y * 0.8f, -size.z / 2 - 0.02f).Paint(Color::Hex(0xF2D39A));
}

/// The back room where stations arrive: a plank floor with a round rug for the box, a panelled wall with a window
/// and shelves of jars, parcels stacked by the wall and a plant.
void FurnishRoom(Node& root) {
    Furniture(root, "Floor", [] {
        Model planks;
        // Planks 7.8 wide are set 8 apart, which leaves grooves of 0.2. Their centres run from -88
        // to 80, and their tops lie at y = 0, the level the other furniture stands on.
        for (int i = 0; i < 22; ++i) {
            const float x = -88 + 8 * static_cast<float>(i);
            const Color tone = i % 2 ? kWood : Lerp(kWood, kDarkWood, 0.25f);
            planks = planks + RoundedBox({7.8f, 2, 150}, 0.5f).Move(x, -1, -5).Paint(tone);
        }
        return planks;
    });
    Furniture(root, "Rug", [] {
        // All three discs start at the floor, with tops at 0.4, 0.5 and 0.6. Each smaller one
        // stands a little higher, so the lower discs show as rings around it without flickering.
        return Cylinder(13, 0.4f, 0.2f, 48).Move(0, 0.2f, 0).Paint(kMint) +
               Cylinder(10.5f, 0.5f, 0.2f, 48).Move(0, 0.25f, 0).Paint(kCream) +
               Cylinder(8, 0.6f, 0.2f, 48).Move(0, 0.3f, 0).Paint(Color::Hex(0xFFB36B));
    });
    Furniture(root, "Wall",
              [] {
                  // Modelled with its face at z = 0 and moved back to kWallZ as a whole; parts
                  // with negative z stick out into the room.
                  const Model upper = Block({200, 110, 2}).Move(0, 55, 1).Paint(Color::Hex(0xFFE9C9));
                  Model panels = Block({200, 10, 2.4f}).Move(0, 5, 0.6f).Paint(kMint);
                  // Twenty panels spaced 10 apart, centred from -95 to 95, fill the wall's width
                  // of 200.
                  for (int i = 0; i < 20; ++i)
                      panels = panels + RoundedBox({8, 7, 1}, 0.4f)
                                            .Move(-95 + 10 * static_cast<float>(i), 5, -0.8f)
                                            .Paint(Color::Hex(0xB8EAD8));
                  const Model rail = RoundedBox({200, 1.8f, 3}, 0.8f).Move(0, 10.5f, -0.5f).Paint(kWood);
                  return upper + panels + rail;
              },
              {0, 0, kWallZ});
    Furniture(
        root, "Window",
        [] {
            const Model sky = Block({20, 13, 0.6f}).Gradient(Color::Hex(0xCFEFFF), kSky);
            // The outline is extruded lying flat, so it is turned a quarter about x to stand
            // upright. Its hole is 20 by 13, the size of the sky pane and the bars.
            const Model frame = Extrude(RoundedRectangle({24, 17}, 2), 1.6f, 0.3f, {RoundedRectangle({20, 13}, 1)})
                                    .Rotate(90, 0, 0)
                                    .Paint(Color::White());
            const Model bars = Block({1, 13, 1.4f}).Paint(Color::White()) + Block({20, 1, 1.4f}).Paint(Color::White());
            const Model sill = RoundedBox({28, 1.6f, 4}, 0.6f).Move(0, -9, -1.5f).Paint(kWood);
            // The sky is pushed away from the room so that the bars and frame stand in front of
            // it.
            return sky.Move(0, 0, 0.4f) + frame + bars + sill;
        },
        {0, 23, kWallZ - 1});
    const std::array<Color, 3> jars = {Color::Hex(0xFF7A45), Color::Hex(0xFFD35A), Color::Hex(0x8BC34A)};
    for (float side : {-1.0f, 1.0f}) {
        // The returned node becomes the parent of the jars, so their positions are relative to the
        // shelf and they move along with it.
        Node& shelf = Furniture(root, "Shelf",
                                [] {
                                    const Model board = RoundedBox({18, 1.4f, 5}, 0.5f).Paint(kWood);
                                    const Model brackets = Block({0.8f, 3, 3.6f}).Move(-7, -2, 0.4f) +
                                                           Block({0.8f, 3, 3.6f}).Move(7, -2, 0.4f);
                                    return board + brackets.Paint(kDarkWood);
                                },
                                {side * 27, 17, kWallZ - 3});
        for (int i = 0; i < 3; ++i) {
            // The right shelf starts one colour further on: left shows colours 0, 1, 2 and right
            // shows 1, 2, 0.
            const Color fill = jars[static_cast<size_t>((i + (side > 0 ? 1 : 0)) % 3)];
            // Gives heights of 5.4, 4 and 5.4, so the middle jar is the short one.
            const float height = 4.0f + static_cast<float>((i + 1) % 2) * 1.4f;
            // The side is part of the key because the same index has another colour on the other
            // shelf; with a shared key the two jars would claim one cached mesh.
            const std::string key = "Jar" + std::to_string(i) + (side > 0 ? "R" : "L");
            Furniture(
                shelf, key,
                [fill, height] {
                    // The shoulder and neck scale with the height, while the radii stay fixed so
                    // that one lid size fits both jar heights.
                    const Model glass =
                        Lathe(Fillet({{0, 0}, {1.6f, 0}, {1.7f, height * 0.8f}, {1.3f, height}, {0, height}}, 0.3f), 16)
                            .Paint(Lerp(fill, Color::White(), 0.2f));
                    const Model lid = Cylinder(1.4f, 0.8f, 0.2f, 16).Move(0, height + 0.3f, 0).Paint(kTerracotta);
                    return glass + lid;
                },
                {-5.5f + 5.5f * static_cast<float>(i), 0.7f, 0});
        }
    }
    // Parcels that came before, stacked against the wall on both sides.
    Furniture(root, "ParcelsLeft",
              [] {
                  // The second parcel is raised by 9, the height of the one under it; the third
                  // stands on the floor beside them.
                  return Parcel({12, 9, 10}) + Parcel({9, 7, 8}).Rotate(0, 12, 0).Move(0.5f, 9, 0.5f) +
                         Parcel({8, 6, 8}).Rotate(0, -8, 0).Move(11, 0, -3);
              },
              {-25, 0, 32}, {0, 10, 0});
    Furniture(root, "ParcelsRight",
              [] {
                  return Parcel({11, 8, 10}) + Parcel({7, 6, 7}).Rotate(0, -15, 0).Move(-1, 8, 0);
              },
              {26, 0, 32}, {0, -14, 0});
    Furniture(root, "Plant",
              [] {
                  const Model pot =
                      Lathe(Fillet({{0, 0}, {2.6f, 0}, {3.4f, 5}, {3.8f, 5}, {3.8f, 6}, {0, 6}}, 0.3f), 20)
                          .Paint(kTerracotta);
                  Model leaves;
                  for (int i = 0; i < 7; ++i) {
                      const float turn = 360.0f / 7 * static_cast<float>(i);
                      // Each leaf is tilted and moved off the axis before it is turned about y.
                      // Turning last is what spreads the seven around the pot, about 51 degrees
                      // apart; done earlier, the leaves would all shift to the same side.
                      leaves = leaves + Ellipsoid({1.6f, 5, 0.6f}, 10)
                                            .Rotate(28, 0, 0)
                                            .Move(0, 4, 1.6f)
                                            .Rotate(0, turn, 0)
                                            .Paint(i % 2 ? kLeaf : Color::Hex(0x2F8F4E));
                  }
                  // The leaves are built around their own origin and lifted by 6, the height of
                  // the pot's rim.
                  return pot + leaves.Move(0, 6, 0);
              },
              {19, 0, 16});
}

void BuildRoom(Node& root) {
    auto& room = root.Add<ContentRoom>();
    room.contentBoxRaysEffect = &AddEffect(root, "Rays", true);
    room.contentBoxOpenEffect = &AddEffect(root, "Burst", false);
    // Each feedback plays one sound of its list, picked at random.
    room.deliveryBoxShowFeedback.audioInfos = {{AudioCategoryType::Effects, "whoosh", 0, 1, false, {1, 1}}};
    room.deliveryBoxShowFeedback.hapticInfos = {{HapticType::Medium, 0.35f}};
    room.deliveryBoxOpenFeedback.audioInfos = {{AudioCategoryType::Effects, "success", 0.2f, 1, false, {1, 1}}};
    room.deliveryBoxOpenFeedback.hapticInfos = {{HapticType::Success, 0.2f}};
    FurnishRoom(root);
    // The origin is also the centre of the rug and lies straight below both effects, so moving the
    // spot means moving those as well.
    Node& spot = root.AddChild("BoxSpot", {0, 0, 0});
    room.contentBoxTransform = &spot;
    // The restaurant's camera looks along +z, tilted down.
    Node& camera = root.AddChild("Camera", {0, 40, -78}, {24, 0, 0});
    // Only a pose for the camera. From a height of 40 and 78 in front of the box, a tilt of 24
    // degrees passes the box at a height of about 5 (40 - 78 x 0.445), near its middle.
    room.cameraTransform = &camera;
}

// Expects a button that already has its caption, since the label is looked up in the button's
// node. The show animation grows the button from nothing.
UIAnimatedButtonWrapper& Wrap(const ui::Widget<Button>& button) {
    auto& wrapper = button.Add<UIAnimatedButtonWrapper>();
    wrapper.button = button;
    wrapper.label = ui::CaptionOf(button.GetNode());
    wrapper.buttonType = GameFeedbacks::ButtonType::Positive;
    wrapper.showTween = &Timeline(button).On(button).Scale(0.3f, 0.0f, 1, Ease::OutBack).Get();
    return wrapper;
}

void BuildScreen(Node& root) {
    ui::Root(root);
    auto& screen = root.Add<ContentUnlockScreen>();
    const auto title = ui::Box(root, "Title", {900, 300}).At(Align::kTop, 0, -300);
    ui::Ribbon(title, "Delivery!", 820, ui::Style::Red).At(0, 40);
    ui::Label(title, "A new station has arrived", 44, 860).At(0, -90);
    screen.titleTextShowAnimation =
        &Timeline(title).On(title).Scale(0.4f, 0.4f, 1, Ease::OutBack).Fade(0.2f, 0, 1).Get();
    screen.titleTextHideAnimation =
        &Timeline(title).On(title).Scale(0.25f, 1, 0.6f, Ease::InBack).Fade(0.25f, 1, 0).Get();

    // Sits in exactly the same place as the title, so the two are meant to take turns: the title's
    // hide animation clears the spot for this one.
    const auto gift = ui::Box(root, "GiftText", {900, 300}).At(Align::kTop, 0, -300);
    ui::Ribbon(gift, "New station!", 820, ui::Style::Violet).At(0, 40);
    screen.itemNameLabel = &*ui::Title(gift, "", 72, 860).At(0, -90);
    screen.giftTextShowAnimation = &Timeline(gift).On(gift).Scale(0.4f, 0.4f, 1, Ease::OutBack).Fade(0.2f, 0, 1).Get();
    screen.giftTextHideAnimation = &Timeline(gift).On(gift).Scale(0.25f, 1, 0.6f, Ease::InBack).Fade(0.25f, 1, 0).Get();
    // Hidden by scale at first, because it would otherwise overlap the title. Its own hide
    // animation ends at scale 0.6 and relies on the fade instead.
    gift.GetNode().SetLocalScale(0);

    // The box itself is the thing to tap; a hand and a line say so.
    screen.openGiftButton = &*ui::ArtButton(root, "OpenGift", "", {760, 760}).At(0, -40);
    const auto tutor = ui::Box(root, "TapHint", {600, 300}).At(Align::kBottom, 0, 380);
    ui::Title(tutor, "Tap the box!", 64, 600).At(0, 40);
    const auto hand = ui::Icon(tutor, "icons/hand", 120).At(160, -90);
    // The pulse scales the hand alone. As a child of the hint it also takes on the hint's scale,
    // so it vanishes with it even though the loop never stops.
    Timeline(hand).On(hand).Scale(0.5f, 1, 0.85f, Ease::InOutSine).Loop(LoopType::PingPong).PlayOnCreate();
    screen.tutorTapShowAnimation = &Timeline(tutor).On(tutor).Scale(0.3f, 0.0f, 1, Ease::OutBack).Get();
    screen.tutorTapHideAnimation = &Timeline(tutor).On(tutor).Scale(0.2f, 1, 0, Ease::InBack).Get();
    // The hint stays invisible until its show animation runs.
    tutor.GetNode().SetLocalScale(0);

    screen.collectRewardButton =
        &Wrap(ui::TextButton(root, "Collect", "Collect", ui::Style::Green, {560, 170}, "icons/tick")
                  .At(Align::kBottom, 0, 300));
}

/// The stations, their boxes and a road that lists them on the days that the schedule delivers them.
void RegisterManager() {
    auto manager = std::make_shared<ContentManager>();
    for (const StationArt& art : kStations) {
        // The same shared item goes into the item list, the box descriptions and the road, so all
        // three refer to one object rather than to copies.
        auto item = std::make_shared<ContentItem>();
        item->itemName = art.name;
        item->itemKey = art.key;
        item->itemType = art.type;
        item->itemTemplate = Template::Named(ModelName(art));
        item->iconSprite = ui::Art(art.icon);
        manager->contentItems.push_back(item);
        manager->contentItemsDescs.push_back({item, Template::Named(BoxName(art))});
        // Adds one entry per station, here for days 1, 3, 4 and 6; days without a delivery get no
        // entry.
        manager->unlockContentRoad.days.push_back({art.dayNumber, {item}});
    }
    // Called after the loop, when the lists are complete.
    manager->SerializeRecipes();
    Assets::Put(ContentManager::FileName(), manager);
}

}  // namespace

void RegisterDelivery() {
    InstallDelivery();
    // The lambdas outlive this loop, yet capturing art by reference is valid because it refers to
    // a row of the static table. Looping by value would leave them with dangling references.
    for (const StationArt& art : kStations) {
        Template::Register(ModelName(art), [&art](Node& root) { BuildStation(root, art); });
        Template::Register(BoxName(art), [&art](Node& root) { BuildBox(root, art); });
    }
    Template::Register(kContentRoom, BuildRoom);
    Template::Register(kContentUnlockScreen, BuildScreen);
    // Comes last, so that the templates it names are already registered.
    RegisterManager();
}

}  // namespace julienne::content

/*
 * Models the knives, hands and tableware in code and registers them as templates.
 * `RegisterSkinModels` walks the style lists and registers one lambda for each name; the lambda
 * runs when the template is built and gets its mesh through `Cached`, so templates that ask for
 * the same key share one mesh. Knives and hands are modelled in one frame, the handle lying along
 * +x from the origin, and so fit together without any offset. Tableware is turned as a round body,
 * decorated and then reshaped as one; only the tray goes its own way. A style name that a look
 * table doesn't know gets a default look instead of failing.
 */
#include "content/skins/SkinModels.h"

#include "content/plating/PlatingTemplates.h"

#include <cmath>
#include <map>

#include "content/modelling/Props.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "level/hands/Hand.h"

namespace julienne::content {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kHandleLength = 4.2f;

const Color kSteel = Color::Hex(0xC9D3DC);
const Color kSkin = Color::Hex(0xF2C29B);

/// A blade outline drawn from the handle (x = 0) to the tip, edge along y = 0.
struct Blade {
    // The points run along the edge from handle to tip and then back along the spine to x = 0,
    // counter-clockwise with y up. A new blade should keep this direction.
    Outline outline;
    std::vector<Outline> holes;
    Color color = kSteel;
};

// Makes two steps for each tooth and lowers every odd point by `depth`, so both ends stay on the
// line and join the next part cleanly. Bread's 14 teeth give 29 points over 8.5, about 0.3 apart.
// `teeth` must be at least 1, as 0 would divide zero by zero.
Outline Serrate(Vector2 from, Vector2 to, int teeth, float depth) {
    Outline points;
    for (int i = 0; i <= teeth * 2; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(teeth * 2);
        const Vector2 at = from + (to - from) * t;
        points.push_back({at.x, at.y + (i % 2 ? -depth : 0)});
    }
    return points;
}

// Strings the parts together as they come, without dropping doubles or closing the outline, so
// they have to be given in walking order and shouldn't repeat the point where they meet.
Outline Joined(std::initializer_list<Outline> parts) {
    Outline all;
    for (const Outline& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// `width` and `height` scale a circle of radius 1, so they are half the oval's size: a width of
// 0.35 about x = 2.5 reaches from 2.15 to 2.85.
Outline Oval(Vector2 centre, float width, float height) {
    Outline points = Circle(1, 12, {});
    for (Vector2& p : points) p = {centre.x + p.x * width, centre.y + p.y * height};
    return points;
}

// A name without a branch gets the Chef's blade at the end. "Pizza" has no branch because
// `KnifeModel` builds its wheel and returns before asking for a blade.
Blade BladeOf(const std::string& style) {
    if (style == "Santoku") {
        return {
            Joined({{{0, 0}}, Spline({{5.5f, 0}, {7.2f, 0.4f}, {7.6f, 1.0f}}), {{6.6f, 1.6f}, {0, 1.7f}}}),
            {Oval({2.5f, 0.45f}, 0.35f, 0.18f), Oval({3.7f, 0.45f}, 0.35f, 0.18f), Oval({4.9f, 0.45f}, 0.35f, 0.18f)}};
    }
    // The hole reaches 2.95 up and 6.45 along, which leaves steel round it on a blade of 3.2 by 7.
    // Holes have to stay inside the outline.
    if (style == "Cleaver") return {{{0, 0}, {7, 0}, {7, 3.2f}, {0, 3.2f}}, {Circle(0.45f, 16, {6, 2.5f})}};
    if (style == "Bread")
        return {Joined({Serrate({0, 0}, {8.5f, 0}, 14, 0.18f), {{9.0f, 0.5f}, {8.6f, 1.1f}, {0, 1.1f}}})};
    if (style == "Fillet")
        return {Joined({Spline({{0, 0}, {5, 0.1f}, {9.5f, 0.75f}}), {{9.4f, 0.85f}, {5, 0.75f}, {0, 0.8f}}})};
    if (style == "Nakiri") return {Fillet({{0, 0}, {6.6f, 0}, {6.6f, 2.1f}, {0, 2.1f}}, 0.3f)};
    // The tip's x goes 6.9, 6.4, 6.9, which cuts a notch half a unit deep and leaves two prongs.
    if (style == "Cheese") {
        return {{{0, 0}, {6.2f, 0}, {6.9f, 0.5f}, {6.4f, 0.8f}, {6.9f, 1.2f}, {6.2f, 1.7f}, {0, 1.7f}},
                {Circle(0.35f, 12, {1.8f, 0.9f}), Circle(0.35f, 12, {3.2f, 0.9f}), Circle(0.35f, 12, {4.6f, 0.9f})}};
    }
    if (style == "Carving")
        return {Joined({Spline({{0, 0}, {6, 0}, {10.5f, 0.9f}}), Spline({{10.4f, 1.0f}, {6, 1.5f}, {0, 1.5f}})})};
    if (style == "Tomato") {
        return {Joined({Serrate({0, 0}, {5.8f, 0}, 9, 0.15f),
                        {{6.4f, 0.3f}, {5.9f, 0.6f}, {6.4f, 1.0f}, {5.8f, 1.3f}, {0, 1.3f}}})};
    }
    // The outline repeats the Chef's point for point, so a change to one has to be made to the
    // other if they are to stay alike.
    if (style == "Golden") {
        return {Joined({Spline({{0, -0.1f}, {5, 0}, {8.2f, 0.35f}}), Spline({{8.0f, 0.5f}, {5, 1.6f}, {0, 1.9f}})}),
                {Star(4, 0.45f, 0.18f)},
                Color::Hex(0xF2C14E)};
    }
    if (style == "Dragon") {
        Outline top;
        // Walks the spine from the tip back to the handle, since the edge has just arrived at the
        // tip. The sine gives 0, 1, 0, -1 in turn, so the odd points are spikes and dips, which
        // shrink towards the handle while the line under them rises. For i = 1, x is 7.7 and y
        // about 1.3 + 0.32 + 0.04 = 1.66; for i = 3, x is 6.3 and y about 1.14.
        for (int i = 0; i <= 12; ++i) {
            const float x = 8.4f * (1 - i / 12.0f);
            top.push_back({x, 1.3f + 0.35f * std::sin(i * kPi / 2) * (x / 8.4f) + (8.4f - x) * 0.05f});
        }
        return {Joined({Spline({{0, 0}, {6, 0}, {9, 0.9f}}), top}), {}, Color::Hex(0x5E6B7A)};
    }
    // Chef: a broad heel curving up to the point.
    return {Joined({Spline({{0, -0.1f}, {5, 0}, {8.2f, 0.35f}}), Spline({{8.0f, 0.5f}, {5, 1.6f}, {0, 1.9f}})})};
}

// The colour also serves the pizza cutter's hub and fork.
struct HandleLook {
    Color color;
    int shape;  // 0 capsule, 1 octagonal block, 2 bulged lathe
};

HandleLook HandleOf(const std::string& style) {
    static const std::map<std::string, HandleLook> looks{
        {"Chef", {Color::Hex(0x2E2A33), 1}},    {"Santoku", {Color::Hex(0x8A5A3C), 2}},
        {"Cleaver", {Color::Hex(0x3B3B3B), 1}}, {"Bread", {Color::Hex(0xC48A55), 0}},
        {"Fillet", {Color::Hex(0xF2E6C8), 0}},  {"Nakiri", {Color::Hex(0x6B3E2E), 2}},
        {"Cheese", {Color::Hex(0xF5C518), 0}},  {"Carving", {Color::Hex(0x4A2F27), 1}},
        {"Tomato", {Color::Hex(0xE0483C), 0}},  {"Pizza", {Color::Hex(0x2F8F5B), 2}},
        {"Golden", {Color::Hex(0x1E1B2E), 2}},  {"Dragon", {Color::Hex(0x9E2A2B), 1}}};
    // A style that isn't in the table gets the same look as the Chef's. `find` is used because the
    // table is const and a missing name mustn't add an entry.
    const auto found = looks.find(style);
    return found != looks.end() ? found->second : HandleLook{Color::Hex(0x2E2A33), 1};
}

// Whatever the shape, the result lies on the x axis from 0 to `kHandleLength`. Box and capsule are
// made about their middle and so move by half the length.
Model Handle(const HandleLook& look) {
    Model handle;
    if (look.shape == 1) {
        handle = RoundedBox({kHandleLength, 0.9f, 0.6f}, 0.25f).Move(kHandleLength / 2, 0, 0);
    } else if (look.shape == 2) {
        // The profile is given as radius and height and starts at height 0. Turning it by -90
        // sends up to +x, so it needs no move; +90 would lay it out on the wrong side of the
        // origin.
        handle =
            Lathe(Spline(
                      {{0, 0}, {0.38f, 0.1f}, {0.5f, 1.8f}, {0.42f, 3.6f}, {0.46f, kHandleLength}, {0, kHandleLength}}),
                  14)
                .Rotate(0, 0, -90);
    } else {
        handle = Capsule(0.4f, kHandleLength, 12).Rotate(0, 0, 90).Move(kHandleLength / 2, 0, 0);
    }
    // A bolster between handle and blade.
    const Model bolster = Cylinder(0.5f, 0.3f, 0.08f, 14).Rotate(0, 0, 90).Move(kHandleLength, 0, 0);
    // Parts are painted before they are added together, because `Paint` colours the whole of the
    // model it is called on. The bolster is 0.3 long about the handle's end and so stops at 4.35,
    // just where `KnifeModel` starts the blade.
    return handle.Paint(look.color) + bolster.Paint(kSteel);
}

}  // namespace

// The order matters: `RegisterSkinModels` pairs each knife with the hand at the same index, the
// Chef's with "Bare" and the Dragon with "Scales". The names also end up in template names such as
// "KnifePreviewChef", so renaming a style renames its template.
const std::vector<std::string>& KnifeStyles() {
    static const std::vector<std::string> styles{"Chef",   "Santoku", "Cleaver", "Bread", "Fillet", "Nakiri",
                                                 "Cheese", "Carving", "Tomato",  "Pizza", "Golden", "Dragon"};
    return styles;
}

// Has to be as long as `KnifeStyles`, twelve each now, because the loop runs over the knives and
// reads this list by the same index.
const std::vector<std::string>& HandStyles() {
    static const std::vector<std::string> styles{"Bare",       "GloveBlue", "GloveRed",    "Mitten",
                                                 "GloveGreen", "Tattoo",    "GloveYellow", "Leather",
                                                 "Striped",    "Wristband", "Ring",        "Scales"};
    return styles;
}

const std::vector<std::string>& TablewareStyles() {
    static const std::vector<std::string> styles{"Classic", "Picnic", "Porcelain", "Wooden", "Bamboo",
                                                 "Marble",  "Retro",  "Royal",     "Ocean"};
    return styles;
}

// The order matches the places in the tableware preview. "Plate" followed by the style is also how
// the shop's icons recognise a set and recover its style from the template's name.
const std::vector<std::string>& TablewarePieces() {
    static const std::vector<std::string> pieces{"Plate", "PiePlate", "WafflePlate", "Bowl", "Tray"};
    return pieces;
}

Model KnifeModel(const std::string& style) {
    const Model handle = Handle(HandleOf(style));
    if (style == "Pizza") {
        // Turned by 90 about x, the disc stands upright in the plane of a blade. With its centre
        // 3.2 past the handle and a radius of 2.4 it leaves 0.8 of the fork in view.
        const Model wheel = Cylinder(2.4f, 0.15f, 0.05f, 32).Rotate(90, 0, 0).Move(kHandleLength + 3.2f, 0, 0);
        const Model hub = Cylinder(0.5f, 0.5f, 0.1f, 16).Rotate(90, 0, 0).Move(kHandleLength + 3.2f, 0, 0);
        const Model fork = Rod({kHandleLength, 0, 0}, {kHandleLength + 3.2f, 0, 0}, 0.18f, 8);
        return handle + wheel.Paint(kSteel) + (hub + fork).Paint(HandleOf(style).color);
    }
    const Blade blade = BladeOf(style);
    // Stand the slab up: its outline's y becomes height, edge down; centre the edge under the handle.
    const Model steel =
        Extrude(blade.outline, 0.14f, 0.05f, blade.holes).Rotate(-90, 0, 0).Move(kHandleLength + 0.15f, -0.55f, 0);
    // The edge lies 0.55 below the handle's middle line, so the Chef's spine, 1.9 above the edge
    // at the heel, comes to 1.35 above that line.
    return handle + steel.Paint(blade.color);
}

Model HandModel(const std::string& style) {
    // These styles show skin, and what sets them apart is added on top further down.
    const bool bare = style == "Bare" || style == "Tattoo" || style == "Wristband" || style == "Ring";
    static const std::map<std::string, Color> colours{
        {"GloveBlue", Color::Hex(0x4F8FE6)},  {"GloveRed", Color::Hex(0xE05A4E)},    {"Mitten", Color::Hex(0xF28FB0)},
        {"GloveGreen", Color::Hex(0x5CC27A)}, {"GloveYellow", Color::Hex(0xF5C842)}, {"Leather", Color::Hex(0x7A4A2E)},
        {"Striped", Color::Hex(0xF4F1EA)},    {"Scales", Color::Hex(0x4E9A6B)}};
    const auto found = colours.find(style);
    // A glove that has no colour in the table comes out as a bare hand.
    const Color colour = bare || found == colours.end() ? kSkin : found->second;

    // Palm above the handle, fingers wrapping round it, thumb along its side.
    Model hand = RoundedBox({2.6f, 1.2f, 2.2f}, 0.5f).Move(1.9f, 1.0f, 0.4f);
    // The mitten has one rounded lump in place of the four fingers.
    if (style == "Mitten") {
        hand = hand + Ellipsoid({1.4f, 0.8f, 1.3f}).Move(1.9f, 0.1f, -0.9f);
    } else {
        for (int i = 0; i < 4; ++i) {
            // Fingers are rings round the handle at x = 0.95, 1.57, 2.19 and 2.81. Each is 0.52
            // thick, so 0.1 stays open between neighbours. The scale that follows the move leaves
            // x alone and so doesn't shift them.
            const float x = 0.95f + 0.62f * static_cast<float>(i);
            hand = hand + Torus(0.62f, 0.26f, 12, 8).Rotate(0, 0, 90).Move(x, 0, 0).Scale(1, 1, 1.05f);
        }
    }
    hand = hand + Capsule(0.3f, 1.6f, 10).Rotate(0, 0, 70).Move(3.3f, 0.5f, 0.9f);
    const Model wrist = Cylinder(0.95f, 1.4f, 0.3f, 16).Rotate(0, 0, 90).Move(-0.2f, 1.1f, 0.5f);
    // Has to come before the wrist is added and the paint goes on: only the hand gets the rough
    // surface, and the wrist stays smooth.
    if (style == "Scales") hand = hand.Roughen(0.08f, 3.0f, 7);
    Model painted = (hand + wrist).Paint(colour);
    if (style == "Striped") {
        // Replaces the plain coat. The colour depends on x alone, so the stripes run across the
        // hand and round the wrist.
        painted = (hand + wrist).Paint([](const Model::Vertex& v) {
            return Stripe(v.position.x * 1.2f) > 0.5f ? Color::Hex(0xE0483C) : Color::Hex(0xF4F1EA);
        });
    }
    if (style == "Tattoo") {
        // The palm's top is at 1.0 + 0.6 = 1.6, so at 1.62 the heart lies on the skin. Added after
        // the coat, it keeps its own blue.
        painted = painted + Extrude(Heart(0.9f), 0.05f, 0.02f).Move(1.9f, 1.62f, 0.4f).Paint(Color::Hex(0x3D5BA9));
    }
    if (style == "Wristband") {
        // Shares the wrist's centre line at y 1.1 and z 0.5. Its radius of 1.0 against the wrist's
        // 0.95 sinks the inner side into the arm, so no gap shows.
        painted =
            painted + Torus(1.0f, 0.22f, 18, 8).Rotate(0, 0, 90).Move(-0.3f, 1.1f, 0.5f).Paint(Color::Hex(0xFF7A3D));
    }
    if (style == "Ring") {
        // The x of 1.57 is that of the second finger, 0.95 + 0.62, and has to follow if the
        // fingers' spacing changes.
        painted = painted + Torus(0.68f, 0.1f, 14, 6).Rotate(0, 0, 90).Move(1.57f, 0, 0).Paint(Color::Hex(0xF2C14E));
    }
    return painted;
}

namespace {

/// How a set looks: body colour, accent, the rim's waviness and a painted pattern.
struct TablewareLook {
    Color body;
    Color accent;
    int lobes = 0;         // waves round the rim
    float squareness = 0;  // 0 round .. 1 nearly square
    int pattern = 0;       // 0 plain rim band, 1 checks, 2 dots, 3 rings, 4 veins, 5 grain
};

// An unknown style gets the Classic's colours and, from the defaults, a round rim with one plain
// band.
TablewareLook LookOf(const std::string& style) {
    static const std::map<std::string, TablewareLook> looks{
        {"Classic", {Color::Hex(0xF7F4EE), Color::Hex(0x8FB8DE), 0, 0, 0}},
        {"Picnic", {Color::Hex(0xFFFFFF), Color::Hex(0xE0483C), 0, 0.6f, 1}},
        {"Porcelain", {Color::Hex(0xFBFBFF), Color::Hex(0x2F5FB3), 8, 0, 2}},
        {"Wooden", {Color::Hex(0xC48A55), Color::Hex(0x8A5A3C), 0, 0, 5}},
        {"Bamboo", {Color::Hex(0xD9C27A), Color::Hex(0x8F9E4A), 0, 0.9f, 3}},
        {"Marble", {Color::Hex(0xEDEDED), Color::Hex(0x8C8C96), 0, 0, 4}},
        {"Retro", {Color::Hex(0xF5D76E), Color::Hex(0xE07A2E), 6, 0, 3}},
        {"Royal", {Color::Hex(0x263A73), Color::Hex(0xF2C14E), 12, 0, 2}},
        {"Ocean", {Color::Hex(0x7FD1D8), Color::Hex(0x2A7F9E), 5, 0, 3}}};
    const auto found = looks.find(style);
    return found != looks.end() ? found->second : TablewareLook{Color::Hex(0xF7F4EE), Color::Hex(0x8FB8DE)};
}

/// Reshapes a round piece: lobes wave its outline, squareness pulls it towards a rounded square.
Model Shape(const Model& round, const TablewareLook& look) {
    // Moves each point in or out along its own direction from the middle and leaves its height
    // alone, so walls and thickness keep their profile.
    return round.Deform([look](Vector3 p) {
        const float radius = std::sqrt(p.x * p.x + p.z * p.z);
        // A point on the axis has no direction to be moved in and stays where it is.
        if (radius < 1e-4f) return p;
        const float angle = std::atan2(p.z, p.x);
        // A whole number of lobes makes the wave meet itself where the angle jumps from pi to -pi.
        // It moves the rim by at most 5 percent either way.
        float scale = 1 + (look.lobes ? 0.05f * std::cos(look.lobes * angle) : 0.0f);
        if (look.squareness > 0) {
            const float c = std::abs(std::cos(angle)), s = std::abs(std::sin(angle));
            // The distance to a square's side where the circle's is 1: 1 along the axes and 1.41
            // on the diagonals. With 0.9 for Bamboo the corners move out by 1 + 0.41 * 0.9 * 0.8,
            // about 1.3, and the 0.8 keeps even a squareness of 1 short of a true square. The
            // divisor can't fall below 0.7.
            const float square = 1 / std::max(c, s);
            scale *= 1 + (square - 1) * look.squareness * 0.8f;
        }
        return Vector3(p.x * scale, p.y, p.z * scale);
    });
}

/// The set's pattern as shapes on a round rim of `radius` at height `y`: bands, dots, tiles or veins.
Model Decoration(const TablewareLook& look, float radius, float y) {
    // The shapes are laid out for a round piece, and `Shape` bends them with the body afterwards.
    // Tiles and dots are made once at x = `radius` and repeated round the middle.
    switch (look.pattern) {
        case 1:  // tiles round the rim
            return RoundedBox({0.7f, 0.12f, 0.7f}, 0.05f).Move(radius, y, 0).Ring(12).Paint(look.accent);
        case 2:  // dots
            return Sphere(0.22f, 8).Scale(1, 0.5f, 1).Move(radius, y, 0).Ring(16).Paint(look.accent);
        case 3:  // two bands
            return (Torus(radius, 0.08f, 40, 6) + Torus(radius * 0.72f, 0.06f, 40, 6).Move(0, -0.08f, 0))
                .Move(0, y, 0)
                .Paint(look.accent);
        case 4: {  // veins across the well
            Model veins;
            for (int i = 0; i < 3; ++i) {
                // Gives the three veins z = -0.4, 0 and 0.4 of the radius, which is -1.8, 0 and
                // 1.8 on a plate.
                const float z = (static_cast<float>(i) - 1) * radius * 0.4f;
                veins = veins + Sweep(SplinePath({{-radius * 0.7f, y * 0.4f, z},
                                                  {0, y * 0.45f, z + 0.5f},
                                                  {radius * 0.7f, y * 0.4f, z - 0.3f}}),
                                      0.06f, 5);
            }
            return veins.Paint(look.accent);
        }
        case 5:  // growth rings of the wood
            return (Torus(radius * 0.45f, 0.05f, 32, 5) + Torus(radius * 0.75f, 0.05f, 32, 5))
                .Move(0, y * 0.5f, 0)
                .Paint(look.accent);
        default:  // one band on the rim
            return Torus(radius, 0.1f, 40, 6).Move(0, y, 0).Paint(look.accent);
    }
}

/// A round body in the set's colour with its pattern, reshaped as one so that the pattern follows the rim.
Model Finished(const Model& body, const TablewareLook& look, float rimRadius, float rimY) {
    Model painted = body.Paint(look.body);
    // Wood starts again from the unpainted body and is roughened before the rings are added, so
    // the rings themselves stay smooth.
    if (look.pattern == 5) painted = body.Roughen(0.03f, 2.0f, 11).Paint(look.body);
    // The pattern must join the body before `Shape` runs. On a waved or squared rim, a band added
    // later would still be a plain circle and leave the edge.
    return Shape(painted + Decoration(look, rimRadius, rimY), look).Ground();
}

}  // namespace

// A piece other than the four tested below is made as a plate. `rimRadius` and `rimY`, passed to
// `Finished`, are read off each profile by hand, so a changed profile needs new values.
Model TablewareModel(const std::string& piece, const std::string& style) {
    const TablewareLook look = LookOf(style);
    if (piece == "Tray") {
        // The corners round off and the handles change with the set's rim.
        const float corner =
            std::clamp(0.6f + 0.35f * static_cast<float>(look.lobes) + 3 * look.squareness, 0.6f, 4.5f);
        // The tray is rectangular and doesn't go through `Shape`, so the set's character lies in
        // the corner radius: 0.6 for Classic, 2.4 for Picnic, 3.4 for Porcelain, and 4.5 for
        // Royal, whose 4.8 is cut. The limit keeps the radius under half the tray's short side of
        // 10.
        const Model base = Extrude(RoundedRectangle({14, 10}, corner), 0.4f, 0.1f).Move(0, 0.2f, 0);
        const Model rim =
            Extrude(RoundedRectangle({14, 10}, corner), 0.8f, 0.1f, {RoundedRectangle({13, 9}, corner * 0.8f)})
                .Move(0, 0.4f, 0);
        const Model handles =
            look.lobes ? Torus(0.9f, 0.18f, 12, 6).Rotate(90, 0, 0).Scale(1, 0.6f, 1).Move(7.3f, 0.8f, 0).MirrorX()
                       : RoundedBox({0.8f, 0.5f, 3}, 0.2f).Move(7.3f, 0.6f, 0).MirrorX();
        Model pattern;
        if (look.pattern == 1 || look.pattern == 2) {
            // Eight marks in steps of 1.6 run from -5.6 to 5.6 and so sit centred along one long
            // side.
            pattern = (look.pattern == 1 ? RoundedBox({0.7f, 0.12f, 0.7f}, 0.05f) : Sphere(0.25f, 8).Scale(1, 0.5f, 1))
                          .Move(-5.6f, 0.45f, -3.8f)
                          .Repeat(8, {1.6f, 0, 0})
                          .Paint(look.accent);
        } else {
            // The remaining patterns have no tray form of their own and share three strips at z =
            // -2, 0 and 2.
            pattern = RoundedBox({11, 0.06f, 0.3f}, 0.03f).Move(0, 0.42f, -2).Repeat(3, {0, 0, 2}).Paint(look.accent);
        }
        return base.Paint(look.body) + rim.Paint(look.accent) + handles.Paint(look.accent) + pattern;
    }
    if (piece == "WafflePlate") {
        TablewareLook square = look;
        // Works on a copy of the look, since a waffle plate is square in every set: Picnic's 0.6
        // rises to 0.85, while Bamboo keeps its 0.9.
        square.squareness = std::max(look.squareness, 0.85f);
        const Model plate = Lathe(Fillet({{0, 0}, {4.2f, 0}, {4.6f, 0.45f}, {4.4f, 0.5f}, {0, 0.3f}}, 0.08f), 32);
        // The waffle's grid pressed into the plate.
        const Model grid = RoundedBox({5.2f, 0.08f, 0.25f}, 0.03f).Move(0, 0.34f, -2).Repeat(5, {0, 0, 1});
        // The same five bars, turned a quarter round the middle, make the crossing half of the
        // grid.
        return Finished(plate + grid + grid.Rotate(0, 90, 0), square, 3.9f, 0.45f);
    }
    if (piece == "PiePlate") {
        // A deeper dish with a fluted wall.
        TablewareLook fluted = look;
        // A set with a waved rim keeps its own count, Porcelain its 8; the others get 14 flutes.
        fluted.lobes = look.lobes ? look.lobes : 14;
        const Model dish = Lathe(
            Fillet(
                {{0, 0}, {3.6f, 0}, {4.4f, 1.1f}, {4.9f, 1.2f}, {4.7f, 1.3f}, {3.9f, 1.1f}, {3.3f, 0.25f}, {0, 0.25f}},
                0.08f),
            40);
        return Finished(dish, fluted, 4.6f, 1.25f);
    }
    if (piece == "Bowl") {
        // Broad at the bottom: the food inside lies on a flat floor out to the wall, and must not show through the
        // sides of a bowl that narrows below it.
        const Model bowl = Lathe(Spline({{0, 0},
                                         {2.6f, 0},
                                         {3.05f, 0.12f},
                                         {3.55f, 0.7f},
                                         {3.75f, 1.6f},
                                         {3.8f, 2.6f},
                                         {3.5f, 2.6f},
                                         {3.45f, 1.6f},
                                         {3.3f, 0.85f},
                                         {2.8f, 0.52f},
                                         {0, 0.5f}}),
                                 32);
        // The lip lies between radius 3.5 and 3.8 at height 2.6, so 3.65 runs the pattern along
        // its middle.
        return Finished(bowl, look, 3.65f, 2.6f);
    }
    // Plate.
    const Model plate = Lathe(
        Fillet({{0, 0}, {3.2f, 0}, {3.6f, 0.3f}, {5.2f, 0.6f}, {5.1f, 0.72f}, {3.5f, 0.45f}, {3.1f, 0.2f}, {0, 0.2f}},
               0.06f),
        40);
    // At radius 4.5 the upper face is about 0.62 high, so the pattern at 0.66 sits just on it
    // instead of sinking in.
    return Finished(plate, look, 4.5f, 0.66f);
}

void RegisterSkinModels() {
    // Made when a template is built, once the renderer's shaders exist.
    struct Glossy {
        // Runs at the place where `glossy` is handed over as a material. The lambdas can thus
        // capture it at registration without a material being made yet.
        operator MaterialPtr() const { return Material::Create("lit"); }
    } glossy;
    for (size_t i = 0; i < KnifeStyles().size(); ++i) {
        const std::string knife = KnifeStyles()[i];
        const std::string hand = HandStyles()[i];
        // The names are captured by value because the lambda runs long after the loop's strings
        // are gone.
        Template::Register("Hand" + hand, [hand, glossy](Node& root) {
            // The hand that stages place on their hand spot: one pose, which holds the model.
            auto& holder = root.Add<Hand>();
            Node& pose = root.AddChild("Default");
            AddProp(pose, "Model", Cached("hand/" + hand, [hand] { return HandModel(hand); }), glossy);
            holder.AddPose(Hand::PoseType::Default, pose);
        });
        Template::Register("KnifePreview" + knife, [knife, hand, glossy](Node& root) {
            AddProp(root, "Knife", Cached("knife/" + knife, [knife] { return KnifeModel(knife); }), glossy);
            // Uses the same key as the hand's own template and so the same mesh. Neither model is
            // moved, because the hand is modelled round the handle's axis.
            AddProp(root, "Hand", Cached("hand/" + hand, [hand] { return HandModel(hand); }), glossy);
        });
    }
    for (const std::string& style : TablewareStyles()) {
        for (const std::string& piece : TablewarePieces()) {
            // Gives names such as "BowlOcean", 45 in all from nine styles and five pieces. The
            // cache key must name everything that the model depends on, here piece and style.
            Template::Register(piece + style, [piece, style, glossy](Node& root) {
                AddProp(root, "Model",
                        Cached("tableware/" + piece + style, [piece, style] { return TablewareModel(piece, style); }),
                        glossy);
                // Only these templates get the behaviour; the pieces in the preview and the badge
                // below are bare props.
                AddTablewareBehaviour(root, piece);
            });
        }
        Template::Register("TablewarePreview" + style, [style, glossy](Node& root) {
            // Plate, pie plate and waffle plate in front, the bowl on the tray behind them.
            const Vector3 places[] = {{-11, 0, -3}, {0, 0, -3}, {11, 0, -3}, {0, 0.45f, 8}, {0, 0, 8}};
            // `places` is read by the piece's index, so a sixth piece needs a sixth place and a
            // new order needs the places moved too. The bowl and the tray share x and z, and the
            // bowl is raised by 0.45 to stand on the tray's floor.
            for (size_t i = 0; i < TablewarePieces().size(); ++i) {
                const std::string piece = TablewarePieces()[i];
                AddProp(root, piece,
                        Cached("tableware/" + piece + style, [piece, style] { return TablewareModel(piece, style); }),
                        glossy, places[i]);
            }
        });
        Template::Register("TablewareBadge" + style, [style, glossy](Node& root) {
            // The set told by its bowl standing on its plate, for a spot the size of a medal: the whole set's
            // flat pieces show only their pale tops there. Lowered so that the pair's middle is on the origin, and
            // turned so that a square set shows a corner.
            Node& turned = root.AddChild("Turned");
            turned.SetLocalEulerAngles({0, 30, 0});
            // The bowl stands 0.55 above the plate, the same step as in the shop's picture of a
            // set.
            for (const auto& [piece, height] : {std::pair{"Plate", -0.9f}, std::pair{"Bowl", -0.35f}}) {
                // `piece` is a plain character pointer here, so the key has to begin with a
                // `std::string` for the parts to be joined.
                AddProp(turned, piece,
                        Cached(std::string("tableware/") + piece + style,
                               [piece, style] { return TablewareModel(piece, style); }),
                        glossy, {0, height, 0});
            }
        });
    }
}

}  // namespace julienne::content

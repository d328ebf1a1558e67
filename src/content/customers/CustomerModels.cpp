/*
 * Builds the customers' meshes from simple solids. Body parts are measured from the feet, head
 * parts from the neck's pivot, and sleeves and hands from the joint they hang on. Face features go
 * through OnFace, which puts them on the same ellipsoid HeadBall draws, so they follow the head if
 * its radii change. Every mesh function builds inside Cached, and those taking an emotion or
 * number put it in the key because it picks the shape. Emotion 1 and clothes or hair number 3 land
 * in the default branches, as would any unlisted value.
 */
#include "content/customers/CustomerModels.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/modelling/Props.h"

namespace julienne::content::customer_models {

namespace {

constexpr Color kWhite = Color::Hex(0xFFFFFF);
constexpr Color kSkin = Color::Hex(0xFFCBA4);
constexpr Color kCheek = Color::Hex(0xFF9C9C);
constexpr Color kInk = Color::Hex(0x3B2A24);
constexpr Color kMouth = Color::Hex(0x8A2E3B);
constexpr Color kTongue = Color::Hex(0xFF7B86);
constexpr Color kEyeWhite = Color::Hex(0xFFFDF8);
constexpr Color kBrown = Color::Hex(0x7A4A2A);
constexpr Color kDenim = Color::Hex(0x4F6FA8);
constexpr Color kShoe = Color::Hex(0x5A3B2E);

// OnFace and HeadBall both read these radii. The hair and the reward cap use their own literal
// sizes, slightly larger than these, so a change here must be carried over to them by hand.
constexpr Vector3 kHeadRadii{10.5f, 10, 10};

/// A point on the face: on the head's front surface at (x, y), lifted `lift` units out of it.
Vector3 OnFace(float x, float y, float lift = 0.15f) {
    const float u = x / kHeadRadii.x, v = (y - kHeadCentreY) / kHeadRadii.y;
    // The ellipsoid is solved for its front depth: the cheek at (5.8, 6.8) has u = 0.55 and v =
    // -0.32, so depth is about 0.77. The floor keeps a point beyond the head's outline from taking
    // the root of a negative number.
    const float depth = std::sqrt(std::max(0.05f, 1 - u * u - v * v));
    // The lift is scaled by the depth as well, so the same lift raises a feature less near the
    // head's edge than at its middle.
    return {x, y, -(kHeadRadii.z + lift) * depth};
}

/// A rounded stroke through points on the face.
Model Stroke(const std::vector<Vector2>& points, float radius, Color color) {
    // There must be at least one point, because the end caps read the path's front and back. The
    // centre line is raised by 0.6 of the radius, so most of the stroke's thickness shows above
    // the skin.
    Path path;
    for (const Vector2& point : points) path.push_back(OnFace(point.x, point.y, radius * 0.6f));
    Model stroke = Sweep(path, radius, 8);
    // A sphere of the stroke's own radius at either end rounds off the sweep.
    stroke = stroke + Sphere(radius, 8).Move(path.front()) + Sphere(radius, 8).Move(path.back());
    return stroke.Paint(color);
}

/// Points on an arc round (cx, cy), from `from` to `to` degrees.
std::vector<Vector2> ArcPoints(float cx, float cy, float radiusX, float radiusY, float from, float to, int steps = 8) {
    // With y up, 205 to 335 degrees dips through the bottom and gives a smile, while 25 to 155
    // passes over the top and gives a frown. For the content smile the first point is about
    // (-2.08, 5.52) and the middle one (0, 4.6).
    std::vector<Vector2> points;
    // Both ends are included, so there are steps + 1 points. The step count is a divisor and must
    // be above zero.
    for (int i = 0; i <= steps; ++i) {
        const float a = (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) * 3.14159265f / 180;
        points.push_back({cx + radiusX * std::cos(a), cy + radiusY * std::sin(a)});
    }
    return points;
}

/// A flat blob lying on the face at (x, y), facing out.
Model FaceDisc(float x, float y, Vector3 radii, Color color, float lift = 0.1f) {
    // The blob's centre lies close to the skin, so its back half is sunk in the head and a shallow
    // dome shows.
    return Ellipsoid(radii, 14).Paint(color).Move(OnFace(x, y, lift));
}

// Stacks three solids towards -z. At scale 1 the white reaches 0.9 in front of its centre, the
// pupil 0.7 + 0.6 = 1.3 and the glint 1.1 + 0.38 = 1.48, so each shows over the one behind. `look`
// and the forward offsets don't grow with the scale, so a much larger eye would need this order
// checked again.
Model Eye(float x, float y, float scale, Vector2 look, Color iris) {
    const Vector3 at = OnFace(x, y, 0.1f);
    Model white = Ellipsoid(Vector3{1.9f, 2.3f, 0.9f} * scale, 14).Paint(kEyeWhite).Move(at);
    Model pupil =
        Ellipsoid(Vector3{1.15f, 1.35f, 0.6f} * scale, 12).Paint(iris).Move(at + Vector3{look.x, look.y, -0.7f});
    Model glint = Sphere(0.38f * scale, 8).Paint(kWhite).Move(at + Vector3{look.x + 0.45f, look.y + 0.55f, -1.1f});
    return white + pupil + glint;
}

}  // namespace

const MaterialPtr& Plain() {
    // One material is made on the first call and handed to every caller, so changing it would
    // change all the parts that use it.
    static const MaterialPtr material = Material::Create("lit");
    return material;
}

// Makes a new material on each call; a caller that wants parts to share one has to keep the
// result.
MaterialPtr Look(std::uint32_t rgb) { return Material::Create("lit", Color::Hex(rgb)); }

// The profile's pairs are radius and height. It starts and ends at radius 0, which closes the body
// at the bottom and the top. The neck is added after Paint and Smooth, so it keeps its skin
// colour.
MeshPtr Torso() {
    return Cached([] {
        // A soft pear: waist at the bottom, round shoulders at the top.
        const Model body = Lathe(Spline({{0, 10.5f},
                                         {6.2f, 10.8f},
                                         {7.6f, 14},
                                         {7.8f, 20},
                                         {7.4f, 25},
                                         {5.4f, 28.2f},
                                         {2.6f, 29.2f},
                                         {0, 29.3f}}),
                                 28);
        const Model neck = Cylinder(2.6f, 3, 0.3f, 16).Move(0, 29, 0).Paint(kSkin);
        return body.Paint(kWhite).Smooth() + neck;
    });
}

MeshPtr Legs() {
    return Cached([] {
        const Model leg = Capsule(2.9f, 10.5f, 12).Move(3.2f, 6.6f, 0);
        // Spans y 8.3 to 14.7, overlapping the torso's lower end at 10.5, so no gap opens between
        // body and legs.
        const Model hips = Ellipsoid({6.4f, 3.2f, 5}, 16).Move(0, 11.5f, 0);
        return (leg + leg.MirrorX() + hips).Paint(kDenim);
    });
}

MeshPtr Shoes() {
    return Cached([] {
        // Set forward by 1.2, so the toe reaches z -5.2 and the heel only 2.8. The sole dips 0.3
        // below the floor at y = 0.
        const Model shoe = Ellipsoid({2.7f, 1.6f, 4}, 14).Move(3.3f, 1.3f, -1.2f);
        return (shoe + shoe.MirrorX()).Paint(kShoe);
    });
}

// The origin is the shoulder, so turning the parent node swings the whole arm from there.
MeshPtr Sleeve() {
    // Hangs from the shoulder's pivot down to the hand.
    return Cached([] { return Capsule(2.5f, kArmLength - 1, 12).Move(0, -kArmLength * 0.5f + 0.6f, 0).Paint(kWhite); });
}

MeshPtr Hand() {
    return Cached([] {
        const Model palm = Ellipsoid({2.3f, 2.5f, 2.1f}, 12);
        // The thumb sits at x = 0 and points forward, so the same mesh serves both hands without
        // mirroring.
        const Model thumb = Ellipsoid({0.9f, 1.4f, 0.9f}, 8).Move(0, 0.4f, -1.9f);
        return (palm + thumb).Paint(kSkin);
    });
}

MeshPtr HeadBall() {
    return Cached([] {
        const Model ball = Ellipsoid(kHeadRadii, 28).Move(0, kHeadCentreY, 0).Paint(kSkin);
        // The centre lies 0.3 inside the head's side, which sinks the ear's inner half into the
        // ball.
        const Model ear =
            Ellipsoid({1.6f, 2.6f, 1.8f}, 10).Move(kHeadRadii.x - 0.3f, kHeadCentreY - 0.5f, 0.5f).Paint(kSkin);
        const Model nose = Ellipsoid({1.5f, 1.3f, 1.3f}, 12).Move(OnFace(0, 8.4f, 0.4f)).Paint(Color::Hex(0xFFB894));
        const Model cheek = FaceDisc(5.8f, 6.8f, {1.9f, 1.2f, 0.5f}, kCheek, -0.05f);
        return ball + ear + ear.MirrorX() + nose + cheek + cheek.MirrorX();
    });
}

MeshPtr Eyebrows(int emotion) {
    return Cached("customer/eyebrows/" + std::to_string(emotion), [emotion] {
        // `right` holds the points at positive x, the side on which the customer's rig puts its
        // LeftShoulder.
        std::vector<Vector2> right;
        switch (emotion) {
            case 2: right = ArcPoints(3.9f, 13.2f, 2, 1.3f, 160, 20, 6); break;     // raised arches
            case 3: right = {{1.9f, 14.8f}, {3.9f, 14.1f}, {5.9f, 13.1f}}; break;   // inner ends up
            case 4: right = ArcPoints(3.9f, 14.6f, 2.1f, 1.2f, 165, 15, 6); break;  // high and round
            default: right = {{2.1f, 14.2f}, {3.9f, 14.3f}, {5.7f, 13.6f}}; break;
        }
        std::vector<Vector2> left;
        // Only x is negated, so each brow keeps its heights and the pair stays symmetrical.
        for (const Vector2& point : right) left.push_back({-point.x, point.y});
        return Stroke(right, 0.55f, kInk) + Stroke(left, 0.55f, kInk);
    });
}

MeshPtr Eyes(int emotion) {
    return Cached("customer/eyes/" + std::to_string(emotion), [emotion] {
        const Color iris = Color::Hex(0x3A2C2A);
        switch (emotion) {
            case 2: {  // squeezed shut with joy
                const auto arc = ArcPoints(3.7f, 10.6f, 1.9f, 1.6f, 170, 10, 8);
                std::vector<Vector2> left;
                for (const Vector2& point : arc) left.push_back({-point.x, point.y});
                return Stroke(arc, 0.5f, kInk) + Stroke(left, 0.5f, kInk);
            }
            case 3: {  // looking down, with a tear
                const Model tear =
                    Ellipsoid({0.7f, 1.1f, 0.5f}, 10).Paint(Color::Hex(0x8FD0F0)).Move(OnFace(4.6f, 8.2f, 0.4f));
                // The eyes are built separately instead of mirrored: `look` changes sign in x so
                // the gaze stays symmetrical, while both glints keep to the same side, as if lit
                // from one place.
                return Eye(3.7f, 11.2f, 0.92f, {-0.2f, -0.6f}, iris) + Eye(-3.7f, 11.2f, 0.92f, {0.2f, -0.6f}, iris) +
                       tear;
            }
            case 4:  // wide open
                return Eye(3.9f, 11.4f, 1.25f, {0, 0}, iris) + Eye(-3.9f, 11.4f, 1.25f, {0, 0}, iris);
            default: return Eye(3.7f, 11.2f, 1, {-0.15f, -0.1f}, iris) + Eye(-3.7f, 11.2f, 1, {0.15f, -0.1f}, iris);
        }
    });
}

MeshPtr Mouth(int emotion) {
    return Cached("customer/mouth/" + std::to_string(emotion), [emotion] {
        switch (emotion) {
            case 2: {  // a wide open grin with a tongue
                // Traces the lower half of an ellipse from (-3.1, 0) through (0, -2.7) to (3.1,
                // 0). The closing edge is the straight upper lip, which lands at y = 6 on the
                // face.
                Outline half;
                for (int i = 0; i <= 12; ++i) {
                    const float a = (180 + 180 * static_cast<float>(i) / 12) * 3.14159265f / 180;
                    half.push_back({3.1f * std::cos(a), 2.7f * std::sin(a)});
                }
                // The quarter turn stands the flat extrusion upright against the face. A plate is
                // placed by its one anchor point and isn't bent round the head.
                auto plate = [](const Outline& outline, float thickness, Color color, float y, float lift) {
                    return Extrude(outline, thickness, 0.15f).Rotate(-90, 0, 0).Paint(color).Move(OnFace(0, y, lift));
                };
                Outline tongue;
                for (const Vector2& point : half) tongue.push_back({point.x * 0.55f, point.y * 0.45f});
                return plate(half, 0.7f, kMouth, 6, -0.1f) + plate(tongue, 0.4f, kTongue, 4.6f, 0.25f) +
                       RoundedBox({5.2f, 0.8f, 0.5f}, 0.25f).Paint(kWhite).Move(OnFace(0, 5.6f, 0.25f));
            }
            case 3:  // a frown
                return Stroke(ArcPoints(0, 3.4f, 2.2f, 1.4f, 25, 155, 8), 0.38f, Color::Hex(0x6A2A2A));
            case 4: {  // an O of surprise
                return FaceDisc(0, 4.4f, {1.5f, 1.9f, 0.5f}, kMouth) +
                       FaceDisc(0, 3.8f, {0.9f, 0.6f, 0.5f}, kTongue, 0.25f);
            }
            default:  // a content smile
                return Stroke(ArcPoints(0, 6.2f, 2.3f, 1.6f, 205, 335, 8), 0.36f, Color::Hex(0x6A2A2A));
        }
    });
}

MeshPtr MaleHair() {
    return Cached([] {
        const Color hair = Color::Hex(0x6B3E26);
        // Set 2.9 back, so the cap's front ends at z -7.7 while the head reaches -10. That covers
        // the crown and leaves the face clear.
        const Model cap = Ellipsoid({11.1f, 6.6f, 10.6f}, 24).Move(0, 16.9f, 2.9f);
        const Model quiff = Ellipsoid({5.5f, 3, 4.2f}, 14).Rotate(0, 0, -12).Move(2.2f, 19.6f, -5.2f);
        const Model burn = Ellipsoid({1.3f, 3.2f, 2.2f}, 10).Move(10, 10.5f, -1.4f);
        return (cap + quiff + burn + burn.MirrorX()).Paint(hair).Smooth();
    });
}

MeshPtr Mustache() {
    return Cached([] {
        // Tilted before it is moved, so it turns about its own centre. Mirroring then gives the
        // other half the opposite tilt.
        const Model half = Ellipsoid({2.2f, 0.95f, 1}, 12).Rotate(0, 0, -14).Move(OnFace(1.7f, 7, 0.6f));
        return (half + half.MirrorX()).Paint(Color::Hex(0x5A3420));
    });
}

MeshPtr MaleClothes(int number) {
    return Cached("customer/male_clothes/" + std::to_string(number), [number] {
        switch (number) {
            case 1: {  // a tie on a collar
                const Model knot = Ellipsoid({1.2f, 1, 0.8f}, 10).Move(0, 27.4f, -6.4f);
                // The broad end of the outline is at 0 and the narrow one at 8, so the tie runs
                // from y 19 up to 27, into the knot.
                const Model tie =
                    Extrude({{-1.3f, 0}, {1.3f, 0}, {0.5f, 8}, {-0.5f, 8}}, 0.6f).Rotate(-90, 0, 0).Move(0, 19, -7.3f);
                const Model collar = Torus(3.4f, 0.7f, 18, 8).Move(0, 28.2f, 0);
                return (knot + tie).Paint(Color::Hex(0xFF5A4E)) + collar.Paint(kWhite);
            }
            case 2: {  // braces over the shoulders
                // Both ends lie just outside the torso: the lower one is about 8.2 from the axis,
                // where the body is at most 7.8 wide.
                const Model strap = Rod({3.6f, 11.5f, -7.4f}, {4.4f, 27.8f, -4.5f}, 0.55f).Paint(Color::Hex(0x4A3428));
                const Model button = Sphere(0.7f, 8).Move(3.6f, 12.3f, -7.9f).Paint(Color::Hex(0xFFC531));
                return strap + strap.MirrorX() + button + button.MirrorX();
            }
            default: {  // a bow tie and a pocket square
                const Model wing = Cone(0.4f, 1.6f, 2.6f, 0.2f, 10).Rotate(0, 0, 90).Move(1.5f, 27.4f, -6);
                const Model bow =
                    (wing + wing.MirrorX() + Sphere(0.8f, 8).Move(0, 27.4f, -6.3f)).Paint(Color::Hex(0x35C8F0));
                const Model pocket =
                    RoundedBox({2.4f, 1.4f, 0.5f}, 0.2f).Move(-4, 22, -7.5f).Paint(Color::Hex(0xFFC531));
                return bow + pocket;
            }
        }
    });
}

MeshPtr FemaleHair(int number) {
    return Cached("customer/female_hair/" + std::to_string(number), [number] {
        // This colour stays for number 1; the other styles replace it in the switch, before the
        // whole shape is painted in one go.
        Color hair = Color::Hex(0xE8A94A);
        Model model = Ellipsoid({11.4f, 7, 11}, 24).Move(0, 16.9f, 3.1f);
        model = model + Ellipsoid({8.2f, 3.2f, 4.4f}, 16).Rotate(0, 0, 8).Move(-1.5f, 19.8f, -5.6f);
        switch (number) {
            case 1:  // a long bob
                model = model + Ellipsoid({11.8f, 11, 9.6f}, 22).Move(0, 9.2f, 3.6f);
                break;
            case 2:  // a bun on top
                hair = Color::Hex(0x4A2A1C);
                model = model + Sphere(4.8f, 16).Move(0, 22.6f, 2.8f);
                model = model + Ellipsoid({11.4f, 8.5f, 9}, 22).Move(0, 11, 3.8f);
                break;
            default:  // two pigtails
                hair = Color::Hex(0xB84A2A);
                model = model + Ellipsoid({3.2f, 5.6f, 3.2f}, 14).Move(11.6f, 7.4f, 2) +
                        Ellipsoid({3.2f, 5.6f, 3.2f}, 14).Move(-11.6f, 7.4f, 2);
                break;
        }
        // The bows and the band are added after this paint, because it would otherwise turn them
        // hair-coloured.
        Model result = model.Paint(hair).Smooth();
        // Tested apart from the default branch, so a number outside 1 to 3 would get pigtails
        // without bows.
        if (number == 3) {
            const Model bow = Ellipsoid({1.6f, 1.1f, 1.1f}, 10).Move(10.8f, 12.6f, 1.4f).Paint(Color::Hex(0x9FE0C8));
            result = result + bow + bow.MirrorX();
        }
        if (number == 1)
            result = result + Torus(5.6f, 0.7f, 20, 8).Rotate(-20, 0, 0).Move(0, 19.5f, -1).Paint(Color::Hex(0xFF5A4E));
        return result;
    });
}

MeshPtr FemaleClothes(int number) {
    return Cached("customer/female_clothes/" + std::to_string(number), [number] {
        switch (number) {
            case 1: {  // a flared skirt
                return Lathe(Spline({{0, 6.6f}, {9.6f, 6.6f}, {8.6f, 11.5f}, {6.8f, 15.6f}, {0, 16}}), 28)
                    .Paint(Color::Hex(0xFFF4E0))
                    .Smooth();
            }
            case 2: {  // a bead necklace
                Model beads;
                for (int i = 0; i < 9; ++i) {
                    const float a = (205 + 130 * static_cast<float>(i) / 8) * 3.14159265f / 180;
                    beads = beads + Sphere(0.75f, 8).Move(4.6f * std::cos(a), 27.6f + 2.8f * std::sin(a),
                                                          -5.6f - 1.2f * std::sin(a));
                }
                return beads.Paint(Color::Hex(0xFFC531));
            }
            default: {  // an apron with a heart pocket
                const Model apron = RoundedBox({9, 11, 0.8f}, 0.35f).Move(0, 16.5f, -7.4f).Paint(Color::Hex(0xFFF4E0));
                // Starts at y 21.6, just below the apron's top edge at 22, so the strap and the
                // apron overlap.
                const Model strap = Rod({3.8f, 21.6f, -7.4f}, {3.6f, 28, -3.6f}, 0.45f).Paint(Color::Hex(0xFFF4E0));
                const Model heart =
                    Extrude(Heart(1.6f), 0.4f).Rotate(-90, 0, 0).Move(0, 15, -8.1f).Paint(Color::Hex(0xFF5A4E));
                return apron + strap + strap.MirrorX() + heart;
            }
        }
    });
}

MeshPtr RewardCap() {
    return Cached([] {
        const Model crown = Ellipsoid({10.9f, 6.2f, 10.9f}, 24).Move(0, 16.2f, 0.6f).Paint(Color::Hex(0x8A63F2));
        const Model brim = Ellipsoid({7, 0.8f, 6}, 16).Move(0, 15.4f, -9).Paint(Color::Hex(0x6A45D2));
        // At y 19 the crown's front is at about z -9.1, so a star at -9.4 sits just in front of
        // it.
        const Model star =
            Extrude(Star(5, 2.2f, 1), 0.5f).Rotate(-90, 0, 0).Move(0, 19, -9.4f).Paint(Color::Hex(0xFFC531));
        return crown + brim + star;
    });
}

MeshPtr RewardSash() {
    return Cached([] {
        const Model sash = Rod({-6.5f, 13, -6.4f}, {5.5f, 27.5f, -4.8f}, 1.1f).Paint(Color::Hex(0xFFC531));
        const Model box = RoundedBox({6, 5, 5}, 0.6f).Move(0, 20.5f, -9.8f).Paint(Color::Hex(0xFF5A4E));
        // Each band is 0.2 larger than the box in the directions it wraps, so it stands 0.1 proud
        // of the faces and doesn't flicker against them.
        const Model ribbon = (RoundedBox({1.2f, 5.2f, 5.2f}, 0.2f) + RoundedBox({6.2f, 1.2f, 5.2f}, 0.2f))
                                 .Move(0, 20.5f, -9.8f)
                                 .Paint(Color::Hex(0xFFC531));
        return sash + box + ribbon;
    });
}

}  // namespace julienne::content::customer_models

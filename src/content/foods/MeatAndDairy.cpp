/*
 * Builds the meat, fish, egg and cheese designs and returns each by value. Shapes come first: a
 * body from a turned profile, a swept path, an extruded outline or an implicit solid, then any
 * trim such as fins. Colours follow as functions from a point to a Color: skin reads the body's
 * texture coordinates, while across, along and shallow colour cut faces, whose rim lies near a
 * distance of 1 whatever the food's real size. The design stores those functions and they run
 * after the builder has returned, so they hold copies or use statics, not references to locals.
 */
#include "content/foods/FoodParts.h"

namespace julienne::content {
namespace {

constexpr Color kFat = Hex(0xFFEEDC);

/// Makes a slab's picture a function of the point of its outline, and of how far inside the outline that lies.
FoodDesign::Picture SlabFace(const Model& slab, Outline outline, Color (*paint)(Vector2 point, float inset)) {
    // The bounds are copied and the outline is moved into the picture, so the picture does not
    // need the slab to stay alive. The slab must be fully built before this call. Since paint is a
    // bare function pointer, a lambda passed for it cannot capture.
    return [bounds = slab.GetBounds(), outline = std::move(outline), paint](Vector2 uv) {
        // A uv of (0.5, 0.5) lands in the middle of the bounds, so paint works in the same units
        // as the outline's corners.
        const Vector2 point = bounds.Min().XZ() + bounds.size.XZ() * uv;
        // The full width is a starting upper limit. The distance has no sign, so a point just
        // outside the outline gets the same small inset as one just inside, and the modulo below
        // closes the loop from the last corner to the first.
        float inset = bounds.size.x;
        for (size_t i = 0; i < outline.size(); ++i) {
            inset = std::min(inset, SegmentDistance(point, outline[i], outline[(i + 1) % outline.size()]));
        }
        return paint(point, inset);
    };
}

Color Beef(Vector2 p) {
    const Color meat = Lerp(Hex(0xC8283A), Hex(0xE84C54), Noise(p * Vector2(5, 2)));
    // Veins follow the contour where the noise crosses 0.5, as the absolute difference is close to
    // zero there. A second noise shifts the sample point, which makes the contour wander.
    const float vein =
        std::abs(Noise(Vector2(p.x * 1.7f + p.y, p.y * 1.1f) + Vector2::One() * 0.25f * Noise(p * 5), 3) - 0.5f);
    // The last factor is a slower noise that removes veins where it falls to 0.25 or less, so the
    // marbling comes in patches.
    return Lerp(meat, Hex(0xFFCFC4), 0.85f * Below(vein, 0.018f, 0.04f) * SmoothStep(0.25f, 0.55f, Noise(p * 1.5f, 5)));
}

// Takes a phase instead of a point, so the caller decides the shape of the pale bands.
Color Salmon(float layers) { return Lerp(Hex(0xFF7A48), Hex(0xFFD8BC), 0.9f * Below(Stripe(layers), 0.08f, 0.14f)); }

Color SausageMeat(Vector2 p) {
    const Color meat = Lerp(Hex(0xF2908A), Hex(0xFAB0A2), Noise(p * 7));
    return Lerp(meat, kFat, Below(Spots(p * 3.2f), 0.17f, 0.12f));
}

/// A flat fin in the fish's middle plane, from an outline of (x, y).
Model Fin(const Outline& corners) {
    // The outline is extruded lying in x and z, so the quarter turn about x stands it up in the
    // plane of x and y.
    return Extrude(ClosedFillet(corners, 0.25f, 2), 0.16f, 0.05f, {}, 1).Rotate(-90, 0, 0).Paint(Hex(0x2F86CC));
}

Model Eye(Vector3 centre, float radius) {
    // The pupil's front reaches 0.25 + 0.35 = 0.6 of the radius, past the white's 0.45, so it
    // shows. Moving comes before the mirroring in z, which puts the second eye on the other flank.
    const Model eye = Ellipsoid({radius, radius, radius * 0.45f}, 10) +
                      Ellipsoid(Vector3(0.6f, 0.6f, 0.35f) * radius, 8).Move(0, 0, radius * 0.25f).Paint(Hex(0x20202E));
    return eye.Move(centre) + eye.Move(centre).Scale(1, 1, -1);
}

}  // namespace

FoodDesign Cheese() {
    // Static, so that the stored lambdas can name these colours without capturing them.
    static constexpr Color kCheese = Hex(0xFFCF3A), kHole = Hex(0xE8981A);
    static const Ball kHoles[] = {
        {{0.35f, 0.86f, 0.75f}, 0.45f},  {{-0.12f, 0.84f, -0.45f}, 0.33f}, {{-0.72f, 0.8f, 1.15f}, 0.3f},
        {{0.92f, -0.1f, 0.2f}, 0.44f},   {{0.42f, 0.25f, -1}, 0.3f},       {{1.32f, 0.3f, 1.15f}, 0.3f},
        {{-0.98f, -0.15f, 0.4f}, 0.42f}, {{-0.5f, -0.1f, -0.8f}, 0.3f},    {{0.1f, -0.85f, 0.6f}, 0.42f}};
    // Signed distance to the nearest hole's surface: negative inside a hole, and capped at 1 far
    // from them. Both the carving and the texture coordinates use it, which keeps the dark colour
    // on the hollows.
    const auto toHole = [](Vector3 p) {
        float nearest = 1;
        for (const Ball& hole : kHoles) nearest = std::min(nearest, Distance(p, hole.centre) - hole.radius);
        return nearest;
    };
    const auto wedge = [&](Vector3 p) {
        // Negative means inside. The tip is at z = -2, and negating a smooth union of negated
        // distances gives a rounded intersection: first the two flanks with a 3.7 radius rind,
        // then the faces at y = 0.75 and -0.75, and last the outside of the holes. The rind thus
        // ends at z = 1.7. The sampling box below runs from -2.05 to 1.75, so a larger wedge needs
        // a larger box.
        const Vector2 fromTip(std::abs(p.x), p.z + 2);
        const float plan = -SmoothUnion(-Dot(fromTip, Vector2(0.93f, -0.37f)), 3.7f - fromTip.Magnitude(), 0.3f);
        const float solid = -SmoothUnion(-plan, 0.75f - std::abs(p.y), 0.3f);
        return -SmoothUnion(-solid, toHole(p), 0.14f);
    };
    FoodDesign food;
    // The skin is a plain ramp, read by the distance from the nearest hole.
    food.body = Implicit(wedge, {{0, 0, -0.15f}, {2.9f, 1.6f, 3.8f}}, 20).MapUv([&](const Model::Vertex& vertex) {
        // The edges are given in reverse, so u is 1 on a hole's surface and drops to 0 from 0.12
        // away.
        return Vector2(SmoothStep(0.12f, 0, toHole(vertex.position)), 0.5f);
    });
    food.skin = [](Vector2 uv) { return Lerp(kCheese, kHole, uv.x); };
    food.across = [](Vector2 p) {
        // The stops all derive from one size and so stay in order. A noise of 0.5 gives a size of
        // 0.22 and stops at 0.1, 0.205 and 0.235, darkest just inside the hole's rim.
        const float size = 0.12f + 0.2f * Noise(p * 1.8f);
        return Ramp(Spots(p * 1.9f, 2),
                    {{size - 0.12f, Hex(0xF5B428)}, {size - 0.015f, kHole}, {size + 0.015f, Hex(0xFFDE62)}});
    };
    food.iconAngles = {-8, 62, -6};
    return food;
}

FoodDesign Egg() {
    FoodDesign food;
    food.body = Sphere(1, 22).Deform([](Vector3 p) {
        // Narrows the egg upwards: the girth is 1.12 at the bottom and 0.84 at the top.
        const float girth = 0.98f - 0.14f * p.y;
        return Vector3(p.x * girth, p.y * 1.28f, p.z * girth);
    });
    food.skin = [](Vector2 uv) {
        return Lerp(Lerp(Hex(0xF8E2C4), Hex(0xFFF6E6), uv.y), Hex(0xDDB88C),
                    0.6f * Below(Spots(uv * Vector2(18, 11)), 0.07f, 0.1f));
    };
    food.shallow = [](Vector2 p) { return Lerp(Hex(0xFFFFFA), Hex(0xF4ECDE), SmoothStep(0.8f, 1, p.Magnitude())); };
    // Copies the plain white picture, so shallow must be set before this line.
    const auto withYolk = [white = food.shallow](Vector2 p, Vector2 centre, Vector2 radii) {
        const Color yolk =
            Lerp(Hex(0xFFCC26), Hex(0xFFA412), Oval(p, centre, radii * 0.6f, 1.2f) + 0.25f * Noise(p * 14));
        return Lerp(white(p), yolk, Oval(p, centre, radii, 0.06f));
    };
    food.across = [withYolk](Vector2 p) { return withYolk(p, {}, {0.58f, 0.56f}); };
    food.along = [withYolk](Vector2 p) { return withYolk(p, {0, -0.12f}, {0.6f, 0.47f}); };
    food.coreDepth = 0.36f;
    food.liesDown = true;
    food.iconAngles = {8, 0, -14};
    return food;
}

FoodDesign Fish() {
    FoodDesign food;
    // The head is at the top and the back towards +x.
    const Outline profile{{0, -1.95f},    {0.28f, -1.7f}, {0.68f, -0.85f}, {1.08f, 0.35f},
                          {0.95f, 1.35f}, {0.42f, 2.1f},  {0, 2.28f}};
    // Squashing z to 0.58 makes the turned body slim from side to side.
    food.body = Turned(profile, 18, 3).Scale(1, 1, 0.58f);
    const Model flipper = Leaf(0.85f, 0.5f, 20, Hex(0x5AB0E6), Hex(0x2F86CC))
                              .Rotate(0, -90, 0)
                              .Rotate(-12, 0, 165)
                              .Move(-0.2f, 0.85f, 0.58f);
    // The fins lie in the middle plane and need no twin, while the flipper is mirrored in z. The
    // eye's z of 0.44 suits the body: at y = 1.55 the profile is about 0.81 wide, which gives a
    // surface at roughly 0.58 * sqrt(0.81² - 0.2²) = 0.455.
    food.trim = Fin({{0, -1.3f}, {-1.15f, -2.95f}, {0, -2.45f}, {1.15f, -2.95f}}) +
                Fin({{0.8f, 1.1f}, {1.62f, 0.3f}, {1.2f, -0.8f}, {0.5f, -0.7f}}) +
                Fin({{-0.7f, -0.1f}, {-1.25f, -0.95f}, {-0.4f, -0.95f}}) + flipper + flipper.Scale(1, 1, -1) +
                Eye({0.2f, 1.55f, 0.44f}, 0.25f);
    food.skin = [](Vector2 uv) {
        const float fromBack = 2 * Stripe(uv.x);
        const Color coat = Ramp(fromBack, {{0.1f, Hex(0x2A78C4)}, {0.45f, Hex(0x6CC0EE)}, {0.7f, Hex(0xEAF6FC)}});
        // The gill line sits at 0.7 and dips to 0.65 halfway between back and belly. Scales are
        // drawn below it, which leaves the head plain.
        const float gill = 0.7f - 0.05f * SinDeg(180 * fromBack);
        const float scales =
            Below(std::abs((Staggered(uv, 16, 18) - Vector2(0, 0.5f)).Magnitude() - 0.62f), 0.07f, 0.14f);
        const float lines = 0.3f * scales * Below(uv.y, gill) + 0.7f * Below(std::abs(uv.y - gill), 0.005f, 0.008f);
        return Lerp(coat, Hex(0x1F62A8), lines);
    };
    food.along = [](Vector2 p) {
        return Lerp(Hex(0xFFB8A4), Hex(0xFFEADC), Below(Stripe(p.y * 6 + std::abs(p.x) * 1.5f), 0.1f, 0.16f));
    };
    food.across = [](Vector2 p) {
        // Folding both axes into one quadrant repeats the rings around four centres, one for each
        // block of muscle.
        const float layers = Distance(Vector2(std::abs(p.x), std::abs(p.y)), Vector2(0.36f, 0.36f)) * 5;
        Color color = Lerp(Hex(0xFFB09A), Hex(0xFFE6D6), Below(Stripe(layers), 0.1f, 0.16f));
        color = Lerp(color, Hex(0xFFFAF0), Oval(p, {}, {0.15f, 0.15f}));
        return Lerp(color, Hex(0x7CB4DC), 1 - Below(p.Magnitude(), 0.96f));
    };
    food.liesDown = true;
    food.iconAngles = {10, 0, 58};
    return food;
}

FoodDesign FishSteak() {
    FoodDesign food;
    // Extrude and SlabFace get this same outline, so the bands of skin and fat follow the slab's
    // real edge.
    const Outline outline = ClosedSpline({{0, 1.9f},
                                          {0.98f, 1.45f},
                                          {1.45f, 0.2f},
                                          {1.25f, -1.2f},
                                          {0.82f, -1.85f},
                                          {0.42f, -1.55f},
                                          {0.4f, -0.75f},
                                          {0, -0.35f},
                                          {-0.4f, -0.75f},
                                          {-0.42f, -1.55f},
                                          {-0.82f, -1.85f},
                                          {-1.25f, -1.2f},
                                          {-1.45f, 0.2f},
                                          {-0.98f, 1.45f}},
                                         3);
    food.body = Extrude(outline, 0.9f, 0.16f);
    food.skin = SlabFace(food.body, outline, [](Vector2 p, float inset) {
        const Vector2 half(std::abs(p.x), p.y);
        Color color = Salmon(Distance(half * Vector2(1, 0.8f), Vector2(0.1f, 0.3f)) * 3.4f);
        color = Lerp(color, Hex(0xFFE6D2), Below(half.x, 0.03f, 0.04f) + Oval(p, {0, 0.3f}, {0.2f, 0.2f}));
        const Color skin = Lerp(Hex(0xD2DCE6), Hex(0x6A849E), InverseLerp(-1.2f, 1.4f, p.y));
        // From the edge inwards: skin up to 0.06, a pale layer at 0.1, and the flesh pattern from
        // 0.16 on.
        return Ramp(inset, {{0.06f, skin}, {0.1f, Hex(0xFFD2B8)}, {0.16f, color}});
    });
    food.across = [](Vector2 p) { return Salmon(p.x * 4 + 0.7f * p.y * p.y); };
    food.iconAngles = {-34, 0, -20};
    return food;
}

FoodDesign Sausage() {
    FoodDesign food;
    // The pinch to 0.11 at y = 2.3 and -2.3, with a wider knot beyond it, forms the twisted ends.
    const Outline profile{{0, -2.62f},   {0.24f, -2.58f}, {0.11f, -2.3f}, {0.5f, -2.06f}, {0.68f, -1.4f}, {0.7f, 0},
                          {0.68f, 1.4f}, {0.5f, 2.06f},   {0.11f, 2.3f},  {0.24f, 2.58f}, {0, 2.62f}};
    food.body = Turned(profile, 14, 3).Bend(52);
    food.skin = [](Vector2 uv) {
        const Color casing =
            Lerp(Hex(0xC8482C), Hex(0xE26A42), 0.7f * TilingNoise(uv, 5, 8) + 0.3f * TilingNoise(uv, 30, 50));
        return Lerp(casing, Hex(0x96321E), SmoothStep(0.33f, 0.44f, std::abs(uv.y - 0.5f)));
    };
    food.across = [](Vector2 p) { return Ramp(p.Magnitude(), {{0.86f, SausageMeat(p)}, {0.96f, Hex(0xC8482C)}}); };
    food.along = [](Vector2 p) { return SausageMeat(p * Vector2(1.2f, 3)); };
    food.liesDown = true;
    food.iconAngles = {0, 180, 45};
    return food;
}

FoodDesign Shrimp() {
    constexpr int kPlates = 7;
    static constexpr Color kShell = Hex(0xFF6A38), kMeat = Hex(0xFFE6D6);
    FoodDesign food;
    Path curl;
    for (Vector2 point : Arc({}, 1.05f, 35, 275, 3 * kPlates)) curl.emplace_back(point * Vector2(1, 1.15f));
    // The taper goes by t squared, so it stays thick for long: halfway it is still 0.555 before
    // the ripple. The ripple and the joints in the skin both use kPlates, which keeps the painted
    // joints on the ridges' rhythm.
    const auto girth = [](float t) { return Lerp(0.66f, 0.24f, t * t) * (0.92f + 0.24f * Stripe(t * kPlates)); };
    food.body = Sweep(curl, girth, 12);
    const Model fan = Leaf(1.1f, 0.55f, 0, kShell, Hex(0xE8381E)).Rotate(0, 90, 0);
    // The tail goes at the path's last point, the thin end. The middle leaf is lifted by 0.1 so
    // that it does not lie in the plane of the other two.
    food.trim =
        (fan.Rotate(0, 0, -55) + fan.Rotate(0, 0, -110) + fan.Rotate(0, 0, -82).Move(0, 0, 0.1f)).Move(curl.back());
    food.skin = [](Vector2 uv) {
        const Color plate = Lerp(kShell, Hex(0xFFA070), Stripe(uv.x) * 2);
        // The second factor drops the joint at the thick end, where the next line paints bare meat
        // instead.
        const float joint = Below(Stripe(uv.y * kPlates), 0.1f, 0.22f) * SmoothStep(0.02f, 0.06f, uv.y);
        return Lerp(plate, kMeat, 0.85f * joint + 0.5f * SmoothStep(0.08f, 0, uv.y));
    };
    food.across = [](Vector2 p) {
        return Lerp(Hex(0xFFF4EA), Hex(0xFFC4A4),
                    0.5f * Rays(p, 18) * p.Magnitude() + SmoothStep(0.8f, 1.2f, p.Magnitude()));
    };
    food.liesDown = true;
    food.iconAngles = {10, 0, -15};
    return food;
}

FoodDesign Steak() {
    FoodDesign food;
    const Outline outline = ClosedSpline({{0.1f, 2.1f},
                                          {1.25f, 1.65f},
                                          {1.6f, 0.4f},
                                          {1.15f, -1.2f},
                                          {0.3f, -2.1f},
                                          {-0.6f, -1.75f},
                                          {-0.78f, -0.6f},
                                          {-1.45f, 0.45f},
                                          {-1.15f, 1.65f}},
                                         4);
    food.body = Extrude(outline, 1, 0.22f, {}, 3);
    food.skin = SlabFace(food.body, outline, [](Vector2 p, float inset) {
        const float bone = Distance(p, Vector2(0.05f, 0.8f));
        const float seams =
            std::min(SegmentDistance(p, {0.05f, 0.8f}, {1.5f, 0}), SegmentDistance(p, {0.05f, 0.8f}, {-0.8f, -0.5f}));
        const float rim = Lerp(0.14f, 0.34f, InverseLerp(-1, 1, p.x));
        // Lean is positive in red meat and at or below zero in fat: near the edge, around the bone
        // or along a seam. Away from bone and seams, an inset of 0.2 gives -0.04 at x = 0, where
        // the rim is 0.24, and so fat; at x = -1 the rim is 0.14 and the result, 0.06, is meat.
        const float lean = SmoothUnion(SmoothUnion(inset - rim, bone - 0.4f, 0.15f), seams - 0.035f, 0.18f);
        const Color fat = Lerp(Hex(0xF5B8A4), kFat, inset * 10);
        return Lerp(Lerp(Beef(p), fat, Below(lean, 0, 0.05f)), Hex(0xE8B48E), Below(bone, 0.19f, 0.05f));
    });
    food.across = [](Vector2 p) {
        return Lerp(Beef(p * Vector2(2.2f, 0.9f)), kFat, 1 - Below(std::abs(p.x), 0.93f, 0.04f));
    };
    food.iconAngles = {-34, 0, -35};
    return food;
}

}  // namespace julienne::content

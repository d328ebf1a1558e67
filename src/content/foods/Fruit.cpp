/*
 * Builds the fruit designs: each public function fills a FoodDesign with a solid around the y
 * axis, painted trim, and functions that colour the skin and the cut faces at a point. The helpers
 * above them paint flesh that several faces or fruits share, and take what differs as arguments.
 * Skins work in uv, faces in a plane whose unit circle is the skin, so radii in the face pictures
 * are shares of the fruit and not units. Faces left empty fall back to `across`.
 */
#include "content/foods/FoodParts.h"

namespace julienne::content {
namespace {

Color CitrusPeel(Vector2 uv, Color base, Color top) {
    const Color peel = Lerp(base, top, uv.y);
    return Lerp(peel, base * Hex(0xF0DCC8), 0.5f * Below(Spots(uv * Vector2(44, 24)), 0.18f, 0.25f));
}

Color CitrusFlesh(Vector2 p, int segments, Color pulp, Color glint, Color peel) {
    constexpr Color kPith = Hex(0xFFF6DA);
    const float r = p.Magnitude();
    // Half a sector of phase puts the walls between segments on y = 0, so y is the distance from
    // the nearest wall, and a segment's middle lies on +x.
    const Vector2 fromWall = Wheel(p, segments, 0.5f);
    // Walls, pith ring and core join in one distance with rounded corners, negated so that it is
    // below 0 in the juice. With ten segments at r = 0.5, a segment's middle has |y| = 0.155 and
    // gives -0.137, while a wall gives +0.018, which is pith.
    const float outside = -SmoothUnion(std::abs(fromWall.y) - 0.018f, std::min(0.81f - r, r - 0.1f), 0.09f);
    const Color juice = Lerp(pulp, glint, SmoothStep(0.45f, 0.9f, Rays(p, 70)) * 0.8f + (0.5f - r) * 0.5f);
    return Lerp(Lerp(kPith, juice, Below(outside, 0)), peel, 1 - Below(r, 0.91f, 0.05f));
}

/// The pale flesh of apples and pears.
Color PomeFlesh(Vector2 p) {
    const Color flesh = Ramp(p.Magnitude(), {{0.2f, Hex(0xFFF8D6)}, {0.8f, Hex(0xFAF6C6)}, {1, Hex(0xDDEE9A)}});
    return Lerp(flesh, Hex(0xF2E4A8), 0.3f * Noise(p * 14));
}

Color PomeAcross(Vector2 p) {
    // One core lobe and one pip, drawn once, repeat five times. The pip spans 0.075 to 0.305 with
    // its tip towards the middle.
    const Vector2 q = Wheel(p, 5);
    const Color core = Lerp(PomeFlesh(p), Hex(0xE8D58C), 0.8f * Oval(q, {0.17f, 0}, {0.22f, 0.11f}));
    return Lerp(core, Hex(0x5E3216), Pip(q, {0.19f, 0}, {0.115f, 0.062f}));
}

Color PomeAlong(Vector2 p, float coreY) {
    // The axes swap so that the pip's tip, which points to -x, points up to the stalk. The
    // absolute value mirrors the face, so one pip makes two.
    const Vector2 q(coreY - p.y, std::abs(p.x));
    Color color = Lerp(PomeFlesh(p), Hex(0xEADA94), 0.7f * Oval(q, {}, {0.36f, 0.3f}));
    color = Lerp(color, Hex(0xD9C67C), 0.7f * Below(q.y, 0.018f, 0.03f));
    return Lerp(color, Hex(0x5E3216), Pip(q, {0, 0.13f}, {0.14f, 0.07f}));
}

// `core` is 1 for a cut through the middle and 0 for one that misses it, which multiplies the pale
// centre and the seeds away.
Color KiwiFlesh(Vector2 p, float core) {
    const float r = p.Magnitude();
    Color color = Ramp(r, {{0.3f, Hex(0x5FA81E)}, {0.6f, Hex(0x86D02C)}, {0.9f, Hex(0x6DBE24)}});
    color = Lerp(color, Hex(0xD4F07C), SmoothStep(0.5f, 1, Rays(p, 56)) * SmoothStep(0.95f, 0.3f, r));
    color = Lerp(color, Hex(0xF8FAD0), core * Below(r, 0.26f, 0.14f));
    // The outer ring is turned by half a sector, so its seeds sit in the gaps of the inner one,
    // which ends where they begin, at 0.452.
    const float seeds =
        Pip(Wheel(p, 15), {0.39f, 0}, {0.062f, 0.034f}) + Pip(Wheel(p, 15, 0.5f), {0.51f, 0}, {0.058f, 0.032f});
    return Lerp(Lerp(color, Hex(0x24180E), core * seeds), Hex(0x86592C), 1 - Below(r, 0.945f));
}

// `redRadius` must stay under 0.86, or its rind stop passes the fixed one at 0.89 and the ramp is
// out of order.
Color MelonFlesh(Vector2 p, float redRadius) {
    const Color red = Lerp(Hex(0xF5303F), Hex(0xFF6468), Noise(p * 16) * 0.5f + p.SqrMagnitude() * 0.4f);
    return Ramp(
        p.Magnitude(),
        {{redRadius - 0.04f, red}, {redRadius + 0.03f, Hex(0xF6FAD6)}, {0.89f, Hex(0xC2EC8E)}, {0.94f, Hex(0x2B8F35)}});
}

Color StrawberryFlesh(Vector2 p, Vector2 heart) {
    const float r = p.Magnitude();
    const Color flesh = Ramp(r, {{0.2f, Hex(0xFFB0A4)}, {0.55f, Hex(0xFF6660)}, {0.95f, Hex(0xEC2234)}});
    const float veins = Below(std::abs(Wheel(p, 13).y), 0.014f, 0.04f) * SmoothStep(1, 0.3f, r);
    // Taking away a smaller oval leaves a pale ring around a redder heart: 1 - 0.6 = 0.4 in the
    // middle.
    const float pale = Oval(p, {}, heart, 0.6f) - 0.6f * Oval(p, {}, heart * 0.5f, 0.8f);
    return Lerp(flesh, Hex(0xFFEDE4), std::max(0.8f * veins, pale));
}

// `core` is a distance from the core in the scale of the radius, so the caller picks its shape: a
// disc, a band, or none with 1.
Color PineAppleFlesh(Vector2 p, float fibres, float core) {
    Color color = Lerp(Hex(0xFFCE2A), Hex(0xFFEC82), fibres);
    color = Lerp(color, Hex(0xF2BC28), Below(std::abs(core - 0.27f), 0.02f, 0.05f));
    color = Lerp(color, Hex(0xFFF3B4), Below(core, 0.24f, 0.05f));
    return Lerp(color, Hex(0xB9791E), 1 - Below(p.Magnitude() + 0.1f * Stripe(Turn(p) * 16), 0.96f, 0.04f));
}

}  // namespace

FoodDesign Banana() {
    FoodDesign food;
    const Outline profile{{0, -2.75f},   {0.17f, -2.66f}, {0.44f, -2.15f}, {0.66f, -1.2f}, {0.7f, 0},
                          {0.66f, 1.2f}, {0.46f, 2.05f},  {0.2f, 2.55f},   {0.2f, 3.05f},  {0, 3.13f}};
    // The lobes go on while the axis is straight, then the body bends. At depth -0.04 the five
    // ridges swell by 5.2% and the flats between them shrink by 2.8%.
    food.body = Lobed(Turned(profile, 15), 5, -0.04f).Bend(100);
    food.skin = [](Vector2 uv) {
        const Color peel = Lerp(Hex(0xFFDC32), Hex(0xF0B41E), 0.7f * Below(Stripe(uv.x * 5 + 0.5f), 0.05f, 0.14f));
        return Ramp(uv.y, {{0.045f, Hex(0x4E3018)},
                           {0.075f, peel},
                           {0.76f, peel},
                           {0.88f, Hex(0xAFCB38)},
                           {0.93f, Hex(0x8C9A30)},
                           {0.955f, Hex(0x4E3018)}});
    };
    food.shallow = [](Vector2 p) { return Lerp(Hex(0xFFF5C8), Hex(0xFBE8A6), Noise(p * Vector2(9, 2))); };
    food.across = [](Vector2 p) {
        const Vector2 q = Wheel(p, 3);
        Color color = Lerp(Hex(0xFFF6CE), Hex(0xEFD68C), Oval(q, {0.15f, 0}, {0.36f, 0.13f}, 0.9f));
        color = Lerp(color, Hex(0x7A5630), Oval(Wheel(p, 6, 0.5f), {0.22f, 0}, {0.05f, 0.04f}));
        return Ramp(p.Magnitude(),
                    {{0.76f, color}, {0.8f, Hex(0xF2DF96)}, {0.9f, Hex(0xF8E68A)}, {0.96f, Hex(0xFFD632)}});
    };
    // A copy, so it must follow the assignment of `shallow`. Without it a lengthwise cut would
    // show the three-part core of `across`.
    food.along = food.shallow;
    food.coreDepth = 0.25f;
    food.liesDown = true;
    food.iconAngles = {0, 180, 48};
    return food;
}

FoodDesign DragonFruit() {
    FoodDesign food;
    food.body = Turned({{0, -1.55f}, {0.7f, -1.32f}, {1.2f, -0.5f}, {1.2f, 0.4f}, {0.75f, 1.25f}, {0, 1.6f}}, 18, 3);
    // The white to black gradient serves as a ruler: 1 - red is 0 at the base and 1 at the tip,
    // which lets a ramp with three stops repaint the leaf.
    const auto scale = [](float length) {
        return Leaf(length, 0.72f, 38, Color::White(), Color::Black()).Paint([](const Model::Vertex& vertex) {
            return Ramp(1 - vertex.color.r, {{0.4f, Hex(0xF5307E)}, {0.65f, Hex(0xF2A070)}, {0.9f, Hex(0x8EDC3C)}});
        });
    };
    food.trim = Whorl(scale(1.25f), 5, 14, {0.92f, -0.95f}) + Whorl(scale(1.3f), 5, -12, {1.14f, -0.05f}, 36) +
                Whorl(scale(1.3f), 4, -28, {0.86f, 0.9f}, 10) + Whorl(scale(1), 3, -8, {0.24f, 1.42f}, 50);
    food.skin = [](Vector2 uv) { return Lerp(Hex(0xE81E6E), Hex(0xFF4C94), TilingNoise(uv, 8, 4)); };
    const auto flesh = [](Vector2 p, float rind) {
        const Color pulp = Lerp(Hex(0xFFFAF6), Hex(0x261C24), Below(Spots(p * 6.5f), 0.17f, 0.08f));
        return Ramp(p.Magnitude(), {{rind - 0.02f, pulp}, {rind + 0.02f, Hex(0xFF5AA8)}, {1, Hex(0xE81E6E)}});
    };
    food.across = [flesh](Vector2 p) { return flesh(p, 0.83f); };
    // The scaling moves the rind from 0.62 out to 0.62 / 0.95 = 0.65, still well inside the 0.83
    // of a deep cut, as a cut near the skin meets more rind.
    food.shallow = [flesh](Vector2 p) { return flesh(p * 0.95f, 0.62f); };
    food.liesDown = true;
    food.iconAngles = {0, 0, -22};
    return food;
}

FoodDesign GreenApple() {
    FoodDesign food;
    const Outline profile{{0, -0.98f},    {0.42f, -1.14f}, {0.92f, -0.78f}, {1.27f, 0.1f},
                          {1.12f, 0.82f}, {0.58f, 1.13f},  {0.2f, 0.98f},   {0, 0.84f}};
    food.body = Lobed(Turned(profile, 20, 3), 5, 0.012f);
    // The stalk starts at 0.8, just below the 0.84 where the profile meets the axis, so that no
    // gap shows.
    food.trim = Stalk(0.8f, 0.75f, 0.085f, kStalkBrown) + Whorl(Leaf(1.15f, 0.62f, 40), 1, 42, {0.05f, 1.15f}, 150);
    food.skin = [](Vector2 uv) {
        Color peel =
            Ramp(uv.y, {{0.1f, Hex(0x62B420)}, {0.55f, Hex(0x8CD62A)}, {0.85f, Hex(0xB4E444)}, {1, Hex(0x7C9A26)}});
        peel = Lerp(peel, Hex(0xC6EA58), 0.35f * TilingNoise(uv, 22, 2));
        return Lerp(peel, Hex(0xE6F8A8), 0.7f * Below(Spots(uv * Vector2(22, 13)), 0.08f, 0.1f));
    };
    food.across = PomeAcross;
    food.along = [](Vector2 p) { return PomeAlong(p, 0); };
    food.shallow = PomeFlesh;
    food.coreDepth = 0.6f;
    return food;
}

FoodDesign Kiwi() {
    FoodDesign food;
    food.body = Turned({{0, -1.3f}, {0.62f, -1.13f}, {1, -0.42f}, {1, 0.42f}, {0.62f, 1.13f}, {0, 1.3f}}, 20, 3);
    food.trim = Cylinder(0.17f, 0.16f, 0.06f, 8).Move(0, 1.3f, 0).Paint(Hex(0x5A3A1C));
    food.skin = [](Vector2 uv) {
        const Color fur = Lerp(Hex(0x8E6230), Hex(0xBE9250), TilingNoise(uv, 90, 36) * 0.8f);
        return Lerp(fur, Hex(0x86862E), 0.35f * TilingNoise(uv, 5, 3));
    };
    food.across = [](Vector2 p) { return KiwiFlesh(p, 1); };
    food.shallow = [](Vector2 p) { return KiwiFlesh(p, 0); };
    food.coreDepth = 0.25f;
    food.liesDown = true;
    food.iconAngles = {-62, 22, 0};
    // The halved mesh is made by a cut across the axis, so the icon shows `across`.
    food.iconIsHalved = true;
    return food;
}

FoodDesign Lemon() {
    FoodDesign food;
    const Outline profile{{0, -1.5f},     {0.2f, -1.42f}, {0.38f, -1.18f}, {0.84f, -0.72f}, {1.02f, 0},
                          {0.84f, 0.72f}, {0.4f, 1.16f},  {0.22f, 1.42f},  {0, 1.52f}};
    food.body = Turned(profile);
    food.trim = Whorl(Leaf(1, 0.52f, 40), 1, 60, {0, 1.38f}, 170);
    food.skin = [](Vector2 uv) { return CitrusPeel(uv, Hex(0xFFD816), Hex(0xFFEC3E)); };
    // No `along` or `shallow` is set, so a cut in any direction shows this wheel.
    food.across = [](Vector2 p) { return CitrusFlesh(p, 8, Hex(0xFAD82A), Hex(0xFFF49A), Hex(0xFFDA14)); };
    food.liesDown = true;
    food.iconAngles = {0, 0, -58};
    return food;
}

FoodDesign Orange() {
    FoodDesign food;
    food.body = Ellipsoid({1.3f, 1.24f, 1.3f}, 24);
    food.trim = Stalk(1.18f, 0.2f, 0.1f, Hex(0x5C8A2A)) + Whorl(Leaf(1.2f, 0.7f, 45), 1, 42, {0.02f, 1.24f}, -35);
    food.skin = [](Vector2 uv) { return CitrusPeel(uv, Hex(0xFF800A), Hex(0xFFA41C)); };
    food.across = [](Vector2 p) { return CitrusFlesh(p, 10, Hex(0xFF9412), Hex(0xFFC85A), Hex(0xFF860C)); };
    food.iconAngles = {-12, 0, 0};
    return food;
}

FoodDesign Pear() {
    FoodDesign food;
    const Outline profile{{0, -1.42f},    {0.55f, -1.45f}, {1.14f, -0.92f}, {1.16f, -0.18f},
                          {0.72f, 0.55f}, {0.54f, 1.15f},  {0.32f, 1.52f},  {0, 1.58f}};
    food.body = Turned(profile, 20, 3).Bend(10);
    // Bending shifts the top of the body sideways, so the trim moves by 0.14 to meet it.
    food.trim =
        (Stalk(1.5f, 0.65f, 0.08f, kStalkBrown) + Whorl(Leaf(1, 0.52f, 45), 1, 50, {0, 1.68f}, 165)).Move(0.14f, 0, 0);
    food.skin = [](Vector2 uv) {
        Color peel = Ramp(uv.y, {{0.2f, Hex(0xF2D53A)}, {0.6f, Hex(0xDCDC3E)}, {1, Hex(0xA6CC34)}});
        peel = Lerp(peel, Hex(0xF7903A), 0.7f * Oval(uv, {0.84f, 0.38f}, {0.1f, 0.15f}, 1.2f));
        return Lerp(peel, Hex(0xA8822C), 0.6f * Below(Spots(uv * Vector2(26, 18)), 0.09f, 0.1f));
    };
    food.across = PomeAcross;
    // The core sits below the middle, in the wide part of the body.
    food.along = [](Vector2 p) { return PomeAlong(p, -0.35f); };
    food.shallow = PomeFlesh;
    food.coreDepth = 0.55f;
    food.liesDown = true;
    food.iconAngles = {0, 0, -8};
    return food;
}

FoodDesign PineApple() {
    FoodDesign food;
    food.body = Turned({{0, -1.8f}, {0.85f, -1.66f}, {1.36f, -0.85f}, {1.4f, 0.3f}, {1.02f, 1.4f}, {0, 1.76f}}, 20, 3);
    constexpr Color kDeep = Hex(0x1F8A46), kPale = Hex(0x6ED062);
    food.trim = Whorl(Leaf(1.25f, 0.55f, 55, kDeep, kPale), 6, 28, {0.42f, 1.55f}) +
                Whorl(Leaf(1.75f, 0.52f, 42, kDeep, kPale), 5, 8, {0.28f, 1.62f}, 30) +
                Whorl(Leaf(2.1f, 0.46f, 22, kDeep, kPale), 3, 0, {0.12f, 1.66f}, 10);
    food.skin = [](Vector2 uv) {
        // Two families of diagonals cross into a lattice. Ten whole stripes around make both close
        // at the seam.
        const float rising = Stripe(uv.x * 10 + uv.y * 7), falling = Stripe(uv.x * 10 - uv.y * 7);
        const Color plate = Lerp(Hex(0xFFB01E), Hex(0xF4C832), uv.y);
        const Color eye =
            Ramp(std::min(rising, falling), {{0.03f, Hex(0x96581A)}, {0.1f, Hex(0xE8921C)}, {0.3f, plate}});
        // Both values are 0.5 halfway between lines, so this puts a dot in the middle of each
        // plate.
        return Lerp(eye, Hex(0x8A5018), Below(Vector2(0.5f - rising, 0.5f - falling).Magnitude(), 0.1f, 0.08f));
    };
    food.across = [](Vector2 p) { return PineAppleFlesh(p, Rays(p, 60), p.Magnitude()); };
    // The core becomes an upright band, pale to |p.x| = 0.24 / 1.3 = 0.18, and the noise streaks
    // run outwards from it.
    food.along = [](Vector2 p) { return PineAppleFlesh(p * 0.93f, Noise(p * Vector2(3, 22)), std::abs(p.x) * 1.3f); };
    food.shallow = [](Vector2 p) { return PineAppleFlesh(p, Noise(p * 8), 1); };
    food.coreDepth = 0.45f;
    food.liesDown = true;
    food.iconAngles = {0, 0, -20};
    return food;
}

FoodDesign Strawberry() {
    FoodDesign food;
    food.body = Turned({{0, -1.2f}, {0.32f, -1.04f}, {0.8f, -0.3f}, {1, 0.4f}, {0.7f, 0.9f}, {0, 0.95f}}, 18, 3);
    food.trim = Whorl(Leaf(0.95f, 0.46f, 42), 7, 68, {0.05f, 0.96f}) + Stalk(0.92f, 0.42f, 0.085f, kLeafDark);
    food.skin = [](Vector2 uv) {
        const Vector2 cell = Staggered(uv, 11, 10);
        const Color berry = Lerp(Hex(0xE8162C), Hex(0xFF3A3E), uv.y);
        // Radii are shares of a cell. The dimple comes first and the smaller seed covers its
        // middle.
        const Color dimpled = Lerp(berry, Hex(0xC00E24), 0.7f * Oval(cell, {}, {0.22f, 0.42f}, 0.8f));
        return Lerp(dimpled, Hex(0xFFE684), Oval(cell, {}, {0.09f, 0.22f}, 0.5f));
    };
    food.across = [](Vector2 p) { return StrawberryFlesh(p, {0.34f, 0.34f}); };
    // The shift centres heart and colour rings 0.15 above the middle, nearer the stalk.
    food.along = [](Vector2 p) { return StrawberryFlesh(p - Vector2(0, 0.15f), {0.28f, 0.62f}); };
    food.liesDown = true;
    food.iconAngles = {-10, 0, -18};
    return food;
}

FoodDesign Watermelon() {
    FoodDesign food;
    food.body = Ellipsoid({1.8f, 2.15f, 1.8f}, 28);
    food.trim = Stalk(2.1f, 0.4f, 0.1f, Hex(0x6E7A2A));
    food.skin = [](Vector2 uv) {
        // The wobble is added to the stripe count, so coarse and fine noise push the edges of the
        // stripes sideways.
        const float wobble = 0.3f * TilingNoise(uv, 20, 22) + 0.12f * TilingNoise(uv, 50, 50);
        const Color pale = Lerp(Hex(0x6CC844), Hex(0x9ADE5E), TilingNoise(uv, 40, 20));
        return Lerp(pale, Hex(0x1C7A32), Below(Stripe(uv.x * 10 + wobble), 0.25f, 0.08f));
    };
    food.across = [](Vector2 p) {
        const float pips =
            Pip(Wheel(p, 11), {0.57f, 0}, {0.07f, 0.04f}) + Pip(Wheel(p, 6, 0.3f), {0.31f, 0}, {0.07f, 0.04f});
        return Lerp(MelonFlesh(p, 0.8f), Hex(0x2A1612), pips);
    };
    // Nearer the rind the red ends sooner, and no pips are drawn.
    food.shallow = [](Vector2 p) { return MelonFlesh(p, 0.62f); };
    food.coreDepth = 0.45f;
    food.liesDown = true;
    food.iconAngles = {-30, 0, -62};
    return food;
}

}  // namespace julienne::content

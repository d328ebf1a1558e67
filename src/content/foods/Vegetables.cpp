/*
 * Builds the vegetable designs, mostly from profiles of (radius, height) that run from the bottom
 * up and are turned around the y axis, with leaves, stalks and roots added as trim. Helpers at the
 * top colour the flesh from a radius or a point, and a vegetable's across and along pictures
 * usually share one, so that both cuts show the same layers. The two peppers go through a single
 * builder and differ in colours alone. Patterns that run around a body or a cut repeat a whole
 * number of times, as otherwise a seam would show where the turn closes.
 */
#include "content/foods/FoodParts.h"

namespace julienne::content {
namespace {

/// Hollow, so that it falls into rings.
FoodDesign BellPepper(Color dark, Color light, Color flesh) {
    FoodDesign food;
    const Outline outside{{0, -1.08f},   {0.45f, -1.36f}, {0.9f, -1.05f}, {1.17f, 0},
                          {1.24f, 0.8f}, {0.8f, 1.32f},   {0.3f, 1.14f},  {0, 1.02f}};
    const Outline cavity{{0, -0.8f}, {0.6f, -0.82f}, {0.88f, 0}, {0.9f, 0.72f}, {0, 0.74f}};
    // Inverting the cavity turns its surface to face the hollow. Both surfaces are lobed together,
    // so the wall keeps its thickness, about 1.17 - 0.88 = 0.29 at mid-height.
    food.body = Lobed(Turned(outside, 24) + Turned(cavity, 16, 1).Invert(), 4, 0.12f);
    food.trim = Stalk(1.05f, 0.8f, 0.17f, Hex(0x4CA832)) +
                Ellipsoid({0.45f, 0.16f, 0.45f}, 8).Move(0, 1.18f, 0).Paint(kLeafDark);
    // Four stripes match the four lobes of the body; change both together. The colours are
    // captured by copy because the parameters are gone when the picture runs.
    food.skin = [=](Vector2 uv) { return Lerp(dark, light, Stripe(uv.x * 4 + 0.5f) * 3); };
    food.across = [=](Vector2 p) {
        return Lerp(flesh, light, SmoothStep(0.6f, 1, p.Magnitude()) * (0.5f + 0.5f * Rays(p, 60)));
    };
    food.iconAngles = {-6, 20, -10};
    return food;
}

Color TomatoWall(Vector2 p) {
    const Color wall =
        Ramp(p.Magnitude(), {{0, Hex(0xFF9A7C)}, {0.35f, Hex(0xFF6A4C)}, {0.88f, Hex(0xFA4E36)}, {1, Hex(0xE42418)}});
    return Lerp(wall, Hex(0xFF9678), 0.25f * Noise(p * 18));
}

Color TomatoChambers(Vector2 p, int chambers) {
    const float r = p.Magnitude();
    // Wheel is used here as coordinates along and across the nearest spoke, so this is the
    // distance to a dividing wall of half-thickness 0.055. A chamber is the space clear of the
    // walls with a radius between 0.24 and 0.77, and the smooth union rounds its corners.
    const float fromWall = std::abs(Wheel(p, chambers, 0.5f).y) - 0.055f;
    const float chamber = Below(-SmoothUnion(fromWall, std::min(0.77f - r, r - 0.24f), 0.16f), 0, 0.03f);
    // Two rings of seeds, 20 at radius 0.57 and 10 at 0.4. With five chambers that is four outer
    // and two inner seeds in each. The chamber weight covers the seeds too, so one that falls on a
    // wall is hidden.
    const float seeds =
        Pip(Wheel(p, 20, 0.5f), {0.57f, 0}, {0.075f, 0.04f}) + Pip(Wheel(p, 10, 0.5f), {0.4f, 0}, {0.06f, 0.034f});
    return Lerp(TomatoWall(p), Lerp(Lerp(Hex(0xE8501A), Hex(0xC41C10), r * 1.2f), Hex(0xFFD866), seeds), chamber);
}

Color OnionRings(float radius, float rings) {
    // The shade restarts at each whole value of radius * rings: with 5.2 rings the first layer
    // ends at radius 0.19, with 2.6 at 0.38. The count need not be whole, because the skin takes
    // over near 0.95.
    const Color layer = Lerp(Hex(0xFFFBF6), Hex(0xF0D8F0), Repeat(radius * rings, 1));
    const Color ringed =
        Lerp(layer, Lerp(Hex(0xD08CC8), Hex(0xA0388E), radius), Below(Stripe(radius * rings), 0.11f, 0.12f));
    return Lerp(ringed, Hex(0x8E2478), 1 - Below(radius, 0.95f));
}

Color CucumberFlesh(float radius, float seeds) {
    const Color flesh = Ramp(radius, {{0.1f, Hex(0xE4F6BC)},
                                      {0.5f, Hex(0xC4E894)},
                                      {0.62f, Hex(0xEAF8C8)},
                                      {0.8f, Hex(0xD4F0A0)},
                                      {0.89f, Hex(0x9AD65C)},
                                      {0.93f, Hex(0x24782C)}});
    return Lerp(flesh, Hex(0xFCFFEA), seeds);
}

// The pale stop at 0.43 is the ring between core and outer flesh. Callers may distort the radius
// to bend that ring.
Color CarrotFlesh(float radius, float grain) {
    const Color flesh = Ramp(radius, {{0, Hex(0xFFA030)},
                                      {0.34f, Hex(0xFFB84A)},
                                      {0.43f, Hex(0xFFD078)},
                                      {0.5f, Hex(0xFF8E1E)},
                                      {1, Hex(0xFF7C12)}});
    return Lerp(flesh, Hex(0xFFB858), 0.35f * grain);
}

Color EggplantFlesh(Vector2 p, float seeds) {
    const Color flesh = Lerp(Hex(0xFFF6D2), Hex(0xEEDFA4), 0.6f * Noise(p * 5));
    return Lerp(Lerp(flesh, Hex(0xDCE8A4), SmoothStep(0.75f, 0.95f, p.Magnitude())), Hex(0xA8763A), seeds);
}

Color LeekLayers(float radius) {
    const Color layer = Ramp(radius, {{0, Hex(0xD8EA6A)}, {0.5f, Hex(0xEEF8C0)}, {1, Hex(0xF4FCE0)}});
    return Lerp(layer, Hex(0x8CCB52), 0.85f * Below(Stripe(radius * 5), 0.1f, 0.14f));
}

Color MushroomFlesh(Vector2 p) { return Lerp(Hex(0xFFF8EA), Hex(0xF0DFC4), 0.6f * Noise(p * Vector2(12, 4))); }

/// One of the cupped, wavy leaves around a lettuce: a closed lens that is wrapped onto the head.
Model LettuceLeaf(float radius, float topDegrees, float flare) {
    return Lathe({{0, -1}, {0.6f, -0.9f}, {1, 0}, {0.85f, 0.8f}, {0.5f, 0.95f}, {0, 1}}, 20)
        .Rotate(90, 0, 0)
        .Paint([](const Model::Vertex& vertex) {
            // The paint is applied while the leaf is still flat, since it reads x and y. Below the
            // middle the distance is taken from the line x = 0, above it from the centre, so the
            // pale rib runs from the base and ends halfway up.
            const float fromRib = Vector2(vertex.position.x * 1.15f, std::max(vertex.position.y, 0.0f)).Magnitude();
            return Ramp(fromRib, {{0.05f, Hex(0xE4F8A8)}, {0.6f, Hex(0xA0E250)}, {1, Hex(0x5CC436)}});
        })
        .Deform([=](Vector3 p) {
            // After the quarter turn the lens spans x and y from -1 to 1 and z is its thickness.
            // Thus up runs from 0 at the base to 1 at the tip.
            const float rim = p.XY().SqrMagnitude(), up = (p.y + 1) / 2;
            // Height becomes latitude and width becomes longitude. With a top of 62 degrees the
            // leaf's middle sits at latitude -6.5, and the leaf covers 112 degrees around the head
            // at its widest.
            const float latitude = LerpUnclamped(-75, topDegrees, up), longitude = 56 * p.x;
            // Growing with the fourth power of the distance from the centre keeps the waves near
            // the edge, and the factor up leaves the base smooth.
            const float ruffle = 0.15f * rim * rim * up * CosDeg(360 * 7 * Turn(p.XY()));
            // The z term keeps the lens's thickness once it is wrapped. The flare grows with the
            // cube of the height, so mainly the tip bends outwards: a radius of 1.58 and a flare
            // of 0.24 reach 1.82 there.
            const float reach = radius + 0.07f * p.z + flare * up * up * up + ruffle;
            return Vector3(SinDeg(longitude) * CosDeg(latitude), SinDeg(latitude),
                           CosDeg(longitude) * CosDeg(latitude)) *
                   reach;
        })
        .Smooth();
}

}  // namespace

FoodDesign BellPepperRed() { return BellPepper(Hex(0xC8101A), Hex(0xF5281E), Hex(0xFF8A62)); }

FoodDesign BellPepperYellow() { return BellPepper(Hex(0xF5A60A), Hex(0xFFD21E), Hex(0xFFF08E)); }

FoodDesign Carrot() {
    FoodDesign food;
    const Outline profile{{0, -2.4f},    {0.17f, -2.22f}, {0.42f, -1.1f}, {0.66f, 0.3f},
                          {0.78f, 1.3f}, {0.58f, 1.82f},  {0, 1.92f}};
    food.body = Turned(profile, 16, 3).Roughen(0.04f, 1.4f);
    food.trim = Whorl(Leaf(1.5f, 0.55f, 30), 4, 12, {0.16f, 1.8f}, 20) +
                Leaf(1.8f, 0.55f, 6).Rotate(0, 90, 0).Move(0, 1.82f, 0);
    food.skin = [](Vector2 uv) {
        const Color peel = Lerp(Hex(0xFF7410), Hex(0xFF9226), TilingNoise(uv, 3, 30));
        // Thirteen crease heights and thirteen steps of noise let each crease break up in its own
        // way. The shift of 0.04 is about half a step of 1/13.
        const float crease =
            Below(Stripe(uv.y * 13), 0.05f, 0.08f) * SmoothStep(0.45f, 0.6f, TilingNoise({uv.x, uv.y + 0.04f}, 5, 13));
        return Lerp(peel, Hex(0xD2520A), crease);
    };
    // Nine waves of up to a few hundredths give the core a scalloped outline.
    food.across = [](Vector2 p) { return CarrotFlesh(p.Magnitude() + 0.06f * Stripe(Turn(p) * 9), Rays(p, 40)); };
    // Dividing by a width that shrinks towards the tip, from 0.95 at y = 1 to 0.35 at y = -1,
    // makes the core taper with the root.
    food.along = [](Vector2 p) { return CarrotFlesh(std::abs(p.x) / (0.65f + 0.3f * p.y), Noise(p * Vector2(14, 3))); };
    food.liesDown = true;
    food.iconAngles = {0, 0, -42};
    return food;
}

FoodDesign Cucumber() {
    FoodDesign food;
    const Outline profile{{0, -2.6f},    {0.5f, -2.38f}, {0.74f, -1.6f}, {0.77f, 0},
                          {0.72f, 1.6f}, {0.46f, 2.38f}, {0, 2.6f}};
    food.body = Turned(profile, 16, 3).Bend(24);
    // The stalk is not bent with the body; it is tilted by 12 degrees, half the bend, and moved to
    // the bent end by hand. A different bend needs new numbers here.
    food.trim = Stalk(0, 0.26f, 0.11f, Hex(0x86A83C)).Rotate(0, 0, -12).Move(0.27f, 2.54f, 0);
    food.skin = [](Vector2 uv) {
        const float stripe = Below(Stripe(uv.x * 8 + 0.2f * TilingNoise(uv, 8, 16)), 0.1f, 0.3f);
        const Color peel = Lerp(Hex(0x228434), Hex(0x7CC84C), stripe * (0.85f - 0.55f * uv.y));
        return Lerp(peel, Hex(0xBCE682), Below(Spots(uv * Vector2(12, 17)), 0.1f, 0.1f));
    };
    food.across = [](Vector2 p) { return CucumberFlesh(p.Magnitude(), Pip(Wheel(p, 9), {0.36f, 0}, {0.15f, 0.065f})); };
    food.along = [](Vector2 p) {
        // A rounded box distance that makes the layers run straight along the sides and close near
        // the ends. On the axis, y = 0.5 gives about 0.11 but y = 0.9 already 0.71, while at y = 0
        // the result is simply the distance from the axis.
        const float radius = std::pow(std::pow(std::abs(p.x), 5.0f) + std::pow(std::abs(p.y), 16.0f), 0.2f);
        const float seeds = Pip({std::abs(p.x), Stripe(p.y * 8)}, {0.3f, 0}, {0.16f, 0.2f});
        return CucumberFlesh(radius * 0.95f, seeds * Below(std::abs(p.y), 0.7f));
    };
    food.liesDown = true;
    food.iconAngles = {0, 0, -45};
    return food;
}

FoodDesign Eggplant() {
    FoodDesign food;
    const Outline profile{{0, -2.2f}, {0.72f, -1.98f}, {1.16f, -1.1f}, {1, 0}, {0.72f, 1}, {0.52f, 1.7f}, {0, 1.98f}};
    const Model cap = Whorl(Leaf(1.3f, 0.62f, 62, kLeafLight, kLeafDark), 5, 106, {0.08f, 2.04f}) +
                      Stalk(1.9f, 0.62f, 0.16f, Hex(0x5CB43C));
    // Shifts x by the square of the height, 0.3 at y = 2. Body and cap are both built straight and
    // then go through this same curve, so the cap stays seated on the neck.
    const auto curve = [](Vector3 p) { return p.WithX(p.x + 0.075f * p.y * p.y); };
    food.body = Turned(profile, 20, 3).Deform(curve);
    food.trim = cap.Deform(curve);
    food.skin = [](Vector2 uv) {
        return Lerp(Hex(0x55208A), Hex(0x8638B8), uv.y * 0.7f + 0.3f * TilingNoise(uv, 12, 1));
    };
    food.across = [](Vector2 p) {
        const float seeds =
            Pip(Wheel(p, 13), {0.52f, 0}, {0.055f, 0.032f}) + Pip(Wheel(p, 7, 0.4f), {0.32f, 0}, {0.055f, 0.032f});
        return Lerp(EggplantFlesh(p, seeds), Hex(0x55208A), 1 - Below(p.Magnitude(), 0.96f));
    };
    food.along = [](Vector2 p) {
        // Seeds are confined to an oval set below the middle, in the wide end of the fruit.
        return EggplantFlesh(p,
                             Oval(p, {-0.1f, -0.35f}, {0.5f, 0.42f}) * Below(Spots(p * Vector2(6, 11)), 0.18f, 0.1f));
    };
    // The same flesh with a seed weight of 0, so a shallow cut shows none.
    food.shallow = [](Vector2 p) { return EggplantFlesh(p, 0); };
    food.liesDown = true;
    food.iconAngles = {0, 0, -32};
    return food;
}

FoodDesign Leek() {
    FoodDesign food;
    const Outline profile{{0, -2.6f},    {0.46f, -2.5f}, {0.62f, -2.05f}, {0.55f, -1.1f},
                          {0.54f, 0.3f}, {0.54f, 1.2f},  {0, 1.6f}};
    food.body = Turned(profile, 16);
    constexpr Color kBlade = Hex(0x5CBE44), kBladeTip = Hex(0x1F8A44);
    // Two pairs of blades at different heights, then a small whorl near y = -2.5 for the roots.
    // The skin's last colour equals kBlade, so the stem runs into the blades without a step.
    food.trim = Whorl(Leaf(2.4f, 0.95f, 36, kBlade, kBladeTip), 2, 2, {0.36f, 0.6f}) +
                Whorl(Leaf(2.4f, 0.85f, 16, kBlade, kBladeTip), 2, 0, {0.26f, 1}, 80) +
                Whorl(Leaf(0.5f, 0.2f, -30, Hex(0xF0E2BC), Hex(0xD8BE8A)), 5, 165, {0.17f, -2.5f});
    food.skin = [](Vector2 uv) {
        const Color stem = Ramp(uv.y, {{0.35f, Hex(0xFFFDF0)}, {0.58f, Hex(0xD6F096)}, {0.82f, Hex(0x5CBE44)}});
        return Lerp(stem, Hex(0x8CCB62), 0.3f * Below(Stripe(uv.x * 16), 0.08f, 0.2f));
    };
    // Holding the radius at 1 keeps a point beyond the rim in the last layer instead of starting
    // another.
    food.across = [](Vector2 p) { return LeekLayers(std::min(p.Magnitude(), 1.0f)); };
    food.along = [](Vector2 p) { return LeekLayers(std::abs(p.x)); };
    food.liesDown = true;
    food.iconAngles = {0, 20, -42};
    return food;
}

FoodDesign Mushroom() {
    FoodDesign food;
    // Stem and cap are separate splines joined end to end. A single spline would round off the
    // corner where the stem meets the gills.
    Outline profile = Spline({{0, -1.2f}, {0.46f, -1.14f}, {0.56f, -0.8f}, {0.44f, -0.05f}}, 2);
    for (Vector2 point : Spline({{0.95f, -0.16f}, {1.22f, 0}, {1.14f, 0.52f}, {0.66f, 0.98f}, {0, 1.12f}}, 3))
        profile.push_back(point);
    food.body = Lathe(profile, 20);
    food.skin = [](Vector2 uv) {
        const Color gills = Lerp(Hex(0x8A6244), Hex(0xD2B08A), Stripe(uv.x * 36) * 2);
        const Color cap = Lerp(Hex(0xC8884E), Hex(0xE2B27C), 0.6f * Below(Spots(uv * Vector2(13, 16)), 0.2f, 0.3f));
        // The stops follow the profile's length. Along straight lines between its points it is
        // about 4.28 long, with the stem's top at 1.58 and the inner rim of the cap at 2.1, which
        // are shares of 0.37 and 0.49: the gills lie between them. Reshaping the profile means
        // moving these stops.
        return Ramp(uv.y, {{0.06f, Hex(0xE6D0AA)},
                           {0.16f, Hex(0xFFF6E4)},
                           {0.37f, Hex(0xFFF6E4)},
                           {0.39f, gills},
                           {0.49f, gills},
                           {0.52f, Hex(0xF6E4C4)},
                           {0.64f, cap},
                           {1, Hex(0xA8643A)}});
    };
    food.shallow = MushroomFlesh;
    food.across = [](Vector2 p) {
        return Lerp(MushroomFlesh(p), Hex(0xDDBE94), SmoothStep(0.75f, 1.05f, p.Magnitude()));
    };
    food.along = [](Vector2 p) {
        // Taking the absolute x draws the dark gills on both sides of the stem with one oval.
        return Lerp(MushroomFlesh(p), Hex(0x8A6244), Oval({std::abs(p.x), p.y}, {0.6f, -0.02f}, {0.24f, 0.15f}, 0.4f));
    };
    food.iconAngles = {14, 0, -14};
    return food;
}

FoodDesign Onion() {
    FoodDesign food;
    const Outline profile{{0, -1.1f},     {0.68f, -0.94f}, {1.25f, -0.1f}, {1, 0.68f},
                          {0.38f, 1.14f}, {0.16f, 1.42f},  {0, 1.5f}};
    food.body = Turned(profile, 22, 3);
    food.trim = Whorl(Leaf(0.6f, 0.24f, 35, Hex(0xB0508E), Hex(0xE6C090)), 3, 4, {0.05f, 1.34f}) +
                Whorl(Leaf(0.36f, 0.16f, -30, Hex(0xF0E2BC), Hex(0xD8BE8A)), 5, 150, {0.08f, -1.04f});
    food.skin = [](Vector2 uv) {
        const Color peel = Lerp(Hex(0x8E2478), Hex(0xC4489E), TilingNoise(uv, 26, 1));
        return Lerp(peel, Hex(0xEAA8D6), 0.6f * Below(Stripe(uv.x * 14), 0.03f, 0.08f) + SmoothStep(0.12f, 0, uv.y));
    };
    food.across = [](Vector2 p) { return OnionRings(p.Magnitude(), 5.2f); };
    // The shift puts the centre of the rings at y = -0.12, nearer the root, and the factor 0.9
    // stretches them upwards.
    food.along = [](Vector2 p) { return OnionRings(((p + Vector2(0, 0.12f)) * Vector2(1, 0.9f)).Magnitude(), 5.2f); };
    food.shallow = [](Vector2 p) { return OnionRings(p.Magnitude(), 2.6f); };
    food.coreDepth = 0.35f;
    food.iconAngles = {8, 0, -12};
    return food;
}

FoodDesign Radish() {
    FoodDesign food;
    const Outline profile{{0, -1.55f},   {0.09f, -1.2f}, {0.34f, -0.84f}, {0.84f, -0.36f},
                          {0.94f, 0.2f}, {0.6f, 0.76f},  {0, 0.9f}};
    food.body = Turned(profile, 18, 3);
    food.trim = Whorl(Leaf(1.35f, 0.72f, 36, kLeafLight, kLeafDark), 3, 8, {0.1f, 0.8f}, 30);
    food.skin = [](Vector2 uv) {
        const float height = uv.y + 0.05f * TilingNoise(uv, 20, 2);
        return Ramp(height,
                    {{0.24f, Hex(0xFFF8F2)}, {0.36f, Hex(0xFF7C9E)}, {0.48f, Hex(0xF0245C)}, {1, Hex(0xD2184E)}});
    };
    food.along = [](Vector2 p) { return Lerp(Hex(0xFFFEFA), Hex(0xFADCE4), 0.6f * Rays(p, 36) * p.Magnitude()); };
    // Copies the along picture, so along must be set first; this adds the red rim that the
    // lengthwise cut leaves out.
    food.across = [flesh = food.along](Vector2 p) {
        return Ramp(p.Magnitude(), {{0.86f, flesh(p)}, {0.95f, Hex(0xF0245C)}});
    };
    food.liesDown = true;
    food.iconAngles = {0, 0, -28};
    return food;
}

FoodDesign Salad() {
    FoodDesign food;
    food.body = Sphere(1.34f, 14).Roughen(0.08f, 1.6f);
    // Leaves are 0.07 thick either way, so before ruffle and flare the inner ones end at 1.49 and
    // the outer ones start at 1.51. The larger flare and lower top of the outer leaves open them
    // around the head.
    food.trim = LettuceLeaf(1.42f, 62, 0.06f).Ring(3).Rotate(0, 20, 0) + LettuceLeaf(1.58f, 26, 0.24f).Ring(4);
    food.skin = [](Vector2 uv) {
        const Color leaf = Lerp(Hex(0x9CE052), Hex(0xC8F07C), TilingNoise(uv, 9, 7));
        return Lerp(leaf, Hex(0x6CC43C),
                    Below(Stripe(uv.x * 3 + uv.y * 3 + 0.2f * TilingNoise(uv, 14, 14)), 0.05f, 0.12f));
    };
    food.across = [](Vector2 p) {
        // Turn adds one fold over a full circle, which winds the rings into a spiral that still
        // meets itself at the seam. The noise then crumples it.
        const float r = p.Magnitude(), folds = r * 5 + Turn(p) + 1.1f * Noise(p * 4.5f);
        const Color leaf = Ramp(r, {{0.1f, Hex(0xFAFAC4)}, {0.6f, Hex(0xD4F086)}, {1, Hex(0x8EDA48)}});
        return Lerp(leaf, Lerp(Hex(0xBCD660), Hex(0x48A830), r),
                    Below(Stripe(folds), 0.12f, 0.16f) * Below(r, 0.95f, 0.1f));
    };
    food.iconAngles = {-14, 0, 0};
    return food;
}

FoodDesign Tomato() {
    FoodDesign food;
    const Outline profile{{0, -1.02f}, {0.7f, -0.88f}, {1.26f, -0.16f}, {1.16f, 0.56f}, {0.6f, 1}, {0, 0.88f}};
    food.body = Lobed(Turned(profile, 24, 3), 6, 0.022f);
    food.trim = Whorl(Leaf(0.92f, 0.34f, 38), 6, 66, {0.02f, 0.93f}, 10) + Stalk(0.88f, 0.46f, 0.1f, kLeafDark);
    food.skin = [](Vector2 uv) {
        return Ramp(uv.y, {{0.1f, Hex(0xE01A14)}, {0.7f, Hex(0xFA3020)}, {1, Hex(0xFF5E2A)}});
    };
    food.across = [](Vector2 p) { return TomatoChambers(p, 5); };
    food.along = [](Vector2 p) { return TomatoChambers(p, 4); };
    // A shallow cut stays within the wall, so it uses the plain wall colour without chambers or
    // seeds.
    food.shallow = TomatoWall;
    food.coreDepth = 0.22f;
    food.iconAngles = {-14, 0, -6};
    return food;
}

}  // namespace julienne::content

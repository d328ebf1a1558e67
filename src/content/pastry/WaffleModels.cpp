#include "content/pastry/WaffleModels.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace julienne::content::pastry {

namespace {

constexpr float kThickness = 1.1f;
/// The width of the rounded rim, and the pockets' spacing and depth, units.
constexpr float kRim = 0.55f;
constexpr float kPocketSpacing = 1.05f;
constexpr float kPocketDepth = 0.4f;
constexpr float kCell = 0.14f;

struct Nearest {
    float distance;
    Vector2 point;
};

/// An outline's edge from `a` to `a + ab`, with what every distance to it needs worked out once.
struct Edge {
    Vector2 a, b, ab;
    float length;
};

std::vector<Edge> Edges(const Outline& outline) {
    std::vector<Edge> edges;
    edges.reserve(outline.size());
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector2 a = outline[j], b = outline[i];
        edges.push_back({a, b, b - a, Dot(b - a, b - a)});
    }
    return edges;
}

/// Signed distance to a closed outline (negative inside) and the nearest point on it.
Nearest SignedDistance(const std::vector<Edge>& edges, Vector2 p) {
    float best = std::numeric_limits<float>::max();
    Vector2 nearest = p;
    bool inside = false;
    for (const Edge& edge : edges) {
        const Vector2 a = edge.a, b = edge.b, ab = edge.ab;
        const float length = edge.length;
        const float t = length > 0 ? std::clamp(Dot(p - a, ab) / length, 0.0f, 1.0f) : 0.0f;
        const Vector2 q = a + ab * t;
        // Squared distances compare the same and spare a square root for each edge.
        const Vector2 off = p - q;
        const float d = Dot(off, off);
        if (d < best) {
            best = d;
            nearest = q;
        }
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    best = std::sqrt(best);
    return {inside ? -best : best, nearest};
}

float Smoothstep(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// How deep the pocket is at a point: 0 on the ridges, 1 in the middle of a pocket.
float Pocket(Vector2 p) {
    const auto well = [](float v) {
        const float f = v / kPocketSpacing - std::floor(v / kPocketSpacing);
        const float fromRidge = std::min(f, 1 - f);
        return Smoothstep(0.13f, 0.27f, fromRidge);
    };
    return well(p.x) * well(p.y);
}

}  // namespace

const std::vector<WaffleType>& WaffleForms() {
    static const std::vector<WaffleType> forms{WaffleType::Default, WaffleType::Cat, WaffleType::Flower,
                                               WaffleType::Heart, WaffleType::Leaf};
    return forms;
}

Outline WaffleOutline(WaffleType type) {
    switch (type) {
        case WaffleType::Cat:
            return ClosedFillet({{3.5f, -0.4f},
                                 {3.2f, 1.3f},
                                 {3.4f, 4.1f},
                                 {1.4f, 2.6f},
                                 {0, 2.8f},
                                 {-1.4f, 2.6f},
                                 {-3.4f, 4.1f},
                                 {-3.2f, 1.3f},
                                 {-3.5f, -0.4f},
                                 {-2.6f, -3.1f},
                                 {0, -4.1f},
                                 {2.6f, -3.1f}},
                                0.7f, 4);
        case WaffleType::Flower: {
            // Six round petals.
            Outline petals;
            for (int i = 0; i < 96; ++i) {
                const float a = 6.2831853f * static_cast<float>(i) / 96;
                const float r = 3.55f + 0.85f * std::cos(6 * a);
                petals.push_back({r * std::cos(a), r * std::sin(a)});
            }
            return petals;
        }
        case WaffleType::Heart: return Heart(8.8f);
        case WaffleType::Leaf: {
            // Pointed at both ends and turned a little, as a leaf lies.
            Outline leaf;
            const float turn = 0.45f;
            for (int i = 0; i < 96; ++i) {
                const float t = 6.2831853f * static_cast<float>(i) / 96;
                const float side = std::sin(t) >= 0 ? 1.0f : -1.0f;
                const Vector2 p{3.5f * side * std::pow(std::abs(std::sin(t)), 1.7f), 4.3f * std::cos(t)};
                leaf.push_back(
                    {p.x * std::cos(turn) - p.y * std::sin(turn), p.x * std::sin(turn) + p.y * std::cos(turn)});
            }
            return leaf;
        }
        default: return Circle(4.3f, 48);
    }
}

Model WaffleModel(WaffleType type) {
    const Outline outline = WaffleOutline(type);
    Vector2 low = outline.front(), high = outline.front();
    for (const Vector2& p : outline) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    low -= Vector2(kCell, kCell);
    high += Vector2(kCell, kCell);
    const int columns = static_cast<int>(std::ceil((high.x - low.x) / kCell));
    const int rows = static_cast<int>(std::ceil((high.y - low.y) / kCell));
    const Color ridge = Color::Hex(0xD98F3C), pocket = Color::Hex(0xF3C46A), rim = Color::Hex(0xC77E30);

    // The distance field is the costly part and both faces share it, so it is measured once.
    const int stride = columns + 1;
    const std::vector<Edge> edges = Edges(outline);
    std::vector<Nearest> field;
    std::vector<bool> inside;
    field.reserve(static_cast<std::size_t>(stride * (rows + 1)));
    inside.reserve(field.capacity());
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= columns; ++i) {
            field.push_back(SignedDistance(edges, {low.x + kCell * i, low.y + kCell * j}));
            inside.push_back(field.back().distance < 0);
        }
    }

    Model waffle;
    waffle.vertices.reserve(2 * field.size());
    for (int side = 0; side < 2; ++side) {
        const bool top = side == 0;
        for (int j = 0; j <= rows; ++j) {
            for (int i = 0; i <= columns; ++i) {
                const Vector2 p{low.x + kCell * i, low.y + kCell * j};
                const Nearest& n = field[static_cast<std::size_t>(j * stride + i)];
                // Points outside are pulled onto the outline, so that the rim follows it smoothly.
                const Vector2 at = n.distance < 0 ? p : n.point;
                const float in = std::max(-n.distance, 0.0f);
                const float t = std::min(in / kRim, 1.0f);
                const float round = std::sqrt(std::max(0.0f, 1 - (1 - t) * (1 - t)));
                float y;
                Color color;
                if (top) {
                    const float depth = Pocket(at) * Smoothstep(kRim, kRim + 0.45f, in);
                    y = 0.3f + (kThickness - 0.3f) * round - kPocketDepth * depth;
                    color = Lerp(Lerp(rim, ridge, round), pocket, depth);
                } else {
                    y = 0.3f * (1 - round);
                    color = Lerp(rim, ridge, 0.6f);
                }
                waffle.vertices.push_back({{at.x, y, at.y},
                                           {},
                                           {(at.x - low.x) / (high.x - low.x), (at.y - low.y) / (high.y - low.y)},
                                           color});
            }
        }
        const int base = top ? 0 : stride * (rows + 1);
        for (int j = 0; j < rows; ++j) {
            for (int i = 0; i < columns; ++i) {
                const int a = j * stride + i, b = a + 1, c = a + stride, d = c + 1;
                if (!inside[a] && !inside[b] && !inside[c] && !inside[d]) continue;
                if (top) {
                    waffle.indices.insert(waffle.indices.end(),
                                          {base + a, base + c, base + d, base + a, base + d, base + b});
                } else {
                    waffle.indices.insert(waffle.indices.end(),
                                          {base + a, base + d, base + c, base + a, base + b, base + d});
                }
            }
        }
    }
    return waffle.Smooth(70);
}

Model WaffleCollisionModel(WaffleType type) {
    // A slab as high as the ridges, its edge bevelled like the rounded rim: pieces rest on the ridges anyway, and
    // a few hundred triangles in place of the drawn grid's many thousands keep contact tests cheap.
    return Extrude(WaffleOutline(type), kThickness, 0.3f, {}, 1).Move(0, kThickness / 2, 0);
}

Model WaffleFormModel(WaffleType type, bool top) {
    const Outline outline = WaffleOutline(type);
    Outline rim;
    for (const Vector2& p : outline) rim.push_back(p * 1.1f);
    Model plate =
        Extrude(RoundedRectangle({12.4f, 11.8f}, 1.4f), 0.5f, 0.15f).Move(0, 0.25f, 0).Paint(Color::Hex(0x3B3F47));
    // A raised wall round the form, and the form's floor with a grid of darker ridges.
    plate += Extrude(rim, 0.6f, 0.12f, {outline}).Move(0, 0.8f, 0).Paint(Color::Hex(0x4C525C));
    plate += Extrude(outline, 0.12f, 0.04f).Move(0, 0.56f, 0).Paint(Color::Hex(0x33373E));
    return top ? plate.Rotate(0, 0, 180) : plate;
}

}  // namespace julienne::content::pastry

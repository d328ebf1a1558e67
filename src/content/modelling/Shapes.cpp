#include "content/modelling/Shapes.h"

#include <algorithm>
#include <cmath>

namespace julienne::content {
namespace {

constexpr float kTurn = 2 * kPi;
/// Cosine of the sharpest corner of a lathe profile that is still shaded smoothly: 50 degrees.
constexpr float kCreaseCosine = 0.643f;
/// Profile points this near to the axis or to each other are snapped together, which keeps the surface closed.
constexpr float kSnapDistance = 1e-5f;

/// A sheet of (columns + 1) x (rows + 1) vertices. Triangles that collapse, as at a pole, are left out.
template <class MakeVertex>
Model Grid(int columns, int rows, MakeVertex makeVertex) {
    Model model;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) model.vertices.push_back(makeVertex(column, row));
    }
    const auto add = [&](int a, int b, int c) {
        const Vector3 p = model.vertices[a].position, q = model.vertices[b].position, r = model.vertices[c].position;
        if (p != q && q != r && r != p) model.indices.insert(model.indices.end(), {a, b, c});
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int low = row * (columns + 1) + column, high = low + columns + 1;
            add(low, high, high + 1);
            add(low, high + 1, low + 1);
        }
    }
    return model;
}

/// The last column repeats the first exactly, so that the seam has no crack.
Vector2 Around(int column, int columns) {
    const float angle = kTurn * (column % columns) / columns;
    return {std::cos(angle), std::sin(angle)};
}

template <class Point>
std::vector<Point> WithoutRepeats(std::vector<Point> points) {
    const auto same = [](Point a, Point b) { return Distance(a, b) < kSnapDistance; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    return points;
}

/// For each point, the share of the line's length that lies before it.
template <class Point>
std::vector<float> LengthShares(const std::vector<Point>& points) {
    std::vector<float> shares{0};
    for (size_t i = 1; i < points.size(); ++i) shares.push_back(shares.back() + Distance(points[i - 1], points[i]));
    const float total = shares.back();
    for (float& share : shares) share /= total;
    return shares;
}

struct LatheRing {
    Vector2 point;
    Vector2 normal;
    float v;
};

std::vector<LatheRing> LatheRings(Outline profile) {
    for (Vector2& point : profile) point.x = point.x < kSnapDistance ? 0 : point.x;
    const bool closed = Distance(profile.front(), profile.back()) < kSnapDistance;
    if (closed) profile.back() = profile.front();
    const int last = static_cast<int>(profile.size()) - 1;
    const std::vector<float> shares = LengthShares(profile);
    std::vector<LatheRing> rings;
    for (int i = 0; i <= last; ++i) {
        const int before = i > 0 ? i - 1 : (closed ? last - 1 : 0);
        const int after = i < last ? i : (closed ? 0 : last - 1);
        const Vector2 in = profile[before + 1] - profile[before], out = profile[after + 1] - profile[after];
        const Vector2 inNormal = Vector2(in.y, -in.x).Normalized(), outNormal = Vector2(out.y, -out.x).Normalized();
        if (Dot(inNormal, outNormal) < kCreaseCosine) {
            rings.push_back({profile[i], inNormal, shares[i]});
            rings.push_back({profile[i], outNormal, shares[i]});
            continue;
        }
        // The longer side weighs more, which keeps flat faces flat next to their bevels.
        Vector2 normal = (inNormal * in.Magnitude() + outNormal * out.Magnitude()).Normalized();
        if (profile[i].x == 0 && std::abs(normal.y) > kCreaseCosine) normal = {0, Sign(normal.y)};
        rings.push_back({profile[i], normal, shares[i]});
    }
    return rings;
}

struct SweepRing {
    Vector3 centre;
    Vector3 direction;
    float radius;
    float v;
};

/// Closes one end of a tube with a dome; `outwards` is 1 at the end of the path and -1 at its start.
void AppendDome(std::vector<SweepRing>& rings, float outwards, int steps) {
    const SweepRing end = rings.back();
    for (int step = 1; step <= steps && end.radius > 0; ++step) {
        const float angle = kTurn / 4 * step / steps;
        rings.push_back({end.centre + end.direction * (outwards * end.radius * std::sin(angle)), end.direction,
                         step == steps ? 0 : end.radius * std::cos(angle), end.v});
    }
}

/// One face of a rounded box: a grid on the plain box whose border cells are pulled onto the rounding.
Model BoxFace(Vector3 half, float radius, int steps, int axis, float side) {
    const int uAxis = (axis + (side > 0 ? 2 : 1)) % 3, vAxis = (axis + (side > 0 ? 1 : 2)) % 3;
    const int cells = 2 * steps + 1;
    const auto lean = [&](int i) {
        const int fromEdge = std::min(i, cells - i);
        const float slope =
            fromEdge == 0 && steps > 0 ? 1 : std::tan(kTurn / 8 * (steps - fromEdge) / std::max(steps, 1));
        return i <= steps ? -slope : slope;
    };
    return Grid(cells, cells, [&](int column, int row) {
        Vector3 corner, normal;
        corner[axis] = normal[axis] = side;
        corner[uAxis] = column <= steps ? -1 : 1;
        corner[vAxis] = row <= steps ? -1 : 1;
        normal[uAxis] = lean(column);
        normal[vAxis] = lean(row);
        normal = normal.Normalized();
        const Vector3 position = corner * (half - Vector3::One() * radius) + normal * radius;
        const auto share = [&](int i) { return InverseLerp(-half[i], half[i], position[i]); };
        return Model::Vertex{position, normal, {share(axis == 0 ? 2 : 0), share(axis == 1 ? 2 : 1)}};
    });
}

}  // namespace

Model Lathe(const Outline& profile, int segments) {
    const Outline points = WithoutRepeats(profile);
    if (points.size() < 2) return {};
    const std::vector<LatheRing> rings = LatheRings(points);
    return Grid(segments, static_cast<int>(rings.size()) - 1, [&](int column, int row) {
        const LatheRing& ring = rings[row];
        const Vector2 around = Around(column, segments);
        const auto spin = [&](Vector2 flat) { return Vector3(flat.x * around.x, flat.y, flat.x * around.y); };
        return Model::Vertex{spin(ring.point), spin(ring.normal), {static_cast<float>(column) / segments, ring.v}};
    });
}

Model Sphere(float radius, int segments) {
    return Lathe(Arc({}, radius, -90, 90, std::max(segments / 2, 4)), segments);
}

Model Ellipsoid(Vector3 radii, int segments) { return Sphere(1, segments).Scale(radii); }

Model Capsule(float radius, float height, int segments) {
    const float half = std::max(height / 2 - radius, 0.0f);
    const int steps = std::max(segments / 4, 2);
    Outline profile = Arc({0, -half}, radius, -90, 0, steps);
    for (Vector2 point : Arc({0, half}, radius, 0, 90, steps)) profile.push_back(point);
    return Lathe(profile, segments);
}

Model Cylinder(float radius, float height, float bevel, int segments) {
    return Cone(radius, radius, height, bevel, segments);
}

Model Cone(float bottomRadius, float topRadius, float height, float bevel, int segments) {
    const float half = height / 2;
    const Outline corners{{0, -half}, {bottomRadius, -half}, {topRadius, half}, {0, half}};
    return Lathe(Fillet(WithoutRepeats(corners), bevel), segments);
}

Model Torus(float radius, float tubeRadius, int segments, int sides) {
    return Lathe(Arc({radius, 0}, tubeRadius, -180, 180, sides), segments).Smooth();
}

Model RoundedBox(Vector3 size, float radius, int steps) {
    const Vector3 half = size * 0.5f;
    radius = steps > 0 ? std::min({radius, half.x, half.y, half.z}) : 0;
    Model box;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) box += BoxFace(half, radius, radius > 0 ? steps : 0, axis, side);
    }
    return box;
}

Model Block(Vector3 size) { return RoundedBox(size, 0, 0); }

Model Panel(Vector2 size) {
    return Surface([size](float u, float v) { return Vector3((u - 0.5f) * size.x, 0, (v - 0.5f) * size.y); }, 1, 1);
}

Model Sweep(const Path& path, const std::function<float(float)>& radius, int sides) {
    const Path points = WithoutRepeats(path);
    if (points.size() < 2) return {};
    const std::vector<float> shares = LengthShares(points);
    const size_t last = points.size() - 1;
    const auto ringAt = [&](size_t i) {
        const Vector3 direction = (points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0]).Normalized();
        const float size = radius(shares[i]);
        return SweepRing{points[i], direction, size > kSnapDistance ? size : 0, shares[i]};
    };
    const int domeSteps = std::max(sides / 4, 1);
    std::vector<SweepRing> rings{ringAt(0)};
    AppendDome(rings, -1, domeSteps);
    std::reverse(rings.begin(), rings.end());
    for (size_t i = 1; i <= last; ++i) rings.push_back(ringAt(i));
    AppendDome(rings, 1, domeSteps);

    // Each ring takes its sideways axis from the one before, so the tube does not twist.
    std::vector<Vector3> sideways;
    Vector3 side = std::abs(rings.front().direction.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    for (const SweepRing& ring : rings) {
        side = ProjectOnPlane(side, ring.direction).Normalized();
        sideways.push_back(side);
    }
    const auto vertex = [&](int column, int row) {
        const SweepRing& ring = rings[row];
        const Vector2 around = Around(column, sides);
        const Vector3 outwards = sideways[row] * around.x + Cross(sideways[row], ring.direction) * around.y;
        return Model::Vertex{ring.centre + outwards * ring.radius, {}, {static_cast<float>(column) / sides, ring.v}};
    };
    return Grid(sides, static_cast<int>(rings.size()) - 1, vertex).Smooth();
}

Model Sweep(const Path& path, float radius, int sides) {
    return Sweep(
        path, [radius](float) { return radius; }, sides);
}

Model Rod(Vector3 from, Vector3 to, float radius, int sides) { return Sweep(Path{from, to}, radius, sides); }

Model Surface(const std::function<Vector3(float, float)>& point, int columns, int rows) {
    const auto vertex = [&](int column, int row) {
        const Vector2 uv(static_cast<float>(column) / columns, static_cast<float>(row) / rows);
        return Model::Vertex{point(uv.x, uv.y), {}, uv};
    };
    return Grid(columns, rows, vertex).Smooth();
}

}  // namespace julienne::content

#include "content/modelling/Model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "content/modelling/Patterns.h"
#include "engine/math/Quaternion.h"

namespace julienne::content {
namespace {

/// Step of the finite differences that carry normals through a deformation, in units.
constexpr float kNormalProbe = 4e-3f;
/// Vertices closer than about 1 / this share their normal.
constexpr float kWeldsPerUnit = 1e4f;
constexpr float kSmallestHeight = 1e-4f;

template <class Change>
Model EachVertex(Model model, Change change) {
    for (Model::Vertex& vertex : model.vertices) change(vertex);
    return model;
}

Model Turn(const Model& model, Quaternion rotation) {
    return EachVertex(model, [&](Model::Vertex& vertex) {
        vertex.position = rotation * vertex.position;
        vertex.normal = rotation * vertex.normal;
    });
}

void ReverseWinding(Model& model) {
    for (size_t i = 0; i < model.indices.size(); i += 3) std::swap(model.indices[i + 1], model.indices[i + 2]);
}

/// Unlike the engine's normalisation this accepts the very short cross products of small triangles.
Vector3 Direction(Vector3 vector, Vector3 fallback) {
    const float length = vector.Magnitude();
    return length > 1e-20f ? vector / length : fallback;
}

/// Maps y to 0 at the model's lowest point and 1 at its highest.
struct HeightScale {
    explicit HeightScale(const Model& model) {
        const Bounds bounds = model.GetBounds();
        bottom = bounds.Min().y;
        height = std::max(bounds.size.y, kSmallestHeight);
    }
    float operator()(float y) const { return (y - bottom) / height; }

    float bottom;
    float height;
};

/// Hashes a few welded coordinates for the maps that weld corners.
struct WeldHash {
    template <std::size_t N>
    std::size_t operator()(const std::array<long, N>& key) const {
        std::size_t hash = 0;
        for (long value : key) hash = hash * 1000003u ^ std::hash<long>{}(value);
        return hash;
    }
};

std::array<long, 3> WeldKey(Vector3 position) {
    const Vector3 scaled = position * kWeldsPerUnit;
    return {std::lround(scaled.x), std::lround(scaled.y), std::lround(scaled.z)};
}

}  // namespace

Model& Model::operator+=(const Model& part) {
    if (&part == this) return *this += Model(part);
    const int offset = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), part.vertices.begin(), part.vertices.end());
    for (int index : part.indices) indices.push_back(index + offset);
    return *this;
}

Model Model::Move(Vector3 offset) const {
    return EachVertex(*this, [&](Vertex& vertex) { vertex.position += offset; });
}

Model Model::Rotate(float x, float y, float z) const { return Turn(*this, Quaternion::Euler(x, y, z)); }

Model Model::Aim(Vector3 direction) const {
    return Turn(*this, Quaternion::FromToRotation(Vector3(0, 1, 0), direction));
}

Model Model::Scale(Vector3 factors) const {
    const bool mirrors = factors.x * factors.y * factors.z < 0;
    const Vector3 cofactors = Vector3(factors.y * factors.z, factors.x * factors.z, factors.x * factors.y);
    Model result = EachVertex(*this, [&](Vertex& vertex) {
        vertex.position = vertex.position * factors;
        vertex.normal = Direction(vertex.normal * (mirrors ? -cofactors : cofactors), vertex.normal);
    });
    if (mirrors) ReverseWinding(result);
    return result;
}

Model Model::Centre() const { return Move(-GetBounds().center); }

Model Model::Ground() const { return Move(0, -GetBounds().Min().y, 0); }

Model Model::MirrorX() const { return *this + Scale(-1, 1, 1); }

Model Model::Ring(int count) const {
    Model result;
    for (int i = 0; i < count; ++i) result += Rotate(0, 360.0f * i / count, 0);
    return result;
}

Model Model::Repeat(int count, Vector3 step) const {
    Model result;
    for (int i = 0; i < count; ++i) result += Move(step * static_cast<float>(i));
    return result;
}

Model Model::Deform(const std::function<Vector3(Vector3)>& move) const {
    return EachVertex(*this, [&](Vertex& vertex) {
        const Vector3 at = vertex.position;
        const Vector3 across = Perpendicular(vertex.normal) * kNormalProbe;
        const Vector3 along = Cross(vertex.normal, across);
        const Vector3 normal = Cross(move(at + across) - move(at - across), move(at + along) - move(at - along));
        vertex.position = move(at);
        vertex.normal = Direction(normal, vertex.normal);
    });
}

Model Model::Bend(float degrees) const {
    if (degrees == 0) return *this;
    const float radius = HeightScale(*this).height / (degrees * kDegToRad);
    return Deform([radius](Vector3 p) {
        const float angle = p.y / radius;
        return Vector3(radius - (radius - p.x) * std::cos(angle), (radius - p.x) * std::sin(angle), p.z);
    });
}

Model Model::Taper(float bottom, float top) const {
    const HeightScale height(*this);
    return Deform([&](Vector3 p) {
        const float factor = std::lerp(bottom, top, height(p.y));
        return Vector3(p.x * factor, p.y, p.z * factor);
    });
}

Model Model::Twist(float degrees) const {
    const HeightScale height(*this);
    return Deform([&](Vector3 p) { return Quaternion::Euler(0, degrees * height(p.y), 0) * p; });
}

Model Model::Roughen(float amount, float frequency, int seed) const {
    return Deform([=](Vector3 p) {
        const Vector3 q = p * frequency;
        const Vector3 noise(Noise(q, seed * 3), Noise(q, seed * 3 + 1), Noise(q, seed * 3 + 2));
        return p + (noise * 2.0f - Vector3::One()) * amount;
    });
}

Model Model::Smooth(float creaseDegrees) const {
    struct Face {
        Vector3 normal;
        float cornerAngle;
    };
    // Corners are welded by position: each vertex gets the number of its welded point, and each point its faces.
    // A vertex is welded once, however many triangles share it.
    std::unordered_map<std::array<long, 3>, int, WeldHash> pointOf;
    pointOf.reserve(vertices.size());
    std::vector<int> pointOfVertex(vertices.size(), -1);
    std::vector<int> cornerPoint(indices.size());
    std::vector<float> cornerAngle(indices.size());
    std::vector<Vector3> faceNormals;
    faceNormals.reserve(indices.size() / 3);
    for (size_t first = 0; first < indices.size(); first += 3) {
        const Vector3 corner[3] = {vertices[indices[first]].position, vertices[indices[first + 1]].position,
                                   vertices[indices[first + 2]].position};
        faceNormals.push_back(Direction(Cross(corner[1] - corner[0], corner[2] - corner[0]), {}));
        // The edge from corner i to the next; the edge back to the previous corner is the previous edge reversed.
        const Vector3 edge[3] = {Direction(corner[1] - corner[0], {}), Direction(corner[2] - corner[1], {}),
                                 Direction(corner[0] - corner[2], {})};
        for (int i = 0; i < 3; ++i) {
            const float cosine = Dot(edge[i], -edge[(i + 2) % 3]);
            int& point = pointOfVertex[indices[first + i]];
            if (point < 0) {
                point = pointOf.try_emplace(WeldKey(corner[i]), static_cast<int>(pointOf.size())).first->second;
            }
            cornerPoint[first + i] = point;
            cornerAngle[first + i] = std::acos(Clamp(cosine, -1.0f, 1.0f));
        }
    }
    // The faces at each point, in the order of their corners: facesAt[start[p]] up to facesAt[start[p + 1]].
    std::vector<int> start(pointOf.size() + 1, 0);
    for (int point : cornerPoint) ++start[point + 1];
    for (size_t p = 1; p < start.size(); ++p) start[p] += start[p - 1];
    std::vector<Face> facesAt(indices.size());
    std::vector<int> filled(start.begin(), start.end() - 1);
    for (size_t i = 0; i < indices.size(); ++i)
        facesAt[filled[cornerPoint[i]]++] = {faceNormals[i / 3], cornerAngle[i]};

    // A vertex on a crease is split into one copy for each normal that it needs. The copies of a vertex are chained
    // from its first, in the order made: most vertices have only the one, and a list each would cost an allocation.
    const float smallestCosine = CosDeg(creaseDegrees) - 1e-4f;
    struct Copy {
        std::array<long, 3> normalKey;
        int index;
        int next;
    };
    std::vector<int> firstCopy(vertices.size(), -1);
    std::vector<Copy> copies;
    copies.reserve(vertices.size());
    Model result;
    result.vertices.reserve(vertices.size());
    result.indices.reserve(indices.size());
    for (size_t i = 0; i < indices.size(); ++i) {
        Vector3 sum;
        const int point = cornerPoint[i];
        for (int f = start[point]; f < start[point + 1]; ++f) {
            const Face& face = facesAt[f];
            if (Dot(face.normal, faceNormals[i / 3]) >= smallestCosine) sum += face.normal * face.cornerAngle;
        }
        const Vector3 normal = Direction(sum, {0, 1, 0});
        const std::array<long, 3> normalKey = WeldKey(normal);
        int* link = &firstCopy[indices[i]];
        while (*link >= 0 && copies[*link].normalKey != normalKey) link = &copies[*link].next;
        if (*link >= 0) {
            result.indices.push_back(copies[*link].index);
            continue;
        }
        *link = static_cast<int>(copies.size());
        copies.push_back({normalKey, static_cast<int>(result.vertices.size()), -1});
        result.indices.push_back(copies.back().index);
        result.vertices.push_back(vertices[indices[i]]);
        result.vertices.back().normal = normal;
    }
    return result;
}

Model Model::Invert() const {
    Model result = EachVertex(*this, [](Vertex& vertex) { vertex.normal = -vertex.normal; });
    ReverseWinding(result);
    return result;
}

Model Model::Paint(Color color) const {
    return EachVertex(*this, [&](Vertex& vertex) { vertex.color = color; });
}

Model Model::Paint(const std::function<Color(const Vertex&)>& color) const {
    return EachVertex(*this, [&](Vertex& vertex) { vertex.color = color(vertex); });
}

Model Model::Gradient(Color bottom, Color top) const {
    const HeightScale height(*this);
    return Paint([&](const Vertex& vertex) { return Lerp(bottom, top, height(vertex.position.y)); });
}

Model Model::MapUv(const std::function<Vector2(const Vertex&)>& uv) const {
    return EachVertex(*this, [&](Vertex& vertex) { vertex.uv = uv(vertex); });
}

Model Model::BoxUv(float tileSize) const {
    return MapUv([tileSize](const Vertex& vertex) {
        const Vector3 p = vertex.position / tileSize;
        const Vector3 n = Abs(vertex.normal);
        if (n.y >= n.x && n.y >= n.z) return Vector2(p.x, p.z);
        return n.x > n.z ? Vector2(p.z, p.y) : Vector2(p.x, p.y);
    });
}

Bounds Model::GetBounds() const {
    if (vertices.empty()) return {};
    Vector3 low = vertices.front().position;
    Vector3 high = low;
    for (const Vertex& vertex : vertices) {
        low = Min(low, vertex.position);
        high = Max(high, vertex.position);
    }
    return Bounds::FromMinMax(low, high);
}

MeshPtr Model::ToMesh() const {
    Mesh mesh;
    mesh.vertices.reserve(vertices.size());
    mesh.normals.reserve(vertices.size());
    mesh.colors.reserve(vertices.size());
    mesh.uv.reserve(vertices.size());
    for (const Vertex& vertex : vertices) {
        mesh.vertices.push_back(vertex.position);
        mesh.normals.push_back(vertex.normal);
        mesh.colors.push_back(Color32(vertex.color));
        mesh.uv.push_back(vertex.uv);
    }
    mesh.triangles = indices;
    return Share(std::move(mesh));
}

}  // namespace julienne::content

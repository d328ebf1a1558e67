#include "engine/physics/ConvexCollider.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/core/Service.h"
#include "engine/physics/detail/PhysicsObject.h"

namespace julienne {

namespace {

/// The skin that Bullet keeps around a hull, at most; small pieces get a tenth of their size.
constexpr float kHullMargin = 0.04f;
/// Flat or thin hulls weigh as if they were at least this thick, in units.
constexpr float kMinThickness = 0.05f;

/// Corners that span the points: the farthest from the middle, then each time the one farthest from all chosen.
std::vector<Vector3> Spanning(const std::vector<Vector3>& points, int count) {
    Vector3 middle;
    for (const Vector3& point : points) middle += point;
    middle /= static_cast<float>(points.size());
    std::vector<float> nearest(points.size());
    for (size_t i = 0; i < points.size(); ++i) nearest[i] = -(points[i] - middle).SqrMagnitude();
    std::vector<Vector3> chosen;
    std::vector<float> distances(points.size(), std::numeric_limits<float>::max());
    size_t next = std::min_element(nearest.begin(), nearest.end()) - nearest.begin();
    while (static_cast<int>(chosen.size()) < count) {
        chosen.push_back(points[next]);
        for (size_t i = 0; i < points.size(); ++i) {
            distances[i] = std::min(distances[i], (points[i] - points[next]).SqrMagnitude());
        }
        next = std::max_element(distances.begin(), distances.end()) - distances.begin();
        if (distances[next] <= 0) break;
    }
    return chosen;
}

void ComputeHull(btConvexHullComputer& hull, const std::vector<Vector3>& points) {
    hull.compute(&points[0].x, static_cast<int>(sizeof(Vector3)), static_cast<int>(points.size()), 0, 0);
}

/// Hulls already computed, by the mesh's version and the most corners kept: every food taken from the fridge, every
/// plate and tool shares its template's mesh, and a hull of a detailed mesh costs milliseconds. An entry lives as
/// long as its mesh; a cut piece's own mesh dies with the piece and is dropped at the next sweep.
struct HullCache {
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        std::vector<Vector3> points;
        std::vector<int> triangles;
    };
    struct KeyHash {
        std::size_t operator()(const std::pair<std::uint64_t, int>& key) const {
            return std::hash<std::uint64_t>()(key.first * 64 + static_cast<std::uint64_t>(key.second));
        }
    };
    std::unordered_map<std::pair<std::uint64_t, int>, Entry, KeyHash> entries;
    std::size_t sweepAt = 256;

    void Add(const MeshPtr& mesh, int maxPoints, const std::vector<Vector3>& points,
             const std::vector<int>& triangles) {
        if (entries.size() >= sweepAt) {
            std::erase_if(entries, [](const auto& entry) { return entry.second.mesh.expired(); });
            sweepAt = std::max<std::size_t>(256, 2 * entries.size());
        }
        entries[{mesh->Version(), maxPoints}] = {mesh, points, triangles};
    }
};

}  // namespace

void ConvexCollider::SetMesh(MeshPtr mesh) {
    _mesh = std::move(mesh);
    ShapeChanged();
}

void ConvexCollider::SetMaxPoints(int points) {
    _maxPoints = std::max(points, 4);
    _builtMesh = nullptr;
    ShapeChanged();
}

const std::vector<Vector3>& ConvexCollider::HullPoints() const {
    BuildHull();
    return _points;
}

const std::vector<int>& ConvexCollider::HullTriangles() const {
    BuildHull();
    return _triangles;
}

void ConvexCollider::BuildHull() const {
    if (_builtMesh == _mesh.get() && (!_mesh || _builtVersion == _mesh->Version())) return;
    _builtMesh = _mesh.get();
    _builtVersion = _mesh ? _mesh->Version() : 0;
    _points.clear();
    _triangles.clear();
    if (!_mesh || _mesh->vertices.empty()) return;

    // A version is shared only by plain copies of one mesh, with the same vertices; 0 is a mesh never finished.
    HullCache& cache = Service<HullCache>();
    if (_mesh->Version() != 0) {
        const auto found = cache.entries.find({_mesh->Version(), _maxPoints});
        if (found != cache.entries.end() && !found->second.mesh.expired()) {
            _points = found->second.points;
            _triangles = found->second.triangles;
            return;
        }
    }

    btConvexHullComputer hull;
    ComputeHull(hull, _mesh->vertices);
    std::vector<Vector3> corners;
    for (int i = 0; i < hull.vertices.size(); ++i) corners.push_back(FromBullet(hull.vertices[i]));
    if (static_cast<int>(corners.size()) > _maxPoints) {
        corners = Spanning(corners, _maxPoints);
        ComputeHull(hull, corners);
    }
    for (int i = 0; i < hull.vertices.size(); ++i) _points.push_back(FromBullet(hull.vertices[i]));
    // Each face is a fan from its first corner.
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        const int a = first->getSourceVertex();
        const btConvexHullComputer::Edge* edge = first->getNextEdgeOfFace();
        int b = edge->getSourceVertex();
        for (int guard = 0; guard < hull.edges.size(); ++guard) {
            const int c = edge->getTargetVertex();
            if (c == a) break;
            _triangles.insert(_triangles.end(), {a, b, c});
            b = c;
            edge = edge->getNextEdgeOfFace();
        }
    }
    if (_mesh->Version() != 0) cache.Add(_mesh, _maxPoints, _points, _triangles);
}

MassProperties ConvexCollider::Mass(Vector3 scale) const {
    BuildHull();
    if (_points.empty()) return {};
    std::vector<Vector3> scaled(_points.size());
    Bounds bounds{_points[0] * scale, {}};
    for (size_t i = 0; i < _points.size(); ++i) {
        scaled[i] = _points[i] * scale;
        bounds.Encapsulate(scaled[i]);
    }
    const Vector3 size = bounds.size;
    if (std::max({size.x, size.y, size.z}) < kMinExtent) return {};
    MassProperties solid = MassProperties::Mesh(scaled, _triangles);
    if (solid.volume < 0) {
        solid.volume = -solid.volume;
        solid.firstMoment = -solid.firstMoment;
        for (auto& row : solid.covariance) {
            for (float& value : row) value = -value;
        }
    }
    // A sliver has next to no volume: weigh it as the box around it, given a little thickness.
    const Vector3 thick = Max(size, {kMinThickness, kMinThickness, kMinThickness});
    if (solid.volume < 0.05f * thick.x * thick.y * thick.z) {
        return MassProperties::Box(thick).Moved(bounds.center, Quaternion::Identity());
    }
    return solid;
}

std::unique_ptr<btCollisionShape> ConvexCollider::MakeShape(Vector3 scale, const Pose& frame, Pose& placement) const {
    BuildHull();
    if (_points.empty()) return nullptr;
    Bounds bounds{_points[0] * scale, {}};
    std::vector<btScalar> baked;
    baked.reserve(_points.size() * 3);
    for (const Vector3& point : _points) {
        bounds.Encapsulate(point * scale);
        const Vector3 p = frame * (point * scale);
        baked.insert(baked.end(), {p.x, p.y, p.z});
    }
    const float largest = std::max({bounds.size.x, bounds.size.y, bounds.size.z});
    if (largest < kMinExtent) return nullptr;
    // Points are baked into the target frame, so the shape sits at its origin.
    placement = {};
    auto shape = std::make_unique<btConvexHullShape>(baked.data(), static_cast<int>(_points.size()),
                                                     static_cast<int>(3 * sizeof(btScalar)));
    shape->setMargin(std::min(kHullMargin, largest * 0.1f));
    return shape;
}

void ConvexCollider::CopyFrom(const Component& source, const CopyMap& map) {
    Collider::CopyFrom(source, map);
    const auto& other = static_cast<const ConvexCollider&>(source);
    _mesh = other._mesh;
    _maxPoints = other._maxPoints;
    ShapeChanged();
}

}  // namespace julienne

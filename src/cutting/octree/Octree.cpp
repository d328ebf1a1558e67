/*
 * Files points into nested boxes and draws the result as debug lines. `Insert` keeps a point in
 * the first node on its path with room, splitting a full node on demand, and `Draw` walks the same
 * tree. Points held before a split stay in the parent.
 */
#include "cutting/octree/Octree.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/DebugLines.h"

namespace julienne {
namespace {

constexpr Color kYellow{1, 0.92f, 0.016f, 1};
constexpr Color kGreen{0, 1, 0, 1};
/// Length of the rays that mark a point, in local units.
constexpr float kPointMarkLength = 0.1f;
/// How long a rejected point stays marked, in seconds.
constexpr float kRejectedMarkSeconds = 5;

}  // namespace

std::string Point::ToString() const { return fmt::format("{},{},{}", x, y, z); }

// At a capacity of 4 the fifth point splits the node and goes to a child. The capacity must be at
// least 1, or no node would keep a point. Equal points are not merged.
bool Octree::Insert(Point point) {
    if (!_boundary.Contains(point)) return false;
    if (static_cast<int>(_points.size()) < _capacity) {
        _points.push_back(point);
        return true;
    }
    if (!_divided) Subdivide();
    // The children's boxes do not overlap, so at most one can accept. A point refused deeper down
    // is refused again by each ancestor, and logged each time.
    for (Octree* child : Children()) {
        if (child->Insert(point)) return true;
    }
    Log::Info("Cannot add point: {}", point.ToString());
    DebugLines::Draw(Vector3::Zero(), point.Position(), kYellow, kRejectedMarkSeconds);
    return false;
}

// A half width of 8 around 0 gives children of half width 4 centred at -4 and 4. Calling this
// again replaces the children and drops their points.
void Octree::Subdivide() {
    const float w = _boundary.width / 2, h = _boundary.height / 2, d = _boundary.depth / 2;
    const auto child = [&](float east, float north, float back) {
        return std::make_unique<Octree>(
            Cube(_boundary.centerX + east * w, _boundary.centerY + north * h, _boundary.centerZ + back * d, w, h, d),
            _capacity);
    };
    _northEastBack = child(1, 1, 1);
    _northWestBack = child(-1, 1, 1);
    _southEastBack = child(1, -1, 1);
    _southWestBack = child(-1, -1, 1);
    _northEastFront = child(1, 1, -1);
    _northWestFront = child(-1, 1, -1);
    _southEastFront = child(1, -1, -1);
    _southWestFront = child(-1, -1, -1);
    _divided = true;
}

// The pointers are null until the split, so callers check or set `_divided` first.
std::vector<Octree*> Octree::Children() const {
    return {_northEastBack.get(),  _northWestBack.get(),  _southEastBack.get(),  _southWestBack.get(),
            _northEastFront.get(), _northWestFront.get(), _southEastFront.get(), _southWestFront.get()};
}

void Octree::DrawDebug() const { Draw(); }

// There is no separate scene view to draw into, so the figure goes to the debug lines as well.
void Octree::DrawGizmos() const { Draw(); }

void Octree::Draw() const {
    const Vector3 center(_boundary.centerX, _boundary.centerY, _boundary.centerZ);
    const Vector3 half(_boundary.width, _boundary.height, _boundary.depth);
    // Bits 1, 2 and 4 of the index choose the positive side in x, y and z: corner 5 is (+, -, +).
    const auto corner = [&](int i) {
        return center + half * Vector3(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f);
    };
    // The twelve edges join corners that differ along one axis.
    for (int i = 0; i < 8; ++i) {
        for (int axis : {1, 2, 4}) {
            // Drawn only from the end whose bit is clear, so no edge is drawn twice: corner 1
            // joins 3 and 5, while its edge to 0 came from 0.
            if (!(i & axis)) DebugLines::Draw(corner(i), corner(i | axis), kGreen);
        }
    }
    if (_divided) {
        for (const Octree* child : Children()) child->Draw();
    }
    for (const Point& point : _points) {
        for (Vector3 direction :
             {Vector3::Up(), Vector3::Down(), Vector3::Forward(), Vector3::Back(), Vector3::Right(), Vector3::Left()}) {
            DebugLines::Draw(point.Position(), point.Position() + direction * kPointMarkLength, Color::White());
        }
    }
}

}  // namespace julienne

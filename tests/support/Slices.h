#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

namespace julienne {

/// A small generator of its own, so that a test's layout does not depend on the game's.
struct Lcg {
    std::uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float Range(float min, float max) { return min + (max - min) * Next(); }
};

/// The spread of a kind of slice: its size along x, y and z, its mass and how quickly it stops turning.
struct SliceKind {
    Vector3 smallest;
    Vector3 largest;
    float lightest;
    float heaviest;
    float angularDrag;
};

/// A lumpy convex slice, a rigid body with its hull points in its node's frame.
struct Slice {
    Rigidbody* body;
    std::vector<Vector3> hull;

    /// The height of the slice's lowest point now.
    float LowestY() const {
        const Node& node = body->GetNode();
        float lowest = node.Position().y;
        for (const Vector3& point : hull) lowest = std::min(lowest, node.TransformPoint(point).y);
        return lowest;
    }
};

/// A slice of `kind` at `position`, turned and sized at random (rotation, size, hull and mass, in that order).
inline Slice MakeSlice(Lcg& random, Vector3 position, const SliceKind& kind) {
    Node& node = Node::Create("Slice");
    node.SetPosition(position);
    node.SetRotation(Quaternion::Euler(random.Range(0, 360), random.Range(0, 360), random.Range(0, 360)));
    const Vector3 size{random.Range(kind.smallest.x, kind.largest.x), random.Range(kind.smallest.y, kind.largest.y),
                       random.Range(kind.smallest.z, kind.largest.z)};
    Mesh mesh;
    for (int p = 0; p < 24; ++p) {
        const Vector3 direction = Vector3{random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1)}.Normalized();
        mesh.vertices.push_back(direction * size * 0.5f);
    }
    Slice slice{nullptr, mesh.vertices};
    node.Add<ConvexCollider>([&](ConvexCollider& hull) { hull.SetMesh(Share(std::move(mesh))); });
    slice.body = &node.Add<Rigidbody>([&](Rigidbody& body) {
        body.SetMass(random.Range(kind.lightest, kind.heaviest));
        body.SetAngularDrag(kind.angularDrag);
    });
    return slice;
}

}  // namespace julienne

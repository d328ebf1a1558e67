#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace julienne {

class Collider;
class Rigidbody;

/// One point where two colliders touch, in world space.
struct ContactPoint {
    Vector3 point;
    /// Points away from the other collider, the way this one is pushed.
    Vector3 normal;
    /// Negative while they overlap.
    float separation = 0;
};

/// What a collision hook learns about one touching pair, seen from the side that receives it.
struct Collision {
    /// The other side.
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    /// This side's collider.
    Ref<Collider> thisCollider;
    /// The other side's velocity minus this side's, at the first contact; units a second.
    Vector3 relativeVelocity;
    /// Summed over the contacts of the step, pushing this side; mass times units a second. Zero on exit.
    Vector3 impulse;
    /// Empty on exit.
    std::vector<ContactPoint> contacts;
};

/// The first collider that a ray meets.
struct RaycastHit {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// Whether queries see trigger colliders.
enum class QueryTriggers { Ignore, Collide };

/// How `Rigidbody::AddForce` reads its vector.
enum class ForceMode {
    /// Mass times units a second squared, over the next step.
    Force,
    /// Units a second squared over the next step, whatever the mass.
    Acceleration,
    /// Mass times units a second, at once.
    Impulse,
    /// Units a second, at once, whatever the mass.
    VelocityChange,
};

}  // namespace julienne

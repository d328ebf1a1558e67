/*
 * The longer vector operations, most of them resting on Normalized returning zero for a vector
 * without direction. The plane versions of ClampMagnitude and Angle lift their arguments into
 * space with z at 0 and use the versions there.
 */
#include "engine/math/Vector.h"

#include "engine/math/Quaternion.h"

namespace julienne {

Vector2 ClampMagnitude(Vector2 v, float maxLength) { return ClampMagnitude(Vector3(v), maxLength).XY(); }

Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    return v.SqrMagnitude() > maxLength * maxLength ? v.Normalized() * maxLength : v;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 offset = target - current;
    // Returning the target itself avoids stepping past it and swinging back and forth around it.
    return offset.Magnitude() <= maxDistance ? target : current + offset.Normalized() * maxDistance;
}

Vector3 Project(Vector3 v, Vector3 direction) {
    const Vector3 unit = direction.Normalized();
    return unit * Dot(v, unit);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }

Vector3 Perpendicular(Vector3 v) {
    const Vector3 unit = v.Normalized();
    if (unit == Vector3::Zero()) return Vector3::Right();
    // Up serves as reference unless `v` nearly runs along it, where the cross product would get
    // too short to be reliable.
    return Cross(unit, std::abs(unit.y) < 0.9f ? Vector3::Up() : Vector3::Forward()).Normalized();
}

float Angle(Vector2 from, Vector2 to) { return Angle(Vector3(from), Vector3(to)); }

float Angle(Vector3 from, Vector3 to) {
    if (from.SqrMagnitude() * to.SqrMagnitude() < 1e-30f) return 0.0f;
    // Both terms carry the product of the lengths, so it cancels out. Unlike acos, this stays
    // precise near 0 and 180 degrees.
    return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * kRadToDeg;
}

float SignedAngle(Vector2 from, Vector2 to) { return Angle(from, to) * Sign(Cross(from, to)); }

// An `axis` at a right angle to the cross product gives 0, which counts as positive.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    constexpr float kParallelDegrees = 0.01f;
    const Vector3 from = a.Normalized();
    const Vector3 to = b.Normalized();
    const float angle = Angle(from, to);
    // Also taken when either vector is zero, as the angle is 0 then.
    if (angle < kParallelDegrees) return LerpUnclamped(a, b, t);
    const Vector3 axis = angle > 180.0f - kParallelDegrees ? Perpendicular(from) : Cross(from, to);
    // At t = 0.5, vectors of length 2 and 4 at a right angle give a turn of 45 degrees and a
    // length of 3.
    return Quaternion::AngleAxis(angle * t, axis) * from * LerpUnclamped(a.Magnitude(), b.Magnitude(), t);
}

}  // namespace julienne

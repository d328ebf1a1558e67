/*
 * Small value types for two, three and four floats, with the arithmetic, products and blends that
 * the rest of the maths builds on. Operators return new values, and the compound forms are written
 * in terms of the plain ones. One tolerance ties the types for plane and space together: it
 * decides both when a vector is too short to have a direction and when two vectors are equal, so
 * comparing a normalised vector with Zero() tells whether there was a direction. Four-part vectors
 * compare exactly instead.
 */
#pragma once

#include "engine/math/Scalar.h"

namespace julienne {

/// Vectors no longer than this have no direction; two vectors closer than this are equal.
inline constexpr float kVectorEpsilon = 1e-5f;

/// A point or direction in a plane. Screen positions are pixels with y up.
struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 Zero() { return {}; }
    static constexpr Vector2 One() { return {1, 1}; }

    // Index 0 is x and any other index is y; there is no range check, so callers keep to 0 and 1.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    // Enough for comparing lengths, against a squared limit, without the cost of a root.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector2 Normalized() const {
        const float length = Magnitude();
        // Either length 1 or exactly zero, never NaN from dividing a zero vector by its length.
        return length > kVectorEpsilon ? *this / length : Vector2{};
    }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 b) const { return {x + b.x, y + b.y}; }
    constexpr Vector2 operator-(Vector2 b) const { return {x - b.x, y - b.y}; }
    /// Axis by axis.
    constexpr Vector2 operator*(Vector2 b) const { return {x * b.x, y * b.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // `s` must not be 0; Normalized tests the length before it divides.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector2& b) const {
        // Being close doesn't carry over: with steps of 0.8e-5, a equals b and b equals c, but a
        // and c are 1.6e-5 apart and differ. So this equality doesn't suit hashing or sorting. A
        // vector holding NaN isn't even equal to itself.
        return (*this - b).SqrMagnitude() < kVectorEpsilon * kVectorEpsilon;
    }
};

/// A point or direction in left-handed space: x right, y up, z forward.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Explicit, so that a plane vector isn't lifted into space unnoticed.
    constexpr explicit Vector3(Vector2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}

    static constexpr Vector3 Zero() { return {}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    // 0 is x, 1 is y and anything else z, which lets code loop over the axes as
    // Bounds::Transformed does.
    constexpr float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }

    constexpr Vector2 XY() const { return {x, y}; }
    // The view from above: z ends up in the result's y.
    constexpr Vector2 XZ() const { return {x, z}; }
    // Returns a changed copy; the vector itself stays as it was.
    constexpr Vector3 WithX(float value) const { return {value, y, z}; }
    constexpr Vector3 WithY(float value) const { return {x, value, z}; }
    constexpr Vector3 WithZ(float value) const { return {x, y, value}; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector3 Normalized() const {
        const float length = Magnitude();
        // Callers such as Quaternion::LookRotation compare the result with Zero() to detect a
        // missing direction.
        return length > kVectorEpsilon ? *this / length : Vector3{};
    }
    // A single infinite or NaN component is enough to make this false.
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 b) const { return {x + b.x, y + b.y, z + b.z}; }
    constexpr Vector3 operator-(Vector3 b) const { return {x - b.x, y - b.y, z - b.z}; }
    /// Axis by axis.
    constexpr Vector3 operator*(Vector3 b) const { return {x * b.x, y * b.y, z * b.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    constexpr Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector3& b) const {
        // The same tolerance as in the plane, measured as a distance and not per axis.
        return (*this - b).SqrMagnitude() < kVectorEpsilon * kVectorEpsilon;
    }
};

/// Four numbers: a tangent with its handedness, or a shader parameter.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // Matrix4::Compose passes a `w` of 0 for axes, which a translation must not move, and 1 for
    // the position.
    constexpr Vector4(Vector3 xyz, float w) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}

    // Drops w without dividing by it.
    constexpr Vector3 XYZ() const { return {x, y, z}; }
    constexpr Vector4 operator+(Vector4 b) const { return {x + b.x, y + b.y, z + b.z, w + b.w}; }
    constexpr Vector4 operator-(Vector4 b) const { return {x - b.x, y - b.y, z - b.z, w - b.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    // Exact, component by component, with no tolerance.
    constexpr bool operator==(const Vector4&) const = default;
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
// The product of both lengths and the cosine between them: 0 at a right angle, negative beyond it.
// With a unit vector on one side it is the length of the other along it.
constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Positive when `b` lies counter-clockwise from `a`: (1, 0) and (0, 1) give 1. SignedAngle takes
// its sign from this.
constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
// At a right angle to both, and zero when they are parallel. Swapping the arguments flips the
// result: Right and Up give Forward, Up and Right give Back.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
inline float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }

// `t` may lie outside 0..1 and then runs past the ends: from 2 to 4 at 1.5 gives 5.
constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
// Clamping `t` holds the blend at its ends.
constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

// Chosen per axis, so the result may be neither argument: (1, 5, 0) and (3, 2, 0) give (1, 2, 0).
// Bounds uses this pair to grow its corners.
constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}
constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}
inline Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

Vector2 ClampMagnitude(Vector2 v, float maxLength);
// Only ever shortens; a vector within the limit comes back unchanged. `maxLength` is expected not
// to be negative, as it is squared for the test.
Vector3 ClampMagnitude(Vector3 v, float maxLength);
// Gives exactly `target` once it is within reach, so repeated steps do arrive.
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
/// The part of `v` along `direction`; zero when there is no direction.
Vector3 Project(Vector3 v, Vector3 direction);
// What remains of `v` without its part along `normal`, which may have any length. A zero normal
// leaves `v` as it is.
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
/// Some unit vector at a right angle to `v`.
Vector3 Perpendicular(Vector3 v);

/// Degrees, 0..180; 0 when either vector is zero.
float Angle(Vector2 from, Vector2 to);
// Neither vector needs to have length 1.
float Angle(Vector3 from, Vector3 to);
/// Degrees, positive counter-clockwise.
float SignedAngle(Vector2 from, Vector2 to);
/// Degrees, positive when a positive turn about `axis` leads from `from` to `to`.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

/// Turns the direction and blends the length. Zero and parallel vectors blend straight; opposite ones turn about
/// a perpendicular.
Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
// Stops at `a` and `b`, where the unclamped form would keep turning.
inline Vector3 Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

}  // namespace julienne

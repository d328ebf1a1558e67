#pragma once

#include "engine/math/Vector.h"

namespace julienne {

/// A rotation. Angles are degrees; a positive turn about up is clockwise seen from above.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {}; }
    /// Turns about z, then x, then y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    /// The identity when there is no axis.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Points z along `forward` and y as near to `up` as it can; the identity when there is no direction.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    /// Each angle in 0..360.
    Vector3 EulerAngles() const;
    /// The angle is in 0..360 and is not folded to the short way round.
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    /// `b` first, then this.
    constexpr Quaternion operator*(Quaternion b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 axis{x, y, z};
        const Vector3 twice = Cross(axis, v) * 2.0f;
        return v + twice * w + Cross(axis, twice);
    }
    /// The same rotation within about a sixth of a degree.
    bool operator==(const Quaternion& b) const;
};

constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
/// Degrees between two rotations, 0..180.
float Angle(Quaternion a, Quaternion b);
/// Normalised blend, the short way round.
Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
inline Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
/// Blend at constant angular speed, the short way round.
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
inline Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

}  // namespace julienne

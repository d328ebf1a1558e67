/*
 * Builds rotations from angles, axes and directions, reads them back as angles, and compares and
 * blends them. Most constructors end in AngleAxis, and GLM does the matrix conversions and the
 * slerp. Input without a usable direction leads to the identity or a substitute axis instead of
 * NaN. Since q and -q are the same rotation, comparing and blending have to allow for the sign.
 */
#include "engine/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace julienne {

namespace {

glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
// GLM's constructor takes w first, while Quaternion keeps it last.
glm::quat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }
Quaternion FromGlm(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

/// Rounding noise just below zero must not read as almost a full turn.
float PositiveDegrees(double radians) {
    // -90 degrees becomes 270, while -0.00005 becomes 0.
    const auto degrees = static_cast<float>(radians * 180.0 / std::numbers::pi);
    if (degrees < -1e-4f) return degrees + 360.0f;
    return degrees > 0.0f ? degrees : 0.0f;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    // The rightmost factor turns first.
    return AngleAxis(y, Vector3::Up()) * AngleAxis(x, Vector3::Right()) * AngleAxis(z, Vector3::Forward());
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (degrees == 0.0f || unit == Vector3::Zero()) return {};
    // Quaternions hold half the angle: 90 degrees about up gives y and w of about 0.707.
    const Vector3 part = unit * SinDeg(degrees * 0.5f);
    return {part.x, part.y, part.z, CosDeg(degrees * 0.5f)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = forward.Normalized();
    if (z == Vector3::Zero()) return {};
    const Vector3 x = Cross(up, z).Normalized();
    // `up` runs along the view or is zero, so it can't fix the roll; the shortest turn from
    // forward is used instead.
    if (x == Vector3::Zero()) return FromToRotation(Vector3::Forward(), z);
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(x), ToGlm(Cross(z, x)), ToGlm(z)))).Normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 axis = Cross(from.Normalized(), to.Normalized()).Normalized();
    // The cross product vanishes for parallel and for opposite vectors. The first have an angle of
    // 0 and give the identity; the second need a half turn, for which any perpendicular axis will
    // do.
    return AngleAxis(Angle(from, to), axis == Vector3::Zero() ? Perpendicular(from) : axis);
}

Vector3 Quaternion::EulerAngles() const {
    // Worked out in doubles to keep rounding small near the poles. Column 2 is where forward
    // points, and its y is minus the sine of the pitch, so looking 30 degrees up reads as 330.
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    const double cosPitch = std::hypot(m[2].x, m[2].z);
    const float pitch = PositiveDegrees(std::atan2(-m[2].y, cosPitch));
    // Looking straight up or down, yaw and roll are one turn: all of it goes to the yaw.
    if (cosPitch < 1e-5) return {pitch, PositiveDegrees(std::atan2(-m[0].z, m[0].x)), 0.0f};
    return {pitch, PositiveDegrees(std::atan2(m[2].x, m[2].z)), PositiveDegrees(std::atan2(m[0].y, m[1].y))};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Vector3 part{x, y, z};
    const float length = part.Magnitude();
    // `length` is never negative, so atan2 stays within 0..180 and the doubled angle within
    // 0..360.
    degrees = 2.0f * std::atan2(length, w) * kRadToDeg;
    axis = length > 1e-12f ? part / length : Vector3::Right();
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > kVectorEpsilon ? Quaternion{x / length, y / length, z / length, w / length} : Quaternion{};
}

// The absolute value makes q and -q equal. Both sides are expected to have length 1.
bool Quaternion::operator==(const Quaternion& b) const { return std::abs(Dot(*this, b)) > 1.0f - 1e-6f; }

float Angle(Quaternion a, Quaternion b) {
    return a == b ? 0.0f : 2.0f * std::acos(Clamp01(std::abs(Dot(a, b)))) * kRadToDeg;
}

Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Flipping `b` when the dot product is negative takes the short way; the blend is shorter than
    // 1 and has to be normalised again.
    return FromGlm(ToGlm(a) * (1.0f - t) + ToGlm(b) * (t * Sign(Dot(a, b)))).Normalized();
}

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    return FromGlm(glm::slerp(ToGlm(a), ToGlm(b), t)).Normalized();
}

}  // namespace julienne

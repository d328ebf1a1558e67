/*
 * Collects independent helpers for scene nodes, rounding, angles, containment tests, intersections
 * and projectile flight. They keep no state of their own; RandomBool draws from the shared
 * generator. The angle helpers and the launch calculations work in radians internally and convert
 * at their edges, so callers deal in degrees. Several tests report success as a bool and write
 * their answer to a reference, whose content is meaningful only on true. The containment tests
 * build on one another: sectors on circles and spheres, the flat mesh on the triangle.
 */
#include "foundation/util/CommonUtility.h"

#include <fmt/core.h>
#include <cmath>

#include <limits>

#include "engine/math/Random.h"
#include "engine/render/Mesh.h"

namespace julienne {

namespace {
/// The smallest positive float, below which an angle counts as 0.
constexpr float kTiny = std::numeric_limits<float>::denorm_min();
constexpr float kRadToDegree = 57.29578f;
constexpr float kDegreeToRad = 0.017453292f;
}  // namespace

void CommonUtility::SetObjectActive(Node& node, bool active) {
    // Skipping an unchanged state keeps SetActive from being run again for nothing.
    if (node.ActiveSelf() != active) node.SetActive(active);
}

void CommonUtility::DestroyAllChildren(Node& parent) {
    // Destruction waits for the end of the frame, so the list stays as it is; a copy guards against hooks anyway.
    const std::vector<Node*> children = parent.Children();
    for (Node* child : children) child->Destroy();
}

void CommonUtility::BillboardRotation(Node& node, const Node& cameraNode) {
    const Quaternion rotation = cameraNode.Rotation();
    // The node takes the camera's own orientation instead of turning towards its position, so
    // several billboards stay parallel to each other wherever they stand.
    node.SetRotation(Quaternion::LookRotation(rotation * Vector3::Forward(), rotation * Vector3::Up()));
}

float CommonUtility::RoundDown(float toRound, float roundCoeff) {
    // A zero step would give NaN, which turns into garbage when callers cast it to a whole number.
    if (roundCoeff == 0 || !std::isfinite(roundCoeff)) return toRound;
    // The remainder has the sign of toRound, so values move towards zero: with a step of 2, 7.5
    // gives 6 and -7.5 gives -6.
    return toRound - std::fmod(toRound, roundCoeff);
}

int CommonUtility::RoundDown(int toRound, int roundCoeff) {
    // A step of 0 would divide by zero, and the smallest int % -1 overflows. Every whole number is
    // a multiple of -1, so returning toRound is exact there.
    if (roundCoeff == 0 || roundCoeff == -1) return toRound;
    return toRound - toRound % roundCoeff;
}

int CommonUtility::RoundUp(int toRound, int roundCoeff) {
    if (roundCoeff == 0 || roundCoeff == -1) return toRound;
    // For a positive step and a toRound of 0 or more, the result lies strictly above toRound: with
    // step 5, 7 gives 10 and 10 gives 15. The float overload does the same.
    return toRound + roundCoeff - toRound % roundCoeff;
}

float CommonUtility::RoundUp(float toRound, float roundCoeff) {
    if (roundCoeff == 0 || !std::isfinite(roundCoeff)) return toRound;
    return roundCoeff - std::fmod(toRound, roundCoeff) + toRound;
}

Vector2 CommonUtility::Clamp(Vector2 point, Vector2 min, Vector2 max) {
    return {julienne::Clamp(point.x, min.x, max.x), julienne::Clamp(point.y, min.y, max.y)};
}

Vector3 CommonUtility::Clamp(Vector3 point, Vector3 min, Vector3 max) {
    return {julienne::Clamp(point.x, min.x, max.x), julienne::Clamp(point.y, min.y, max.y),
            julienne::Clamp(point.z, min.z, max.z)};
}

bool CommonUtility::RandomBool() { return Random::Value() >= 0.5f; }

// Infinite components do not count as NaN.
bool CommonUtility::CheckIsNaN(Vector3 v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }

// Counts the digits of a positive number in base value: 1500 in base 10 gives 4. That is one more
// than CapacityPostfixes::GetCapacity returns for the same arguments. Base 1 is answered first
// because its division would never end.
int CommonUtility::GetCapacity(int intValue, int value) {
    if (value == 0) return 0;
    if (value == 1) return intValue;
    int digits = 0;
    // A negative base turns the rest negative at the first division, which ends the count.
    for (int rest = intValue; rest > 0; rest /= value) ++digits;
    return digits;
}

std::string CommonUtility::GetTimeString(std::chrono::seconds span, bool showMinutes) {
    const long long total = span.count();
    // Whole hours are dropped, so 3725 seconds give "2:05", or "125s" without showMinutes. Under a
    // minute there is no prefix, and 5 seconds give "05".
    const long long minutes = total / 60 % 60;
    const long long seconds = total % 60;
    if (!showMinutes) return fmt::format("{}s", seconds + 60 * minutes);
    const std::string prefix = minutes > 0 ? fmt::format("{}:", minutes) : "";
    return fmt::format("{}{:02}", prefix, seconds);
}

float CommonUtility::Angle(Vector2 v1, Vector2 v2) {
    // The cross product over the dot product gives a signed angle from -180 to 180 without
    // normalising: from (1, 0) to (0, 1) it is 90, and the other way round -90.
    const float angle = std::atan2(v1.x * v2.y - v1.y * v2.x, v1.x * v2.x + v1.y * v2.y);
    return std::abs(angle) < kTiny ? 0.0f : angle * kRadToDegree;
}

float CommonUtility::Angle(Vector3 v1, Vector3 v2) {
    const Vector3 cross = julienne::Cross(v1, v2);
    // Summing the components keeps the sign of the turn, which a magnitude would lose. The sum
    // equals the cross product's signed length when both vectors lie in one coordinate plane.
    // Negative angles are then moved up by a full turn, so -90 becomes 270.
    float angle = std::atan2(cross.x + cross.y + cross.z, julienne::Dot(v1, v2));
    if (std::abs(angle) < kTiny) return 0;
    if (angle < 0) angle += 6.2831855f;
    return angle * kRadToDegree;
}

// Unlike Angle, this gives the same result for either order of the vectors, from 0 to 180.
float CommonUtility::AngleAbs(Vector2 v1, Vector2 v2) {
    // Rounding can push the cosine of parallel vectors just past 1, where the arc cosine is NaN.
    const float cosine = julienne::Clamp(julienne::Dot(v1.Normalized(), v2.Normalized()), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    return angle < kTiny ? 0.0f : angle * kRadToDegree;
}

Vector2 CommonUtility::Rotate2D(Vector2 anchor, Vector2 point, float angle) {
    const float r = angle * kDegreeToRad;
    const float c = std::cos(r), s = std::sin(r);
    // The point is an offset from the anchor, not a position: anchor (5, 5), point (1, 0) and 90
    // degrees give (5, 6).
    return anchor + Vector2{c * point.x - s * point.y, s * point.x + c * point.y};
}

Vector3 CommonUtility::Rotate2D(Vector3 anchor, Vector3 point, float angle) {
    const Vector2 turned = Rotate2D(anchor.XY(), point.XY(), angle);
    // Depth comes from the anchor; the z of point is ignored.
    return {turned.x, turned.y, anchor.z};
}

void CommonUtility::OrthoNormalize(Vector3& vector1, Vector3& vector2) {
    vector1 = vector1.Normalized();
    const Vector3 t = julienne::Cross(vector1, vector2).Normalized();
    vector2 = julienne::Cross(t, vector2);
}

Vector3 CommonUtility::OrthoNormalize(Vector3 vector1, Vector3 vector2) {
    return julienne::Cross(julienne::Cross(vector1.Normalized(), vector2).Normalized(), vector2);
}

CommonUtility::LineSide CommonUtility::GetSideOfLine(const Line& line, Vector2 pt) {
    const Vector2 a = pt - line.p1, b = line.p2 - line.p1;
    // The sign tells the side as seen when going from p1 to p2: on a line from (0, 0) to (0, 1),
    // the point (1, 0) gives 1, which is RIGHT. The product grows with the line's length, so the
    // 0.1 margin is a distance of 0.1 divided by that length.
    const float c = a.x * b.y - a.y * b.x;
    if (c > 0.1f) return LineSide::RIGHT;
    if (c < -0.1f) return LineSide::LEFT;
    return LineSide::ON;
}

// A quaternion and its negation are the same rotation. Returning the one whose components lie
// nearer to q_Prev keeps a sequence from flipping sign between neighbours, which would upset
// blending by component.
Quaternion CommonUtility::avoidJumps(Quaternion q_Current, Quaternion q_Prev) {
    const auto squared = [](float x, float y, float z, float w) { return x * x + y * y + z * z + w * w; };
    const float apart =
        squared(q_Prev.x - q_Current.x, q_Prev.y - q_Current.y, q_Prev.z - q_Current.z, q_Prev.w - q_Current.w);
    const float together =
        squared(q_Prev.x + q_Current.x, q_Prev.y + q_Current.y, q_Prev.z + q_Current.z, q_Prev.w + q_Current.w);
    if (apart < together) return q_Current;
    return {-q_Current.x, -q_Current.y, -q_Current.z, -q_Current.w};
}

bool CommonUtility::IsPointInsideCircle(Vector2 circlePositon, float circleRadius, Vector2 point) {
    // The comparison is strict, so a point on the rim is outside. In the sector tests this leaves
    // the outer radius out and lets the inner one in.
    return Distance(circlePositon, point) < circleRadius;
}

bool CommonUtility::IsPointInsideSphere(Vector3 circlePositon, float circleRadius, Vector3 point) {
    return Distance(circlePositon, point) < circleRadius;
}

bool CommonUtility::IsPointInsideSector3D(Vector3 point, Vector3 center, Vector3 direction, float sectorAngle,
                                          float radius, float minRadius) {
    // The sector angle is the full opening: 90 accepts directions up to 45 to each side. A
    // minRadius of 0 excludes nothing.
    return IsPointInsideSphere(center, radius, point) && !IsPointInsideSphere(center, minRadius, point) &&
           julienne::Angle(direction, point - center) <= sectorAngle * 0.5f;
}

bool CommonUtility::IsPointInsideSector2D(Vector2 point, Vector2 center, Vector2 direction, float sectorAngle,
                                          float radius, float minRadius) {
    return IsPointInsideCircle(center, radius, point) && !IsPointInsideCircle(center, minRadius, point) &&
           julienne::Angle(direction, point - center) <= sectorAngle * 0.5f;
}

bool CommonUtility::IsPointInsideTriangle(Vector2 A, Vector2 B, Vector2 C, Vector2 point) {
    // The point must lie on the inner side of all three edges, and edges and corners count as
    // inside. The corners must run counter-clockwise, since inner points of a clockwise triangle
    // give negative products.
    return Cross(C - B, point - B) >= 0 && Cross(A - C, point - C) >= 0 && Cross(B - A, point - A) >= 0;
}

bool CommonUtility::IsPointInsideMesh2D(std::span<const Vector3> vertices, std::span<const int> indices,
                                        Vector2 point) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        // The corners are handed over in reverse, so the index triples are expected to run
        // clockwise in the XY plane.
        if (IsPointInsideTriangle(vertices[indices[i + 2]].XY(), vertices[indices[i + 1]].XY(),
                                  vertices[indices[i]].XY(), point))
            return true;
    }
    return false;
}

// A point in front of any face plane is outside, and one on a plane still counts as inside. This
// needs a convex mesh wound so that the computed normals point outwards, and a point in the mesh's
// own space. Without triangles the answer is true.
bool CommonUtility::IsPointInsideConvexMesh(const Mesh& mesh, Vector3 aLocalPoint) {
    const std::vector<int>& triangles = mesh.triangles;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3 c0 = mesh.vertices[triangles[i]], c1 = mesh.vertices[triangles[i + 1]],
                      c2 = mesh.vertices[triangles[i + 2]];
        const Vector3 normal = julienne::Cross(c1 - c0, c2 - c0).Normalized();
        if (julienne::Dot(normal, aLocalPoint - c0) > 0) return false;
    }
    return true;
}

bool CommonUtility::IsPointInsideMesh(const Mesh& mesh, Vector3 point, float rayLength,
                                      std::vector<Vector3>& intersectionPoints) {
    intersectionPoints.clear();
    const Vector3 directions[] = {Vector3::Up(),   Vector3::Down(),    Vector3::Right(),
                                  Vector3::Left(), Vector3::Forward(), Vector3::Back()};
    const std::vector<int>& triangles = mesh.triangles;
    // Entries are added in the order back, forward, left, right, down, up, and a direction without
    // a hit adds none.
    for (int d = 5; d >= 0; --d) {
        if (triangles.size() <= 2) continue;
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            Vector3 hit;
            if (IntersectLineTriangle(point, point + directions[d] * rayLength, mesh.vertices[triangles[i]],
                                      mesh.vertices[triangles[i + 1]], mesh.vertices[triangles[i + 2]], hit)) {
                intersectionPoints.push_back(hit);
                // One hit per direction is enough. Without this, a direction that crosses two
                // triangles would count twice and spoil the comparison with six.
                break;
            }
        }
    }
    return intersectionPoints.size() == 6;
}

// The result is not a position: x is the fraction of the way from startLine to endLine, y and z
// are the weights of vert1 and vert2. A line from (0.25, 0.25, -1) to (0.25, 0.25, 1) through the
// triangle (0, 0, 0), (1, 0, 0), (0, 1, 0) gives (0.5, 0.25, 0.25). Both faces can be hit, and y
// and z may already be written when the answer is false.
bool CommonUtility::IntersectLineTriangle(Vector3 startLine, Vector3 endLine, Vector3 vert0, Vector3 vert1,
                                          Vector3 vert2, Vector3& result) {
    const Vector3 dir = endLine - startLine, e1 = vert1 - vert0, e2 = vert2 - vert0;
    const Vector3 p = julienne::Cross(dir, e2);
    const float det = julienne::Dot(e1, p);
    // A zero determinant means that the line runs parallel to the triangle or that the triangle
    // has no area; dividing by it would fail.
    if (det > -kTiny && det < kTiny) return false;
    const float inv = 1.0f / det;
    const Vector3 s = startLine - vert0;
    const float u = julienne::Dot(s, p) * inv;
    result.y = u;
    if (u < 0 || u > 1) return false;
    const Vector3 qv = julienne::Cross(s, e1);
    const float v = julienne::Dot(dir, qv) * inv;
    result.z = v;
    if (v < 0 || u + v > 1) return false;
    result.x = julienne::Dot(e2, qv) * inv;
    return true;
}

bool CommonUtility::IntersectionLineAndLineSegment(Vector2 lineStart, Vector2 lineEnd, Vector2 segmentStart,
                                                   Vector2 segmentEnd, Vector2& result) {
    const Vector2 d = lineEnd - lineStart;
    const float a = Cross(d, segmentStart - lineStart), b = Cross(d, segmentEnd - lineStart);
    // The segment's ends must lie on opposite sides of the line, so touching or parallel cases
    // give false. It also means that g - h below is not zero.
    if (a * b >= 0) return false;
    const Vector2 e = segmentEnd - segmentStart;
    const float g = Cross(e, lineStart - segmentStart), h = Cross(e, lineEnd - segmentStart);
    // The fraction may leave 0..1 because the line has no ends: the line (0, 0) to (1, 0) and the
    // segment (3, -1) to (3, 1) give 6 / (6 - 4) = 3, so the point (3, 0).
    result = lineStart + d * (g / (g - h));
    return true;
}

bool CommonUtility::IntersectionLineSegmentAndLineSegment(Vector2 start1, Vector2 end1, Vector2 start2, Vector2 end2,
                                                          Vector2& result) {
    const Vector2 d2 = end2 - start2;
    const float a = Cross(d2, start1 - start2), b = Cross(d2, end1 - start2);
    if (a * b >= 0) return false;
    const Vector2 d1 = end1 - start1;
    const float c = Cross(d1, start2 - start1), e = Cross(d1, end2 - start1);
    // Each segment has to cross the other's line. With both tests passed, the fraction below lies
    // between 0 and 1.
    if (c * e >= 0) return false;
    result = start1 + d1 * (a / (a - b));
    return true;
}

float CommonUtility::PolyArea(std::span<const Vector2> contour) {
    float sum = 0;
    for (size_t i = 0; i < contour.size(); ++i) {
        // The first point is paired with the last, so the contour need not repeat its start.
        // Counter-clockwise contours give a positive area, clockwise ones a negative one.
        const Vector2 p = contour[i], previous = contour[i == 0 ? contour.size() - 1 : i - 1];
        sum += previous.x * p.y - previous.y * p.x;
    }
    return 0.5f * sum;
}

std::optional<std::array<float, 2>> CommonUtility::GetSolutions(float a, float b, float c) {
    const float disc = b * b - 4 * a * c;
    // Written as a negation so that NaN is turned away too. A double root is returned twice, and a
    // must not be 0.
    if (!(disc >= 0)) return std::nullopt;
    const float root = std::sqrt(disc);
    return std::array<float, 2>{(root - b) / (2 * a), (-b - root) / (2 * a)};
}

bool CommonUtility::TryCalculateParabolaFromAngle(Vector3 firePosition, Vector3 targetPosition, float launchAngle,
                                                  float gravity, Vector3& velocity) {
    const Vector3 h{targetPosition.x - firePosition.x, 0, targetPosition.z - firePosition.z};
    const float d = h.Magnitude();
    const float c = std::cos(launchAngle * kDegreeToRad), s = std::sin(launchAngle * kDegreeToRad);
    // Comes from solving the flight path for the speed that passes through the target. If the
    // target lies above the launch line the root is of a negative number, and the NaN fails the
    // test below. On level ground, distance 10, gravity 10 and 45 degrees give a speed of about
    // 10.
    const float e = std::sqrt((firePosition.y - targetPosition.y) * 2 * c + 2 * d * s);
    velocity = Vector3::Zero();
    // Straight up or down has no horizontal direction to turn.
    if (!(e > 0) || d <= kVectorEpsilon) return false;
    const Vector3 direction = h / d * c + Vector3::Up() * s;
    const Vector3 launch = direction * (d * std::sqrt(gravity) * std::sqrt(1 / c) / e);
    if (!launch.IsFinite()) return false;
    velocity = launch;
    return true;
}

float CommonUtility::CalculateParabolaFlightTime(Vector3 firePosition, Vector3 targetPosition, float launchSpeed,
                                                 float fireAngle, float gravity) {
    const float d = (targetPosition - firePosition).WithY(0).Magnitude();
    const float s = std::sin(fireAngle * kDegreeToRad), c = std::cos(fireAngle * kDegreeToRad);
    const float v = launchSpeed, g = gravity;
    const float r = std::sqrt((firePosition.y - targetPosition.y) * 2 * g + v * v * s * s);
    // These are the two moments at which the shot is at the target's height. When both are
    // positive, the one whose horizontal travel comes closer to the target wins. If the shot never
    // climbs that high, the result is NaN.
    const float t1 = v * s / g - r / g, t2 = v * s / g + r / g;
    if (t1 > 0) return std::abs(d - t1 * c * v) < std::abs(d - t2 * c * v) ? t1 : t2;
    return t2;
}

Vector3 CommonUtility::CalculateLinearLeadingTargetPoint(Vector3 firePosition, Vector3 targetPosition,
                                                         Vector3 targetVelocity, float launchSpeed, float acceleration,
                                                         int precision) {
    Vector3 aim = targetPosition;
    // Each round aims at where the target will be after the flight time to the previous aim. With
    // distance 10, speed 10, no acceleration and a target receding at 1, the aim distance goes 10,
    // 11, 11.1. Zero rounds return the target's present position.
    for (int i = 0; i < precision; ++i) {
        aim =
            targetPosition + targetVelocity * CalculateParabolaFlightTime(firePosition, aim, launchSpeed, acceleration);
    }
    return aim;
}

float CommonUtility::CalculateParabolaFlightTime(Vector3 firePosition, Vector3 targetPosition, float launchSpeed,
                                                 float acceleration) {
    const float d = Distance(firePosition, targetPosition);
    // Solves d = v * t + a * t * t / 2 in a form that does not divide by the acceleration, so 0
    // simply gives d / v. From rest, distance 10 and acceleration 5 give 20 / 10 = 2. Speed and
    // acceleration must not both be 0.
    return 2 * d / (std::sqrt(launchSpeed * launchSpeed + 2 * acceleration * d) + launchSpeed);
}

}  // namespace julienne

#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace julienne {

class Mesh;
class Node;

/// Small stateless operations shared by every part of the game: switching nodes, conversions, rounding to a step,
/// and plane geometry. Angles are degrees.
class CommonUtility {
public:
    CommonUtility() = delete;

    struct FreqDamp {
        float frequency = 0;
        float damping = 0;
    };
    struct Line {
        Vector2 p1, p2;
    };
    NESTED_NAMED_ENUM(LineSide, ON = 0, LEFT = 1, RIGHT = 2);

    // Nodes
    /// Changes the node's own flag only when it differs, so that enable and disable hooks run on real changes only.
    static void SetObjectActive(Node& node, bool active);
    /// Destroys every child at the end of the frame; until then they stay where they are.
    static void DestroyAllChildren(Node& parent);
    /// The direct children's components of type `T`, in order, inactive ones too when asked.
    template <class T>
    static std::vector<T*> GetFirstLevelChildren(const Node& parent, bool includeInactive);
    /// Destroys, at the end of the frame, the nodes of every component of type `T` in the subtree, `parent` included
    /// (active nodes only).
    template <class T>
    static void DestroyAllChildren(Node& parent);
    /// Turns the node to face the way the camera's node faces.
    static void BillboardRotation(Node& node, const Node& cameraNode);

    // Numbers and conversions
    /// Towards zero to a multiple of the step. A step of 0 gives the value itself (not NaN); the integer form too.
    static float RoundDown(float toRound, float roundCoeff);
    static int RoundDown(int toRound, int roundCoeff);
    /// Up to the next multiple; an exact multiple also moves up one step (10 with step 5 gives 15).
    static int RoundUp(int toRound, int roundCoeff);
    static float RoundUp(float toRound, float roundCoeff);
    static Vector3 ScaleVector(Vector3 v, Vector3 other) { return v * other; }
    static Vector3 ScaleVector(Vector3 v, float x, float y, float z) { return {v.x * x, v.y * y, v.z * z}; }
    static Vector4 ToVector4(Color color) { return {color.r, color.g, color.b, color.a}; }
    static Color ToColor(Vector4 v) { return {v.x, v.y, v.z, v.w}; }
    static Vector2 Clamp(Vector2 point, Vector2 min, Vector2 max);
    static Vector3 Clamp(Vector3 point, Vector3 min, Vector3 max);
    static float Cross(Vector2 v1, Vector2 v2) { return v1.x * v2.y - v1.y * v2.x; }
    static float Dot(Vector2 v1, Vector2 v2) { return v1.x * v2.x + v1.y * v2.y; }
    /// From the shared generator.
    static bool RandomBool();
    static bool IsEven(int a) { return (a & 1) == 0; }
    static bool CheckIsNaN(Vector3 v);
    /// The number of digits of `intValue` in base `value`; 0 for 0 or less; `intValue` itself in base 1.
    static int GetCapacity(int intValue, int value);
    /// "m:ss" (no minutes shown below one minute) or the seconds as "Ns"; hours are ignored.
    static std::string GetTimeString(std::chrono::seconds span, bool showMinutes);

    // Angles and directions
    /// Signed, in (-180, 180], positive counter-clockwise.
    static float Angle(Vector2 v1, Vector2 v2);
    /// 0..360, measured with the sum of the cross product's components as the sine.
    static float Angle(Vector3 v1, Vector3 v2);
    /// 0..180; 0 for parallel vectors, never NaN.
    static float AngleAbs(Vector2 v1, Vector2 v2);
    /// Turns `point` about the origin, then adds `anchor`.
    static Vector2 Rotate2D(Vector2 anchor, Vector2 point, float angle);
    static Vector3 Rotate2D(Vector3 anchor, Vector3 point, float angle);
    static void OrthoNormalize(Vector3& vector1, Vector3& vector2);
    static Vector3 OrthoNormalize(Vector3 vector1, Vector3 vector2);
    /// Within ±0.1 of the line is on it.
    static LineSide GetSideOfLine(const Line& line, Vector2 pt);
    /// The same rotation, in the hemisphere of `q_Prev`.
    static Quaternion avoidJumps(Quaternion q_Current, Quaternion q_Prev);

    // Points and shapes
    /// A point on the circle is outside.
    static bool IsPointInsideCircle(Vector2 circlePositon, float circleRadius, Vector2 point);
    static bool IsPointInsideSphere(Vector3 circlePositon, float circleRadius, Vector3 point);
    /// Within `radius` (exclusive), not within `minRadius` (so on it is inside), and at most half the opening off
    /// `direction`.
    static bool IsPointInsideSector3D(Vector3 point, Vector3 center, Vector3 direction, float sectorAngle, float radius,
                                      float minRadius);
    static bool IsPointInsideSector2D(Vector2 point, Vector2 center, Vector2 direction, float sectorAngle, float radius,
                                      float minRadius);
    /// Counter-clockwise triangles hold their inside and edges; clockwise ones hold nothing.
    static bool IsPointInsideTriangle(Vector2 A, Vector2 B, Vector2 C, Vector2 point);
    /// Triangles whose indices run clockwise in the x-y plane. The index count is a multiple of 3.
    static bool IsPointInsideMesh2D(std::span<const Vector3> vertices, std::span<const int> indices, Vector2 point);
    /// Behind every face's plane (the mesh's own space); true for a mesh without triangles.
    static bool IsPointInsideConvexMesh(const Mesh& mesh, Vector3 aLocalPoint);
    /// Whether lines along all six axes through the point meet the mesh. `intersectionPoints` gets the (t, u, v)
    /// of each first hit, the last axis first.
    static bool IsPointInsideMesh(const Mesh& mesh, Vector3 point, float rayLength,
                                  std::vector<Vector3>& intersectionPoints);
    /// Möller-Trumbore against the whole line, both faces: (t, u, v) of the hit.
    static bool IntersectLineTriangle(Vector3 startLine, Vector3 endLine, Vector3 vert0, Vector3 vert1, Vector3 vert2,
                                      Vector3& result);
    /// False when the segment only touches the line.
    static bool IntersectionLineAndLineSegment(Vector2 lineStart, Vector2 lineEnd, Vector2 segmentStart,
                                               Vector2 segmentEnd, Vector2& result);
    /// False for segments that only touch or overlap on one line.
    static bool IntersectionLineSegmentAndLineSegment(Vector2 start1, Vector2 end1, Vector2 start2, Vector2 end2,
                                                      Vector2& result);
    static Vector2 Center(Vector2 a, Vector2 b, Vector2 c) { return a + ((c - a) + (b - a)) / 3.0f; }
    /// Signed: positive for a counter-clockwise contour.
    static float PolyArea(std::span<const Vector2> contour);

    // Proportional-derivative drives that push a rigid body towards a pose with continuous forces and torques, once a
    // fixed step. `Body` is the engine's rigid body, or anything with its interface: `GetNode()`, `Velocity()`,
    // `AngularVelocity()` (radians a second), `Mass()`, `InertiaTensor()`, `InertiaTensorRotation()`, `AddForce`,
    // `AddTorque` and `AddForceAtPosition`. From a frequency f and a damping z the gains are kp = 9 f², kd = 4.5 f z.

    /// Drives the body towards a position and velocity.
    template <class Body>
    static void MovePDControllerBody(Vector3 desiredPosition, Vector3 desiredVelocity, float frequency, float damping,
                                     Body& body);
    /// Turns the body towards a rotation. The error angle is not folded, so an error past half a turn turns the long
    /// way.
    template <class Body>
    static void RotatePDControllerBody(Quaternion desiredRotation, float frequency, float damping, Body& body);
    /// Gains per axis: x from `roll`, y from `pitch`, z from `yaw`.
    template <class Body>
    static void RotatePDControllerBody(Body& body, Quaternion desiredRotation, FreqDamp roll, FreqDamp yaw,
                                       FreqDamp pitch);
    /// The basic drive; `prev` is not used.
    template <class Body>
    static void RotatePDControllerBody(Quaternion desiredRotation, float frequency, float damping, Body& body,
                                       Quaternion prev) {
        RotatePDControllerBody(desiredRotation, frequency, damping, body);
    }
    /// The basic drive, applied as a pair of forces about `position`.
    template <class Body>
    static void RotatePDControllerBody(Quaternion desiredRotation, Vector3 position, float frequency, float damping,
                                       Body& body);
    /// A torque made of two opposite forces about `position`: no net force.
    template <class Body>
    static void AddTorqueAtPosition(Body& body, Vector3 torque, Vector3 position);

    // Ballistics
    /// The two roots of a·x² + b·x + c, (√disc − b) / 2a first; none when they are not real.
    static std::optional<std::array<float, 2>> GetSolutions(float a, float b, float c);

private:
    static constexpr float Kp(float frequency) { return (6 * frequency) * (6 * frequency) * 0.25f; }
    static constexpr float Kd(float frequency, float damping) { return 4.5f * frequency * damping; }
    template <class Body>
    static Vector3 PDTorque(Quaternion desiredRotation, float frequency, float damping, const Body& body);

public:
    /// The launch velocity that reaches the target at `launchAngle` degrees above the horizontal; false (and zero)
    /// when there is none.
    static bool TryCalculateParabolaFromAngle(Vector3 firePosition, Vector3 targetPosition, float launchAngle,
                                              float gravity, Vector3& velocity);
    /// Of the two flight times of a throw, the one that lands nearer the horizontal distance.
    static float CalculateParabolaFlightTime(Vector3 firePosition, Vector3 targetPosition, float launchSpeed,
                                             float fireAngle, float gravity);
    /// Where to aim to meet a target that moves on, refined `precision` times.
    static Vector3 CalculateLinearLeadingTargetPoint(Vector3 firePosition, Vector3 targetPosition,
                                                     Vector3 targetVelocity, float launchSpeed, float acceleration,
                                                     int precision);
    /// Time to cover the distance from `launchSpeed` under constant `acceleration`.
    static float CalculateParabolaFlightTime(Vector3 firePosition, Vector3 targetPosition, float launchSpeed,
                                             float acceleration);
};

/// A type whose objects can make a deep copy of themselves.
template <class T>
class IDuplicatable {
public:
    virtual ~IDuplicatable() = default;
    virtual T Duplicate() const = 0;
};

/// Copies of lists, item by item.
struct DeepCopy {
    template <class T>
    static std::vector<T> List(const std::vector<T>& input) {
        std::vector<T> copy;
        copy.reserve(input.size());
        for (const T& item : input) copy.push_back(item.Duplicate());
        return copy;
    }
    template <class T, class CopyFunction>
    static std::vector<T> List(const std::vector<T>& input, CopyFunction copyFunc) {
        std::vector<T> copy;
        copy.reserve(input.size());
        for (const T& item : input) copy.push_back(copyFunc(item));
        return copy;
    }
};

}  // namespace julienne

#include "engine/scene/Node.h"

namespace julienne {

/// The torque that turns `body` towards `desiredRotation`, scaled by its inertia.
template <class Body>
Vector3 CommonUtility::PDTorque(Quaternion desiredRotation, float frequency, float damping, const Body& body) {
    const float kp = Kp(frequency), kd = Kd(frequency, damping);
    const Quaternion rotation = body.GetNode().Rotation();
    const Quaternion error = desiredRotation * rotation.Inverse();
    float degrees = 0;
    Vector3 axis;
    error.ToAngleAxis(degrees, axis);
    axis = axis.Normalized() * 0.017453292f;
    Vector3 torque = axis * kp * degrees - body.AngularVelocity() * kd;
    const Quaternion inertiaFrame = body.InertiaTensorRotation() * rotation;
    torque = inertiaFrame.Inverse() * torque;
    torque = torque * body.InertiaTensor();
    return inertiaFrame * torque;
}

template <class Body>
void CommonUtility::MovePDControllerBody(Vector3 desiredPosition, Vector3 desiredVelocity, float frequency,
                                         float damping, Body& body) {
    const float dt = Time::kFixedStep;
    const float kp = Kp(frequency), kd = Kd(frequency, damping);
    const float g = 1 / (1 + kd * dt + kp * dt * dt);
    const float ksg = kp * g, kdg = (kd + kp * dt) * g;
    const Vector3 position = body.GetNode().Position();
    const Vector3 force =
        ((desiredPosition - position) * ksg + (desiredVelocity - body.Velocity()) * kdg) * body.Mass();
    body.AddForce(force);
}

template <class Body>
void CommonUtility::RotatePDControllerBody(Quaternion desiredRotation, float frequency, float damping, Body& body) {
    body.AddTorque(PDTorque(desiredRotation, frequency, damping, body));
}

template <class Body>
void CommonUtility::RotatePDControllerBody(Body& body, Quaternion desiredRotation, FreqDamp roll, FreqDamp yaw,
                                           FreqDamp pitch) {
    const Vector3 x = PDTorque(desiredRotation, roll.frequency, roll.damping, body);
    const Vector3 y = PDTorque(desiredRotation, pitch.frequency, pitch.damping, body);
    const Vector3 z = PDTorque(desiredRotation, yaw.frequency, yaw.damping, body);
    body.AddTorque({x.x, y.y, z.z});
}

template <class Body>
void CommonUtility::AddTorqueAtPosition(Body& body, Vector3 torque, Vector3 position) {
    Vector3 axis = torque.Normalized();
    Vector3 arm = Vector3::Up();
    arm = ProjectOnPlane(arm, axis).Normalized();
    if (arm == Vector3::Zero()) arm = Perpendicular(axis);
    const Vector3 force = julienne::Cross(torque * 0.5f, arm);
    body.AddForceAtPosition(force, position + arm);
    body.AddForceAtPosition(-force, position - arm);
}

template <class Body>
void CommonUtility::RotatePDControllerBody(Quaternion desiredRotation, Vector3 position, float frequency, float damping,
                                           Body& body) {
    AddTorqueAtPosition(body, PDTorque(desiredRotation, frequency, damping, body), position);
}

template <class T>
void CommonUtility::DestroyAllChildren(Node& parent) {
    for (T* component : parent.GetAllInChildren<T>(false)) dynamic_cast<Component&>(*component).GetNode().Destroy();
}

template <class T>
std::vector<T*> CommonUtility::GetFirstLevelChildren(const Node& parent, bool includeInactive) {
    std::vector<T*> found;
    for (const Node* child : parent.Children()) {
        if (!includeInactive && !child->ActiveInHierarchy()) continue;
        for (T* component : child->GetAll<T>()) found.push_back(component);
    }
    return found;
}

}  // namespace julienne

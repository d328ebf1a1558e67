#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace julienne {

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

    // Ballistics
    /// The two roots of a·x² + b·x + c, (√disc − b) / 2a first; none when they are not real.
    static std::optional<std::array<float, 2>> GetSolutions(float a, float b, float c);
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

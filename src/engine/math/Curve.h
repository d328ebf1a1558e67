#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Vector.h"

namespace julienne {

class Archive;

/// One point of a curve; tangents are slopes, in value per time.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    void Fields(Archive& archive);
};

/// A value over time, through keys joined by Hermite segments and flat beyond its ends.
/// In JSON: `{"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}, ...]}`.
class Curve {
public:
    /// Eases in and out from (0, 0) to (1, 1).
    Curve();
    explicit Curve(std::vector<CurveKey> keys);

    static Curve Linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    static Curve EaseInOut(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    static Curve EaseIn();
    static Curve EaseOut();
    static Curve Constant(float value);
    /// Straight segments through (time, value) points.
    static Curve Polyline(std::initializer_list<Vector2> points);
    /// A smooth curve through (time, value) points, level at its ends, peaks and dips.
    static Curve Smooth(std::initializer_list<Vector2> points);

    /// 0 when there are no keys.
    float Evaluate(float time) const;
    const std::vector<CurveKey>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }

    void Fields(Archive& archive);

private:
    void SortKeys();

    std::vector<CurveKey> _keys;
};

}  // namespace julienne

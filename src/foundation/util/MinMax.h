#pragma once

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector.h"

namespace julienne {

class Archive;

// Bounds of one kind of value, as settings author them: `{"min": ..., "max": ...}`. Random values come from the shared
// generator; interpolation factors are clamped to 0..1.

struct MinMaxFloat {
    float min = 0, max = 0;

    float Lerp(float t) const { return min + (max - min) * Clamp01(t); }
    /// Both ends included; one draw.
    float Random() const;
    /// False for NaN.
    bool ContainsValue(float value) const { return min <= value && value <= max; }
    float Clamp(float value) const { return value < min ? min : (value > max ? max : value); }
    void Fields(Archive& archive);
};

struct MinMaxInt {
    int min = 0, max = 0;

    /// Truncated towards zero.
    int Lerp(float t) const;
    /// `max` is excluded, `min` when the two are equal; one draw.
    int Random() const;
    void Fields(Archive& archive);
};

struct MinMaxVector3 {
    Vector3 min, max;

    Vector3 Lerp(float t) const { return julienne::Lerp(min, max, t); }
    /// x, then y, then z: three draws.
    Vector3 Random() const;
    void Fields(Archive& archive);
};

struct MinMaxVector2 {
    Vector2 min, max;

    Vector2 Lerp(float t) const { return julienne::Lerp(min, max, t); }
    void Fields(Archive& archive);
};

struct MinMaxColor {
    Color min, max;

    Color Lerp(float t) const { return julienne::Lerp(min, max, t); }
    void Fields(Archive& archive);
};

struct MinMaxColor32 {
    Color32 min, max;

    /// Each channel truncated to a whole byte.
    Color32 Lerp(float t) const;
};

struct MinMaxFloatCurveValue {
    float min = 0, max = 0;
    Curve curve;

    float Lerp(float t) const { return min + (max - min) * Clamp01(curve.Evaluate(t)); }
    void Fields(Archive& archive);
};

struct MinMaxIntCurveValue {
    int min = 0, max = 0;
    /// The step the result is rounded down to; 0 leaves it unrounded.
    int roundValue = 1;
    Curve curve;

    int Lerp(float t) const;
    void Fields(Archive& archive);
};

}  // namespace julienne

/*
 * Turns pairs of bounds into single values, by a blend factor or by draws from the shared
 * generator, and hands their fields to the archive by name. The whole-number forms blend in float
 * and then cut back.
 */
#include "foundation/util/MinMax.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/serialization/Archive.h"
#include "foundation/util/CommonUtility.h"

namespace julienne {

float MinMaxFloat::Random() const { return julienne::Random::Range(min, max); }
void MinMaxFloat::Fields(Archive& archive) { archive("min", min)("max", max); }

int MinMaxInt::Lerp(float t) const {
    return TruncateToInt(LerpUnclamped(static_cast<float>(min), static_cast<float>(max), Clamp01(t)));
}
int MinMaxInt::Random() const { return julienne::Random::Range(min, max); }
void MinMaxInt::Fields(Archive& archive) { archive("min", min)("max", max); }

Vector3 MinMaxVector3::Random() const {
    // One statement per draw keeps the order x, y, z; reordering them changes which component gets
    // which number.
    const float x = julienne::Random::Range(min.x, max.x);
    const float y = julienne::Random::Range(min.y, max.y);
    const float z = julienne::Random::Range(min.z, max.z);
    return {x, y, z};
}
void MinMaxVector3::Fields(Archive& archive) { archive("min", min)("max", max); }

void MinMaxVector2::Fields(Archive& archive) { archive("min", min)("max", max); }

void MinMaxColor::Fields(Archive& archive) { archive("min", min)("max", max); }

Color32 MinMaxColor32::Lerp(float t) const {
    const float f = Clamp01(t);
    // With `f` in 0..1 the blend stays within a byte, so the cast cannot overflow: 0 and 255 at
    // 0.5 give 127.
    const auto channel = [f](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(LerpUnclamped(a, b, f));
    };
    return {channel(min.r, max.r), channel(min.g, max.g), channel(min.b, max.b), channel(min.a, max.a)};
}

void MinMaxFloatCurveValue::Fields(Archive& archive) { archive("min", min)("max", max)("curve", curve); }

int MinMaxIntCurveValue::Lerp(float t) const {
    // `t` reaches the curve unclamped; only the curve's output is limited.
    const float value = static_cast<float>(min) + static_cast<float>(max - min) * Clamp01(curve.Evaluate(t));
    // Rounding can leave the bounds: `min` 3 with step 5 gives 0 where the curve is 0.
    return CommonUtility::RoundDown(FloorToInt(value), roundValue);
}
void MinMaxIntCurveValue::Fields(Archive& archive) {
    archive("min", min)("max", max)("roundValue", roundValue)("curve", curve);
}

}  // namespace julienne

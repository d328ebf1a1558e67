/*
 * Computes eased progress from linear progress with closed formulas in double precision, narrowed
 * to float at the end. The three basic shapes share the type check and the power lookup; the
 * blended and two-type variants are built on them.
 */
#include "foundation/tween/Easing.h"

#include <cmath>

#include "engine/core/Log.h"

namespace julienne {

namespace {

// The single-precision constants, widened, so that results match to the last bit of a float.
constexpr double kPi = static_cast<double>(3.1415927f);
constexpr double kHalfPi = static_cast<double>(1.5707964f);

// Relies on the power types following Quadratic in rising order: Cubic is one place after it, so 1
// + 2 = 3.
int PowerOf(EasingType type) { return static_cast<int>(type) - static_cast<int>(EasingType::Quadratic) + 2; }

/// Reports a type outside the enumeration, which authored data never holds, and runs linearly instead of failing.
bool IsKnown(EasingType type) {
    // Quintic has to stay the last type, or later ones would be rejected here.
    if (static_cast<int>(type) >= 0 && static_cast<int>(type) <= static_cast<int>(EasingType::Quintic)) return true;
    Log::Error("Easing: the easing type {} does not exist", static_cast<int>(type));
    return false;
}

// Exactly half way already counts as done.
float Step(double s) { return s < 0.5 ? 0.0f : 1.0f; }

}  // namespace

float Easing::EaseIn(double s, EasingType type) {
    if (!IsKnown(type)) return static_cast<float>(s);
    switch (type) {
        case EasingType::Step: return Step(s);
        case EasingType::Linear: return static_cast<float>(s);
        case EasingType::Sine: return static_cast<float>(std::sin((s - 1.0) * kHalfPi) + 1.0);
        default: return static_cast<float>(std::pow(s, PowerOf(type)));
    }
}

float Easing::EaseOut(double s, EasingType type) {
    if (!IsKnown(type)) return static_cast<float>(s);
    switch (type) {
        case EasingType::Step: return Step(s);
        case EasingType::Linear: return static_cast<float>(s);
        case EasingType::Sine: return static_cast<float>(std::sin(s * kHalfPi));
        default: {
            const int power = PowerOf(type);
            // An even power loses the sign of s - 1, so k flips the result back. At s = 0.5,
            // Quadratic gives -((-0.5)^2 - 1) = 0.75 and Cubic gives (-0.5)^3 + 1 = 0.875.
            const double k = power % 2 == 1 ? 1.0 : -1.0;
            return static_cast<float>(k * (std::pow(s - 1.0, power) + k));
        }
    }
}

float Easing::EaseInOut(double s, EasingType type) {
    if (!IsKnown(type)) return static_cast<float>(s);
    switch (type) {
        case EasingType::Step: return Step(s);
        case EasingType::Linear: return static_cast<float>(s);
        case EasingType::Sine: return static_cast<float>((std::sin(s * kPi - kHalfPi) + 1.0) / 2.0);
        default: {
            const int power = PowerOf(type);
            // Both halves meet at 0.5: for Quadratic at s = 0.5 the formula below gives -0.5 * (1
            // - 2) = 0.5.
            if (2.0 * s < 1.0) return static_cast<float>(std::pow(2.0 * s, power) / 2.0);
            const double k = power % 2 == 1 ? 1.0 : -1.0;
            return static_cast<float>(k / 2.0 * (std::pow(2.0 * s - 2.0, power) + 2.0 * k));
        }
    }
}

float Easing::Ease(double s, float acceleration, EasingType type) {
    if (acceleration > 0.0f) return static_cast<float>(s + (EaseIn(s, type) - s) * acceleration);
    // With acceleration -0.5 and Quadratic, s = 0.5 becomes 0.5 + (0.75 - 0.5) * 0.5 = 0.625.
    if (acceleration < 0.0f) return static_cast<float>(s + (EaseOut(s, type) - s) * -acceleration);
    return static_cast<float>(s);
}

float Easing::EaseInOut(double s, EasingType easeInType, EasingType easeOutType) {
    // Apart from Step, each type passes through 0.5 at half way, so two of them join without a
    // jump.
    return EaseInOut(s, s < 0.5 ? easeInType : easeOutType);
}

}  // namespace julienne

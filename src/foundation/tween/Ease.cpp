/*
 * Translates each named ease into the method, type and optional curve that a tween is set up with.
 * Shapes that the easing formulas cover need no curve; Back and Smooth carry one instead.
 */
#include "foundation/tween/Ease.h"

namespace julienne {

namespace {

// Hermite fits of the usual back easing (overshoot constant 1.70158): it peaks at 1.1 near 0.58 of the way and
// leaves or reaches its far end at a slope of 4.7.
Curve OutBack() { return Curve({{0, 0, 0, 4.7f}, {0.58f, 1.1f, 0, 0}, {1, 1, 0, 0}}); }
// `OutBack` turned half round about the middle: its peak at (0.58, 1.1) becomes a dip at (1 -
// 0.58, 1 - 1.1) = (0.42, -0.1), and the slope of 4.7 moves from the start to the end.
Curve InBack() { return Curve({{0, 0, 0, 0}, {0.42f, -0.1f, 0, 0}, {1, 1, 4.7f, 0}}); }

EaseShape Eased(EasingMethod method, EasingType type) { return {method, type, std::nullopt}; }

}  // namespace

EaseShape EaseShape::Of(Ease ease) {
    using M = EasingMethod;
    using T = EasingType;
    switch (ease) {
        case Ease::Linear: return Eased(M::None, T::Linear);
        // `Easing` computes Step alike for ease-in, ease-out and both, so the choice among them
        // makes no difference.
        case Ease::Step: return Eased(M::EaseIn, T::Step);
        case Ease::InSine: return Eased(M::EaseIn, T::Sine);
        case Ease::OutSine: return Eased(M::EaseOut, T::Sine);
        case Ease::InOutSine: return Eased(M::EaseInOut, T::Sine);
        case Ease::InQuad: return Eased(M::EaseIn, T::Quadratic);
        case Ease::OutQuad: return Eased(M::EaseOut, T::Quadratic);
        case Ease::InOutQuad: return Eased(M::EaseInOut, T::Quadratic);
        case Ease::InCubic: return Eased(M::EaseIn, T::Cubic);
        case Ease::OutCubic: return Eased(M::EaseOut, T::Cubic);
        case Ease::InOutCubic: return Eased(M::EaseInOut, T::Cubic);
        case Ease::InQuart: return Eased(M::EaseIn, T::Quartic);
        case Ease::OutQuart: return Eased(M::EaseOut, T::Quartic);
        case Ease::InOutQuart: return Eased(M::EaseInOut, T::Quartic);
        case Ease::InQuint: return Eased(M::EaseIn, T::Quintic);
        case Ease::OutQuint: return Eased(M::EaseOut, T::Quintic);
        case Ease::InOutQuint: return Eased(M::EaseInOut, T::Quintic);
        case Ease::InBack: return {M::Curve, T::Linear, InBack()};
        case Ease::OutBack: return {M::Curve, T::Linear, OutBack()};
        case Ease::Smooth: return {M::Curve, T::Linear, Curve()};
    }
    // Reached only by a value outside the enumeration, which then runs linearly.
    return Eased(M::None, T::Linear);
}

}  // namespace julienne

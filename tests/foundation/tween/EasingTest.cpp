/*
 * Checks the easing functions against a table of known values, at both ends of the range, in their
 * blended and split forms, and with an unknown type. The local Ease helper maps a form to the
 * matching Easing function, so one loop can run through all shapes.
 */
#include "foundation/tween/Easing.h"

#include <gtest/gtest.h>

#include "foundation/tween/MBTweenTypes.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

enum class Form { In, Out, InOut };

struct EaseCase {
    Form form;
    EasingType type;
    double step;
    float expected;
};

float Ease(Form form, double step, EasingType type) {
    switch (form) {
        case Form::In: return Easing::EaseIn(step, type);
        case Form::Out: return Easing::EaseOut(step, type);
        // Takes InOut; using default here also gives every path a return value.
        default: return Easing::EaseInOut(step, type);
    }
}

TEST(Easing, FollowsTheTableOfShapesAndRunsOnPastTheEnds) {
    // In-out squeezes the in form into the first half and the out form into the second, each at
    // half height: cubic at 0.75 is 0.5 + 0.875 / 2 = 0.9375. Past the end the out forms depend on
    // the power: at 2, quadratic gives 1 - (-1)^2 = 0, but cubic 1 - (-1)^3 = 2.
    const EaseCase cases[] = {
        {Form::In, EasingType::Step, 0.49, 0},
        {Form::In, EasingType::Step, 0.5, 1},
        {Form::InOut, EasingType::Step, 0.5, 1},
        {Form::Out, EasingType::Linear, 0.3, 0.3f},
        {Form::In, EasingType::Sine, 0.5, 0.29289322f},
        {Form::Out, EasingType::Sine, 0.5, 0.70710677f},
        {Form::InOut, EasingType::Sine, 0.25, 0.14644662f},
        {Form::In, EasingType::Quadratic, 0.5, 0.25f},
        {Form::Out, EasingType::Quadratic, 0.5, 0.75f},
        {Form::InOut, EasingType::Quadratic, 0.25, 0.125f},
        {Form::InOut, EasingType::Quadratic, 0.75, 0.875f},
        {Form::In, EasingType::Cubic, 0.5, 0.125f},
        {Form::Out, EasingType::Cubic, 0.5, 0.875f},
        {Form::InOut, EasingType::Cubic, 0.75, 0.9375f},
        {Form::Out, EasingType::Quartic, 0.5, 0.9375f},
        {Form::InOut, EasingType::Quartic, 0.75, 0.96875f},
        {Form::Out, EasingType::Quintic, 0.5, 0.96875f},
        {Form::InOut, EasingType::Quintic, 0.25, 0.015625f},
        // Not clamped: the formulas extend beyond 0 and 1.
        {Form::In, EasingType::Quadratic, 2, 4},
        {Form::Out, EasingType::Quadratic, 2, 0},
        {Form::Out, EasingType::Cubic, 2, 2},
        {Form::In, EasingType::Linear, -0.5, -0.5f},
    };
    for (const EaseCase& c : cases) {
        EXPECT_NEAR(Ease(c.form, c.step, c.type), c.expected, 1e-6f)
            << "form " << static_cast<int>(c.form) << ", " << EnumName(c.type) << " at " << c.step;
    }
}

TEST(Easing, EveryShapeStartsAtZeroAndEndsAtOne) {
    // Runs over the enumeration itself, so a newly added shape is tested without a change here.
    for (EasingType type : EnumValues<EasingType>()) {
        for (Form form : {Form::In, Form::Out, Form::InOut}) {
            EXPECT_NEAR(Ease(form, 0, type), 0.0f, 1e-6f) << EnumName(type);
            EXPECT_NEAR(Ease(form, 1, type), 1.0f, 1e-6f) << EnumName(type);
        }
    }
}

TEST(Easing, BlendsAndSplitForms) {
    // The second argument blends: 0 is linear and 1 the full in form. Negative values lean towards
    // the out form, so -0.5 lies midway between 0.5 and 0.75, at 0.625.
    EXPECT_FLOAT_EQ(Easing::Ease(0.5, 0, EasingType::Quadratic), 0.5f);
    EXPECT_FLOAT_EQ(Easing::Ease(0.5, 1, EasingType::Quadratic), 0.25f);
    EXPECT_FLOAT_EQ(Easing::Ease(0.5, -0.5f, EasingType::Quadratic), 0.625f);
    // Each half has its own type: cubic gives 0.5^3 / 2 = 0.0625 in the first, linear 0.5 + 0.5 /
    // 2 = 0.75 in the second.
    EXPECT_FLOAT_EQ(Easing::EaseInOut(0.25, EasingType::Cubic, EasingType::Linear), 0.0625f);
    EXPECT_FLOAT_EQ(Easing::EaseInOut(0.75, EasingType::Cubic, EasingType::Linear), 0.75f);
    // The older set shares the functions.
    EXPECT_EQ(MBTweenEasing::EaseOut(0.3, MBTweenEasingType::Quartic), Easing::EaseOut(0.3, EasingType::Quartic));
}

TEST(Easing, AnUnknownTypeIsReportedAndRunsLinearly) {
    LogCapture log;
    // 9 is cast in from outside the known shapes. The step comes back unchanged, as with Linear,
    // and one error is logged.
    EXPECT_FLOAT_EQ(Easing::EaseIn(0.3, static_cast<EasingType>(9)), 0.3f);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace julienne

/*
 * Steps a TimeScaleController by hand with chosen frame lengths and reads the global time scale it
 * writes. A request is taken or refused when it is set, and a taken one moves the scale over the
 * following steps. IsDirty tells whether a transition is still open, while the request's priority
 * stays in force after the transition has ended.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "foundation/app/TimeScaleController.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class TimeScaleControllerTest : public EngineTest {
protected:
    // Sets no curve, so the scale moves in a straight line. The designated initializers have to
    // keep the order in which the struct declares its fields.
    static TimeScaleDesc Request(float scale, float duration, int priority, bool isForced = false) {
        return {.isForced = isForced, .priority = priority, .resultTimeScale = scale, .duration = duration};
    }
};

TEST_F(TimeScaleControllerTest, ANewControllerSettlesOnTheScaleItFoundEvenInAFrameOfNoLength) {
    Time::SetScale(0.5f);
    TimeScaleController controller(Time::Scale());
    // Differs from the scale given to the controller, so the step has to write 0.5 back even
    // though no time passes.
    Time::SetScale(2);
    // Without a length of its own or of the frame, a transition would divide nothing by nothing.
    controller.Step(0);
    EXPECT_FALSE(std::isnan(Time::Scale()));
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
    EXPECT_FALSE(controller.IsDirty());
}

TEST_F(TimeScaleControllerTest, PrioritiesDecideWhichRequestsAreTaken) {
    TimeScaleController controller(1);
    // Ends the transition the controller starts with, so that IsDirty below speaks only of the new
    // requests.
    controller.Step(0.1f);
    controller.SetTimeScaleDesc(Request(0.2f, 1, 0));
    EXPECT_FALSE(controller.IsDirty()) << "the same priority is not enough";
    controller.SetTimeScaleDesc(Request(0.2f, 1, 5));
    EXPECT_TRUE(controller.IsDirty());
    // Half of the second has passed: 1 + (0.2 - 1) * 0.5 = 0.6.
    controller.Step(0.5f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.6f);
    controller.Step(0.5f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    EXPECT_FALSE(controller.IsDirty());
    EXPECT_EQ(controller.CurrentTimeScaleDesc().priority, 5) << "kept after the transition";

    controller.SetTimeScaleDesc(Request(1, 0, 4));
    EXPECT_FALSE(controller.IsDirty());
    controller.SetTimeScaleDesc(Request(1, 0, 0, true));
    controller.Step(0.01f);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_EQ(controller.CurrentTimeScaleDesc().priority, 0) << "a forced request lowers it";
}

TEST_F(TimeScaleControllerTest, ANewRequestStartsFromTheScaleReachedSoFar) {
    TimeScaleController controller(1);
    controller.SetTimeScaleDesc(Request(0, 2, 1));
    controller.Step(1);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
    // Starts from the 0.5 reached, not from 1 or 0, so half a second gives 0.5 + (1 - 0.5) * 0.5 =
    // 0.75.
    controller.SetTimeScaleDesc(Request(1, 1, 2));
    controller.Step(0.5f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.75f);
}

TEST_F(TimeScaleControllerTest, ANegativeOrNanDurationLeavesTheScaleUntilAnotherRequest) {
    TimeScaleController controller(1);
    controller.SetTimeScaleDesc(Request(0.1f, -1, 1));
    controller.Step(1);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(controller.IsDirty());
    // The priorities rise from 1 to 3 because the stuck request still holds its own, and an equal
    // one would be refused.
    controller.SetTimeScaleDesc(Request(0.1f, std::nanf(""), 2));
    controller.Step(1);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    controller.SetTimeScaleDesc(Request(0.1f, 0, 3));
    controller.Step(0.02f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
}

TEST_F(TimeScaleControllerTest, ACurveShapesTheWayAndIsClamped) {
    TimeScaleController controller(1);
    TimeScaleDesc desc = Request(0, 1, 1);
    // Overshoots to 1.5 in the middle.
    desc.curve = Curve::Polyline({{0, 0}, {0.5f, 1.5f}, {1, 1}});
    controller.SetTimeScaleDesc(desc);
    // The curve gives 0.75 at a quarter, so the scale is 1 - 0.75 = 0.25. At the half it gives
    // 1.5, which is cut to 1: the scale is 0, not -0.5.
    controller.Step(0.25f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.25f);
    controller.Step(0.25f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0);
}

}  // namespace
}  // namespace julienne

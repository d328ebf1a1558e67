/*
 * Checks how a plate eases the drag of the food in the scene towards its own target values. The
 * food is never handed to the plate: the tests create it, call SetObjectsDrag and read the bodies
 * after a wait. A later call takes over from a change that is still running.
 */
#include <gtest/gtest.h>

#include "cutting/Cuttable.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "pastry_and_decoration/plating/Plate.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

/// The bare container: no volume, no timeline; enough to calm the food.
class PlateDragTest : public EngineTest {
protected:
    Plate& MakePlate(float duration) {
        Node& node = Node::CreateDormant("plate");
        Plate& plate = node.Add<Plate>([&](Plate& p) {
            p.defaultTransform = &node;
            p.objectsDrag = {4, 4};
            p.objectsAngularDrag = {6, 6};
            p.changeDragDuration = duration;
        });
        // The plate wakes only after its targets and duration are filled in.
        node.Wake();
        return plate;
    }
    static Rigidbody& Food(float drag) {
        Node& node = Node::Create("food");
        Rigidbody& body = node.Add<Rigidbody>([&](Rigidbody& b) {
            b.SetUseGravity(false);
            b.SetDrag(drag);
            b.SetAngularDrag(drag);
        });
        node.Add<Cuttable>();
        return body;
    }
};

TEST_F(PlateDragTest, TheFoodsDragMovesToTheTargetsOverTheDurationAlongTheCurve) {
    Plate& instant = MakePlate(0);
    Rigidbody& first = Food(0);
    instant.SetObjectsDrag();
    EXPECT_FLOAT_EQ(first.Drag(), 4) << "a zero duration applies in the first frame";
    EXPECT_FLOAT_EQ(first.AngularDrag(), 6);

    Plate& slow = MakePlate(1);
    slow.changeDragCurve = Curve::Linear();
    Rigidbody& second = Food(0);
    // The instant plate left this body at 4; back at 0, it has the same way to go as the second.
    first.SetDrag(0);
    slow.SetObjectsDrag();
    Wait(0.5f);
    // Half of the way from 0 to 4. The tolerance of 0.25 allows for about 0.06 seconds of the
    // ramp.
    EXPECT_NEAR(second.Drag(), 2, 0.25f) << "half way";
    EXPECT_NEAR(first.Drag(), 2, 0.25f) << "every live ingredient";
    Wait(0.6f);
    EXPECT_FLOAT_EQ(second.Drag(), 4);
    EXPECT_FLOAT_EQ(second.AngularDrag(), 6);
}

TEST_F(PlateDragTest, ANewCallStopsTheEarlierChangesAndGoneFoodIsSkipped) {
    Plate& plate = MakePlate(1);
    Rigidbody& kept = Food(0);
    Rigidbody& eaten = Food(0);
    plate.SetObjectsDrag();
    Wait(0.3f);
    eaten.GetNode().Destroy();
    Wait(0.2f);  // its change runs on without it
    plate.objectsDrag = {1, 1};
    plate.objectsAngularDrag = {1, 1};
    plate.changeDragDuration = 0;
    plate.SetObjectsDrag();
    EXPECT_FLOAT_EQ(kept.Drag(), 1);
    // By now 1.7 seconds have passed since the first call, so its one-second change would have
    // ended and left the drag at 4.
    Wait(1.2f);
    EXPECT_FLOAT_EQ(kept.Drag(), 1) << "the first change no longer writes";
    EXPECT_FLOAT_EQ(kept.AngularDrag(), 1);
}

}  // namespace
}  // namespace julienne

/*
 * Covers the decoration that puts a single piece on the dish, flown to a point the dish supplies
 * through IObjectDecorable. A test adds a Decorable to the dish where one is wanted, builds the
 * decoration with Make and follows StartDecoration to its ready callback. The cases are a timed
 * flight, a dish with no point, and a flight of zero length.
 */
#include <gtest/gtest.h>

#include "DecorationFixture.h"
#include "pastry_and_decoration/decoration/FoodDecorationObject.h"
#include "pastry_and_decoration/decoration/FoodDecorationWithObject.h"
#include "pastry_and_decoration/decoration/IObjectDecorable.h"

namespace julienne {

/// A dish with a point where a single piece lands.
class Decorable final : public Component, public IObjectDecorable {
public:
    Ref<Node> point;
    Node* DecorationObjectTransform() const override { return point; }
};

class ObjectDecorationTest : public DecorationTest {
protected:
    // The template and flight settings are filled in by the Add callback, ahead of Initialize.
    // Only the duration and the stage come from the caller.
    FoodDecorationWithObject& Make(float duration, LevelStage& stage) {
        Template::Register("Umbrella", [](Node& root) {
            root.Add<FoodDecorationObject>([](FoodDecorationObject& piece) {
                piece.targetPositionOffset = {0, 1, 0};
                piece.targetRotation = {0, 90, 0};
            });
        });
        auto& decoration = Node::Create("piece").Add<FoodDecorationWithObject>([&](FoodDecorationWithObject& d) {
            d.decorationObjectTemplate = Template::Named("Umbrella");
            d.flyAnimation.duration = duration;
            d.flyAnimation.intermediatePointDatas = {{30, 0.1f}, {30, 0.9f}};
        });
        decoration.Initialize(level, &stage, true, FoodDecorationValueType::Default);
        return decoration;
    }
};

TEST_F(ObjectDecorationTest, APieceFliesHighOntoTheDecorationPointAndCompletes) {
    HotDishDecorationLevelStage& stage = Play();
    Node& dish = stage.tablewareContainer->GetNode();
    Node& point = dish.AddChild("point", {0, 4, 0});
    // The dish offers its landing point through this component, so it has to be in place before
    // StartDecoration.
    dish.Add<Decorable>([&](Decorable& d) { d.point = &point; });
    FoodDecorationWithObject& decoration = Make(0.75f, stage);
    int ready = 0, minEvents = 0, maxEvents = 0;
    decoration.OnMinProgressReached().Add(decoration, [&](IFoodDecoration&) { ++minEvents; });
    decoration.OnMaxProgressReached().Add(decoration, [&](IFoodDecoration&) { ++maxEvents; });
    decoration.StartDecoration([&] { ++ready; });
    float highest = 0;
    // These 30 steps end while the piece is still in the air. The height is sampled on every step,
    // since the top of the arc cannot be read from where the piece lands.
    for (int i = 0; i < 30; ++i) {
        Step();
        highest = std::max(highest, decoration.Piece()->GetNode().Position().y);
    }
    EXPECT_EQ(ready, 0);
    EXPECT_GT(highest, 20.0f);  // over the kitchen, whatever the heights of its ends
    Wait(0.5f);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(decoration.IsUsed());
    // One piece is the whole decoration, so landing accounts for the minimum and the maximum
    // together.
    EXPECT_EQ(minEvents + maxEvents, 2);
    Node& piece = decoration.Piece()->GetNode();
    EXPECT_EQ(piece.Parent(), &point);
    // The target is the decoration point plus the template's offset of 1 upwards.
    EXPECT_LT(Distance(piece.Position(), point.Position() + Vector3{0, 1, 0}), 1e-3f);
    EXPECT_EQ(decoration.CurrentState(), FoodDecorationState::None);
}

TEST_F(ObjectDecorationTest, WithoutADecorationPointItReportsReadyAtOnceAndStaysUnused) {
    HotDishDecorationLevelStage& stage = Play();
    FoodDecorationWithObject& decoration = Make(0.75f, stage);
    int ready = 0;
    decoration.StartDecoration([&] { ++ready; });
    // With nowhere to fly, the callback comes inside the call, so whoever waits for it is not held
    // up. The second that follows shows that no late landing marks the piece as used.
    EXPECT_EQ(ready, 1);
    Wait(1);
    EXPECT_FALSE(decoration.IsUsed());
}

TEST_F(ObjectDecorationTest, ZeroDurationLandsInsideTheCall) {
    HotDishDecorationLevelStage& stage = Play();
    Node& dish = stage.tablewareContainer->GetNode();
    Node& point = dish.AddChild("point", {0, 4, 0});
    dish.Add<Decorable>([&](Decorable& d) { d.point = &point; });
    FoodDecorationWithObject& decoration = Make(0, stage);
    const Vector3 before = decoration.Piece()->GetNode().Position();
    int ready = 0;
    decoration.StartDecoration([&] { ++ready; });
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(decoration.Piece()->GetNode().Parent(), &point);
    // The piece is handed over to the point but keeps its world position: with no duration,
    // nothing moves it to the target.
    EXPECT_LT(Distance(decoration.Piece()->GetNode().Position(), before), 1e-4f);
}

}  // namespace julienne

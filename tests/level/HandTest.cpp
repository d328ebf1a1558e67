/*
 * Checks how a hand shows one of its poses and how a HandPlace makes a hand from a named template.
 * The place instantiates the template under its own node, resets the local transform and sets the
 * pose; a template without a Hand gives null and an error.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "level/hands/HandPlace.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class HandTest : public EngineTest {};

TEST_F(HandTest, APoseShowsTheFirstMatchAndHidesTheRest) {
    Node& root = Node::Create("Hand");
    Node& a = root.AddChild("A");
    Node& b = root.AddChild("B");
    Hand& hand = root.Add<Hand>();
    hand.AddPose(Hand::PoseType::Default, a);
    // Two nodes share one pose type on purpose: the first added wins and the second is hidden.
    hand.AddPose(Hand::PoseType::Default, b);
    hand.SetPose(Hand::PoseType::Default);
    EXPECT_TRUE(a.ActiveSelf());
    EXPECT_FALSE(b.ActiveSelf());

    Hand& empty = Node::Create("Empty").Add<Hand>();
    empty.SetPose(Hand::PoseType::Default);
    EXPECT_TRUE(empty.GetNode().ActiveSelf()) << "no poses: nothing changes";
}

TEST_F(HandTest, APlaceMakesTheHandAtItsPoseInUnitScale) {
    Template::Register("Test.Hand", [](Node& root) {
        Node& pose = root.AddChild("Default");
        root.Add<Hand>().AddPose(Hand::PoseType::Default, pose);
        // The pose starts hidden and the root gets an odd scale and position, so the checks below
        // pass only if the place sets the pose and resets both.
        pose.SetActive(false);
        root.SetLocalScale(3);
        root.SetLocalPosition({1, 2, 3});
    });
    Node& knife = Node::Create("Knife");
    Node& spot = knife.AddChild("HandSpot", {0, 1, 0});
    spot.SetLocalScale(2);
    Hand* hand = spot.Add<HandPlace>().CreateHand(Template::Named("Test.Hand"));
    ASSERT_NE(hand, nullptr);
    Node& made = hand->GetNode();
    EXPECT_EQ(made.Parent(), &spot);
    EXPECT_EQ(made.LocalPosition(), Vector3::Zero());
    EXPECT_EQ(made.LocalScale(), Vector3::One());
    // The spot's scale of 2 times the hand's 1. Had the template's 3 survived, this would be 6.
    EXPECT_NEAR(made.WorldScale().x, 2, 1e-5f) << "drawn at the place's scale";
    EXPECT_TRUE(made.Find("Default")->ActiveSelf()) << "in the place's pose";
    const Ref<Hand> kept = hand;
    knife.Destroy();
    Step();
    EXPECT_FALSE(kept) << "the hand belongs to the object it was made on";
}

TEST_F(HandTest, ATemplateWithoutAHandIsReportedAndLeavesNothing) {
    Template::Register("Test.NoHand", [](Node& root) { root.AddChild("Model"); });
    Node& spot = Node::Create("Spot");
    EXPECT_EQ(spot.Add<HandPlace>().CreateHand(Template::Named("Test.NoHand")), nullptr);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    // The failed instance is counted after a frame, so that its removal has taken effect.
    Step();
    EXPECT_EQ(spot.ChildCount(), 0);
}

}  // namespace
}  // namespace julienne

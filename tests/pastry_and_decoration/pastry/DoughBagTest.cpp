/*
 * Tests the dough bag, which drops batter at a steady tick while squeezed, over a pan floor or
 * over a waffle. MakeBag builds the surface and a bag 5 above it, PointerDown starts the ticker,
 * and Ticks lets a number of periods pass. The two kinds count in opposite directions: a pie bag's
 * CurrentDropsCount is what it has left, a waffle bag's is what has landed on the waffle. The last
 * test moves the bag to its working place and back.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "input/movers/Mover.h"
#include "pastry_and_decoration/dough/DoughBag.h"
#include "pastry_and_decoration/dough/DoughDrop.h"
#include "pastry_and_decoration/waffle/Waffle.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

/// A bag over a pan floor (on "CakePan") or over a waffle, with a bare drop.
class DoughBagTest : public EngineTest {
protected:
    void SetUp() override {
        Template::Register("TestDoughDrop", [](Node& root) {
            root.Add<Rigidbody>();
            Node& body = root.AddChild("Body");
            // The collider sits on a child in the layer that raycasts ignore, so drops already
            // lying on the surface do not get in the way of the nozzle's next ray.
            body.SetLayer(Layers::kIgnoreRaycast);
            body.Add<SphereCollider>([](SphereCollider& s) { s.SetRadius(0.3f); });
            root.Add<DoughDrop>([](DoughDrop& drop) { drop.resultLayer = "DoughResult"; });
        });
    }

    DoughBag& MakeBag(bool isWaffle) {
        Node& surface = Node::Create(isWaffle ? "waffle" : "floor");
        // The surface is 1 thick around the origin, so its top is at y 0.5, and it reaches 5 to
        // each side of the nozzle.
        surface.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({10, 1, 10}); });
        if (isWaffle) {
            surface.Add<MeshRenderer>();
            surface.Add<Waffle>();
        } else {
            surface.SetLayer("CakePan");
        }
        Node& root = Node::Create("bag");
        root.SetPosition({0, 5, 0});
        Node& nozzle = root.AddChild("nozzle");
        root.Add<Mover>();
        return root.Add<DoughBag>([&](DoughBag& bag) {
            bag.dropsTransform = &nozzle;
            bag.dropTemplate = Template::Named("TestDoughDrop");
            bag.isWaffle = isWaffle;
        });
    }

    /// Plays whole ticks of the bag's 0.1 s period.
    void Ticks(int ticks) { Wait(0.1f * static_cast<float>(ticks) + 0.01f); }
};

TEST_F(DoughBagTest, APieBagUsesADropEachTickAndIsEmptyOnce) {
    DoughBag& bag = MakeBag(false);
    bag.SetDropsCount(100);
    int empties = 0;
    bag.OnBecomeEmpty().Add(&bag, [&] { ++empties; });
    bag.PointerDown({});
    // Nothing drops on the press itself, so 30 ticks use 30 of the 100: progress 30 / 100 = 0.3
    // and 70 left. Ticks waits 0.01 s beyond the last period so that rounding cannot lose a tick.
    Ticks(30);
    EXPECT_NEAR(bag.Progress().Value(), 0.3f, 1e-4f);
    EXPECT_EQ(bag.CurrentDropsCount(), 70);
    EXPECT_EQ(bag.DoughDrops().size(), 30u) << "every ray found the floor";
    // A second press without a release replaces the ticker: still one drop a tick.
    bag.PointerDown({});
    // Two tickers running side by side would use 20 drops here and leave 50.
    Ticks(10);
    EXPECT_EQ(bag.CurrentDropsCount(), 60);
    // 60 ticks use up the rest; the other 10 run on an empty bag and must not report it again.
    Ticks(70);
    EXPECT_FLOAT_EQ(bag.Progress().Value(), 1.0f);
    EXPECT_EQ(empties, 1);
    bag.PointerUp({});
    EXPECT_FALSE(bag.IsSqueezing());
    bag.StopInteract();
    Step();
    EXPECT_TRUE(bag.DoughDrops().empty());
}

TEST_F(DoughBagTest, ABagWithNoDropsIsEmptyAtItsFirstTick) {
    DoughBag& bag = MakeBag(false);
    // Zero is the edge case for a total that progress is measured against. The bag reports itself
    // empty once, and the later ticks add nothing.
    bag.SetDropsCount(0);
    int empties = 0;
    bag.OnBecomeEmpty().Add(&bag, [&] { ++empties; });
    bag.PointerDown({});
    Ticks(3);
    EXPECT_EQ(empties, 1);
}

TEST_F(DoughBagTest, DropsLandNearTheHitAndMoveToTheirLayerOnceSettled) {
    DoughBag& bag = MakeBag(false);
    bag.SetDropsCount(5);
    bag.PointerDown({});
    Ticks(1);
    ASSERT_EQ(bag.DoughDrops().size(), 1u);
    Node& drop = bag.DoughDrops()[0]->GetNode();
    const Vector3 at = drop.Position();
    // The nozzle is above the origin, so the drop's horizontal distance from it is just the length
    // of (x, z). The scatter limit gets 0.3 of slack for movement after landing.
    EXPECT_LE(Vector2(at.x, at.z).Magnitude(), DoughBag::kDropScatter + 0.3f);
    EXPECT_NE(drop.Layer(), Layers::Find("DoughResult"));
    // The layer changes only after the settling time, so the wait goes just past it.
    Wait(DoughDrop::kSettleSeconds + 0.05f);
    EXPECT_EQ(drop.Layer(), Layers::Find("DoughResult"));
}

TEST_F(DoughBagTest, AWaffleBagCountsOnlyDropsOnTheWaffleAndReportsTheMinimumOnce) {
    DoughBag& bag = MakeBag(true);
    bag.SetMinDropsCount(4);
    int reached = 0;
    bag.OnMinProgressReached().Add(&bag, [&] { ++reached; });
    bag.PointerDown({});
    // Two drops of a minimum of 4 give a progress of 0.5.
    Ticks(2);
    EXPECT_EQ(bag.CurrentDropsCount(), 2);
    EXPECT_NEAR(bag.Progress().Value(), 0.5f, 1e-4f);
    // Off the waffle nothing counts.
    bag.GetNode().SetPosition({30, 5, 0});
    // The waffle ends at x 5, so at x 30 the rays miss it and three ticks leave the count at 2.
    Ticks(3);
    EXPECT_EQ(bag.CurrentDropsCount(), 2);
    bag.GetNode().SetPosition({0, 5, 0});
    // The count goes on from 2 to 6. Progress stays at 1 although 6 / 4 is 1.5, and the fourth
    // drop alone reports the minimum.
    Ticks(4);
    EXPECT_EQ(bag.CurrentDropsCount(), 6);
    EXPECT_FLOAT_EQ(bag.Progress().Value(), 1.0f);
    EXPECT_EQ(reached, 1);

    // A piece of fruit lying on the waffle under the nozzle does not stop the batter; a fixed shelf does.
    Node& fruit = Node::Create("fruit");
    fruit.SetPosition({0, 1.5f, 0});
    fruit.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({1, 1, 1}); });
    // The rigidbody is what sets the fruit apart from the shelf, which has a collider alone. With
    // gravity off it stays under the nozzle for both ticks.
    fruit.Add<Rigidbody>([](Rigidbody& body) { body.SetUseGravity(false); });
    Ticks(2);
    EXPECT_EQ(bag.CurrentDropsCount(), 8);
    Node& shelf = Node::Create("shelf");
    shelf.SetPosition({0, 3, 0});
    // The shelf spans y 2.9 to 3.1, between the nozzle and the waffle. The squeeze is still on,
    // but no drop is counted.
    shelf.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({1, 0.2f, 1}); });
    Ticks(2);
    EXPECT_EQ(bag.CurrentDropsCount(), 8);
}

TEST_F(DoughBagTest, ATimedMoveTakesItsLengthOverItsSpeed) {
    DoughBag& bag = MakeBag(false);
    Node& work = Node::Create("work");
    work.SetPosition({5, 5, 0});
    bag.finishBagTransform = &work;
    bag.showBagMoveVelocity = 10;
    bag.showBagMoveAnimationCurve = Curve::Linear();
    bool arrived = false;
    bag.MoveBagToDoughSpace([&] { arrived = true; });
    // 5 units at a speed of 10 take 0.5 s: still on the way at 0.4 s, arrived by 0.55 s.
    Wait(0.4f);
    EXPECT_FALSE(arrived);
    Wait(0.15f);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(bag.GetNode().Position().x, 5, 1e-4f);
    bool back = false;
    // The way back ends where the bag stood before the first move, at x 0, and takes the same 0.5
    // s.
    bag.MoveBagBack([&] { back = true; });
    Wait(0.6f);
    EXPECT_TRUE(back);
    EXPECT_NEAR(bag.GetNode().Position().x, 0, 1e-4f);
}

}  // namespace
}  // namespace julienne

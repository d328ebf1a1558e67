/*
 * Tests the sauce bottle and the shaker once they are in the player's hand: how drops and
 * particles are counted, where they come to rest and how long they last. InUse plays a stage and
 * returns a tool of the wanted type after its flight. From there the tests work in two ways:
 * spawning over a Wait brings in the timer and the physics, while SpawnTickForTest steps the
 * counting by hand with no time passing.
 */
#include <gtest/gtest.h>

#include "DecorationFixture.h"

namespace julienne {

class DecorationToolsTest : public DecorationTest {
protected:
    // The wait of 0.9 s is a little longer than the flight. The checks are EXPECT because gtest's
    // ASSERT macros need a function that returns void.
    template <class D>
    D& InUse() {
        HotDishDecorationLevelStage& stage = Play();
        auto* decoration = Find<D>(stage);
        EXPECT_NE(decoration, nullptr);
        stage.TryStartDecoration(decoration);
        Wait(0.9f);
        EXPECT_EQ(stage.CurrentDecoration(), decoration);
        return *decoration;
    }
};

TEST_F(DecorationToolsTest, SauceDropsOnTheFoodStayAndTravelWithTheMovingDish) {
    auto& sauce = InUse<FoodDecorationWithSauce>();
    SauceContainer& bottle = *sauce.Bottle();
    bottle.PointerDown({});  // the mover has no camera here and leaves the bottle over the dish
    EXPECT_TRUE(bottle.IsInTargetArea().Value());
    // One drop falls on the press and one about every 0.1 s after it, at 0.1, 0.2, 0.3 and 0.4,
    // which makes the 5 expected after 0.45 s.
    Wait(0.45f);
    bottle.PointerUp({});
    const int drops = bottle.CurrentDropsCount();
    EXPECT_EQ(drops, 5);
    Wait(1.5f);  // the drops settle on the food
    std::vector<SauceComponent*> settled = Node::FindAllInScene<SauceComponent>();
    ASSERT_EQ(static_cast<int>(settled.size()), drops);
    const Vector3 before = settled[0]->GetNode().Position();
    EXPECT_GT(before.y, 0.9f);  // resting on the food's top, not fallen through

    // The customer takes the dish away: the drops ride on it and stay dynamic.
    Node& dish = level->CurrentLevelStage().Value()->tablewareContainer->GetNode();
    const Vector3 offset = before - dish.Position();
    // 120 steps of 0.15 carry the dish 18 units. The offset is measured from the dish, so the 2
    // units allowed below are sliding over the food, and a drop left behind would be far outside
    // them.
    for (int i = 0; i < 120; ++i) {
        dish.SetPosition(dish.Position() + Vector3{0.15f, 0, 0});
        Step();
    }
    Wait(3);  // longer than an outside drop lives
    settled = Node::FindAllInScene<SauceComponent>();
    ASSERT_EQ(static_cast<int>(settled.size()), drops);
    for (SauceComponent* drop : settled) {
        EXPECT_FALSE(drop->rigidBody->IsKinematic());
        EXPECT_GT(drop->GetNode().Position().y, 0.9f);
    }
    const Vector3 after = settled[0]->GetNode().Position() - dish.Position();
    EXPECT_LT(Distance(after, offset), 2.0f) << "moved " << Distance(after, offset) << " over the food";
    // One line holds every drop as a point.
    Spline* line = settled[0]->GetNode().GetInParent<Spline>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Count(), drops);
}

TEST_F(DecorationToolsTest, SauceOffTheFoodEndsTheLineAndItsDropsGoAfterTwoSeconds) {
    auto& sauce = InUse<FoodDecorationWithSauce>();
    SauceContainer& bottle = *sauce.Bottle();
    bottle.PointerDown({});
    Wait(0.25f);
    Spline* onFood = bottle.CurrentSpline();
    // Drag off the food: a new line starts outside.
    bottle.GetNode().SetPosition(bottle.GetNode().Position() + Vector3{40, 0, 0});
    // Leaving the food closes one line and opens another, so no single tube stretches from the
    // food to the outside.
    bottle.Drag({});
    EXPECT_FALSE(bottle.IsInTargetArea().Value());
    Spline* outside = bottle.CurrentSpline();
    ASSERT_NE(outside, onFood);
    // This line is destroyed during the test, so its end is watched through a Ref; the raw pointer
    // must not be used after the last wait.
    Ref<Spline> outsideRef(outside);
    const int onFoodPoints = onFood->Count();
    Wait(0.25f);
    EXPECT_GT(outside->Count(), 0);
    bottle.PointerUp({});
    // Longer than the 2 s an outside drop lives, even for one that fell just before the release.
    Wait(2.5f);
    EXPECT_FALSE(outsideRef);  // the line went with its last drop
    EXPECT_EQ(onFood->Count(), onFoodPoints);

    // Pressing again draws a new line; the count goes on.
    const int before = bottle.CurrentDropsCount();
    bottle.GetNode().SetPosition(bottle.GetNode().Position() - Vector3{40, 0, 0});
    bottle.PointerDown({});
    // Released in the same frame, the press still yields its immediate drop, hence exactly one
    // more.
    bottle.PointerUp({});
    EXPECT_EQ(bottle.CurrentDropsCount(), before + 1);
    EXPECT_NE(bottle.CurrentSpline(), onFood);
}

TEST_F(DecorationToolsTest, ABottleCountsToItsMinimumAndMaximumOnce) {
    auto& sauce = InUse<FoodDecorationWithSauce>();
    SauceContainer& bottle = *sauce.Bottle();
    int minEvents = 0, maxEvents = 0;
    sauce.OnMinProgressReached().Add(sauce, [&](IFoodDecoration&) { ++minEvents; });
    sauce.OnMaxProgressReached().Add(sauce, [&](IFoodDecoration&) { ++maxEvents; });
    bottle.StartSpawn();
    // StartSpawn counts 1 and these 28 ticks bring the count to 29, one short of the minimum.
    for (int i = 1; i < 29; ++i) bottle.SpawnTickForTest();
    EXPECT_EQ(bottle.CurrentDropsCount(), 29);
    EXPECT_TRUE(sauce.IsUsed());
    EXPECT_EQ(minEvents, 0);
    bottle.SpawnTickForTest();
    EXPECT_EQ(minEvents, 1);
    // 90 more ticks on top of 30 would make 120. The count stops at 100, and the 20 ticks left
    // over neither add drops nor repeat an event.
    for (int i = 30; i < 120; ++i) bottle.SpawnTickForTest();
    EXPECT_EQ(bottle.CurrentDropsCount(), 100);
    EXPECT_TRUE(bottle.IsEmpty());
    EXPECT_EQ(maxEvents, 1);
    EXPECT_EQ(minEvents, 1);
    bottle.StopSpawn();
}

TEST_F(DecorationToolsTest, AShakerPortionStopsAtItsMaximum) {
    auto& decoration = InUse<FoodDecorationWithParticles>();
    ParticlesShaker& shaker = *decoration.Shaker();
    int minEvents = 0, maxEvents = 0;
    shaker.OnMinProgressReached().Add(shaker, [&] { ++minEvents; });
    shaker.OnMaxProgressReached().Add(shaker, [&] { ++maxEvents; });
    // The upper bound of a portion is exclusive: a tick gives 3, 4 or 5 particles.
    shaker.particlesPortionSize = {3, 6};
    shaker.particlesCount = {30, 100};
    while (shaker.CurrentParticlesCount() < 98) {
        const int before = shaker.CurrentParticlesCount();
        shaker.SpawnTickForTest();
        const int portion = shaker.CurrentParticlesCount() - before;
        EXPECT_TRUE(portion >= 3 && portion <= std::min(5, 100 - before)) << portion;
        EXPECT_EQ(minEvents, shaker.CurrentParticlesCount() >= 30 ? 1 : 0);
        // Up to 94 there are at least 6 places left, so no portion is cut and the lower bound of 3
        // holds. After that the last portion shrinks to fit: from 98 only 2 can be added.
        if (shaker.CurrentParticlesCount() > 94) break;
    }
    while (!shaker.IsEmpty()) shaker.SpawnTickForTest();
    EXPECT_EQ(shaker.CurrentParticlesCount(), 100);
    EXPECT_EQ(maxEvents, 1);
    shaker.SpawnTickForTest();
    EXPECT_EQ(shaker.CurrentParticlesCount(), 100);
    EXPECT_EQ(static_cast<int>(shaker.Particles().size()), 100);
}

TEST_F(DecorationToolsTest, SprinklesLandOnTheFoodAndStay) {
    auto& decoration = InUse<FoodDecorationWithParticles>();
    ParticlesShaker& shaker = *decoration.Shaker();
    shaker.StartSpawn();
    Wait(0.3f);
    shaker.StopSpawn();
    Wait(2);
    // Guards the loop below, which would pass without a single check if the list were empty.
    ASSERT_GT(shaker.Particles().size(), 0u);
    for (const auto& particle : shaker.Particles()) {
        ASSERT_TRUE(particle);
        // Frozen where it touched the food's top (y 1), well above the floor.
        EXPECT_TRUE(particle->rigidBody->IsKinematic());
        EXPECT_NEAR(particle->GetNode().Position().y, 1.15f, 0.3f);
    }
    // Stopping leaves them in the scene.
    level->StartNextStage();
    Wait(1.5f);
    // The shaker's own list is emptied by the finish, so the survivors have to be looked for in
    // the whole scene.
    EXPECT_TRUE(shaker.Particles().empty());
    EXPECT_GT(Node::FindAllInScene<ShakerParticle>().size(), 0u);
}

}  // namespace julienne

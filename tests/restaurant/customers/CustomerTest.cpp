/*
 * Tests a single customer made from the reward template: eating, idle motion, and facial
 * reactions. SetUp gives it a recipe and puts a plate under a counter node, and the eating tests
 * watch that plate change parent, be consumed or be destroyed while time runs. Each test writes
 * its own short animation entries first, so the waits can land at known points between steps.
 */
#include <gmock/gmock.h>

#include "content/customers/CustomerTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/tween/MTweenAnimation.h"
#include "level/tableware/TablewareContainer.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/customers/CustomerEmotion.h"
#include "restaurant/customers/CustomerFakes.h"
#include "restaurant/customers/CustomerHead.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class Dish : public TablewareContainer {
public:
    // Finishes within the call, so nothing ever waits on the plate's food.
    void UnloadCookedObjects(ITablewareContainer&, Callback onFinish) override { onFinish(); }
    void Consume() override { ++consumed; }
    int consumed = 0;
};

class CustomerTest : public EngineTest {
protected:
    // The plate is a child of the counter rather than a root node, so the tests can tell lying on
    // the counter from being held, and can check that it returns to its old parent.
    void SetUp() override {
        content::RegisterCustomers();
        customer = Instantiate<Customer>(Template::Named(content::kRewardCustomerTemplate));
        ASSERT_NE(customer, nullptr);
        customer->Initialize(std::make_shared<testing_customers::FakeRecipe>("Soup"));
        Node& counter = Node::Create("Counter", nullptr);
        counter.SetPosition({0, 17, -8});
        dish = &counter.AddChild("Plate", {1, 0, 0}).Add<Dish>();
    }

    Customer* customer = nullptr;
    Dish* dish = nullptr;
};

// The entries last 0.2 each. At 0.3 the second one is running and the plate is still on the
// counter; at 0.5 the third is running and the plate is in the left hand.
TEST_F(CustomerTest, EatingTakesTheDishIntoTheHandAndPutsItBack) {
    customer->eatAnimationInfo.animationInfos = {
        {"Reach", 0, 0.2f, true, false}, {"Lift", 0, 0.2f, true, true}, {"Lift", 0, 0.2f, false, false}};
    Node* counter = dish->GetNode().Parent();
    // A local position, since it is compared again only once the plate is back under the same
    // parent.
    const Vector3 home = dish->GetNode().LocalPosition();
    bool done = false;
    customer->PlayEatingAnimation(dish, [&] { done = true; });
    EXPECT_TRUE(customer->animator->Enabled());
    Wait(0.3f);
    EXPECT_EQ(dish->GetNode().Parent(), counter);
    Wait(0.2f);
    EXPECT_TRUE(customer->IsHoldingDish());
    EXPECT_EQ(dish->GetNode().Parent(), customer->LeftHand());
    ASSERT_TRUE(WaitUntil([&] { return done; }, 3));
    EXPECT_EQ(dish->GetNode().Parent(), counter);
    EXPECT_LT(Distance(dish->GetNode().LocalPosition(), home), 1e-3f);
    EXPECT_FALSE(customer->animator->Enabled());
}

TEST_F(CustomerTest, EatingOutlivesADishThatIsDestroyedOrAbsent) {
    customer->eatAnimationInfo.animationInfos = {{"Reach", 0, 0.2f, true, true}, {"Lift", 0, 0.3f, true, false}};
    bool done = false;
    customer->PlayEatingAnimation(dish, [&] { done = true; });
    Wait(0.3f);
    ASSERT_TRUE(customer->IsHoldingDish());
    // A rebuilt level takes its container with it while the customer holds it.
    dish->GetNode().Destroy();
    ASSERT_TRUE(WaitUntil([&] { return done; }, 3));
    bool alone = false;
    // With no dish there is nothing to play, so the callback runs before the call returns.
    customer->PlayEatingAnimation(nullptr, [&] { alone = true; });
    EXPECT_TRUE(alone);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(CustomerTest, TheMealVanishesHalfwayThroughItsEffect) {
    customer->eatAnimationInfo.animationInfos = {{"Reach", 0, 0.1f, true, false}};
    // The entry is chosen by result type, and HotDish is what FakeRecipe has by default. 0.2 plus
    // half of 1 is 0.7, which lies between the checks at 0.6 and 0.8.
    customer->eatEffectInfos = {{RecipeResultType::HotDish, {}, 0.2f, 1}};
    customer->PlayEatingAnimation(dish, {});
    Wait(0.6f);
    EXPECT_EQ(dish->consumed, 0);
    Wait(0.2f);
    EXPECT_EQ(dish->consumed, 1);
}

// Both are shown with no time passing in between, so any difference in animation time must come
// from where each one starts.
TEST_F(CustomerTest, IdleCustomersMadeTogetherDoNotMoveInStep) {
    auto* other = Instantiate<Customer>(Template::Named(content::kRewardCustomerTemplate));
    customer->ShowImmediately();
    other->ShowImmediately();
    EXPECT_NE(customer->idleEmotionData.animation->CurrentTime(), other->idleEmotionData.animation->CurrentTime());
    EXPECT_NE(customer->head->CurrentEmotion()->eyesAnimation->CurrentTime(),
              other->head->CurrentEmotion()->eyesAnimation->CurrentTime());
    // The mouth is closed until the customer orders.
    EXPECT_EQ(customer->head->CurrentEmotion()->mouthAnimation->CurrentState(), MTweenState::BeginState);
}

TEST_F(CustomerTest, AReactionChangesTheFaceAndCallsBackAtOnce) {
    bool called = false;
    customer->ProcessLevelResult(CustomerReactionType::Sad, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(customer->head->CurrentEmotion()->Type(), CustomerEmotionType::Sad);
    // A reaction with no entry changes nothing.
    customer->ProcessLevelResult(CustomerReactionType::None, {});
    EXPECT_EQ(customer->head->CurrentEmotion()->Type(), CustomerEmotionType::Sad);
    // Hiding the order bubble of a customer that never showed one calls back at once.
    bool hidden = false;
    customer->HideRecipeEmoji(true, [&] { hidden = true; });
    EXPECT_TRUE(hidden);
}

}  // namespace
}  // namespace julienne

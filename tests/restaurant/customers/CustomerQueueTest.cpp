/*
 * Drives the real CustomerController of an instantiated restaurant room through serving, hiding,
 * reward customers and day changes. A test fills the fake days, calls ShowNewCustomer or
 * HideCustomer, and lets engine time run until the callback arrives. The level number is moved by
 * hand between customers, since the queue reads its recipes from the shared provider. Checks made
 * before any time passes see the line as built; checks after a wait see where the walks ended.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "content/customers/CustomerTemplates.h"
#include "content/restaurant/RestaurantRoom.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/tween/MTweenAnimation.h"
#include "restaurant/bubbles/RecipeEmoji.h"
#include "restaurant/bubbles/RecipeEmojiIngredient.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerDirector.h"
#include "restaurant/customers/CustomerFakes.h"
#include "restaurant/customers/CustomerHead.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using namespace testing_customers;
using testing::SizeIs;

// The two ingredient lines, tomato then onion, matter to the bubble test, which counts the icons.
std::shared_ptr<IRecipe> Dish(const std::string& name, bool prize = false, bool ingredients = false) {
    return std::make_shared<FakeRecipe>(
        name, std::vector<RecipeIngredientInfo>{{IngredientType::Tomato, true}, {IngredientType::Onion, true}}, prize,
        ingredients);
}

/// The furnished room with its queue, serving the fake days.
class CustomerQueueTest : public EngineTest {
protected:
    // The template has to be registered before it can be looked up by name. The fake provider
    // replaces the room's own one before any customer is asked for, and warnings from building the
    // room are dropped so that a test starts with none.
    void SetUp() override {
        content::RegisterRestaurantRoom();
        Node* room = Instantiate(Template::Named(content::kRestaurantRoomTemplate));
        ASSERT_NE(room, nullptr);
        queue = room->GetInChildren<CustomerController>();
        ASSERT_NE(queue, nullptr);
        recipes = std::make_shared<FakeRecipes>();
        queue->recipes = recipes;
        log.warnings.clear();
    }

    /// Brings the next ordering customer and waits until its bubble is up.
    Customer* ServeNext() {
        Customer* shown = nullptr;
        bool called = false;
        queue->ShowNewCustomer([&](Customer* customer) {
            shown = customer;
            called = true;
        });
        // This is an EXPECT because gtest's ASSERT macros need a function returning void. After a
        // timeout the result is null, so callers check the pointer before using it.
        EXPECT_TRUE(WaitUntil([&] { return called; }, 5));
        return shown;
    }

    // Gives false when the hide does not finish in time; callers assert on it, because the next
    // step relies on the customer being gone.
    bool HideAndWait() {
        bool hidden = false;
        queue->HideCustomer(false, [&] { hidden = true; });
        return WaitUntil([&] { return hidden; }, 5);
    }

    int LiveCustomers() const { return static_cast<int>(queue->GetNode().GetAllInChildren<Customer>(true).size()); }

    CustomerController* queue = nullptr;
    std::shared_ptr<FakeRecipes> recipes;
};

TEST_F(CustomerQueueTest, BuildsTheDaysLineBehindTheCounterAndAdvancesIt) {
    recipes->days = {Day({Dish("a"), Dish("b"), Dish("c"), Dish("d")})};
    queue->ShowNewCustomer({});
    const auto& line = queue->CustomersQueue();
    // Asserted rather than expected, because the checks below index up to line[3].
    ASSERT_THAT(line, SizeIs(4));
    // The line as it was built: read before anyone has taken a step.
    const Vector3 counter = queue->customerTransform->Position();
    EXPECT_LT(Distance(line[0]->GetNode().Position(), counter), 1e-3f);
    EXPECT_LT(Distance(line[1]->GetNode().Position(), counter + queue->queueStartPositionOffset), 1e-3f);
    // Starts at 2 because the gap between the first two is the separate start offset checked
    // above. From there on each customer stands 25 further along z and at most 5 to either side.
    for (int i = 2; i < 4; ++i) {
        const Vector3 here = line[i]->GetNode().Position(), before = line[i - 1]->GetNode().Position();
        EXPECT_NEAR(here.z - before.z, 25, 1e-3f) << i;
        EXPECT_LE(std::abs(here.x - before.x), 5 + 1e-3f) << i;
        const float yaw = line[i]->GetNode().EulerAngles().y;
        // A small left turn may read as an angle just under 360: a yaw of 350 gives min(350, 10) =
        // 10, which is within the limit of 20.
        EXPECT_LE(std::min(std::abs(yaw), std::abs(yaw - 360)), 20 + 1e-2f) << i;
    }
    Customer* first = line[0];
    EXPECT_EQ(first->OrderedRecipe()->RecipeName(), "a");
    ASSERT_TRUE(WaitUntil([&] { return first->CurrentCustomerState().Value() == Customer::CustomerState::Showed; }, 5));
    EXPECT_EQ(queue->CurrentCustomer(), first);

    // Served: it leaves the line at once, and its object goes when the hide has played.
    Ref<Customer> leaving = first;
    bool hidden = false;
    queue->HideCustomer(false, [&] { hidden = true; });
    EXPECT_THAT(queue->CustomersQueue(), SizeIs(3));
    EXPECT_TRUE(leaving);
    ASSERT_TRUE(WaitUntil([&] { return hidden; }, 5));
    // The hide callback comes before the object is gone, so one more step is needed before the
    // reference reads as empty.
    Step();
    EXPECT_FALSE(leaving);
    EXPECT_EQ(queue->CurrentCustomer(), nullptr);

    // The next level of the same day keeps the line: each one takes the place of the one before.
    recipes->level = 1;
    // The first customer has already left the line, so index 0 is now the one who orders "b".
    Customer* second = queue->CustomersQueue()[0];
    Customer* third = queue->CustomersQueue()[1];
    // Must be read before the line advances, as it is the place the third customer should end up
    // in.
    const Vector3 secondWas = second->GetNode().Position();
    EXPECT_EQ(ServeNext(), second);
    // Still three: the customer being served stays at the front of the line until it is hidden.
    EXPECT_THAT(queue->CustomersQueue(), SizeIs(3));
    EXPECT_LT(Distance(second->GetNode().Position(), counter), 1e-2f);
    EXPECT_LT(Distance(third->GetNode().Position(), secondWas), 1e-2f);
    EXPECT_EQ(second->OrderedRecipe()->RecipeName(), "b");
}

// The recipe "both" carries both reward flags. The prize customer joins in all three cases, while
// the ingredients customer joins only when recipes are random and the offer has ingredients. That
// makes 4 in the first case (orderer, prize, ingredients, "plain") and 3 in the other two.
TEST_F(CustomerQueueTest, RewardCustomersFollowTheirRecipeOnlyWhenTheyAreDue) {
    struct Case {
        bool randomRecipes;
        bool offerHasIngredients;
        size_t line;
    };
    for (const Case c : {Case{true, true, 4}, Case{false, true, 3}, Case{true, false, 3}}) {
        SCOPED_TRACE(testing::Message() << c.randomRecipes << c.offerHasIngredients);
        auto fresh = std::make_shared<FakeRecipes>();
        fresh->days = {Day({Dish("both", true, true), Dish("plain")})};
        fresh->useRandomData = c.randomRecipes;
        fresh->offerHasIngredients = c.offerHasIngredients;
        // Each case brings its own provider and day, so the line left over from the previous case
        // must be replaced.
        queue->recipes = fresh;
        queue->ShowNewCustomer({});
        ASSERT_THAT(queue->CustomersQueue(), SizeIs(c.line));
        // The prize customer is one whole model, with its head, right behind its recipe's orderer.
        Customer* prize = queue->CustomersQueue()[1];
        EXPECT_EQ(prize->OrderedRecipe()->RecipeName(), "both");
        ASSERT_TRUE(prize->head);
        EXPECT_NE(prize->GetNode().Find("Sash"), nullptr);
        EXPECT_EQ(queue->CustomersQueue().back()->OrderedRecipe()->RecipeName(), "plain");
    }
}

// Levels count on across days: with 2 recipes in the first day, level 2 is "c" and level 1 is "b".
TEST_F(CustomerQueueTest, ANewDayOrALevelBackRebuildsTheLine) {
    recipes->days = {Day({Dish("a"), Dish("b")}), Day({Dish("c"), Dish("d"), Dish("e")})};
    ServeNext();
    ASSERT_TRUE(HideAndWait());
    recipes->level = 2;  // the next day
    Customer* head = ServeNext();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->OrderedRecipe()->RecipeName(), "c");
    EXPECT_THAT(queue->CustomersQueue(), SizeIs(3));
    recipes->level = 1;  // a debug step back
    queue->HideCustomer(false, {});
    Customer* back = ServeNext();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->OrderedRecipe()->RecipeName(), "b");
    // A rebuilt line begins at the current recipe, not at the start of the day, so "a" gets no
    // customer again.
    EXPECT_THAT(queue->CustomersQueue(), SizeIs(1));
}

TEST_F(CustomerQueueTest, CustomersDestroyedMidWalkTakeTheirWalksWithThem) {
    recipes->days = {Day({Dish("a"), Dish("b"), Dish("c"), Dish("d")})};
    ServeNext();
    ASSERT_TRUE(HideAndWait());
    recipes->level = 1;
    // Counts calls of the callback whose walk is about to be cut short; it has to stay at 0.
    int shown = 0;
    queue->ShowNewCustomer([&](Customer*) { ++shown; });
    // A few steps put the line mid-walk, which the IsMoving check confirms; without that the test
    // would prove nothing.
    Step(5);
    // One in line is taken away while walking; the head is rebuilt away mid-walk by a new day.
    Ref<Customer> walker = queue->CustomersQueue()[2];
    ASSERT_TRUE(walker->IsMoving());
    walker->GetNode().Destroy();
    Step();
    recipes->days.push_back(Day({Dish("x"), Dish("y")}));
    // The first day holds 4 recipes, so level 4 is the new day's first one, "x".
    recipes->level = 4;
    Customer* head = ServeNext();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->OrderedRecipe()->RecipeName(), "x");
    // Leaves time for a stray walk or callback to show itself before the final checks.
    Wait(2);
    // The walk cut short never called back; the rebuilt line has only the new day's customers.
    EXPECT_EQ(shown, 0);
    EXPECT_THAT(queue->CustomersQueue(), SizeIs(2));
    EXPECT_EQ(LiveCustomers(), 2);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(CustomerQueueTest, TheHiddenCustomerIsTheOneDestroyedEvenWhenAnotherWasCalledMeanwhile) {
    recipes->days = {Day({Dish("prize", true), Dish("b")})};
    Customer* orderer = ServeNext();
    ASSERT_NE(orderer, nullptr);
    Ref<Customer> served = orderer;
    int hides = 0;
    queue->HideCustomer(false, [&] { ++hides; });
    // A second caller while the first leave plays is told when that same leave ends.
    queue->HideCustomer(false, [&] { ++hides; });
    bool rewardShown = false;
    queue->ShowRewardCustomer([&](Customer*) { rewardShown = true; });
    // Read at once, while the served customer is still leaving: the reward customer is already the
    // current one.
    Ref<Customer> reward = queue->CurrentCustomer();
    ASSERT_TRUE(reward);
    EXPECT_NE(reward.Get(), served.Get());
    ASSERT_TRUE(WaitUntil([&] { return hides == 2 && rewardShown; }, 5));
    // One further step lets the served customer's object go; the checks after it also show that
    // neither hide callback ran again.
    Step();
    EXPECT_FALSE(served);
    EXPECT_TRUE(reward);
    EXPECT_EQ(queue->CurrentCustomer(), reward.Get());
    EXPECT_EQ(hides, 2);
}

// With regenerate on, each ask yields a new object. The pointer comparison therefore fails if the
// queue asks again after giving the customer its recipe. Tomato and onion plus the added tomato
// make three icons, the added one at index 2.
TEST_F(CustomerQueueTest, TheBubbleShowsTheRecipeTheLevelWillScore) {
    recipes->days = {Day({Dish("generated"), Dish("next")})};
    recipes->regenerate = true;
    Customer* head = ServeNext();
    ASSERT_NE(head, nullptr);
    // Initialised with the recipe handed out last, which carries the extra line of the fresh generation.
    EXPECT_EQ(head->OrderedRecipe(), recipes->lastHandedOut);
    ASSERT_THAT(head->OrderBubble()->icons.ingredients, SizeIs(3));
    EXPECT_EQ(head->OrderBubble()->icons.ingredients[2]->CurrentIngredientType(), IngredientType::Tomato);
}

TEST_F(CustomerQueueTest, FewLooksOrAMissingBuilderNeverHang) {
    recipes->days = {Day({Dish("a"), Dish("b"), Dish("c")})};
    // One look for three customers: looks have to repeat, or the line could not be filled.
    queue->customersSettings.resize(1);
    queue->ShowNewCustomer({});
    EXPECT_THAT(queue->CustomersQueue(), SizeIs(3));

    // Without the female builder, female looks make no customer and say so.
    auto fresh = std::make_shared<FakeRecipes>();
    fresh->days = {Day({Dish("d"), Dish("e"), Dish("f"), Dish("g")})};
    queue->recipes = fresh;
    // Taken by reference so that the erase changes the director's own list.
    auto& builders = queue->customerDirector->customerBuilders;
    std::erase_if(builders,
                  [](const auto& builder) { return builder->CustomerBuilderType() == CustomerBuilderType::Female; });
    queue->customersSettings = {queue->customersSettings[0], std::make_shared<FemaleCustomerSettings>()};
    queue->ShowNewCustomer({});
    // Two looks are shared among four orders and one of them cannot be built, which leaves two
    // customers.
    EXPECT_THAT(queue->CustomersQueue(), SizeIs(2));
    EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr("No customer builder")));
}

TEST_F(CustomerQueueTest, TheGamesScheduleFillsTheLineOnItsOwn) {
    queue->recipes = std::make_shared<ScheduleCustomerRecipes>();
    Customer* head = ServeNext();
    ASSERT_NE(head, nullptr);
    const ICustomerRecipes::CurrentRecipeData current = queue->recipes->CalculateCurrentRecipeData();
    ASSERT_TRUE(current.daySet && current.recipe);
    // Names are compared rather than pointers, so the check holds even if the second ask made a
    // new recipe object.
    EXPECT_EQ(head->OrderedRecipe()->RecipeName(), current.recipe->RecipeName());
    // At least the day's count, because reward customers may stand in the line as well.
    EXPECT_GE(static_cast<int>(queue->CustomersQueue().size()), current.daySet->RecipesCount());
    EXPECT_GT(head->OrderBubble()->icons.Count(), 0);
}

// No time is run here, so the callback must come from inside the call itself.
TEST_F(CustomerQueueTest, HidingWithoutACustomerCallsBackAtOnce) {
    int hidden = 0;
    queue->HideCustomer(false, [&] { ++hidden; });
    EXPECT_EQ(hidden, 1);
}

}  // namespace
}  // namespace julienne

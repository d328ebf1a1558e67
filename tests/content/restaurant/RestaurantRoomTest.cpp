/*
 * Stages the registered restaurant room with fake recipes and plays customer visits through its
 * CustomerController, checking state after each step. SetUp builds the room, hands the queue a
 * one-day recipe list and puts a camera at the queue's default view; the tests then drive the
 * queue or the customer it yields. Callbacks report completion by setting locals, and the tests
 * run time with Wait or WaitUntil until these change. Screenshots record whatever is on show at
 * that moment, so the waits before them decide the pose that is seen.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "content/Content.h"
#include "content/modelling/Props.h"
#include "content/restaurant/RestaurantRoom.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/tween/MTweenAnimation.h"
#include "level/tableware/TablewareContainer.h"
#include "restaurant/bubbles/RecipeEmoji.h"
#include "restaurant/bubbles/RecipeEmojiIngredient.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/customers/CustomerBuilders.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerDirector.h"
#include "restaurant/customers/CustomerEmotion.h"
#include "restaurant/customers/CustomerFakes.h"
#include "restaurant/customers/CustomerHead.h"
#include "restaurant/customers/CustomerSettings.h"
#include "support/EngineTest.h"

namespace julienne::content {
namespace {

using namespace testing_customers;

// Both flags stay false for an ordinary dish. The prize test builds its FakeRecipe directly
// because it needs the first of them set.
std::shared_ptr<IRecipe> Dish(const std::string& name, std::vector<RecipeIngredientInfo> lines,
                              RecipeResultType result = RecipeResultType::Salad) {
    return std::make_shared<FakeRecipe>(name, std::move(lines), false, false, result);
}

// Reports the unloading as finished inside the call itself, so an eating sequence that unloads
// this plate is not left waiting for the callback.
class Plate : public TablewareContainer {
public:
    void UnloadCookedObjects(ITablewareContainer&, Callback onFinish) override { onFinish(); }
};

class RestaurantRoomTest : public EngineTest {
protected:
    void SetUp() override {
        // Registration comes before Instantiate, since the room is found by its template name.
        RegisterAll();
        room = Instantiate(Template::Named(kRestaurantRoomTemplate));
        ASSERT_NE(room, nullptr);
        queue = room->GetInChildren<CustomerController>();
        recipes = std::make_shared<FakeRecipes>();
        // The first customer orders the first dish. Its four lines, the onion with its false flag
        // included, give the four icons that TheQueueOrdersInTheFurnishedRoom counts, so a change
        // here must be matched there.
        recipes->days = {Day({Dish("Garden Salad", {{IngredientType::Tomato, true},
                                                    {IngredientType::Cucumber, true},
                                                    {IngredientType::Onion, false},
                                                    {IngredientType::Salad, true}}),
                              Dish("Fruit Shake", {{IngredientType::Banana, true}, {IngredientType::Strawberry, true}},
                                   RecipeResultType::Drink),
                              Dish("Steak", {{IngredientType::Steak, true}}, RecipeResultType::HotDish),
                              Dish("Pie", {{IngredientType::GreenApple, true}}, RecipeResultType::Pie)})};
        // The fixture keeps a pointer to the same object, which lets a test replace the days after
        // SetUp and before it serves anyone.
        queue->recipes = recipes;
        Node& eye = Node::Create("Camera");
        eye.SetPose(queue->DefaultCameraTransform()->Position(), queue->DefaultCameraTransform()->Rotation());
        camera = &eye.Add<Camera>([](Camera& lens) { lens.fieldOfView = 40; });
    }

    /// Saved for a look when the machine can draw: in $CUSTOMER_SHOTS, else the test's temporary folder.
    void Picture(const std::string& name) {
        RenderSystem* renderer = OffscreenRenderer();
        // Without a renderer the picture is skipped and the test goes on, so its other checks
        // still count on such a machine.
        if (!renderer) return;
        renderer->Draw(540, 960);
        const char* folder = std::getenv("CUSTOMER_SHOTS");
        // The slash is added only for the folder from the environment, because TempDir already
        // ends in a separator: a folder "/shots" gives "/shots/queue.png".
        EXPECT_TRUE(renderer->ReadPixels().SavePng((folder ? std::string(folder) + "/" : testing::TempDir()) + name));
    }

    void LookAt(Vector3 from, Vector3 at) { camera->GetNode().SetPosition(from).LookAt(at); }

    // Gives null when no customer was shown within 5 seconds. The EXPECT records that failure but
    // does not stop the test, so a caller that uses the pointer asserts it first.
    Customer* Serve() {
        Customer* shown = nullptr;
        queue->ShowNewCustomer([&](Customer* customer) { shown = customer; });
        EXPECT_TRUE(WaitUntil([&] { return shown != nullptr; }, 5));
        Wait(0.6f);
        return shown;
    }

    Node* room = nullptr;
    CustomerController* queue = nullptr;
    Camera* camera = nullptr;
    std::shared_ptr<FakeRecipes> recipes;
};

TEST_F(RestaurantRoomTest, TheQueueOrdersInTheFurnishedRoom) {
    Customer* customer = Serve();
    ASSERT_NE(customer, nullptr);
    ASSERT_TRUE(customer->head);
    ASSERT_NE(customer->OrderBubble(), nullptr);
    EXPECT_EQ(customer->OrderBubble()->icons.Count(), 4);
    Picture("queue.png");
}

TEST_F(RestaurantRoomTest, FourReactionsReadAtAGlance) {
    Customer* customer = Serve();
    ASSERT_NE(customer, nullptr);
    bool hidden = false;
    customer->HideRecipeEmoji(true, [&] { hidden = true; });
    // The order bubble has to be gone before the reactions start, or it would share the pictures
    // with the comment emoji.
    ASSERT_TRUE(WaitUntil([&] { return hidden; }, 3));
    Node& eye = camera->GetNode();
    eye.SetPose(queue->ResultCameraTransform()->Position(), queue->ResultCameraTransform()->Rotation());
    // Reaction and face do not pair up by name throughout: Happy keeps the Default face, and
    // VerySad shows Surprised.
    const std::pair<CustomerReactionType, CustomerEmotionType> reactions[] = {
        {CustomerReactionType::VeryHappy, CustomerEmotionType::Happy},
        {CustomerReactionType::Happy, CustomerEmotionType::Default},
        {CustomerReactionType::Sad, CustomerEmotionType::Sad},
        {CustomerReactionType::VerySad, CustomerEmotionType::Surprised}};
    for (const auto& [reaction, face] : reactions) {
        bool called = false;
        customer->ProcessLevelResult(reaction, [&] { called = true; });
        // No frame has run since the call, so this demands that ProcessLevelResult calls back at
        // once and not when the reaction ends.
        EXPECT_TRUE(called);
        customer->ShowCommentEmoji(reaction);
        // The face is read 0.45 seconds in, while the reaction is on show. The 2.2 seconds at the
        // end of the loop keep one reaction from running into the next.
        Wait(0.45f);
        ASSERT_NE(customer->head->CurrentEmotion(), nullptr);
        EXPECT_EQ(customer->head->CurrentEmotion()->Type(), face);
        Picture("reaction_" + EnumName(reaction) + ".png");
        customer->HideRecipeCommentEmoji();
        Wait(2.2f);
    }
}

TEST_F(RestaurantRoomTest, TheLineWaitsAndTheBubbleListsTheIngredients) {
    // Serve would return only once the customer is shown, and this test wants the line on the way
    // there. It therefore passes an empty callback and counts on time alone: a picture after 0.5
    // seconds, and a current customer after 2.
    queue->ShowNewCustomer({});
    Wait(0.5f);
    LookAt({-60, 62, -70}, {6, 30, 45});
    Picture("queue_line.png");
    Wait(1.5f);
    Customer* customer = queue->CurrentCustomer();
    ASSERT_NE(customer, nullptr);
    // The point looked at is 8 units above the bubble's transform. The camera stands 58 units from
    // it towards negative z and 3 higher, which is 11 above the transform.
    const Vector3 spot = customer->recipeEmojiTransform->Position() + Vector3{0, 8, 0};
    LookAt(spot + Vector3{0, 3, -58}, spot);
    Picture("bubble.png");
}

TEST_F(RestaurantRoomTest, ThePrizeCustomerBringsAGift) {
    // Swapped in before the first customer is served. The first recipe carries the flag and has no
    // ingredients; a normal dish follows it.
    recipes->days = {Day({std::make_shared<FakeRecipe>("Gift", std::vector<RecipeIngredientInfo>{}, true),
                          Dish("After", {{IngredientType::Kiwi, true}})})};
    Serve();
    bool hidden = false;
    queue->HideCustomer(false, [&] { hidden = true; });
    // The ordinary customer must have left before the prize customer is asked for, so that the two
    // visits do not overlap.
    ASSERT_TRUE(WaitUntil([&] { return hidden; }, 3));
    Customer* shown = nullptr;
    queue->ShowRewardCustomer([&](Customer* customer) { shown = customer; });
    ASSERT_TRUE(WaitUntil([&] { return shown != nullptr; }, 5));
    Wait(0.5f);
    EXPECT_NE(shown->RewardBubble(), nullptr);
    Picture("prize_customer.png");
}

TEST_F(RestaurantRoomTest, TheCustomerLiftsTheDishToEat) {
    Customer* customer = Serve();
    ASSERT_NE(customer, nullptr);
    customer->HideRecipeEmoji(true, {});
    Node& dishNode = Node::Create("Dish");
    dishNode.SetPosition({5, 17, 4});
    auto& plate = dishNode.Add<Plate>();
    // The profile starts on the axis, runs out along the underside to the rim at radius 6 and
    // height 1.2, and comes back over the top to the axis at height 0.5. Turned round, it makes a
    // solid plate 12 units wide and half a unit thick in the middle.
    AddProp(dishNode, "Plate", Cached([] {
                return Lathe(Fillet({{0, 0}, {4.5f, 0}, {6, 1.2f}, {5.4f, 1.2f}, {4, 0.5f}, {0, 0.5f}}, 0.2f), 28)
                    .Paint(Color::White());
            }),
            nullptr);
    AddProp(dishNode, "Salad", Cached([] {
                return Blob({{{0, 1.5f, 0}, 2.6f, Color::Hex(0x6CCB6C)},
                             {{1.6f, 2.4f, 0.8f}, 1.1f, Color::Hex(0xFF5A4E)},
                             {{-1.4f, 2.2f, -0.6f}, 1.0f, Color::Hex(0xFFC531)}},
                            0.6f, 16);
            }),
            nullptr);
    bool done = false;
    customer->PlayEatingAnimation(&plate, [&] { done = true; });
    // Adding the forward vector to the position gives a point straight ahead, so the camera takes
    // over the view direction of the result camera.
    LookAt(queue->ResultCameraTransform()->Position(),
           queue->ResultCameraTransform()->Position() + queue->ResultCameraTransform()->Forward());
    // This moment must fall while the dish is in hand. If the eating animation's timing changes,
    // the wait has to follow it, as the next check reads the state just once.
    Wait(1.4f);
    EXPECT_TRUE(customer->IsHoldingDish());
    Picture("eating.png");
    ASSERT_TRUE(WaitUntil([&] { return done; }, 6));
    // By the time the callback has run, the customer must have let go of the dish.
    EXPECT_FALSE(customer->IsHoldingDish());
}

}  // namespace
}  // namespace julienne::content

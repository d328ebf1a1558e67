#include <gmock/gmock.h>

#include <algorithm>

#include "content/hub/HubTemplates.h"
#include "content/restaurant/RestaurantRoom.h"
#include "economy/Economy.h"
#include "economy/day/DayProgressController.h"
#include "engine/canvas/Text.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/debug/DebugOptions.h"
#include "foundation/profile/StatisticsManager.h"
#include "input/PlayerController.h"
#include "input/drag/UIDraggedActiveArea.h"
#include "level/Level.h"
#include "level/LevelFixture.h"
#include "level/LevelManager.h"
#include "level/tableware/TablewareContainer.h"
#include "meta/hub/HubScene.h"
#include "meta/result/IResultRestaurant.h"
#include "meta/shop/ShopPopup.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerFakes.h"
#include "restaurant/loop/CustomerScreen.h"
#include "restaurant/loop/GameManager.h"
#include "restaurant/loop/Restaurant.h"
#include "support/LineChecks.h"
#include "ui/ShellFixture.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"

namespace julienne {
namespace {

using namespace testing_customers;
using State = Level::State;

/// Holds its food; enough for the carry to the result spot.
class StandInContainer : public TablewareContainer {
public:
    void UnloadCookedObjects(ITablewareContainer&, Callback onFinish) override { Call(onFinish); }
};

std::shared_ptr<FakeRecipe> Dish(const std::string& name, bool prize = false) {
    auto recipe = std::make_shared<FakeRecipe>(name, std::vector<RecipeIngredientInfo>{{IngredientType::Tomato, true}},
                                               prize, false);
    recipe->stages = {std::make_shared<TestRecipeStage>(LevelStageType::PlateStage)};
    return recipe;
}

/// The fake days, walked by the player's level number as the schedule does.
class ProfileRecipes final : public FakeRecipes {
public:
    CurrentRecipeData CalculateCurrentRecipeData() override {
        level = StatisticsManager::Instance()->CurrentLevelNumber().Value();
        return FakeRecipes::CalculateCurrentRecipeData();
    }
};

/// The main scene's loop over the real shell and dining room, with stand-in stations that finish when told.
class RestaurantLoopTest : public ShellTest {
protected:
    void SetUp() override {
        content::RegisterOrderScreen();
        content::RegisterRestaurantRoom();
        ShellTest::SetUp();
        Template::Register("StandIn", [](Node& root) {
            Node& plate = root.AddChild("plate", {0, 5, 0});
            Node& anchor = plate.AddChild("anchor");
            auto& container = plate.Add<StandInContainer>([&](StandInContainer& c) {
                c.defaultTransform = &anchor;
                c.objectParentTransform = &plate;
            });
            root.Add<TestStage>([&](TestStage& stage) {
                stage.type = LevelStageType::PlateStage;
                stage.tablewareContainer = &container;
            });
        });
        Template::Register("StandInLevel", [](Node& root) {
            root.Add<Level>([](Level& level) { level.stagesTemplate = {Template::Named("StandIn")}; });
        });
        LevelManager::Instance().levels = {Template::Named("StandInLevel")};

        recipes = std::make_shared<ProfileRecipes>();
        Node* room = Instantiate(Template::Named(content::kRestaurantRoomTemplate));
        ASSERT_NE(room, nullptr);
        Node& node = Node::Create("Restaurant");
        restaurant = &node.Add<Restaurant>([&](Restaurant& loop) {
            loop.customerController = room->GetInChildren<CustomerController>(true);
            loop.cameraController = cameraController;
            loop.playerController = player;
            loop.resultTablewareContainerTransform = &room->AddChild("ResultSpot", {0, 17, 0});
            loop.recipes = recipes;
        });
        game = &Node::Create("GameManager").Add<GameManager>([&](GameManager& g) { g.restaurant = restaurant; });
    }

    int LevelNumber() { return StatisticsManager::Instance()->CurrentLevelNumber().Value(); }
    ScreenType Shown() {
        Screen* screen = gui->GetScreenManager()->ActualScreen();
        return screen ? screen->CurrentScreenType() : ScreenType::None;
    }
    Level* CurrentLevel() { return restaurant->CurrentLevelValue(); }
    CustomerScreen* OrderScreen() {
        Screen* screen = gui->GetScreenManager()->ActualScreen();
        return dynamic_cast<CustomerScreen*>(screen);
    }
    /// Taps the order screen's touch area once it takes taps.
    void TapOrder() {
        ASSERT_TRUE(WaitUntil([&] { return OrderScreen() && OrderScreen()->activeArea->Enabled(); }, 5));
        OrderScreen()->activeArea->OnPointerDownEvent().Raise(Vector3{});
    }
    TestStage& Stage() { return static_cast<TestStage&>(*CurrentLevel()->CurrentLevelStages().at(0)); }

    std::shared_ptr<FakeRecipes> recipes;
    Restaurant* restaurant = nullptr;
    GameManager* game = nullptr;
};

TEST_F(RestaurantLoopTest, RunsFromOrderToLevelToResultToTheNextCustomer) {
    recipes->days = {Day({Dish("soup"), Dish("salad")})};
    Step();
    // The first order builds the level at once, for the recipe just ordered.
    EXPECT_EQ(Shown(), ScreenType::CustomerScreen);
    ASSERT_NE(CurrentLevel(), nullptr);
    Ref<Level> ordered = CurrentLevel();
    EXPECT_EQ(ordered->CurrentState().Value(), State::Initialized);
    ASSERT_TRUE(WaitUntil([&] { return restaurant->IsOrderCustomerReady(); }, 10));
    EXPECT_EQ(restaurant->CurrentCustomer()->OrderedRecipe()->RecipeName(), "soup");

    TapOrder();
    // Cooking rebuilds the level behind the fade and starts it once the game screen is up.
    ASSERT_TRUE(WaitUntil(
        [&] {
            return Shown() == ScreenType::GameScreen && CurrentLevel() &&
                   CurrentLevel()->CurrentState().Value() == State::GamePlay;
        },
        10));
    Step();
    EXPECT_FALSE(ordered);
    EXPECT_EQ(CurrentLevel()->CurrentRecipe()->RecipeName(), "soup");
    EXPECT_TRUE(gui->IsInputEnabled());

    CurrentLevel()->StartNextStage();
    ASSERT_TRUE(WaitUntil([&] { return Shown() == ScreenType::DefaultResultScreen; }, 10));
    EXPECT_EQ(CurrentLevel()->CurrentState().Value(), State::Finish);
    ASSERT_TRUE(DayProgressController::GetLastLevelResultData().has_value());

    // The result screen moves on; the finished level stays until the next cooking starts.
    Ref<Level> finished = CurrentLevel();
    game->CreateNextLevel();
    EXPECT_EQ(LevelNumber(), 1);
    ASSERT_TRUE(
        WaitUntil([&] { return Shown() == ScreenType::CustomerScreen && restaurant->IsOrderCustomerReady(); }, 10));
    EXPECT_EQ(restaurant->CurrentCustomer()->OrderedRecipe()->RecipeName(), "salad");
    EXPECT_EQ(CurrentLevel(), finished.Get());
    TapOrder();
    ASSERT_TRUE(WaitUntil(
        [&] {
            return CurrentLevel() != finished.Get() && CurrentLevel() &&
                   CurrentLevel()->CurrentState().Value() == State::GamePlay;
        },
        10));
    EXPECT_EQ(CurrentLevel()->CurrentRecipe()->RecipeName(), "salad");
}

TEST_F(RestaurantLoopTest, CookingWaitsForTheOrderingCustomerToArrive) {
    recipes->days = {Day({Dish("soup"), Dish("salad")})};
    Step();
    ASSERT_FALSE(restaurant->IsOrderCustomerReady());
    // A start asked for during the walk (twice) is held, and runs once when the customer stands at the counter.
    restaurant->StartCooking();
    restaurant->StartCooking();
    ASSERT_TRUE(WaitUntil([&] { return restaurant->IsOrderCustomerReady(); }, 10));
    // Nothing of the start has happened during the walk.
    EXPECT_EQ(Shown(), ScreenType::CustomerScreen);
    EXPECT_EQ(CurrentLevel()->CurrentState().Value(), State::Initialized);
    EXPECT_TRUE(restaurant->CurrentCustomer()->OrderBubble() != nullptr);
    ASSERT_TRUE(WaitUntil([&] { return CurrentLevel()->CurrentState().Value() == State::GamePlay; }, 10));
    Ref<Level> started = CurrentLevel();
    restaurant->StartCooking();
    Wait(2);
    EXPECT_EQ(CurrentLevel(), started.Get());
    EXPECT_EQ(started->CurrentState().Value(), State::GamePlay);
}

TEST_F(RestaurantLoopTest, PaysTheWholeRewardBeforeTheLevelNumberMovesOnSoQuittingReplaysTheLevel) {
    recipes->days = {Day({Dish("soup"), Dish("salad")})};
    Step();
    ASSERT_TRUE(WaitUntil([&] { return restaurant->IsOrderCustomerReady(); }, 10));
    TapOrder();
    ASSERT_TRUE(WaitUntil([&] { return CurrentLevel()->CurrentState().Value() == State::GamePlay; }, 10));
    CurrentLevel()->SetCoinsReward(40);
    const int coinsBefore = StatisticsManager::Instance()->CoinsCount().Value();
    CurrentLevel()->StartNextStage();
    ASSERT_TRUE(WaitUntil([&] { return Shown() == ScreenType::DefaultResultScreen; }, 10));
    // Stage coins plus the recipe's coins for the reaction are paid at the finish, with the level number unchanged.
    const int paid = StatisticsManager::Instance()->CoinsCount().Value() - coinsBefore;
    EXPECT_EQ(paid, CurrentLevel()->CoinsReward());
    EXPECT_GT(paid, 40);
    EXPECT_EQ(LevelNumber(), 0);
    const auto record = DayProgressController::GetLastLevelResultData();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->coinsReward, paid);

    // Quitting here: the next start of the main scene orders the same level again.
    for (Node* root : {&restaurant->GetNode(), &game->GetNode()}) root->Destroy();
    Step();
    Node& node = Node::Create("Restaurant2");
    auto* again = &node.Add<Restaurant>([&](Restaurant& loop) {
        loop.customerController = nullptr;
        loop.recipes = recipes;
    });
    Node::Create("GameManager2").Add<GameManager>([&](GameManager& g) { g.restaurant = again; });
    Step();
    ASSERT_NE(again->CurrentLevelValue(), nullptr);
    EXPECT_EQ(again->CurrentRecipe()->RecipeName(), "soup");
}

TEST_F(RestaurantLoopTest, ACancelledCarryDoesNotShiftTheResultSpot) {
    recipes->days = {Day({Dish("soup"), Dish("salad")})};
    Step();
    Node& spot = *restaurant->resultTablewareContainerTransform;
    const Vector3 home = spot.Position();
    ASSERT_TRUE(WaitUntil([&] { return restaurant->IsOrderCustomerReady(); }, 10));
    TapOrder();
    ASSERT_TRUE(WaitUntil([&] { return CurrentLevel()->CurrentState().Value() == State::GamePlay; }, 10));
    // The dish is carried from well below the spot to a point lifted off it, and the carry is cut short by the next
    // level's build.
    static_cast<StandInContainer&>(*Stage().tablewareContainer).resultTransformPositionOffset = {0, 4, 0};
    Stage().tablewareContainer->GetNode().SetPosition({30, -40, 0});
    CurrentLevel()->StartNextStage();
    Step();
    EXPECT_NE(spot.Position(), home);
    restaurant->CreateLevel();
    Step(3);
    // The next finish starts from the spot's own place, and leaves it there once its carry has ended.
    TestStage& next = Stage();
    next.tablewareContainer->GetNode().SetPosition({0, -20, 0});
    CurrentLevel()->StartLevel();
    CurrentLevel()->StartNextStage();
    Step();
    EXPECT_NEAR(spot.Position().x, home.x, 1e-3);
    EXPECT_NEAR(spot.Position().z, home.z, 1e-3);
    Wait(5);
    EXPECT_NEAR((spot.Position() - home).Magnitude(), 0, 1e-3);
}

TEST_F(RestaurantLoopTest, TheDishArrivesOnTheCounterWithItsFoodAndIsTakenAwayWhenTheCustomerLeaves) {
    recipes->days = {Day({Dish("soup"), Dish("salad"), Dish("stew"), Dish("pie")})};
    Step();
    Node& spot = *restaurant->resultTablewareContainerTransform;
    const Vector3 home = spot.Position();
    restaurant->resultTranslateSettings.duration = 0.3f;
    // Wherever the last station held the dish, it stands on the counter, lifted only by its own offset.
    struct Case {
        float kitchenY;
        Vector3 offset;
    };
    for (const Case& c : {Case{-40, {}}, Case{0, {0, 3, 0}}, Case{25, {0, 0, -2}}}) {
        SCOPED_TRACE(c.kitchenY);
        ASSERT_TRUE(WaitUntil([&] { return restaurant->IsOrderCustomerReady(); }, 10));
        TapOrder();
        ASSERT_TRUE(WaitUntil([&] { return CurrentLevel()->CurrentState().Value() == State::GamePlay; }, 10));
        auto& dish = static_cast<StandInContainer&>(*Stage().tablewareContainer);
        dish.resultTransformPositionOffset = c.offset;
        dish.GetNode().SetPosition({12, c.kitchenY, -30});
        // A loose body on the dish, such as a sauce drop, rides with it however fast the carry.
        Node& food = dish.GetNode().AddChild("food", {0, 1, 0});
        auto& body = food.Add<Rigidbody>();
        food.Add<SphereCollider>();
        Step();
        CurrentLevel()->StartNextStage();
        const Vector3 onDish = food.Position() - dish.Position();
        // Arrived, and not yet lifted by the customer.
        ASSERT_TRUE(WaitUntil([&] { return Shown() == ScreenType::DefaultResultScreen; }, 10));
        Wait(0.45f);
        EXPECT_NEAR(Distance(dish.Position(), home + c.offset), 0, 1e-2);
        EXPECT_TRUE(body.IsKinematic());
        EXPECT_NEAR(Distance(food.Position() - dish.Position(), onDish), 0, 1e-2);
        EXPECT_NEAR(Distance(spot.Position(), home), 0, 1e-3);
        // The customer leaves, and the dish goes out of the picture and is put away.
        restaurant->HideCustomer({});
        Wait(1);
        EXPECT_FALSE(dish.GetNode().ActiveSelf());
        game->CreateNextLevel();
    }
}

TEST_F(RestaurantLoopTest, ClosingTheShopRebuildsTheWaitingLevelButNeverTheOneInPlay) {
    recipes->days = {Day({Dish("soup"), Dish("salad")})};
    Step();
    // Before the tap the shop's close builds the ordered level anew, with the items now equipped.
    Ref<Level> ordered = CurrentLevel();
    ShopPopup::RebuildLevel()();
    Step();
    EXPECT_FALSE(ordered);
    ASSERT_NE(CurrentLevel(), nullptr);
    EXPECT_EQ(CurrentLevel()->CurrentState().Value(), State::Initialized);

    // A shop left open over a stage (tapped as the order was) closes without taking the kitchen away.
    ASSERT_TRUE(WaitUntil([&] { return restaurant->IsOrderCustomerReady(); }, 10));
    TapOrder();
    ASSERT_TRUE(WaitUntil([&] { return CurrentLevel()->CurrentState().Value() == State::GamePlay; }, 10));
    Ref<Level> playing = CurrentLevel();
    ShopPopup::RebuildLevel()();
    Step();
    ASSERT_TRUE(playing);
    EXPECT_EQ(CurrentLevel(), playing.Get());
    EXPECT_EQ(playing->CurrentState().Value(), State::GamePlay);
    CurrentLevel()->StartNextStage();
    EXPECT_TRUE(WaitUntil([&] { return Shown() == ScreenType::DefaultResultScreen; }, 10));
}

TEST_F(RestaurantLoopTest, TheOrderScreenTakesOneTapOnceItsCaptionIsUp) {
    recipes->days = {Day({Dish("soup"), Dish("salad")})};
    StatisticsManager::Instance()->CurrentLevelNumber().Set(41);
    recipes->days.front()->recipes.resize(42, Dish("stew"));
    Step();
    CustomerScreen* screen = OrderScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->orderLabel->GetText(), "42");
    EXPECT_EQ(CountLines(log.infos, "TrackScreen  screen:main_menu"), 1);
    // Early taps do nothing: the area is off until the tap-to-play caption has come up.
    Wait(0.5f);
    EXPECT_FALSE(screen->activeArea->Enabled());
    screen->activeArea->OnPointerDownEvent().Raise(Vector3{});
    ASSERT_TRUE(WaitUntil([&] { return restaurant->IsOrderCustomerReady(); }, 10));
    Wait(1);
    EXPECT_EQ(CurrentLevel()->CurrentState().Value(), State::Initialized);
    // Two quick taps start cooking once, and report the click.
    TapOrder();
    screen->activeArea->OnPointerDownEvent().Raise(Vector3{});
    ASSERT_TRUE(WaitUntil([&] { return CurrentLevel()->CurrentState().Value() == State::GamePlay; }, 10));
    EXPECT_EQ(CountLines(log.infos, "TrackLevelStarted  level:42"), 1);
    EXPECT_EQ(CountLines(log.infos, "TrackClick  screen:shop element:main_menu"), 1);
}

TEST_F(RestaurantLoopTest, APrizeRecipeBringsTheRewardCustomerThenTheOrderWithoutASecondDecision) {
    recipes->days = {Day({Dish("prize", true), Dish("salad")})};
    Step();
    ASSERT_TRUE(WaitUntil([&] { return restaurant->IsOrderCustomerReady(); }, 10));
    TapOrder();
    ASSERT_TRUE(WaitUntil([&] { return CurrentLevel()->CurrentState().Value() == State::GamePlay; }, 10));
    CurrentLevel()->StartNextStage();
    ASSERT_TRUE(WaitUntil([&] { return Shown() == ScreenType::DefaultResultScreen; }, 10));
    game->CreateNextLevel();
    ASSERT_TRUE(WaitUntil([&] { return Shown() == ScreenType::RewardCustomer; }, 10));
    // The reward screen hands over to the order directly when it closes.
    restaurant->ShowOrderCustomer();
    ASSERT_TRUE(
        WaitUntil([&] { return Shown() == ScreenType::CustomerScreen && restaurant->IsOrderCustomerReady(); }, 10));
    EXPECT_EQ(restaurant->CurrentCustomer()->OrderedRecipe()->RecipeName(), "salad");
}

TEST_F(RestaurantLoopTest, TheCurrentLevelIsPublishedOnlyOnceItsStagesAreBuilt) {
    recipes->days = {Day({Dish("soup"), Dish("salad")})};
    std::vector<std::pair<State, size_t>> seen;
    Subscription watch = restaurant->CurrentLevel().OnChange(restaurant, [&](Level* const& level) {
        if (level) seen.emplace_back(level->CurrentState().Value(), level->CurrentLevelStages().size());
    });
    Step();
    ASSERT_TRUE(WaitUntil([&] { return restaurant->IsOrderCustomerReady(); }, 10));
    TapOrder();
    ASSERT_TRUE(WaitUntil([&] { return CurrentLevel()->CurrentState().Value() == State::GamePlay; }, 10));
    ASSERT_EQ(seen.size(), 2u);
    for (const auto& [state, stages] : seen) {
        EXPECT_EQ(state, State::Initialized);
        EXPECT_EQ(stages, 1u);
    }
}

TEST_F(RestaurantLoopTest, OnlyTheDaysFirstOrderClearsTheDaysRecord) {
    recipes->days = {Day({Dish("soup"), Dish("salad")})};
    DayProgressController::SetLevelResultData(0, {CustomerReactionType::Happy, 10, 0.5f});
    Step();
    EXPECT_FALSE(DayProgressController::GetLastLevelResultData().has_value());
    DayProgressController::SetLevelResultData(0, {CustomerReactionType::Happy, 10, 0.5f});
    game->CreateNextLevel();
    ASSERT_TRUE(DayProgressController::GetLastLevelResultData().has_value());
}

TEST_F(RestaurantLoopTest, ThePreviousLevelCommandStopsAtTheFirstLevel) {
    recipes->days = {Day({Dish("soup"), Dish("salad")})};
    Step();
    game->CreatePrevLevel();
    EXPECT_EQ(LevelNumber(), 0);
    game->CreateNextLevel();
    game->CreateNextLevel();
    game->CreatePrevLevel();
    EXPECT_EQ(LevelNumber(), 1);

    // The testers' buttons take the same way, and the customer of that level comes.
    DebugOptions::Current().PreviousLevel();
    EXPECT_EQ(LevelNumber(), 0);
    ASSERT_TRUE(WaitUntil([&] { return restaurant->IsOrderCustomerReady(); }, 10));
    EXPECT_EQ(restaurant->CurrentCustomer()->OrderedRecipe()->RecipeName(), "soup");
    DebugOptions::Current().NextLevel();
    EXPECT_EQ(LevelNumber(), 1);
    ASSERT_TRUE(WaitUntil([&] { return restaurant->IsOrderCustomerReady(); }, 10));
    EXPECT_EQ(restaurant->CurrentCustomer()->OrderedRecipe()->RecipeName(), "salad");
}

TEST_F(RestaurantLoopTest, TheResultScreensReachTheLoopForTheDayEndTheNextLevelAndNoDelivery) {
    recipes->days = {Day({Dish("soup"), Dish("salad")})};
    Step();
    IResultRestaurant* results = IResultRestaurant::Current();
    ASSERT_NE(results, nullptr);
    auto finishLevel = [&](const char* name) {
        ASSERT_TRUE(WaitUntil([&] { return restaurant->IsOrderCustomerReady(); }, 10));
        TapOrder();
        ASSERT_TRUE(WaitUntil(
            [&] {
                return CurrentLevel() && CurrentLevel()->CurrentRecipe()->RecipeName() == name &&
                       CurrentLevel()->CurrentState().Value() == State::GamePlay;
            },
            10));
        CurrentLevel()->StartNextStage();
        ASSERT_TRUE(WaitUntil([&] { return Shown() == ScreenType::DefaultResultScreen; }, 10));
    };
    finishLevel("soup");
    EXPECT_EQ(results->CurrentLevel(), CurrentLevel());
    EXPECT_FALSE(results->IsDayFinished());
    EXPECT_FALSE(results->ContentRoomNeedShow());
    int current = -1;
    EXPECT_EQ(results->GetBlockRecipes(1, current).size(), 2u);
    EXPECT_EQ(current, 0);
    // The customer's steps run on the customer who ordered, and do nothing harmful twice.
    results->PlayCustomerReaction(CustomerReactionType::Happy);
    results->HideCustomerComment();
    results->HideCustomerComment();

    results->CreateNextLevel();
    EXPECT_EQ(LevelNumber(), 1);
    finishLevel("salad");
    EXPECT_TRUE(results->IsDayFinished());
    results->GetBlockRecipes(1, current);
    EXPECT_EQ(current, 1);

    // Without its loop the screens find nobody to ask.
    restaurant->GetNode().Destroy();
    Step();
    EXPECT_EQ(IResultRestaurant::Current(), nullptr);
}

TEST_F(RestaurantLoopTest, TheHubAfterADayOpensOnceOverTheOrderScreenAndHoldsItsView) {
    RegisterEconomy();
    content::RegisterHub();
    static const Template hubTemplate = Template::Named(content::kHubScene);
    restaurant->hubScene = &hubTemplate;
    Node& anchor = Node::Create("HubAnchor");
    anchor.SetPosition({0, 0, 400});
    restaurant->hubSceneTransform = &anchor;
    recipes->days = {Day({Dish("prize", true), Dish("salad")})};
    Step();
    ASSERT_TRUE(WaitUntil([&] { return restaurant->IsOrderCustomerReady(); }, 10));
    TapOrder();
    ASSERT_TRUE(WaitUntil([&] { return CurrentLevel()->CurrentState().Value() == State::GamePlay; }, 10));
    CurrentLevel()->StartNextStage();
    ASSERT_TRUE(WaitUntil([&] { return Shown() == ScreenType::DefaultResultScreen; }, 10));
    const auto hubOpen = [&] { return !gui->GetPopupManager()->ActivePopups().empty(); };

    // As the day result does: the next level, then the hub. The reward customer comes first, and the hub waits.
    IResultRestaurant::Current()->CreateNextLevel();
    IResultRestaurant::Current()->CreateHub();
    ASSERT_TRUE(WaitUntil([&] { return Shown() == ScreenType::RewardCustomer; }, 10));
    Wait(1);
    EXPECT_FALSE(hubOpen());
    restaurant->ShowOrderCustomer();
    ASSERT_TRUE(WaitUntil(hubOpen, 5));
    EXPECT_EQ(Shown(), ScreenType::CustomerScreen);
    HubScene* hub = Node::FindInScene<HubScene>();
    ASSERT_NE(hub, nullptr);
    // The camera's move to the new customer was stopped: the view stays on the room.
    Wait(3);
    EXPECT_LT(Distance(cameraController->GetNode().Position(), hub->cameraTransform->Position()), 0.01f);
    EXPECT_FALSE(OrderScreen()->GetNode().ActiveSelf()) << "the order screen waits under the hub";
    EXPECT_EQ(restaurant->CreateHub(), &hub->GetNode()) << "a second tap opens no second hub";

    hub->Hide();
    Step(2);
    EXPECT_EQ(Node::FindInScene<HubScene>(), nullptr);
    ASSERT_NE(OrderScreen(), nullptr);
    EXPECT_TRUE(OrderScreen()->GetNode().ActiveSelf());
    const Node* view = restaurant->CustomerController()->DefaultCameraTransform();
    EXPECT_LT(Distance(cameraController->GetNode().Position(), view->Position()), 0.01f);
}

}  // namespace
}  // namespace julienne

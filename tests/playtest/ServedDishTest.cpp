#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "content/restaurant/RestaurantRoom.h"
#include "engine/scene/Node.h"
#include "level/Level.h"
#include "level/stage/LevelStage.h"
#include "level/tableware/ITablewareContainer.h"
#include "level/tableware/TablewareTypes.h"
#include "playtest/Driver.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/loop/GameManager.h"
#include "restaurant/loop/Restaurant.h"

namespace julienne::playtest {
namespace {

// A finished dish keeps its kitchen height on its way to the counter, so the counter must stand at that height: the
// served dish is then on the counter or in the customer's hand, never hidden below it.
TEST(ServedDishTest, TheDishReachesTheCounterTopAndIsEatenAboveIt) {
    Driver driver({});
    std::ostringstream out;
    std::string problem;
    const auto run = [&](const std::string& line) { ASSERT_TRUE(driver.Execute(line, out, problem)) << problem; };
    run("until screen=CustomerScreen 30");
    run("wait 3");
    run("press ActiveArea");
    // Skip through the first recipe's stages.
    for (int stage = 0; stage < 5; ++stage) {
        run("until button=Next 60");
        run("press Next");
        if (stage < 4) run("wait 3");
    }
    run("until screen=DefaultResultScreen 30");

    Restaurant* restaurant = GameManager::Instance()->CurrentRestaurant();
    ASSERT_NE(restaurant, nullptr);
    Level* level = restaurant->CurrentLevelValue();
    ASSERT_NE(level, nullptr);
    ASSERT_FALSE(level->CurrentLevelStages().empty());
    ITablewareContainer* dish = level->CurrentLevelStages().back()->TablewareContainer();
    ASSERT_NE(dish, nullptr);
    const Node* counterSpot = restaurant->CustomerController()->customerTransform.Get();
    ASSERT_NE(counterSpot, nullptr);
    const float counterTop = counterSpot->Position().y + content::kRestaurantCounterTop;

    float lowest = dish->CurrentTransform().Position().y;
    float highest = lowest;
    for (int sample = 0; sample < 30; ++sample) {
        driver.Wait(0.1f);
        const float y = dish->CurrentTransform().Position().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    EXPECT_GE(lowest, counterTop - 1);
    // Lifted to the mouth while eaten.
    EXPECT_GT(highest, counterTop + 10);
}

// The customer lifts a plate off its tray to eat and may walk off with it: the tray must not stay behind on the
// counter, alone under the next customer's order.
TEST(ServedDishTest, NoTrayIsLeftOnTheCounterOnceTheCustomerHasGone) {
    Driver driver({.seed = 7});
    std::ostringstream out;
    std::string problem;
    // The second recipe is served on a plate on a tray.
    ASSERT_TRUE(driver.Execute("bot levels=2", out, problem)) << problem;
    ASSERT_TRUE(driver.Execute("wait 3", out, problem)) << problem;

    Restaurant* restaurant = GameManager::Instance()->CurrentRestaurant();
    ASSERT_NE(restaurant, nullptr);
    const Node* counter = restaurant->resultTablewareContainerTransform.Get();
    ASSERT_NE(counter, nullptr);
    for (const Tray* tray : Node::FindAllInScene<Tray>()) {
        const Node& node = tray->GetNode();
        if (!node.ActiveInHierarchy()) continue;
        EXPECT_GT(Distance(node.Position(), counter->Position()), 40)
            << "a tray stands on the counter at " << node.Position().x << ", " << node.Position().y << ", "
            << node.Position().z;
    }
}

}  // namespace
}  // namespace julienne::playtest

/*
 * Builds the shell the reward-screen tests run in and gives them openers that show a screen, step
 * two frames and hand back whatever screen is then in front. SetUp ends by discarding the lines
 * that start-up logged, so a test reads just what came after it.
 */
#include "meta/rewards/RewardFixture.h"

#include "content/cutting/IngredientTemplates.h"
#include "content/fridge/FridgeTemplates.h"
#include "content/rewards/RewardTemplates.h"
#include "meta/rewards/RewardCustomerScreen.h"
#include "meta/rewards/RewardIngredientsScreen.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"

namespace julienne {

void RewardTest::SetUp() {
    // Before the shell, whose stand-ins take only the names still free.
    content::RegisterRewardScreens();
    content::RegisterIngredients();
    content::RegisterFridge();
    ResultTest::SetUp();
    StartKit();
    TakeKitLines();
}

RewardCustomerScreen* RewardTest::OpenRewardCustomer() {
    gui->GetScreenManager()->ShowScreen(ScreenType::RewardCustomer, {}, {});
    Step(2);
    // The cast yields null when another screen is in front, so callers assert on the pointer
    // first.
    return dynamic_cast<RewardCustomerScreen*>(gui->GetScreenManager()->ActualScreen());
}

RewardIngredientsScreen* RewardTest::OpenIngredients() {
    gui->GetScreenManager()->ShowScreen(ScreenType::RewardIngredientsScreen, {}, {});
    Step(2);
    return dynamic_cast<RewardIngredientsScreen*>(gui->GetScreenManager()->ActualScreen());
}

int RewardTest::CountLines(const std::vector<std::string>& lines, const std::string& part) const {
    int count = 0;
    // A comparison adds 1 or 0, so a line holding the part twice counts once.
    for (const std::string& line : lines) count += line.find(part) != std::string::npos;
    return count;
}

bool RewardTest::InputEnabled() const { return gui->IsInputEnabled(); }

}  // namespace julienne

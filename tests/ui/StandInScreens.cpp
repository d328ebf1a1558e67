#include "ui/StandInScreens.h"

#include "content/ui/Ui.h"
#include "engine/scene/Template.h"
#include "ui/screens/Screen.h"

namespace julienne {
namespace {

/// Stands in for a screen whose contents a test does not register, so that a change to its type shows something. A
/// real registration under the same name replaces it.
class StandInScreen final : public Screen {};

void Register(const char* name, ScreenType type, const char* caption) {
    if (Template::Named(name)) return;
    Template::Register(name, [type, caption](Node& root) {
        content::ui::Root(root);
        root.Add<StandInScreen>().currentScreenType = type;
        content::ui::Title(root, caption, 72, 900).At(0, 0);
    });
}

}  // namespace

void RegisterStandInScreens() {
    Register("Screen.DefaultResult", ScreenType::DefaultResultScreen, "Result");
    Register("Screen.Customer", ScreenType::CustomerScreen, "Customer");
    Register("Screen.ContentUnlock", ScreenType::ContentUnlockScreen, "New content");
    Register("Screen.DayResult", ScreenType::DayResult, "Day result");
    Register("Screen.RewardCustomer", ScreenType::RewardCustomer, "Reward");
    Register("Screen.RewardIngredients", ScreenType::RewardIngredientsScreen, "Ingredients");
}

}  // namespace julienne

#include "content/shell/Shell.h"
#include "content/ui/Ui.h"
#include "engine/scene/Template.h"
#include "ui/screens/Screen.h"

namespace julienne::content {
namespace {

/// Stands in for a screen whose contents another area builds, so that a change to its type shows something. The
/// area's own registration under the same name replaces it.
class PlaceholderScreen final : public Screen {};

void Register(const char* name, ScreenType type, const char* caption) {
    if (Template::Named(name)) return;
    Template::Register(name, [type, caption](Node& root) {
        ui::Root(root);
        root.Add<PlaceholderScreen>().currentScreenType = type;
        ui::Title(root, caption, 72, 900).At(0, 0);
    });
}

}  // namespace

void BuildPlaceholderScreens() {
    Register("Screen.DefaultResult", ScreenType::DefaultResultScreen, "Result");
    Register("Screen.Customer", ScreenType::CustomerScreen, "Customer");
    Register("Screen.ContentUnlock", ScreenType::ContentUnlockScreen, "New content");
    Register("Screen.DayResult", ScreenType::DayResult, "Day result");
    Register("Screen.RewardCustomer", ScreenType::RewardCustomer, "Reward");
    Register("Screen.RewardIngredients", ScreenType::RewardIngredientsScreen, "Ingredients");
}

}  // namespace julienne::content

#include "restaurant/recipes/RecipeSetup.h"

#include "foundation/profile/StatisticsManager.h"
#include "foundation/remote/RemoteConfiguration.h"
#include "restaurant/random/RecipeServices.h"
#include "restaurant/recipes/RecipeManager.h"

namespace julienne {

void InstallRecipeServices() {
    RemoteConfiguration::SetUseRandomDataReceiver([](bool on) { RecipeManager::Instance().SetUseRandomData(on); });
    RemoteConfiguration::SetReceiver<RecipeManagerRandomData>(
        "randomDataSerializedString",
        [](const RecipeManagerRandomData& record) { RecipeManager::Instance().ApplyRemotes(record); });
    RemoteConfiguration::SetReceiver<RecipeManagerDataNew>(
        "recipesSetsSerializedString",
        [](const RecipeManagerDataNew& record) { RecipeManager::Instance().ApplyRemotes(record); });
    RecipeServices& services = RecipeServices::Current();
    if (!services.currentLevelNumber) {
        services.currentLevelNumber = [] {
            StatisticsManager* statistics = StatisticsManager::Instance();
            return statistics ? statistics->CurrentLevelNumber().Value() : 0;
        };
    }
}

}  // namespace julienne

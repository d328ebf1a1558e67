/*
 * Answers the level's questions to the rest of the game, preferring a wired function and falling
 * back to a built-in source. Each call tests its function anew, so wiring one later takes effect
 * at the next call.
 */
#include "level/LevelServices.h"

#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "engine/core/Service.h"
#include "engine/scene/Node.h"
#include "foundation/kit/BraskKitManager.h"
#include "foundation/prefs/CustomPrefs.h"
#include "foundation/profile/StatisticsManager.h"

namespace julienne {

LevelServices& LevelServices::Current() { return Service<LevelServices>(); }

std::optional<IngredientType> LevelServices::IngredientOf(const Node& food) const {
    // A wired function has the last word: if it finds nothing, the registry is not asked.
    if (ingredientOf) return ingredientOf(food);
    // Every live cuttable is registered, so the registry tells which node is food without a type search.
    for (const Node* node = &food; node; node = node->Parent()) {
        // The whole registry is checked for one node before moving to its parent, so the nearest
        // food wins.
        for (const Ref<Cuttable>& cuttable : CuttablesController::Cuttables()) {
            if (cuttable && &cuttable->GetNode() == node) return cuttable->IngredientType();
        }
    }
    return std::nullopt;
}

void LevelServices::ShowInterstitial(const std::string& place) const {
    if (showInterstitial) {
        showInterstitial(place);
    } else {
        BraskKitManager::ShowInterstitial(place);
    }
}

int LevelServices::CurrentLevelNumber() const {
    if (currentLevelNumber) return currentLevelNumber();
    StatisticsManager* profile = StatisticsManager::Instance();
    // Without a profile the level number is 0.
    return profile ? profile->CurrentLevelNumber().Value() : 0;
}

void LevelServices::ClearLastIngredients() const {
    if (clearLastIngredients) {
        clearLastIngredients();
    } else {
        CustomPrefs::SetString(kLastIngredientsKey, "", true);
    }
}

}  // namespace julienne

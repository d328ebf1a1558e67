/*
 * Carries out the debug panel's options, preferring an operation plugged in by the owning
 * subsystem and otherwise falling back to the profile or a log line.
 */
#include "foundation/debug/DebugOptions.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "foundation/profile/StatisticsManager.h"

namespace julienne {

DebugOptions& DebugOptions::Current() { return Service<DebugOptions>(); }

void DebugOptions::NextLevel() {
    // A plugged-in operation replaces the fallback entirely, so the level number is then its
    // responsibility.
    if (operations.createNextLevel) return operations.createNextLevel();
    if (StatisticsManager* profile = StatisticsManager::Instance()) {
        profile->CurrentLevelNumber().Set(profile->CurrentLevelNumber().Value() + 1);
    }
}

void DebugOptions::PreviousLevel() {
    StatisticsManager* profile = StatisticsManager::Instance();
    // Level -1 has no recipe, and it would be stored.
    if (!profile || profile->CurrentLevelNumber().Value() <= 0) return;
    // Comes after the level check, so the plugged-in operation is also skipped at level 0 or
    // without a profile.
    if (operations.createPrevLevel) return operations.createPrevLevel();
    profile->CurrentLevelNumber().Set(profile->CurrentLevelNumber().Value() - 1);
}

void DebugOptions::AddMoney() {
    if (StatisticsManager* profile = StatisticsManager::Instance()) profile->AddCoinsButton();
}

void DebugOptions::OpenAll() {
    if (operations.openAll) return operations.openAll();
    Log::Warning("Open all: there is no shop to open items of");
}

void DebugOptions::SetRecipeType(std::string recipeType) {
    _recipeType = std::move(recipeType);
    // Raised after the assignment, so listeners read the new value, and raised even when the text
    // is the same.
    onPropertyChanged.Raise("RecipeType");
}

}  // namespace julienne

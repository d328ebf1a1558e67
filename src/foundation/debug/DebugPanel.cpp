/*
 * Redraws the options on every update while shown; a button's action runs inside the drawing call
 * that reports its press.
 */
#include "foundation/debug/DebugPanel.h"

#include "engine/render/DebugGui.h"
#include "foundation/debug/DebugOptions.h"
#include "foundation/profile/StatisticsManager.h"

namespace julienne {

void DebugPanel::Show() { _isShown = true; }

void DebugPanel::Hide() { _isShown = false; }

void DebugPanel::OnUpdate() {
    if (!_isShown) return;
    // A false result means the panel was closed, and the flag keeps it hidden until `Show`.
    if (!DebugGui::Panel(kTitle, [this] { DrawOptions(); })) _isShown = false;
}

void DebugPanel::DrawOptions() {
    DebugOptions& options = DebugOptions::Current();
    DebugGui::Label("Options");
    if (DebugGui::Button("Next level")) options.NextLevel();
    if (DebugGui::Button("Previous level")) options.PreviousLevel();
    if (DebugGui::Button("Add money")) options.AddMoney();
    if (DebugGui::Button("Open all")) options.OpenAll();
    if (DebugGui::Button("Next colour scheme")) options.NextColorScheme();
    if (DebugGui::Button("Previous colour scheme")) options.PreviousLColorScheme();
    DebugGui::Field("Recipe type", options.RecipeType());
    // Uses only an existing profile, so that drawing does not create one; without it both fields
    // are left out.
    if (StatisticsManager* profile = StatisticsManager::InstanceIfExist()) {
        // Stored levels start at 0, so a stored 0 is displayed as 1.
        DebugGui::Field("Level", std::to_string(profile->CurrentLevelNumber().Value() + 1));
        DebugGui::Field("Coins", std::to_string(profile->CoinsCount().Value()));
    }
}

}  // namespace julienne

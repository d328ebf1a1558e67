/*
 * Drives the main scene by changing the level number and then asking the restaurant for a
 * customer. The number must move first, because the restaurant works out the ordered recipe from
 * it during that call.
 */
#include "restaurant/loop/GameManager.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "foundation/debug/DebugOptions.h"
#include "foundation/profile/StatisticsManager.h"
#include "restaurant/loop/Restaurant.h"

namespace julienne {

float GameManager::coeff = 1;

void GameManager::OnCreate() {
    // Copied to the static once, at creation; a later change to `cutCoeff` does not reach `coeff`.
    coeff = cutCoeff;
    // The testers' level buttons move the game on as the result screens do.
    DebugOptions::Operations& debug = DebugOptions::Current().operations;
    // These callbacks capture nothing and look the game manager up at each press, so they do
    // nothing when there is none.
    debug.createNextLevel = [] {
        if (GameManager* game = InstanceIfExist()) game->CreateNextLevel();
    };
    debug.createPrevLevel = [] {
        if (GameManager* game = InstanceIfExist()) game->CreatePrevLevel();
    };
}

void GameManager::OnStart() { StartGameFlow(); }

void GameManager::StartGameFlow() {
    if (restaurant) restaurant->ShowNewCustomer();
}

void GameManager::CreateNextLevel() {
    if (StatisticsManager* statistics = StatisticsManager::Instance()) {
        IntPrefsProperty& level = statistics->CurrentLevelNumber();
        level.Set(level.Value() + 1);
    }
    if (restaurant) restaurant->ShowNewCustomer();
}

void GameManager::CreatePrevLevel() {
    if (StatisticsManager* statistics = StatisticsManager::Instance()) {
        IntPrefsProperty& level = statistics->CurrentLevelNumber();
        // The schedule has no recipe before the first level.
        level.Set(std::max(0, level.Value() - 1));
    }
    if (restaurant) restaurant->ShowNewCustomer();
}

void GameManager::CreateCurrent() {
    if (restaurant) restaurant->ShowNewCustomer();
}

// Checks the load once per frame and ends when the progress reaches 1.
Routine GameManager::SSSS() {
    Scene& scene = Scene::Current();
    scene.Load("SampleScene");
    while (scene.LoadProgress() < 1) co_await NextFrame{};
}

}  // namespace julienne

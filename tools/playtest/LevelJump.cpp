/*
 * Starts a chosen level by storing its number in the profile and then having the game manager
 * create the current one, once the screen and both objects are checked.
 */
#include "playtest/LevelJump.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "foundation/profile/StatisticsManager.h"
#include "playtest/StateReport.h"
#include "restaurant/loop/GameManager.h"

namespace julienne::playtest {

bool JumpToLevel(int levelNumber, std::string& problem) {
    const nlohmann::json state = StateReport();
    // With no screen shown this is a JSON null, which also differs, and dump prints it as null.
    if (state["screen"] != "CustomerScreen") {
        problem = fmt::format("level: only on the order screen, not on {}", state["screen"].dump());
        return false;
    }
    StatisticsManager* statistics = StatisticsManager::Instance();
    GameManager* game = Node::FindInScene<GameManager>();
    if (!statistics || !game) {
        problem = "level: the game has no profile or game manager yet";
        return false;
    }
    statistics->CurrentLevelNumber().Set(levelNumber);
    game->CreateCurrent();
    return true;
}

}  // namespace julienne::playtest

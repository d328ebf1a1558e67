#pragma once

#include <string>

#include "foundation/profile/StatisticsManager.h"
#include "level/Level.h"
#include "level/stage/LevelStage.h"
#include "playtest/Driver.h"
#include "playtest/StateReport.h"

namespace julienne::playtest {

/// The game from the order of `levelNumber` on, with the stages before the first one of `type` skipped by the next
/// button, up to that stage in play; null when it does not get there within two minutes of play.
inline LevelStage* ReachStage(Driver& driver, int levelNumber, LevelStageType type) {
    StatisticsManager::Instance()->CurrentLevelNumber().Set(levelNumber);
    std::string problem;
    for (int frame = 0; frame < 60 * 30 && !ButtonPoint("ActiveArea"); ++frame) driver.Step();
    if (!driver.Press("ActiveArea", problem)) return nullptr;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        Level* level = CurrentLevel();
        auto* stage = level ? dynamic_cast<LevelStage*>(level->CurrentLevelStage().Value()) : nullptr;
        const bool started = stage && stage->CurrentState().Value() == LevelBehaviourState::Started;
        if (started && stage->StageType() == type) return stage;
        if (started && frame % 30 == 0 && ButtonPoint("Next")) {
            driver.Press("Next", problem);
            continue;
        }
        driver.Step();
    }
    return nullptr;
}

}  // namespace julienne::playtest

#pragma once

#include "ui/game/UILevelStage.h"

namespace julienne {

/// The drink stage's display: the machine's buttons say it all, so it shows only its own timelines.
class UIDrinkLevelStage final : public UILevelStage {
public:
    LevelStageType StageType() const override { return LevelStageType::Drink; }
    void SetLevelStage(IGameScreenStage&) override {}
};

}  // namespace julienne

#pragma once

#include "ui/game/UILevelStage.h"

namespace julienne {

/// The glass stage's display: the player only watches, so it shows only its own timelines.
class UIGlassLevelStage final : public UILevelStage {
public:
    LevelStageType StageType() const override { return LevelStageType::Glass; }
    void SetLevelStage(IGameScreenStage&) override {}
};

}  // namespace julienne

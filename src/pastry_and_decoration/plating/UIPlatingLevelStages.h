#pragma once

#include "ui/game/UILevelStage.h"

namespace julienne {

/// The displays of the tableware stages and the clean stage. They show nothing of their own and bind nothing: the
/// plate, bowl and waffle-plate stages start in the call that starts them, so their displays are never even shown.
#define JULIENNE_PLAIN_STAGE_DISPLAY(Name, Type)                                   \
    class Name final : public UILevelStage {                                       \
    public:                                                                        \
        LevelStageType StageType() const override { return LevelStageType::Type; } \
        void SetLevelStage(IGameScreenStage&) override {}                          \
    }

JULIENNE_PLAIN_STAGE_DISPLAY(UIPlateLevelStage, PlateStage);
JULIENNE_PLAIN_STAGE_DISPLAY(UIPiePlateLevelStage, PiePlate);
JULIENNE_PLAIN_STAGE_DISPLAY(UIBowlLevelStage, Bowl);
JULIENNE_PLAIN_STAGE_DISPLAY(UIWafflePlateLevelStage, WafflePlate);
JULIENNE_PLAIN_STAGE_DISPLAY(UICleanLevelStage, Clean);

#undef JULIENNE_PLAIN_STAGE_DISPLAY

}  // namespace julienne

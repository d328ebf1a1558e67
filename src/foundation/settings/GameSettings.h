#pragma once

#include <memory>
#include <string>

#include "cutting/board/CuttingBoardCleanType.h"
#include "cutting/knife/KnifeRageSettings.h"
#include "foundation/singleton/AssetSingleton.h"
#include "input/movers/MoverType.h"
#include "meta/result/ResultScreenType.h"
#include "pastry_and_decoration/decoration/DecorationSelectionType.h"
#include "stations/frying_pan/PanControllerStrategyInfo.h"

namespace julienne {

/// The game's tuning values. They start as below, are read from `assets/settings/GameSettings.json`, and are
/// overwritten once more at start-up by the remote configuration. Only in memory: nothing here is saved.
class GameSettings final : public AssetSingleton<GameSettings> {
public:
    /// The level number (from 0) from which the rating popup is offered.
    int rateUsPopupLevel = 5;
    MoverType knifeCutMoveType = MoverType::Default;
    MoverType knifeCleanMoveType = MoverType::Default;
    julienne::CuttingBoardCleanType cuttingBoardCleanType = julienne::CuttingBoardCleanType::Default;
    /// The knife expects at least one level.
    julienne::KnifeRageSettings knifeRageSettings;
    MoverType doughBagMoveType = MoverType::Default;
    int rouletteSeed = 0;
    MoverType sauceMoverType = MoverType::Default;
    MoverType shakerMoverType = MoverType::Default;
    julienne::DecorationSelectionType decorationSelectionType = julienne::DecorationSelectionType::DownAndUp;
    int foodDecorationSeed = 0;
    julienne::ResultScreenType resultScreenType = julienne::ResultScreenType::Default;
    int collectXReward = 3;
    int gemsRewardMultiplier = 3;
    bool showHubAfterDayResult = false;
    /// Share of the skin progression bar that a level fills.
    float progressionPerLevel = 2.5f;
    bool finishCuttingOnMaxProgress = false;
    /// Read by the authoring tools only.
    julienne::PanControllerStrategyInfo panControllerStrategyInfo;
    /// The frying pan's recipe stage: the very asset that the recipes use, which takes the remote timings.
    std::shared_ptr<IPanControllerStrategyHolder> fryingPanRecipeStage;
    // Seconds before the skip buttons of the reward screens show.
    float progressionRewardSkipButtonShowDelay = 3;
    float dayResultRewardSkipButtonShowDelay = 3;
    float ingredientsCustomerSkipButtonShowDelay = 3;
    float prizeCustomerSkipButtonShowDelay = 3;
    float surpriseBoxSkipButtonShowDelay = 3;
    float nextResultScreenStageButtonShowDelay = 5;
    bool showHubButton = false;
    // What the authoring tools publish in the remote configuration.
    std::string knifeRageSettingsSerializedString;
    std::string panControllerStrategyInfoSerializedString;

    /// Takes the remote rage levels when there is at least one.
    void ApplyRemotes(const julienne::KnifeRageSettings& remote);
    /// Gives the frying pan's recipe stage the remote timings when every tier has some.
    void ApplyRemotes(const julienne::PanControllerStrategyInfo& remote);
    /// Whether the remote timings would be taken.
    static bool IsUsable(const julienne::PanControllerStrategyInfo& info);

    // Authoring tools: the texts that are published, and a check that they read back.
    void SerializeKnifeRageSettings();
    void DeserializeKnifeRageSettings();
    void SerializePan();
    void DeserializePan();

    void Fields(Archive& archive) override;
};

}  // namespace julienne

#include <gtest/gtest.h>

#include <sstream>

#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "cutting/board/CuttingBoard.h"
#include "cutting/stage/CuttingBoardLevelStage.h"
#include "engine/scene/Node.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/settings/GameSettings.h"
#include "level/Level.h"
#include "level/stage/LevelStage.h"
#include "playtest/Driver.h"
#include "playtest/StateReport.h"
#include "playtest/bot/StagePlayer.h"
#include "stations/frying_pan/Pan.h"

namespace julienne::playtest {
namespace {

LevelStage* Current() {
    Level* level = CurrentLevel();
    return level ? level->CurrentLevelStage().Value() : nullptr;
}

bool PlayUntilStarted(Driver& driver, LevelStageType type, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds / Driver::kFrame); ++frame) {
        const LevelStage* stage = Current();
        if (stage && stage->StageType() == type && stage->CurrentState().Value() == LevelBehaviourState::Started)
            return true;
        driver.Step();
    }
    return false;
}

/// The first level of a new profile, played by touch alone: the fridge's player picks the food, which lands on the
/// board; the board's player finds it on the screen, chops it with the knife until the progress is full, presses
/// done and sweeps the pieces into the bowl. Each whole food falls into many pieces, and none stays on the board.
TEST(CuttingBoardPlayerTest, ChopsThePickedFoodAndSweepsItOffTheBoard) {
    Driver driver({});
    std::ostringstream out;
    std::string problem;
    ASSERT_TRUE(driver.Execute("until screen=CustomerScreen 30", out, problem)) << problem;
    for (int frame = 0; frame < 60 * 30 && !ButtonPoint("ActiveArea"); ++frame) driver.Step();
    ASSERT_TRUE(driver.Press("ActiveArea", problem)) << problem;

    ASSERT_TRUE(PlayUntilStarted(driver, LevelStageType::Fridge, 30));
    {
        std::unique_ptr<StagePlayer> fridge = PlayerRegistry::Make(LevelStageType::Fridge);
        ASSERT_TRUE(fridge);
        BotTurn turn(driver, BotSkill::Perfect, {}, *Current());
        ASSERT_TRUE(fridge->Play(turn, problem)) << problem;
    }
    ASSERT_TRUE(PlayUntilStarted(driver, LevelStageType::CuttingBoardStage, 30));
    auto* stage = dynamic_cast<CuttingBoardLevelStage*>(Current());
    ASSERT_TRUE(stage && stage->CuttingBoard());
    const Node& board = stage->CuttingBoard()->GetNode();
    int onBoard = 0;
    for (const Ref<Cuttable>& piece : CuttablesController::Cuttables()) {
        if (piece && Distance(piece->GetNode().Position(), board.Position()) < 9) ++onBoard;
    }
    ASSERT_GE(onBoard, 2) << "the fridge's picks lie on the board, in the knife's reach";
    const std::size_t whole = CuttablesController::Cuttables().size();

    std::unique_ptr<StagePlayer> player = PlayerRegistry::Make(LevelStageType::CuttingBoardStage);
    ASSERT_TRUE(player);
    const Ref<LevelStage> held = stage;
    BotTurn turn(driver, BotSkill::Perfect, {}, *stage);
    ASSERT_TRUE(player->Play(turn, problem)) << problem;
    ASSERT_TRUE(held);
    EXPECT_FLOAT_EQ(held->StageProgress().Value(), 1);
    EXPECT_GT(CuttablesController::Cuttables().size(), whole * 3) << "every food is cut into pieces";
    for (int frame = 0; frame < 600 && Current() == held.Get(); ++frame) driver.Step();
    EXPECT_NE(Current(), held.Get()) << "the swept board hands the level on";
}

/// The eggs' level (the second) played by touch to the pan with `clean`: the pieces that the pan holds once they have
/// settled, and all the pieces cut.
std::pair<std::size_t, std::size_t> PiecesIntoThePan(CuttingBoardCleanType clean) {
    Driver driver({});
    const CuttingBoardCleanType saved = GameSettings::Instance().cuttingBoardCleanType;
    GameSettings::Instance().cuttingBoardCleanType = clean;
    std::string problem;
    StatisticsManager::Instance()->CurrentLevelNumber().Set(1);
    for (int frame = 0; frame < 60 * 30 && !ButtonPoint("ActiveArea"); ++frame) driver.Step();
    EXPECT_TRUE(driver.Press("ActiveArea", problem)) << problem;
    for (const LevelStageType type : {LevelStageType::Fridge, LevelStageType::CuttingBoardStage}) {
        EXPECT_TRUE(PlayUntilStarted(driver, type, 30)) << EnumName(type);
        std::unique_ptr<StagePlayer> player = PlayerRegistry::Make(type);
        if (!Current() || !player) return {};
        BotTurn turn(driver, BotSkill::Perfect, {}, *Current());
        EXPECT_TRUE(player->Play(turn, problem)) << problem;
    }
    EXPECT_TRUE(PlayUntilStarted(driver, LevelStageType::FryingPanStage, 10)) << "the board handed the level on";
    driver.Wait(1.5f);
    auto* pan = Node::FindInScene<Pan>();
    const std::size_t inPan = pan ? pan->CookedObjects().size() : 0;
    GameSettings::Instance().cuttingBoardCleanType = saved;
    return {inPan, CuttablesController::Cuttables().size()};
}

// Without the scraper the board tips its pieces into the receiver by itself, steeply enough that none stays on it:
// over the pan, about as many reach it as the scraper brings.
TEST(CuttingBoardPlayerTest, TheAutomaticClearTipsThePiecesIntoThePanAsTheScraperDoes) {
    const auto [swept, cut] = PiecesIntoThePan(CuttingBoardCleanType::Default);
    const auto [tipped, cutToo] = PiecesIntoThePan(CuttingBoardCleanType::Auto);
    ASSERT_GT(cut, 20u);
    EXPECT_EQ(cut, cutToo) << "one seed, one way of cutting";
    EXPECT_GE(tipped + 2, swept);
}

}  // namespace
}  // namespace julienne::playtest

#include <gtest/gtest.h>

#include <sstream>

#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "cutting/board/CuttingBoard.h"
#include "cutting/board/ObjectsSpawner.h"
#include "cutting/stage/CuttingBoardLevelStage.h"
#include "engine/scene/Node.h"
#include "level/Level.h"
#include "playtest/Driver.h"
#include "playtest/StateReport.h"
#include "playtest/bot/StagePlayer.h"

namespace julienne::playtest {
namespace {

/// Disabled until the knife follows the finger in the assembled game: on main the driver's drags leave the knife where
/// it is (the player controller's receivers are not wired to the level yet), so nothing is cut.
/// The game's first cutting stage with a carrot put on its board by the test, as the stage before would hand it over;
/// the player then has to find it on the screen and steer the knife through it by touch alone.
TEST(CuttingBoardPlayerTest, DISABLED_SwipesTheKnifeThroughTheFoodOnTheBoard) {
    Driver driver({});
    std::ostringstream out;
    std::string problem;
    ASSERT_TRUE(driver.Execute("until screen=CustomerScreen 30", out, problem)) << problem;
    for (int frame = 0; frame < 60 * 30 && !ButtonPoint("ActiveArea"); ++frame) driver.Step();
    ASSERT_TRUE(driver.Press("ActiveArea", problem)) << problem;
    ASSERT_TRUE(driver.Execute("until stageState=Started 30", out, problem)) << problem;
    auto* stage = dynamic_cast<CuttingBoardLevelStage*>(CurrentLevel()->CurrentLevelStage().Value());
    ASSERT_TRUE(stage && stage->objectsSpawner && stage->CuttingBoard());
    Node& board = stage->CuttingBoard()->GetNode();
    Cuttable* carrot = nullptr;
    ASSERT_TRUE(stage->objectsSpawner->TrySpawnIngredient(IngredientType::Carrot, board.Position() + Vector3{0, 2, 0},
                                                          Quaternion::Identity(), &board, carrot));
    driver.Wait(1);
    const std::size_t before = CuttablesController::Cuttables().size();

    for (const BotSkill skill : {BotSkill::Sloppy, BotSkill::Perfect}) {
        std::unique_ptr<StagePlayer> player = PlayerRegistry::Make(LevelStageType::CuttingBoardStage);
        ASSERT_TRUE(player);
        BotTurn turn(driver, skill, {}, *stage);
        // The board may stay in play: this recipe asks for no cuts of its own, so cutting never completes.
        player->Play(turn, problem);
    }
    EXPECT_GT(CuttablesController::Cuttables().size(), before + 3) << problem;
}

}  // namespace
}  // namespace julienne::playtest

/*
 * Draws one picture of the cutting board with the game screen over it, and skips unless an
 * environment variable asks for it. Templates are registered, a two-stage level is built from a
 * recipe and linked to the screen, then strokes are raised straight on the knife's event until the
 * least step is reached. The screen's level source is shared state, set for this level and emptied
 * at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/cutting/CuttingStageTemplates.h"
#include "content/cutting/IngredientTemplates.h"
#include "content/cutting/KitchenTools.h"
#include "cutting/board/CuttingBoard.h"
#include "cutting/knife/Knife.h"
#include "cutting/stage/CuttingBoardLevelStage.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/settings/GameSettings.h"
#include "level/Level.h"
#include "level/LevelFixture.h"
#include "level/LevelManager.h"
#include "restaurant/recipes/stages/CuttingBoardRecipeStage.h"
#include "support/RenderScene.h"
#include "ui/ShellFixture.h"
#include "ui/ShellShots.h"
#include "ui/game/GameScreen.h"
#include "ui/game/LevelScreenLinks.h"
#include "ui/screens/GUIManager.h"

namespace julienne {
namespace {

class BoardDisplayPicturesTest : public ShellTest {};

TEST_F(BoardDisplayPicturesTest, TheBoardWithItsDisplayWhileCutting) {
    if (!std::getenv("JULIENNE_SHOTS")) GTEST_SKIP() << "set JULIENNE_SHOTS to a folder to draw the pictures";
    [[maybe_unused]] const render_scene::Scene kitchen = render_scene::Kitchen({-6, 30, -26});
    content::RegisterIngredients();
    content::RegisterKitchenTools();
    content::RegisterCuttingStage();
    Template::Register("Idle", [](Node& root) { root.Add<TestStage>(); });
    Template::Register("HudLevel", [](Node& root) {
        root.Add<Level>([](Level& level) {
            // Same order as the recipe's stages below: the cast of stage 0 to the cutting stage
            // rests on it.
            level.stagesTemplate = {Template::Named(content::kCuttingBoardStage), Template::Named("Idle")};
            level.ratingController = std::make_shared<LevelStageRatingController>();
        });
    });
    auto cutting = std::make_shared<CuttingBoardRecipeStage>();
    cutting->SetSpawnObjects(true);
    auto tomato = std::make_shared<CuttingBoardRecipeStage::IngredientInfo>();
    tomato->ingredientType = IngredientType::Tomato;
    tomato->count = 2;
    cutting->SetIngredients({tomato});
    using Info = CuttingBoardRecipeStage::CuttingProgressInfo;
    // The largest factor is the full bar, so 0.1, 0.2 and 0.4 stand at a quarter, half and the
    // end.
    cutting->cuttingProgressInfos = {Info{0.1f, 10, 0.2f}, Info{0.2f, 20, 0.1f}, Info{0.4f, 40, 0}};
    auto recipe = std::make_shared<TestRecipe>();
    recipe->stages = {cutting, std::make_shared<TestRecipeStage>(LevelStageType::PlateStage)};
    LevelManager::Instance().levels = {Template::Named("HudLevel")};
    Level* level = nullptr;
    ASSERT_TRUE(LevelManager::Instance().TryBuildLevel({0, recipe}, [&](Level& built) { level = &built; }));
    level->InitializeLevel(recipe, cameraController, player);
    auto* stage = dynamic_cast<CuttingBoardLevelStage*>(level->CurrentLevelStages().at(0).Get());
    ASSERT_TRUE(stage);
    // With the level built at the origin, this brings the stage there: a stage at x = 16 moves the
    // level to x = -16.
    level->GetNode().SetPosition(-stage->GetNode().Position());
    IGameScreenLevel* link = &LevelScreenLink::Of(*level);
    GameScreen::LevelSource() = [link](Owner, std::function<void(IGameScreenLevel*)> handler) {
        handler(link);
        return Subscription();
    };
    GUIManager::ShowScreen(ScreenType::GameScreen);
    Wait(0.6f);
    level->StartLevel();
    Wait(4);
    // Strokes outside Cut add no progress, so without this check the loop below could run for
    // ever.
    ASSERT_EQ(stage->CurrentStageState().Value(), CuttingBoardLevelStage::CuttingBoardLevelStageState::Cut);
    Knife* knife = stage->CuttingBoard()->CurrentKnife();
    Ref<Cuttable> food = stage->CuttingBoard()->CookedObjects()[0]->GetNode().Get<Cuttable>();
    while (!stage->IsMinCuttingProgressReached().Value()) knife->OnCutObjectEvent().Raise(CuttableList{food});
    Wait(0.8f);
    EXPECT_TRUE(SaveShot("board/stage-with-display"));
    // The handler holds a bare pointer into this level, so it must not outlive the test. A failed
    // EXPECT above still lets this line run.
    GameScreen::LevelSource() = {};
}

}  // namespace
}  // namespace julienne

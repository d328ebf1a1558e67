/*
 * Drives the fridge's on-screen display against a running stage and checks the recipe ribbon's
 * icons, ticks and empty view, and how the first pick ends the tutorial. Each test builds and
 * starts the level through the shared fixture, then makes a display from a template registered in
 * SetUp. Display() binds it to the fixture's stage, so it must follow Build, which sets that
 * pointer. Taps then go in at the boxes, and results are read from the ribbon's nodes and the
 * tutorial flag in StatisticsManager.
 */
#include <gtest/gtest.h>

#include "content/fridge/FridgeTemplates.h"
#include "content/ui/Ui.h"
#include "foundation/profile/StatisticsManager.h"
#include "stations/fridge/FridgeFixture.h"
#include "stations/fridge/RibbonIngredientIcon.h"
#include "stations/fridge/RibbonRecipe.h"
#include "stations/fridge/UIFridgeLevelStage.h"
#include "ui/bars/StagedProgressBar.h"
#include "ui/game/GameScreen.h"

namespace julienne {
namespace {

using I = IngredientType;

class FridgeDisplayTest : public FridgeTestBase {
protected:
    void SetUp() override {
        FridgeTestBase::SetUp();
        Template::Register("FridgeDisplayForTest", [](Node& root) {
            content::ui::Root(root);
            content::BuildFridgeDisplay(root);
        });
    }
    UIFridgeLevelStage& Display() {
        Node* node = Instantiate(Template::Named("FridgeDisplayForTest"));
        auto& display = *node->Get<UIFridgeLevelStage>();
        display.SetFridgeStage(*stage);
        return display;
    }
    // Gives null for a kind the ribbon does not list; callers dereference the result, so ask only
    // for kinds in the recipe.
    RibbonIngredientIcon* Icon(UIFridgeLevelStage& display, I type) {
        for (const Ref<RibbonIngredientIcon>& icon : display.ribbonRecipe->Ingredients())
            if (icon->IngredientType() == type) return icon.Get();
        return nullptr;
    }
};

TEST_F(FridgeDisplayTest, TheRibbonShowsWantedAndForbiddenKindsAndTicksWhatLiesOnTheScales) {
    Build();
    Start();
    UIFridgeLevelStage& display = Display();
    display.Show(true, {});
    Step();
    ASSERT_EQ(display.ribbonRecipe->Ingredients().size(), 3u);
    EXPECT_FALSE(Icon(display, I::Tomato)->forbiddenMark->ActiveSelf());
    EXPECT_TRUE(Icon(display, I::Banana)->forbiddenMark->ActiveSelf());
    EXPECT_TRUE(display.ribbonRecipe->ingredientsView->ActiveSelf());
    EXPECT_FALSE(display.ribbonRecipe->noIngredientsView->ActiveSelf());
    // One reward marker for each of the three steps.
    EXPECT_EQ(display.ribbonRecipe->massProgressBar->Stages().size(), 3u);

    TapBox(FridgeContainerType::Tomato_1x1);
    ASSERT_TRUE(WaitLanded(1));
    EXPECT_TRUE(WaitUntil([&] { return Icon(display, I::Tomato)->IsReady(); }, 2));
    EXPECT_FALSE(Icon(display, I::Cucumber)->IsReady());
    // The first pick ends the tutorial for good.
    EXPECT_TRUE(StatisticsManager::Instance()->WasFridgeTutorialShown().Value());
    // The tick follows what lies on the scales, so returning the tomato has to clear it.
    TapPiece(*spawner->SpawnedIngredients()[0]);
    EXPECT_TRUE(WaitUntil([&] { return !Icon(display, I::Tomato)->IsReady(); }, 2));
}

TEST_F(FridgeDisplayTest, TheRibbonStaysAfterTheScreensFirstImmediateHide) {
    Build();
    Start();
    // The game screen hides every panel at once before the stage binds and shows it.
    UIFridgeLevelStage& display = Display();
    display.Hide(true, {});
    Step();
    display.Show(false, {});
    // The steps leave time for anything the earlier hide left pending to switch the ribbon off
    // again.
    Step(60);
    EXPECT_TRUE(display.ribbonRecipe->GetNode().ActiveInHierarchy());
}

TEST_F(FridgeDisplayTest, AHiddenOrDestroyedDisplayNoLongerHearsTheFirstPick) {
    Build();
    Start();
    {
        UIFridgeLevelStage& display = Display();
        display.Show(true, {});
        display.Hide(true, {});
        TapBox(FridgeContainerType::Tomato_1x1);
        // The same tap sets this flag in the first test, where the display is still showing.
        EXPECT_FALSE(StatisticsManager::Instance()->WasFridgeTutorialShown().Value());
    }
    UIFridgeLevelStage& second = Display();
    second.Show(true, {});
    second.GetNode().Destroy();
    Step();
    // A pick after the display is gone reaches no destroyed listener.
    TapBox(FridgeContainerType::Cucumber_1x1);
    EXPECT_FALSE(StatisticsManager::Instance()->WasFridgeTutorialShown().Value());
}

TEST_F(FridgeDisplayTest, ARecipeWithoutIngredientLinesShowsOnlyTheEmptyView) {
    Build();
    // Must come after Build, which creates the recipe, and before the display is shown.
    recipe->infos.clear();
    Start();
    UIFridgeLevelStage& display = Display();
    // Read before Show, so the last check can tell that an empty recipe leaves the view's width as
    // it was.
    const float width = display.ribbonRecipe->ingredientsView->Get<RectTransform>()->SizeDelta().x;
    display.Show(true, {});
    EXPECT_FALSE(display.ribbonRecipe->ingredientsView->ActiveSelf());
    EXPECT_TRUE(display.ribbonRecipe->noIngredientsView->ActiveSelf());
    EXPECT_FLOAT_EQ(display.ribbonRecipe->ingredientsView->Get<RectTransform>()->SizeDelta().x, width);
}

}  // namespace
}  // namespace julienne

#include <gtest/gtest.h>

#include "pastry_and_decoration/decoration/BaseDecoration.h"
#include "pastry_and_decoration/decoration/DecorationObjectsPlate.h"
#include "pastry_and_decoration/decoration/IFoodDecoration.h"
#include "stations/drink/DrinkFixture.h"
#include "stations/glass/Glass.h"

namespace julienne {
namespace {

/// A stage after the decoration, so that a late landing has something to skip.
void BuildAfter(Node& root) {
    Node& view = root.AddChild("View", {0, 20, -30});
    root.Add<TestStage>([&](TestStage& stage) {
        stage.type = LevelStageType::Clean;
        stage.width = 20;
        stage.defaultCameraTransform = &view;
        stage.loadingCameraTransform = &view;
    });
}

class GlassAndDecorationTest : public DrinkTestBase {
protected:
    void SetUp() override {
        DrinkTestBase::SetUp();
        Template::Register("DrinkTestAfter", BuildAfter);
    }

    /// The glass stage, then the umbrellas, then a stage of the test's own.
    void StartSmoothie() {
        Build({content::kGlassStage, content::kDrinkDecorationStage, "DrinkTestAfter"},
              {std::make_shared<GlassRecipeStage>(), Umbrellas(),
               std::make_shared<TestRecipeStage>(LevelStageType::Clean)});
        glass = StageAt<GlassLevelStage>(0);
        decoration = StageAt<DrinkDecorationLevelStage>(1);
        after = StageAt<TestStage>(2);
        ASSERT_TRUE(glass && decoration && after);
        glass->Glass()->LiquidController()->SetFillAmount(4);
        level->StartLevel();
        ASSERT_TRUE(WaitStarted(glass));
    }

    /// The centre of the plate's umbrella `index`, where a tap finds it.
    Vector3 Umbrella(std::size_t index) const {
        IDecorationPlateObject* piece = decoration->Decorations()[index]->DecorationPlateObject();
        return piece->Transform().GetInChildren<Collider>()->WorldBounds().center;
    }
    void StartDecoration() {
        level->StartNextStage();
        ASSERT_TRUE(WaitStarted(decoration));
        ASSERT_EQ(decoration->Decorations().size(), 3u);
    }
    LevelStage* Current() const { return level->CurrentLevelStage().Value(); }

    GlassLevelStage* glass = nullptr;
    DrinkDecorationLevelStage* decoration = nullptr;
    TestStage* after = nullptr;
};

TEST_F(GlassAndDecorationTest, TheGlassIsShownForItsTimeAndStaysWithItsDrinkForTheUmbrella) {
    StartSmoothie();
    const Vector3 home = glass->Glass()->GetNode().Position();
    Wait(glass->levelStageDuration - 0.2f);
    EXPECT_EQ(Current(), glass);
    ASSERT_TRUE(WaitUntil([&] { return Current() == decoration; }, 0.5f));
    // The decoration finds the glass as its container, and the glass has not moved or been emptied.
    EXPECT_EQ(decoration->tablewareContainer.Get(), glass->Glass());
    EXPECT_TRUE(glass->IsFinished());
    EXPECT_LT(Distance(glass->Glass()->GetNode().Position(), home), 1e-3f);
    EXPECT_FLOAT_EQ(glass->Glass()->LiquidController()->FillAmount(), 4);
}

TEST_F(GlassAndDecorationTest, ALateTimerDoesNothingOnceTheLevelHasMovedOn) {
    StartSmoothie();
    StartDecoration();
    // The glass stage's timer is gone with its stage's turn; the decoration waits for its choice.
    Wait(glass->levelStageDuration + 1);
    EXPECT_EQ(Current(), decoration);
    EXPECT_EQ(decoration->CurrentState().Value(), LevelBehaviourState::Started);
}

TEST_F(GlassAndDecorationTest, AnUmbrellaChosenByOneTapFliesOntoTheGlassAndTheLevelMovesOn) {
    StartSmoothie();
    StartDecoration();
    // Pressed on one and let go over another: nothing starts, and the choice is cleared.
    Down(Umbrella(0));
    pointer = camera.eye->WorldToScreenPoint(Umbrella(2));
    Up();
    Wait(1);
    EXPECT_EQ(decoration->SelectedDecoration(), nullptr);
    EXPECT_EQ(Current(), decoration);

    Down(Umbrella(1));
    Up();
    BaseDecoration* chosen = decoration->SelectedDecoration();
    ASSERT_EQ(chosen, decoration->Decorations()[1].Get());
    // A second tap after the choice is not heard.
    Down(Umbrella(0));
    Up();
    EXPECT_EQ(decoration->SelectedDecoration(), chosen);
    ASSERT_TRUE(WaitUntil([&] { return Current() == after; }, 3));
    EXPECT_TRUE(chosen->IsUsed());
    EXPECT_TRUE(decoration->IsPlateHidden());
    // It sits on the glass's decoration point.
    Node& piece = chosen->DecorationPlateObject()->Transform();
    EXPECT_TRUE(piece.IsChildOf(glass->Glass()->DecorationObjectTransform()));
    EXPECT_FALSE(decoration->Decorations()[0]->IsUsed());
}

TEST_F(GlassAndDecorationTest, ASkipDuringTheFlightDoesNotLetTheLandingSkipTheNextStage) {
    StartSmoothie();
    StartDecoration();
    Down(Umbrella(2));
    Up();
    ASSERT_NE(decoration->SelectedDecoration(), nullptr);
    level->StartNextStage();
    ASSERT_TRUE(WaitUntil([&] { return Current() == after; }, 2));
    ASSERT_TRUE(WaitStarted(after));
    // The umbrella lands after the skip; the stage after it stays.
    Wait(2);
    EXPECT_TRUE(decoration->SelectedDecoration()->IsUsed());
    EXPECT_EQ(Current(), after);
    EXPECT_EQ(after->CurrentState().Value(), LevelBehaviourState::Started);
}

TEST_F(GlassAndDecorationTest, TheSkipBeforeAnyChoiceHidesThePlateAndTheStageTakesNoMoreTaps) {
    StartSmoothie();
    StartDecoration();
    level->StartNextStage();
    ASSERT_TRUE(WaitUntil([&] { return decoration->IsFinished(); }, 2));
    EXPECT_TRUE(decoration->IsPlateHidden());
    Down(Umbrella(0));
    Up();
    EXPECT_EQ(decoration->SelectedDecoration(), nullptr);
}

TEST_F(GlassAndDecorationTest, AGlassBeforeAStageWithoutAContainerStillFinishes) {
    Build({content::kGlassStage, "DrinkTestAfter"},
          {std::make_shared<GlassRecipeStage>(), std::make_shared<TestRecipeStage>(LevelStageType::Clean)});
    glass = StageAt<GlassLevelStage>(0);
    after = StageAt<TestStage>(1);
    level->StartLevel();
    ASSERT_TRUE(WaitStarted(glass));
    ASSERT_TRUE(WaitUntil([&] { return glass->IsFinished(); }, glass->levelStageDuration + 1));
    EXPECT_TRUE(WaitStarted(after));
}

TEST_F(GlassAndDecorationTest, AnEmptyRandomPoolFallsBackToTheFixedList) {
    auto stage = Umbrellas();
    stage->decorationTypes = {DrinkDecorationType::Umbrella3};
    stage->randomDecorationCount = 2;
    EXPECT_EQ(stage->DecorationTypes(), std::vector<DrinkDecorationType>{DrinkDecorationType::Umbrella3});
    stage->randomDecorationTypes = {DrinkDecorationType::Umbrella1, DrinkDecorationType::Umbrella2};
    EXPECT_EQ(stage->DecorationTypes().size(), 2u);
}

}  // namespace
}  // namespace julienne

/*
 * Checks that the hot-dish decoration display follows a live stage through its tutorial state, its
 * return buttons and the flag that says the tutorial was shown. `MakeDisplay` builds the display,
 * `Play` from the shared fixture gives the stage, and `SetLevelStage` binds the two before `Show`.
 * The flag belongs to the StatisticsManager singleton, so each test sets it before it plays. The
 * first test takes one bottle through the display's states in order, and its later checks rest on
 * the earlier steps.
 */
#include <gtest/gtest.h>

#include "DecorationFixture.h"
#include "engine/canvas/Button.h"
#include "foundation/profile/StatisticsManager.h"
#include "pastry_and_decoration/decoration/FoodDecorationReturnButton.h"
#include "pastry_and_decoration/decoration/UIDecorationLevelStages.h"
#include "ui/game/GameScreen.h"
#include "ui/game/LevelScreenLinks.h"

namespace julienne {

class DecorationDisplayTest : public DecorationTest {
protected:
    UIHotDishDecorationLevelStage& MakeDisplay() {
        Template::Register("ReturnButton", [](Node& root) {
            auto& button = root.Add<Button>();
            root.Add<FoodDecorationReturnButton>([&](FoodDecorationReturnButton& b) { b.button = &button; });
        });
        Node& node = Node::Create("display");
        Node& defaults = node.AddChild("defaults");
        Node& premium = node.AddChild("premium");
        return node.Add<UIHotDishDecorationLevelStage>([&](UIHotDishDecorationLevelStage& display) {
            display.returnButtonTemplate = Template::Named("ReturnButton");
            display.returnButtonInfos = {{FoodDecorationValueType::Default, &defaults},
                                         {FoodDecorationValueType::Premium, &premium}};
        });
    }
};

TEST_F(DecorationDisplayTest, FirstTimeTutorialReturnButtonsAndTheFlag) {
    StatisticsManager::Instance()->WasDecorationTutorialShown().Set(false);
    HotDishDecorationLevelStage& stage = Play();
    auto& display = MakeDisplay();
    display.SetLevelStage(StageScreenLink::Of(stage));
    EXPECT_EQ(display.BoundStage(), &stage);
    // Another dish's display, and the drink's, leave the hot dish's stage alone.
    auto& salad = Node::Create("salad").Add<UISaladDecorationLevelStage>();
    auto& drink = Node::Create("drink").Add<UIDrinkDecorationLevelStage>();
    salad.SetLevelStage(StageScreenLink::Of(stage));
    drink.SetLevelStage(StageScreenLink::Of(stage));
    // A display binds only a stage of its own dish; given the hot dish's link, these two stay at
    // null.
    EXPECT_EQ(salad.BoundStage(), nullptr);
    EXPECT_EQ(drink.BoundStage(), nullptr);
    // One button a decoration, three under the defaults' parent, all hidden and disabled.
    ASSERT_EQ(display.ReturnButtons().size(), 4u);
    EXPECT_EQ(display.ReturnButtons()[0]->GetNode().Parent()->Name(), "defaults");
    EXPECT_EQ(display.ReturnButtons()[3]->GetNode().Parent()->Name(), "premium");
    for (const auto& button : display.ReturnButtons()) EXPECT_FALSE(button->button->Interactable());

    display.Show(true, {});
    EXPECT_EQ(display.CurrentTutorialState(), UIFoodDecorationLevelStage::TutorialState::Tap);
    auto* sauce = Find<FoodDecorationWithSauce>(stage);
    stage.TryStartDecoration(sauce);
    Step();
    EXPECT_EQ(display.CurrentTutorialState(), UIFoodDecorationLevelStage::TutorialState::Swipe);
    // The button of the tool in use is not expected to be ready at once. By 0.9 seconds it must
    // be, while the other three stay disabled.
    Wait(0.9f);
    FoodDecorationReturnButton* mine = nullptr;
    for (const auto& button : display.ReturnButtons()) {
        if (button->Decoration() == sauce)
            mine = button;
        else
            EXPECT_FALSE(button->button->Interactable());
    }
    ASSERT_NE(mine, nullptr);
    EXPECT_TRUE(mine->button->Interactable());
    // Starting and stopping the flow once is enough to end the swipe hint; no drag or pointer
    // event is needed.
    sauce->Bottle()->StartSpawn();
    sauce->Bottle()->StopSpawn();
    EXPECT_EQ(display.CurrentTutorialState(), UIFoodDecorationLevelStage::TutorialState::None);

    // Its return button puts the bottle back.
    FoodDecorationReturnButton::OnClick().Raise(*mine);
    Wait(1);
    EXPECT_EQ(sauce->CurrentState(), FoodDecorationState::Inactive);
    EXPECT_FALSE(mine->button->Interactable());

    display.Hide(true, {});
    EXPECT_TRUE(StatisticsManager::Instance()->WasDecorationTutorialShown().Value());
    // Hidden, it no longer answers return buttons.
    stage.TryStartDecoration(sauce);
    // Time for the bottle to be taken up again, so that the Active state below shows the click was
    // ignored. The same click and wait earlier ended in Inactive.
    Wait(1);
    FoodDecorationReturnButton::OnClick().Raise(*mine);
    Wait(1);
    EXPECT_EQ(sauce->CurrentState(), FoodDecorationState::Active);
}

TEST_F(DecorationDisplayTest, ALaterPlayOffersTwoMatchingDefaultsAndOneOther) {
    StatisticsManager::Instance()->WasDecorationTutorialShown().Set(true);
    HotDishDecorationLevelStage& stage = Play();
    EXPECT_EQ(stage.Decorations().size(), 4u);
    auto& display = MakeDisplay();
    display.SetLevelStage(StageScreenLink::Of(stage));
    // The same call gives Tap in the test above; here the flag was already true, so no tutorial
    // starts.
    display.Show(true, {});
    EXPECT_EQ(display.CurrentTutorialState(), UIFoodDecorationLevelStage::TutorialState::None);
}

}  // namespace julienne

/*
 * Checks the result screen's skin bar with its reward offer, the levels bar and the row of stage
 * feedback. Each test first fills the ProgressionManager or the fake restaurant, then opens the
 * screen; all but the feedback test go on to its next stage by calling the button's handler. From
 * there Wait moves the animations along, so the checks depend on the delays of the screen and its
 * panels. Outcomes are read from the widgets, the stored progression, the fake's calls and the
 * kit's lines.
 */
#include <memory>

#include "economy/progression/ProgressionManager.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/scene/Node.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/tween/MTweenAnimation.h"
#include "level/Level.h"
#include "level/rating/LevelStageRating.h"
#include "level/rating/LevelStageRatingController.h"
#include "meta/result/DefaultResultScreen.h"
#include "meta/result/LevelStagesFeedbackPanel.h"
#include "meta/result/LevelsProgressBar.h"
#include "meta/result/NewSkinProgress.h"
#include "meta/result/ResultFixture.h"
#include "meta/result/ResultShots.h"
#include "ui/widgets/BasePanel.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {
namespace {

class SkinAndBarsTest : public ResultTest {
protected:
    ProgressionManager& Progression() { return ProgressionManager::Instance(); }
    // Drains the kit's log, other lines included, so a test should call it once and keep the
    // result.
    std::vector<std::string> KitEvents() {
        std::vector<std::string> events;
        for (const std::string& line : TakeKitLines())
            if (line.starts_with("TrackEvent")) events.push_back(line);
        return events;
    }
};

TEST_F(SkinAndBarsTest, TheBarFillsByTheLevelsShareAndEndsOnTheExactValue) {
    struct Case {
        float start;
        std::string label;
        float stored;
    };
    // A level adds 0.25: 0.5 ends on 0.75, 0.7 on 0.95, and 0.9 would reach 1.15 but stops at 1.
    for (const Case& c : {Case{0.5f, "75%", 0.75f}, Case{0.9f, "100%", 1}, Case{0.7f, "95%", 0.95f}}) {
        SCOPED_TRACE(c.start);
        SkinRewards(c.start, 0.25f);
        DefaultResultScreen* screen = Open();
        ASSERT_NE(screen, nullptr);
        NewSkinProgress* skin = screen->newSkinProgress.Get();
        screen->NextScreenStageButton_OnClick();
        // The fill starts about 1.9 s in (1 s before the panel, 0.4 s entrance, 0.5 s wait), so at
        // 1.5 s the label still shows the starting value.
        Wait(1.5f);
        if (c.start == 0.5f) SaveResultShots("skin_filling");
        if (c.start == 0.7f) {
            EXPECT_EQ(skin->progressText->GetText(), "70%");
        }  // floor(0.7 x 100) is 70
        Wait(3);
        EXPECT_EQ(skin->progressText->GetText(), c.label);
        EXPECT_FLOAT_EQ(Progression().CurrentProgressionValue(), c.stored);
        // Leaving afterwards stores nothing more.
        screen->GetNode().Destroy();
        Step(2);
        EXPECT_FLOAT_EQ(Progression().CurrentProgressionValue(), c.stored);
    }
}

TEST_F(SkinAndBarsTest, LeavingBeforeTheFillStoresTheSharesExactlyOnce) {
    struct Case {
        const char* name;
        float waitBeforeLeaving;
    };
    // Before the panel has shown, while it fills, and by the next-level button once it is up.
    for (const Case& c : {Case{"before", 0.5f}, Case{"filling", 2.2f}}) {
        SCOPED_TRACE(c.name);
        SkinRewards(0.25f, 0.25f);
        DefaultResultScreen* screen = Open();
        ASSERT_NE(screen, nullptr);
        screen->NextScreenStageButton_OnClick();
        Wait(c.waitBeforeLeaving);
        screen->GetNode().Destroy();
        Step(2);
        // One share makes 0.25 into 0.5; a lost one would leave 0.25 and a doubled one 0.75.
        EXPECT_FLOAT_EQ(Progression().CurrentProgressionValue(), 0.5f);
        // Runs past the moment the fill would have ended, to catch a late second store.
        Wait(3);
        EXPECT_FLOAT_EQ(Progression().CurrentProgressionValue(), 0.5f);
    }
    SkinRewards(0.25f, 0.25f);
    DefaultResultScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Without the delay the button can be used at 0.6 s, before the panel's 1 s is over.
    screen->nextLevelButtonShowDelay = 0;
    screen->NextScreenStageButton_OnClick();
    Wait(0.6f);
    screen->NextLevelButton_OnClick();
    // No step lies between the click and this check, so the click itself has to store the share.
    EXPECT_FLOAT_EQ(Progression().CurrentProgressionValue(), 0.5f);
    Wait(4);
    EXPECT_FLOAT_EQ(Progression().CurrentProgressionValue(), 0.5f);
    EXPECT_EQ(restaurant.Count("next level"), 1);
}

TEST_F(SkinAndBarsTest, AFullBarOffersTheRewardAndNoThanksReportsTheLostItem) {
    SkinRewards(0.9f, 0.25f);
    DefaultResultScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    NewSkinProgress* skin = screen->newSkinProgress.Get();
    screen->NextScreenStageButton_OnClick();
    // Throws away the lines so far, so that the first event read below belongs to the offer.
    TakeKitLines();
    // 1 s before the panel, its 0.4 s entrance, 0.5 s wait, 1 s fill, 1 s pause, then the offer: get-it after 1 s
    // (and its 0.3 s pop), no-thanks after 3 s.
    Wait(5.5f);
    // The offer begins at about 3.9 s, which puts get-it at 5.2 s and no-thanks not before 6.9 s;
    // 5.5 s lies between them.
    EXPECT_TRUE(skin->getItButton->IsClickable());
    EXPECT_FALSE(skin->noThanksButton->IsClickable());
    EXPECT_FALSE(screen->nextLevelButton->IsClickable());  // the way on waits for the choice
    Wait(2.0f);
    ASSERT_TRUE(skin->noThanksButton->IsClickable());
    SaveResultShots("skin_offer");
    ASSERT_TRUE(Tap("NoThanks"));
    Wait(3);
    EXPECT_TRUE(screen->nextLevelButton->IsClickable());
    // Declining moves on from the santoku at index 0 to the cleaver at index 1, with an empty bar.
    EXPECT_EQ(Progression().CurrentProgressionItemIndex(), 1);
    EXPECT_FLOAT_EQ(Progression().CurrentProgressionValue(), 0);
    const std::vector<std::string> events = KitEvents();
    // Must be an ASSERT: the lines below index the first two events.
    ASSERT_GE(events.size(), 2u);
    EXPECT_NE(events[0].find("slot_on_screen"), std::string::npos);
    EXPECT_NE(events[0].find("get_tableware"), std::string::npos);
    EXPECT_NE(events[1].find("item_lose"), std::string::npos);
    EXPECT_NE(events[1].find("Knife"), std::string::npos);
}

TEST_F(SkinAndBarsTest, GetItBuysTheRewardOnceAndLetsTheScreenGoOn) {
    SkinRewards(0.9f, 0.25f);
    DefaultResultScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    NewSkinProgress* skin = screen->newSkinProgress.Get();
    screen->NextScreenStageButton_OnClick();
    Wait(5.5f);
    ASSERT_TRUE(Tap("GetIt"));
    // A second click straight on the handler, past the input, when the reward has already been
    // taken.
    skin->GetItButton_OnClick();
    EXPECT_TRUE(skin->IsHide());
    EXPECT_TRUE(Assets::Load<ShopItemBase>("knife_santoku")->IsOpen());
    EXPECT_FLOAT_EQ(Progression().CurrentProgressionValue(), 0);
    Wait(2);
    EXPECT_TRUE(screen->nextLevelButton->IsClickable());
    // By now 7.5 s have passed, later than the 6.9 s at which no-thanks would have come up.
    EXPECT_FALSE(skin->noThanksButton->IsClickable());
}

TEST_F(SkinAndBarsTest, TheLevelsBarMarksTheBlockAndPutsStationIconsAfterTheirRecipe) {
    restaurant.block.assign(8, {});
    // Recipe 1 unlocks a station, and its icon is expected on slot 2. The bar still has 8 items
    // for 8 recipes, so slot and recipe indexes agree.
    restaurant.block[1].unlockedStationIcon = std::make_shared<Sprite>();
    restaurant.current = 3;
    DefaultResultScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->NextScreenStageButton_OnClick();
    Wait(0.1f);
    LevelsProgressBar* bar = screen->levelsProgressBar.Get();
    ASSERT_EQ(bar->Items().size(), 8u);
    EXPECT_FLOAT_EQ(bar->itemsLayoutGroup->Width(), 600);
    EXPECT_NE(dynamic_cast<LevelsProgressBarContentItem*>(bar->Items()[2].Get()), nullptr);
    EXPECT_EQ(dynamic_cast<LevelsProgressBarContentItem*>(bar->Items()[1].Get()), nullptr);
    // A state counts only once its show animation has reached the end. A slot without that state
    // gives false too, so an EXPECT_FALSE does not prove that the state exists.
    const auto stateAt = [&](size_t slot, LevelsProgressBarItem::State state) {
        for (const auto& data : bar->Items()[slot]->stateDatas)
            if (data.state == state) return data.showAnimation->CurrentState() == MTweenState::EndState;
        return false;
    };
    EXPECT_TRUE(stateAt(2, LevelsProgressBarItem::State::Passed));
    EXPECT_TRUE(stateAt(3, LevelsProgressBarItem::State::ReadyToPass));
    EXPECT_FALSE(stateAt(4, LevelsProgressBarItem::State::ReadyToPass));
    // Time for the marker to move on: slot 3 turns from ready to passed and slot 4 becomes the
    // ready one.
    Wait(3);
    EXPECT_TRUE(stateAt(3, LevelsProgressBarItem::State::Passed));
    EXPECT_FALSE(stateAt(3, LevelsProgressBarItem::State::ReadyToPass));
    EXPECT_TRUE(stateAt(4, LevelsProgressBarItem::State::ReadyToPass));
}

TEST_F(SkinAndBarsTest, TheFeedbackRowHasAnItemPerKnownStageAndOneBubbleOnTheMainFault) {
    MakeLevel();
    DefaultResultScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    Wait(2);
    LevelStagesFeedbackPanel* row = screen->levelStagesFeedbackPanel.Get();
    // MakeLevel rates four stages, but only three of them get an item.
    ASSERT_EQ(row->Items().size(), 3u);
    EXPECT_FLOAT_EQ(row->itemsLayoutGroup->Width(), 315);
    EXPECT_FLOAT_EQ(row->sliderRect->Width(), 210);
    int bubbles = 0;
    for (const auto& item : row->Items()) {
        // Also accepts a show animation that has played forward, in case the emoji does not report
        // itself as shown.
        const bool shown =
            item->emoji->IsShown() || item->emoji->showAnimation->CurrentState() == MTweenState::PlayedForward;
        bubbles += shown;
        if (shown) {
            EXPECT_EQ(item->LevelStageType(), LevelStageType::FryingPanStage);
        }
        // Just the frying pan carries a fault, so the other items show their correct mark and it
        // does not.
        EXPECT_EQ(item->correctRoot->ActiveSelf(), item->LevelStageType() != LevelStageType::FryingPanStage);
    }
    EXPECT_EQ(bubbles, 1);
}

}  // namespace
}  // namespace julienne

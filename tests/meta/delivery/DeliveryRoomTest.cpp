/*
 * Drives a delivery from the recipe that unlocks a station to the collected item, against the
 * registered templates and the shared managers. A test writes the station into the current recipe,
 * builds a room and calls Show, which starts the chain of states and takes the callback that marks
 * its end; the unlock screen turns taps into the later states. The recipe and the content lists
 * belong to singletons, so they have to be changed before Show reads them. Further cases check the
 * schedule's data, a screen initialized late, a delivery with nothing to bring, and the sounds of
 * the feedbacks.
 */
#include <algorithm>

#include "content/delivery/DeliveryTemplates.h"
#include "content/shop/ShopTemplates.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Node.h"
#include "foundation/audio/AudioListAttribute.h"
#include "meta/delivery/ContentBox.h"
#include "meta/delivery/ContentManager.h"
#include "meta/delivery/ContentRoom.h"
#include "meta/delivery/ContentUnlockScreen.h"
#include "meta/result/ResultFixture.h"
#include "meta/result/ResultShots.h"
#include "meta/shop/ShopScreenCell.h"
#include "restaurant/recipes/Recipe.h"
#include "restaurant/recipes/RecipeManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"

namespace julienne {
namespace {

using State = ContentRoom::State;

class DeliveryRoomTest : public ResultTest {
protected:
    void SetUp() override {
        // Registered ahead of the base set-up, so that the room's template can be found by name
        // from then on.
        content::RegisterDelivery();
        ResultTest::SetUp();
    }
    /// The current recipe now unlocks `type`.
    void Unlock(ContentItemType type) {
        auto recipe = std::dynamic_pointer_cast<Recipe>(RecipeManager::Instance().GetCurrentRecipe().recipe);
        // A fatal assertion leaves this helper but not the test that called it, which goes on with
        // the failure recorded.
        ASSERT_NE(recipe, nullptr);
        recipe->unlockedItem = type;
    }
    ContentRoom& MakeRoom() {
        Node* node = Instantiate(Template::Named(content::kContentRoom), {0, 0, -400}, {});
        EXPECT_NE(node, nullptr);
        ContentRoom& room = *node->Get<ContentRoom>();
        // The room gets the camera's node before it is handed out, so a test can call Show on it
        // straight away.
        room.Initialize(cameraController->GetNode());
        return room;
    }
    // Null both when no screen is up and when the one that is up has another type, so a null
    // result proves that the delivery screen did not open.
    ContentUnlockScreen* UnlockScreen() const {
        return dynamic_cast<ContentUnlockScreen*>(gui->GetScreenManager()->ActualScreen());
    }
};

TEST_F(DeliveryRoomTest, EveryStationTheScheduleDeliversHasAnItemABoxAndADayOnTheRoad) {
    const ContentManager& manager = ContentManager::Instance();
    std::vector<ContentItemType> scheduled;
    const RecipeManager& recipes = RecipeManager::Instance();
    for (int level = 0; level < 60; ++level) {
        const RecipeData data = recipes.CalculateRecipeData(level);
        if (data.recipe && data.recipe->UnlockedItem() != ContentItemType::None)
            scheduled.push_back(data.recipe->UnlockedItem());
    }
    // Without a lower bound an empty schedule would skip the loop below and pass.
    EXPECT_GE(scheduled.size(), 4u);
    for (const ContentItemType type : scheduled) {
        SCOPED_TRACE(EnumName(type));
        const std::shared_ptr<ContentItem> item = manager.FindItem(type);
        ASSERT_NE(item, nullptr);
        Template box;
        EXPECT_TRUE(manager.TryGetContentBox(item.get(), box));
        EXPECT_TRUE(item->ItemTemplate());
        EXPECT_NE(item->IconSprite(), nullptr);
        bool onRoad = false;
        // The road has to hold the same item that FindItem returned: the pointers are compared, so
        // an equal copy would not count.
        for (const UnlockContentRoad::Day& day : manager.unlockContentRoad.days)
            for (const auto& unlocked : day.unlockedItems) onRoad |= unlocked == item;
        EXPECT_TRUE(onRoad);
    }
}

TEST_F(DeliveryRoomTest, EachStationIsDeliveredThroughTheStatesByTwoTaps) {
    const std::pair<ContentItemType, const char*> stations[] = {{ContentItemType::FryingPan, "Frying pan"},
                                                                {ContentItemType::Blender, "Blender"},
                                                                {ContentItemType::Baker, "Oven"},
                                                                {ContentItemType::Wafflemaker, "Waffle maker"}};
    for (const auto& [type, name] : stations) {
        SCOPED_TRACE(name);
        Unlock(type);
        EXPECT_TRUE(ContentRoom::NeedShow());
        ContentRoom& room = MakeRoom();
        std::vector<State> states;
        // Subscribed before Show, since ContentBoxShowing would otherwise be missed and the list
        // compared at the end would start too late.
        room.CurrentState().OnChange(&room, [&](State state) { states.push_back(state); });
        int finished = 0;
        room.Show([&] { ++finished; });
        Step(3);
        ContentUnlockScreen* screen = UnlockScreen();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(room.CurrentContentItem().Value(), nullptr);
        EXPECT_EQ(room.CurrentContentItem().Value()->ItemType(), type);
        EXPECT_EQ(screen->itemNameLabel->GetText(), name);
        Wait(1.5f);
        EXPECT_EQ(room.CurrentState().Value(), State::ContentBoxShown);
        if (type == ContentItemType::Blender) SaveResultShots("delivery_box");
        ASSERT_TRUE(Tap("OpenGift"));
        EXPECT_FALSE(Tap("OpenGift"));  // gone once used
        Wait(2);
        EXPECT_EQ(room.CurrentState().Value(), State::ContentBoxOpened);
        SaveResultShots("delivery_opened_" + EnumName(type));
        ASSERT_TRUE(Tap("Collect"));
        // Goes straight to the handler, past anything that would stop a finger, so the handler
        // itself has to ignore the repeat.
        screen->CollectRewardButton_OnClick();  // a second tap collects nothing more
        Wait(1.5f);
        // Comparing the whole list catches a state that is skipped, repeated or out of order,
        // which checks of the current value alone could miss.
        EXPECT_EQ(states, (std::vector<State>{State::ContentBoxShowing, State::ContentBoxShown,
                                              State::ContentBoxOpening, State::ContentBoxOpened,
                                              State::ContentItemCollecting, State::ContentItemCollected}));
        EXPECT_EQ(finished, 1);
        // The old room goes before the next station makes its own, so the screen found in the next
        // round belongs to the new room.
        room.GetNode().Destroy();
        Step(2);
    }
}

TEST_F(DeliveryRoomTest, AScreenThatComesLateStillOffersTheOpenedBox) {
    Unlock(ContentItemType::Blender);
    ContentRoom& room = MakeRoom();
    room.Show([] {});
    Wait(1.5f);
    ASSERT_EQ(room.CurrentState().Value(), State::ContentBoxShown);
    ContentUnlockScreen* screen = UnlockScreen();
    ASSERT_NE(screen, nullptr);
    // The room already stands in ContentBoxShown, so no state change is left to announce the box.
    // The gift button has to be on as soon as Initialize returns, with no frame in between.
    screen->Initialize(&room);
    EXPECT_TRUE(screen->openGiftButton->GetNode().ActiveSelf());
    const std::vector<std::string> lines = TakeKitLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "TrackScreen  screen:delivery_screen"), lines.end())
        << testing::PrintToString(lines);
}

TEST_F(DeliveryRoomTest, WithoutAStationOrItsBoxTheDeliveryEndsAtOnceWithoutTheScreen) {
    // The screen that was up is remembered, not assumed, and None stands for no screen at all; the
    // last check compares with it.
    const ScreenType before = gui->GetScreenManager()->ActualScreen()
                                  ? gui->GetScreenManager()->ActualScreen()->currentScreenType
                                  : ScreenType::None;
    Unlock(ContentItemType::Baker);
    // The entry is picked by position, so the index has to follow the order of the descriptions.
    // The item itself can still be found here; only its box is gone.
    ContentManager::Instance().contentItemsDescs[2].contentBox = {};
    ContentRoom& room = MakeRoom();
    int finished = 0;
    room.Show([&] { ++finished; });
    // No frame has run since Show, so the callback must come from inside that call.
    EXPECT_EQ(finished, 1);
    // Now the item is gone as well. The counter is shared by both rooms, so it goes from 1 to 2
    // when the second one ends.
    ContentManager::Instance().contentItems.clear();
    ContentRoom& other = MakeRoom();
    other.Show([&] { ++finished; });
    EXPECT_EQ(finished, 2);
    // Gives a screen that was merely queued the time to appear before its absence is checked.
    Step(3);
    EXPECT_EQ(UnlockScreen(), nullptr);
    julienne::Screen* now = gui->GetScreenManager()->ActualScreen();
    EXPECT_EQ(now ? now->currentScreenType : ScreenType::None, before);
}

TEST_F(DeliveryRoomTest, TheBoxAndRouletteFeedbacksPlaySoundsOfTheList) {
    content::RegisterShop();
    const std::vector<std::string> names = AudioListAttribute::Options();
    ASSERT_FALSE(names.empty());
    ContentRoom& room = MakeRoom();
    Node* cellNode = Instantiate(Template::Named("Shop.Cell"), {0, 0, 0}, {});
    ASSERT_NE(cellNode, nullptr);
    ShopScreenCell* cell = cellNode->Get<ShopScreenCell>();
    ASSERT_NE(cell, nullptr);
    for (const Feedback* feedback : {&room.deliveryBoxShowFeedback, &room.deliveryBoxOpenFeedback,
                                     &cell->rouletteSelectFeedback, &cell->rouletteOpenFeedback}) {
        // A feedback with no sounds would pass the loop below without a single name being looked
        // up.
        ASSERT_FALSE(feedback->audioInfos.empty());
        for (const Feedback::AudioInfo& info : feedback->audioInfos) {
            EXPECT_NE(std::find(names.begin(), names.end(), info.audioName), names.end()) << info.audioName;
        }
    }
}

}  // namespace
}  // namespace julienne

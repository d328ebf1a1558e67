/*
 * Runs the whole shop popup as a player would, by tapping named buttons, and checks tabs, paging,
 * equipping, the roulette and closing. Changes to the layout, the coins or the owned items are
 * mostly made before Open, since the popup builds its tabs from the shop's data as it comes up.
 * After a tap the tests wait for animations to finish, because a button's visibility is read from
 * the state of its show animation. Coins, equipped keys and the kit's lines confirm what the popup
 * did beyond the screen.
 */
#include <algorithm>

#include "content/shop/ShopTemplates.h"
#include "content/ui/Ui.h"
#include "economy/costs/CostValues.h"
#include "economy/items/ShopItemBase.h"
#include "economy/shop/ShopEquippedItems.h"
#include "economy/shop/ShopManager.h"
#include "engine/canvas/PageView.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/serialization/Assets.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/tween/MTweenAnimation.h"
#include "meta/shop/ShopButtonPanel.h"
#include "meta/shop/ShopFixture.h"
#include "meta/shop/ShopPopup.h"
#include "meta/shop/ShopScreenCell.h"
#include "meta/shop/ShopScreenGroup.h"
#include "meta/shop/ShopScreenPage.h"
#include "meta/shop/ShopScreenTab.h"
#include "meta/shop/ShopScreenTabButton.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {

namespace {

// The form in which TabOf compares types.
constexpr int kKnife = static_cast<int>(ItemType::Knife);
constexpr int kTableware = static_cast<int>(ItemType::TablewarePack);

// True when the show animation has reached its end, so a test waits before asking. A missing
// button, or one without the animation, is neither shown nor hidden: both this check and the next
// return false.
bool Shown(const Ref<UIAnimatedButtonWrapper>& button) {
    return button && button->ShowAnimation() && button->ShowAnimation()->CurrentState() == MTweenState::EndState;
}

bool Hidden(const Ref<UIAnimatedButtonWrapper>& button) {
    return button && button->ShowAnimation() && button->ShowAnimation()->CurrentState() == MTweenState::BeginState;
}

/// Adds to the knives tab a group that no page can charge: priced only in gems by level.
void AddGemsOnlyKnives() {
    // Changes the shared layout and therefore has to run before Open. The new group goes behind
    // the existing knives, and its two items form a page of their own.
    for (ShopInfo::ShopItemsTypesGroupInfo& tab : ShopManager::Instance().shopInfo.data) {
        if (tab.type != ItemType::Knife) continue;
        tab.costsGroups.push_back(
            {"shop_group_premium_knives",
             ButtonsGroupType::Gems,
             {Assets::Load<CostValue>("cost_gems_knife")},
             {Assets::Load<ShopItemBase>("knife_golden"), Assets::Load<ShopItemBase>("knife_dragon")}});
        return;
    }
}

std::string Equipped(ItemType type) {
    std::string key;
    StatisticsManager::Instance()->CurrentShopEquippedItems().TryGetEquippedItem(type, key);
    return key;
}

}  // namespace

using ShopPopupTest = ShopTest;

TEST_F(ShopPopupTest, TheOrderScreensButtonShowsFromTheRequiredLevelOnAndOpensTheShop) {
    // Built as a screen's template is, so that its hooks find it whole.
    Template::Register("Test.Screen", [](Node& root) {
        content::ui::Root(root);
        content::BuildShopButtonPanel(root);
    });
    Node* screen = Instantiate(Template::Named("Test.Screen"), gui->GetPopupManager()->popupParent.Get());
    ASSERT_NE(screen, nullptr);
    Step();
    ShopButtonPanel* panel = screen->GetInChildren<ShopButtonPanel>();
    ASSERT_NE(panel, nullptr);
    Wait(1);
    EXPECT_FALSE(panel->IsShown());
    // A button that is not shown cannot be tapped, so the shop stays out of reach at the starting
    // level.
    EXPECT_FALSE(Tap("Shop"));

    // Opening any item looks again.
    StatisticsManager::Instance()->CurrentLevelNumber().Set(1);
    Item("knife_bread")->Open(OpenItemMethodType::Free);
    Wait(1);
    EXPECT_TRUE(panel->IsShown());
    ASSERT_TRUE(Tap("Shop"));
    Step(2);
    EXPECT_NE(gui->GetPopupManager()->GetPopup(PopupType::Shop), nullptr);
    // Exactly one popup, so a single tap did not open the shop twice.
    EXPECT_EQ(gui->GetPopupManager()->ActivePopups().size(), 1u);
}

TEST_F(ShopPopupTest, OpeningReportsTheShopAndItsFirstTabAndTheShownTabChangesNothingWhenChosenAgain) {
    ShopPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> lines = TakeKitLines();
    // Leaves the tracking lines alone, so that their order can be compared without other kit calls
    // in between.
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("Track"); });
    const std::vector<std::string> expected = {"TrackScreen  screen:shop",
                                               "TrackClick  screen:shop_tab_Knife element:shop",
                                               "TrackScreen  screen:shop_tab_Knife"};
    ASSERT_GE(lines.size(), 3u);
    // Compares just the first three lines; further tracking lines may follow.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3), expected);
    ASSERT_EQ(popup->TabButtons().size(), ShopManager::Instance().GetShopInfo().data.size());
    EXPECT_EQ(popup->TabButtons()[0]->label->GetText(), "Knives");

    // The knives tab is the one already in front, so this tap must report no tab click and no
    // screen.
    ASSERT_TRUE(Tap("TabKnife"));
    for (const std::string& line : TakeKitLines()) EXPECT_EQ(line.find("shop_tab"), std::string::npos) << line;

    ASSERT_TRUE(Tap("TabTablewarePack"));
    Step(2);
    EXPECT_EQ(popup->CurrentItemType(), ItemType::TablewarePack);
    EXPECT_TRUE(TabOf(*popup, kTableware)->GetNode().ActiveSelf());
    // The tab left behind is switched off, not destroyed: TabOf still finds it.
    EXPECT_FALSE(TabOf(*popup, kKnife)->GetNode().ActiveSelf());
    const std::vector<std::string> after = TakeKitLines();
    EXPECT_NE(std::find(after.begin(), after.end(), "TrackScreen  screen:shop_tab_TablewarePack"), after.end());
}

TEST_F(ShopPopupTest, TappingAnOpenItemEquipsItAndUnselectsTheOthersOfItsTabOnly) {
    ShopPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    Wait(1);
    Item("knife_santoku")->Open(OpenItemMethodType::Free);
    // A fresh tab shows the new look; the open one keeps its cells until reopened, so reopen.
    ASSERT_TRUE(Tap("Back"));
    Wait(1);
    // The pointer has to be fetched again, because the closed popup is gone and the shop builds a
    // new one.
    popup = Open();
    Wait(1);
    ShopScreenTab* knives = TabOf(*popup, kKnife);
    ShopScreenTab* tableware = TabOf(*popup, kTableware);
    ASSERT_TRUE(knives && tableware);
    // Walks every group and page of a tab, also those out of view, so a selection left behind on
    // another page would be found.
    const auto selected = [](ShopScreenTab& tab) {
        std::vector<std::string> keys;
        for (const Ref<ShopScreenGroup>& group : tab.Groups())
            for (const Ref<ShopScreenPage>& page : group->Pages())
                for (const Ref<ShopScreenCell>& cell : page->Cells())
                    if (cell->IsSelected()) keys.push_back(cell->ShopItem()->AssetKey());
        return keys;
    };
    // A tab selects its equipped item when it is first shown.
    ASSERT_TRUE(Tap("TabTablewarePack"));
    Step(2);
    EXPECT_EQ(selected(*tableware), (std::vector<std::string>{"tableware_classic"}));
    ASSERT_TRUE(Tap("TabKnife"));
    Step(2);
    EXPECT_EQ(selected(*knives), (std::vector<std::string>{"knife_chef"}));

    ASSERT_TRUE(Tap("Item_knife_santoku"));
    EXPECT_EQ(selected(*knives), (std::vector<std::string>{"knife_santoku"}));
    // Choosing a knife must not touch the selection of the tableware, which is out of view now but
    // still there.
    EXPECT_EQ(selected(*tableware), (std::vector<std::string>{"tableware_classic"}));
    EXPECT_EQ(Equipped(ItemType::Knife), Item("knife_santoku")->ContentKey());

    // A closed item is not equipped.
    ASSERT_TRUE(Tap("Item_knife_cleaver"));
    // The tap itself succeeds, as the closed cell is on screen, but the equipped key stays that of
    // the santoku.
    EXPECT_EQ(Equipped(ItemType::Knife), Item("knife_santoku")->ContentKey());
}

TEST_F(ShopPopupTest, TheCoinsTabOpensOnItsFirstPageWithNoLockedPackChosen) {
    // Nothing of the coins tab is ever owned, so its stand-by item is drawn at random at each opening: whichever it
    // is, the tab opens on its first page with the first group's buttons, and no pack looks chosen.
    constexpr int kCoins = static_cast<int>(ItemType::Coins);
    // Several openings, because a single random draw could happen to land on an item of the first
    // page and hide a mistake.
    for (int opening = 0; opening < 4; ++opening) {
        SCOPED_TRACE(opening);
        ShopPopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        Wait(1);
        ASSERT_TRUE(Tap("TabCoins"));
        Wait(1);
        // Looked up again in each round, since every opening builds new tabs.
        ShopScreenTab& coins = *TabOf(*popup, kCoins);
        ASSERT_EQ(coins.PagesCount(), 2);
        EXPECT_EQ(coins.pageView->CurrentPage(), 0);
        EXPECT_EQ(coins.groupNameLabel->GetText(), "Coins");
        // Each button group belongs to one type, and only the one for coins may be switched on
        // while the first page is in view.
        for (const ShopScreenTab::ButtonGroupInfo& group : coins.buttonGroupInfos)
            EXPECT_EQ(group.groupRoot->ActiveSelf(), group.groupType == ButtonsGroupType::Coins);
        for (const Ref<ShopScreenGroup>& group : coins.Groups())
            for (const Ref<ShopScreenPage>& page : group->Pages())
                for (const Ref<ShopScreenCell>& cell : page->Cells())
                    EXPECT_FALSE(cell->IsSelected()) << cell->ShopItem()->AssetKey();
        ASSERT_TRUE(Tap("Back"));
        Wait(1);
    }
}

TEST_F(ShopPopupTest, TheSecondCloseTapDoesNothingAndTheLevelIsBuiltAgainOnce) {
    ShopPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    Wait(1);
    // Turns empty once the popup is destroyed, which the raw pointer cannot tell.
    const Ref<ShopPopup> held = popup;
    ASSERT_TRUE(Tap("Back"));
    // The result is not checked, since the tap may or may not find the button while the popup
    // closes. What counts is that there is one rebuild and one close line.
    Tap("Back");
    Wait(1);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_FALSE(held);
    const std::vector<std::string> lines = TakeKitLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "TrackClick  screen:close element:shop"), 1);
}

TEST_F(ShopPopupTest, AnEmptyLayoutStillOpensAndCloses) {
    // Cleared before opening, so the popup comes up without a first tab to show.
    ShopManager::Instance().shopInfo.data.clear();
    ShopPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Tabs().empty());
    Wait(1);
    ASSERT_TRUE(Tap("Back"));
    Wait(1);
    EXPECT_TRUE(gui->GetPopupManager()->ActivePopups().empty());
}

TEST_F(ShopPopupTest, PagingButtonsShowOnlyWhereThereIsAPageToGoTo) {
    AddGemsOnlyKnives();
    ShopPopup* popup = Open();
    Wait(1);
    ShopScreenTab& knives = *TabOf(*popup, kKnife);
    // The shop's own knives fill two pages and the added gems group makes the third, so the valid
    // indices are 0 to 2.
    ASSERT_EQ(knives.PagesCount(), 3);
    EXPECT_TRUE(Hidden(knives.previousPageButton));
    EXPECT_TRUE(Shown(knives.nextPageButton));
    EXPECT_EQ(knives.groupNameLabel->GetText(), "Knives");
    // The middle page has a neighbour on either side, so both buttons show; the half second lets
    // their animations end.
    knives.pageView->GoToPage(1, true);
    Wait(0.5f);
    EXPECT_TRUE(Shown(knives.previousPageButton));
    EXPECT_TRUE(Shown(knives.nextPageButton));
    knives.pageView->GoToPage(2, true);
    Wait(0.5f);
    EXPECT_TRUE(Hidden(knives.nextPageButton));
    // The title follows the group of the page in view, and page 2 belongs to the added group.
    EXPECT_EQ(knives.groupNameLabel->GetText(), "Premium knives");
    // One past either end gives null instead of a page, so callers can ask for a neighbour without
    // checking the range first.
    EXPECT_EQ(knives.FindPage(3), nullptr);
    EXPECT_EQ(knives.FindPage(-1), nullptr);

    // The tableware fits on one page: no paging buttons, and still its title.
    ASSERT_TRUE(Tap("TabTablewarePack"));
    Wait(1);
    ShopScreenTab& tableware = *TabOf(*popup, kTableware);
    ASSERT_EQ(tableware.PagesCount(), 1);
    EXPECT_TRUE(Hidden(tableware.previousPageButton));
    EXPECT_TRUE(Hidden(tableware.nextPageButton));
    EXPECT_EQ(tableware.groupNameLabel->GetText(), "Tableware sets");
}

TEST_F(ShopPopupTest, TheRouletteButtonFollowsTheCoinsAndAPageWithoutACoinsPriceSaysSo) {
    // Below the start price of 150, so the roulette begins with its inactive button.
    SetCoins(120);
    AddGemsOnlyKnives();
    ShopPopup* popup = Open();
    Wait(1.5f);
    ShopScreenTab& knives = *TabOf(*popup, kKnife);
    EXPECT_EQ(knives.rouletteCostLabels.front()->GetText(), "150");
    EXPECT_TRUE(Shown(knives.inactiveRouletteButton));
    EXPECT_TRUE(Hidden(knives.activeRouletteButton));

    // Exactly the price, so an equal balance must count as enough. The popup is open already, so
    // the buttons have to follow the change by themselves.
    SetCoins(150);
    Wait(1);
    EXPECT_TRUE(Hidden(knives.inactiveRouletteButton));
    EXPECT_TRUE(Shown(knives.activeRouletteButton));

    // Knives priced only in gems: no coins price, words in place of a number and the unpayable button.
    knives.pageView->GoToPage(2, true);
    Wait(1);
    std::shared_ptr<CostValue> cost;
    // The marker value and the cost left at null go together; a caller must test for the marker
    // before treating the number as a price.
    EXPECT_EQ(knives.GetRouletteCost(*knives.FindPage(2), cost), ShopScreenTab::kNoPrice);
    EXPECT_EQ(cost, nullptr);
    EXPECT_EQ(knives.rouletteCostLabels.front()->GetText(), "Not for coins");
    EXPECT_EQ(knives.rouletteCostLabels.back()->GetText(), "Not for coins");
    EXPECT_TRUE(Shown(knives.inactiveRouletteButton));
    EXPECT_TRUE(Hidden(knives.activeRouletteButton));
}

TEST_F(ShopPopupTest, APageWithNothingLeftToUnlockShowsNeitherTheRouletteNorItsCaption) {
    // Far more than the price, so a hidden button can only mean that there is nothing to win.
    SetCoins(100000);
    for (ShopInfo::ShopItemsTypesGroupInfo& tab : ShopManager::Instance().shopInfo.data) {
        if (tab.type != ItemType::Knife) continue;
        // The first page's nine; the rest of the group goes on the next page.
        const auto& items = tab.costsGroups.front().shopItems;
        // More than nine, so that a second page with knives exists to compare against.
        ASSERT_GT(items.size(), 9u);
        for (std::size_t i = 0; i < 9; ++i) {
            // Skips the knives that are open from the start, such as the default one.
            if (!items[i]->IsOpen()) items[i]->Open(OpenItemMethodType::SoftMoney);
        }
    }
    ShopPopup* popup = Open();
    Wait(1.5f);
    ShopScreenTab& knives = *TabOf(*popup, kKnife);
    // The largest on-screen scale of the caption over its copies: 0 when none can be seen.
    const auto caption = [&] {
        float largest = 0;
        for (const Text* text : knives.GetNode().GetAllInChildren<Text>(true)) {
            if (text->GetText() == "Unlock a random one" && text->GetNode().ActiveInHierarchy())
                largest = std::max(largest, text->GetNode().WorldScale().x);
        }
        return largest;
    };
    ASSERT_FALSE(knives.FindPage(0)->ContainsClosedItems());
    EXPECT_TRUE(Hidden(knives.activeRouletteButton));
    EXPECT_TRUE(Hidden(knives.inactiveRouletteButton));
    EXPECT_FLOAT_EQ(caption(), 0);

    // The next page still has knives to win: button and caption come back together.
    ASSERT_TRUE(knives.FindPage(1) && knives.FindPage(1)->ContainsClosedItems());
    knives.pageView->GoToPage(1, true);
    Wait(1);
    EXPECT_TRUE(Shown(knives.activeRouletteButton));
    // Measured against the button's own scale, because the canvas may scale everything: the
    // caption has to be at least about half as large, not merely above 0.
    EXPECT_GT(caption(), 0.5f * knives.activeRouletteButton->GetNode().WorldScale().x);
}

TEST_F(ShopPopupTest, TheRouletteBuysOneClosedItemOfThePageInViewAndEquipsIt) {
    SetCoins(1000);
    ShopPopup* popup = Open();
    Wait(1.5f);
    ShopScreenTab& knives = *TabOf(*popup, kKnife);
    const auto openKnives = [] {
        int open = 0;
        for (const std::shared_ptr<ShopItemBase>& item : ShopManager::Instance().ShopItems())
            open += item->CurrentItemType() == ItemType::Knife && item->IsOpen();
        return open;
    };
    // Counts the default knife as well, so the test compares the difference and not the number
    // itself.
    const int before = openKnives();
    TakeKitLines();
    ASSERT_TRUE(Tap("Roulette"));
    // Comes while the roulette runs and must not buy a second item. Input is off until the run
    // ends, which the wait below uses as its signal.
    Tap("Roulette");
    EXPECT_FALSE(gui->IsInputEnabled());
    ASSERT_TRUE(WaitUntil([&] { return gui->IsInputEnabled(); }, 10));
    EXPECT_EQ(openKnives(), before + 1);
    // One purchase at the start price: 1000 - 150. A second one would leave less.
    EXPECT_EQ(Coins(), 850);
    std::shared_ptr<ShopItemBase> equipped;
    // Looks up the item behind the equipped key, since the roulette's pick is not known in
    // advance. The lookup may also answer with the default, so the checks below rule that out.
    ASSERT_TRUE(
        ShopManager::Instance().TryGetCurrentOrDefaultShopItem(Equipped(ItemType::Knife), ItemType::Knife, equipped));
    EXPECT_TRUE(equipped->IsOpen());
    EXPECT_FALSE(equipped->IsDefault());
    const std::vector<std::string> lines = TakeKitLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "TrackClick  screen:buy element:shop"), 1);
    // The next page price counts the bought item.
    Wait(1);
    // Asks the cost for one item bought so far and expects that number on the label, so the test
    // holds even if the price steps change.
    EXPECT_EQ(
        knives.rouletteCostLabels.front()->GetText(),
        std::to_string(
            dynamic_cast<const CoinsUpgradableCostValue&>(*Assets::Load<CostValue>("cost_coins_knife")).GetCost(1)));
}

}  // namespace julienne

/*
 * Tests the shop's pages below the popup, on groups built by hand from the registered items. A
 * group cuts its items into pages, a page fills itself with cells, and the page's roulette picks a
 * closed cell and buys its item. The tests cover the cutting, the order and timing of the
 * roulette's steps, selection, and purchases that succeed at once, fail, or wait for a video. The
 * profile's coins and the kit's lines show what a purchase did.
 */
#include <algorithm>
#include <set>

#include "economy/costs/CostValue.h"
#include "economy/items/ShopItemBase.h"
#include "economy/shop/ShopManager.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/serialization/Assets.h"
#include "foundation/settings/GameSettings.h"
#include "kit/BraskKit.h"
#include "meta/shop/ShopFixture.h"
#include "meta/shop/ShopScreenCell.h"
#include "meta/shop/ShopScreenGroup.h"
#include "meta/shop/ShopScreenPage.h"

namespace julienne {

namespace {

/// `count` items of the layout, knives first.
ShopInfo::ShopItemsGroupInfo GroupOf(size_t count) {
    ShopInfo::ShopItemsGroupInfo info;
    for (const std::shared_ptr<ShopItemBase>& item : ShopManager::Instance().ShopItems()) {
        // Stops at the wanted number, but gives fewer when the shop has fewer, so a test that
        // needs an exact number asserts it.
        if (info.shopItems.size() == count) break;
        if (item && item->PreviewTemplate()) info.shopItems.push_back(item);
    }
    return info;
}

std::vector<size_t> PageSizes(const ShopScreenGroup& group) {
    std::vector<size_t> sizes;
    for (const Ref<ShopScreenPage>& page : group.Pages()) sizes.push_back(page->Cells().size());
    return sizes;
}

}  // namespace

class ShopPagesTest : public ShopTest {
protected:
    ShopScreenGroup& MakeGroup(const ShopInfo::ShopItemsGroupInfo& info,
                               const std::string& pageTemplate = "Shop.Page") {
        Node& root = Node::Create("Group");
        // The page template is set in the callback, ahead of Initialize, which builds the pages
        // from it.
        auto& group = root.Add<ShopScreenGroup>(
            [&](ShopScreenGroup& made) { made.pageTemplate = Template::Named(pageTemplate); });
        group.Initialize(info, &root, nullptr);
        return group;
    }
    /// A page of the first `count` closed knives.
    ShopScreenPage& ClosedPage(size_t count) {
        ShopInfo::ShopItemsGroupInfo info;
        for (const std::shared_ptr<ShopItemBase>& item : ShopManager::Instance().ShopItems()) {
            if (info.shopItems.size() < count && item->CurrentItemType() == ItemType::Knife && !item->IsOpen())
                info.shopItems.push_back(item);
        }
        // Needs at least one closed knife and a count above 0: a group without items has no pages,
        // and then there is no front one to take.
        return *MakeGroup(info).Pages().front();
    }
};

TEST_F(ShopPagesTest, AGroupIsCutIntoPagesOfTheCapacityInLayoutOrder) {
    const ShopInfo::ShopItemsGroupInfo twenty = GroupOf(20);
    ASSERT_EQ(twenty.shopItems.size(), 20u);
    const ShopScreenGroup& cut = MakeGroup(twenty);
    // The capacity is 9, so 20 items fill two pages and leave 2 for a third.
    EXPECT_EQ(PageSizes(cut), (std::vector<size_t>{9, 9, 2}));
    std::vector<ShopItemBase*> shown;
    for (const Ref<ShopScreenPage>& page : cut.Pages()) {
        for (const Ref<ShopScreenCell>& cell : page->Cells()) shown.push_back(cell->ShopItem().get());
    }
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], twenty.shopItems[i].get()) << i;

    // A group that exactly fills a page gets no empty one after it, and a group without items gets
    // no page at all.
    EXPECT_EQ(PageSizes(MakeGroup(GroupOf(9))), (std::vector<size_t>{9}));
    EXPECT_TRUE(MakeGroup(GroupOf(0)).Pages().empty());
}

TEST_F(ShopPagesTest, APageTemplateWithoutCapacityTakesOneItemAPageInsteadOfLoopingForEver) {
    Template::Register("Test.EmptyPage", [](Node& root) {
        auto& page = root.Add<ShopScreenPage>();
        page.cellTemplate = Template::Named("Shop.Cell");
        // With a capacity of 0 no page would ever take an item, so the cutting has to fall back to
        // one item: 3 items give 3 pages. The fallback must also leave an error in the log.
        page.maxCellsCount = 0;
    });
    EXPECT_EQ(PageSizes(MakeGroup(GroupOf(3), "Test.EmptyPage")), (std::vector<size_t>{1, 1, 1}));
    EXPECT_FALSE(log.TakeErrors().empty());
}

TEST_F(ShopPagesTest, TheRouletteRunsThroughTheClosedCellsInPassesWithoutLightingOneTwiceInARow) {
    ShopScreenPage& page = ClosedPage(5);
    ASSERT_EQ(page.Cells().size(), 5u);
    const std::vector<Ref<ShopScreenCell>>& cells = page.Cells();
    const std::vector<Ref<ShopScreenCell>> steps = page.CreateRouletteSelectionList(cells, 10);
    ASSERT_EQ(steps.size(), 10u);
    for (size_t pass = 0; pass < 2; ++pass) {
        // The set drops repeats, so a size of 5 means that each of the five cells lit up once in
        // this pass: steps 0 to 4, then 5 to 9.
        const std::set<ShopScreenCell*> lit = {steps[pass * 5].Get(), steps[pass * 5 + 1].Get(),
                                               steps[pass * 5 + 2].Get(), steps[pass * 5 + 3].Get(),
                                               steps[pass * 5 + 4].Get()};
        EXPECT_EQ(lit.size(), 5u) << "pass " << pass;
    }
    // Matters most between steps 4 and 5, where one pass ends and the next could begin with the
    // same cell.
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_NE(steps[i], steps[i - 1]) << i;
    // Seeded afresh each time: the same closed cells light up alike, whatever ran in between.
    Random::Seed(12345);
    EXPECT_EQ(page.CreateRouletteSelectionList(cells, 10), steps);

    const std::vector<Ref<ShopScreenCell>> two = {cells[0], cells[1]};
    // Three steps over two cells: the third already belongs to the second pass and must go back to
    // the first cell.
    const std::vector<Ref<ShopScreenCell>> alternating = page.CreateRouletteSelectionList(two, 3);
    ASSERT_EQ(alternating.size(), 3u);
    EXPECT_NE(alternating[0], alternating[1]);
    EXPECT_EQ(alternating[0], alternating[2]);
}

TEST_F(ShopPagesTest, TheWaitsBetweenStepsFollowTheCurveClampedToItsEnds) {
    ShopScreenPage::RouletteDesc desc;
    desc.delays = {0.1f, 0.5f};
    // The line runs from -1 at 0 to 2 at 1, so it leaves the range 0 to 1 at both ends.
    desc.selectedCurve = Curve::Linear(0, -1, 1, 2);
    // At 0 the curve reads -1, clamped to 0; at 8/9 it reads 5/3, clamped to 1.
    EXPECT_FLOAT_EQ(ShopScreenPage::StepDelay(desc, 0, 10), 0.1f);
    EXPECT_FLOAT_EQ(ShopScreenPage::StepDelay(desc, 8, 10), 0.5f);
    desc.selectedCurve = Curve::Linear();
    // Step 3 of 10 sits at 3/9, because the last step, 9, is to reach 1. The plain line reads 1/3
    // there, which gives 0.1 + 0.4 / 3, about 0.233.
    EXPECT_NEAR(ShopScreenPage::StepDelay(desc, 3, 10), 0.1f + 0.4f / 3, 1e-5f);
}

TEST_F(ShopPagesTest, SelectingTwiceRaisesOnceAndUnselectingAnUnselectedCellDoesNothing) {
    ShopScreenCell& cell = *ClosedPage(1).Cells().front();
    int raised = 0;
    const Subscription counting = ShopScreenCell::OnSelected().Add(Owner::Nobody(), [&](ShopScreenCell&) { ++raised; });
    cell.Unselect(true);
    EXPECT_FALSE(cell.IsSelected());
    cell.Select(true);
    // The flag differs from the first call, yet a cell that is already selected must not raise the
    // event again.
    cell.Select(false);
    EXPECT_TRUE(cell.IsSelected());
    EXPECT_EQ(raised, 1);
}

TEST_F(ShopPagesTest, OnePossibleItemIsBoughtAtOnceAndAFailedPurchaseOpensNothingButStillFinishes) {
    ShopScreenPage& page = ClosedPage(1);
    ShopScreenCell& cell = *page.Cells().front();
    // The test's numbers follow from this cost: it starts at 150, so 100 coins are too few and
    // 1000 are enough.
    const std::shared_ptr<CostValue> price = Assets::Load<CostValue>("cost_coins_knife");
    int finished = 0;
    int purchases = 0;
    const Subscription counting = ShopScreenPage::OnItemPurchased().Add(Owner::Nobody(), [&] { ++purchases; });

    SetCoins(100);
    // With a single closed cell there is nothing to run through, so the result can be checked
    // right after the call, without a wait.
    page.PlayRouletteAnimation(price, [&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(purchases, 0);
    EXPECT_FALSE(cell.ShopItem()->IsOpen());
    EXPECT_EQ(Coins(), 100);

    SetCoins(1000);
    // Discards what the failed attempt logged, so the lines read below stem from the successful
    // purchase.
    TakeKitLines();
    page.PlayRouletteAnimation(price, [&] { ++finished; });
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(purchases, 1);
    EXPECT_TRUE(cell.ShopItem()->IsOpen());
    EXPECT_TRUE(cell.IsOpened());
    EXPECT_TRUE(cell.IsSelected());
    // Priced by the open non-default items counted before the purchase: none, so the start price.
    EXPECT_EQ(Coins(), 1000 - 150);
    const std::vector<std::string> lines = TakeKitLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "TrackClick  screen:buy element:shop"), lines.end());
    // The total is the balance before paying, 1000, while the coins already stand at 850.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "TrackSoftOutcome  amount:150 total:1000 place:shop"), lines.end());

    // Nothing closed is left: no purchase and no "buy".
    page.PlayRouletteAnimation(price, [&] { ++finished; });
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(purchases, 1);
    for (const std::string& line : TakeKitLines()) EXPECT_EQ(line.find("buy"), std::string::npos) << line;
}

TEST_F(ShopPagesTest, APricePaidByAVideoBuysTheCellWhenTheVideoEndsLongAfterTheRequest) {
    // The kit has to be initialized before a video is asked for, and that takes time, hence the
    // wait.
    BraskKit::init({});
    ASSERT_TRUE(WaitUntil(BraskKit::isInitialized, 2));
    ShopScreenPage& page = ClosedPage(1);
    ShopScreenCell& cell = *page.Cells().front();
    int finished = 0;
    // Here the finish callback does not mean that the item is bought: it runs as the request
    // returns, while the item stays closed until the video has ended.
    page.PlayRouletteAnimation(Assets::Load<CostValue>("cost_ad_knife"), [&] { ++finished; });
    // The request has returned; the item handed to the shop must outlive it until the video closes.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(cell.ShopItem()->IsOpen());
    ASSERT_TRUE(WaitUntil([&] { return cell.ShopItem()->IsOpen(); }, 8));
    EXPECT_TRUE(cell.IsOpened());
    EXPECT_TRUE(cell.IsSelected());
}

}  // namespace julienne

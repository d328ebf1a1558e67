/*
 * Drives the surprise box popup from showing it, through claiming or skipping, until it closes.
 * The popup gets one reward and a completion callback: claiming buys and equips the item, shows it
 * in place of the gift and then closes, while skipping moves the box's index and closes without
 * waiting for a prize. The tests follow this through the completion count, the index, the item's
 * open state and the equipped keys, and measure the shown prize against the card.
 */
#include "content/cutting/KitchenTools.h"
#include "content/popups/SurpriseBoxPopupTemplate.h"
#include "content/skins/SkinModels.h"
#include "economy/Economy.h"
#include "economy/progression/SurpriseBoxManager.h"
#include "economy/progression/SurpriseBoxPopup.h"
#include "economy/shop/ShopManager.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/settings/GameSettings.h"
#include "kit/BraskKit.h"
#include "ui/ShellFixture.h"
#include "ui/ShellShots.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {
namespace {

class SurpriseBoxPopupTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        RegisterEconomy();
        content::RegisterSkinModels();
        // The knife a prize shows is the kitchen's own.
        content::RegisterKitchenTools();
        content::RegisterSurpriseBoxPopup();
    }
    SurpriseBoxManager& Box() { return SurpriseBoxManager::Instance(); }
    RewardInfo Reward(const char* item, const char* cost) {
        return {Assets::Load<ShopItemBase>(item), Assets::Load<CostValue>(cost)};
    }
    // Gives null if no SurpriseBoxPopup was shown, so callers assert on the result before using
    // it. The reward and the callback are handed over after the popup is shown, and each
    // completion adds one to completions.
    SurpriseBoxPopup* Open(const RewardInfo& reward) {
        auto* popup = dynamic_cast<SurpriseBoxPopup*>(PopupManager::Instance()->ShowPopup(PopupType::SurpriseBox));
        if (popup) popup->Initialize(reward, [this] { ++completions; });
        return popup;
    }
    std::string Equipped(ItemType type) {
        std::string key;
        StatisticsManager::Instance()->CurrentShopEquippedItems().TryGetEquippedItem(type, key);
        return key;
    }
    int completions = 0;
};

TEST_F(SurpriseBoxPopupTest, TheSkipButtonComesLateAndSkippingMovesTheIndex) {
    Box().mainRewardInfos = {Reward("knife_santoku", "cost_free"), Reward("knife_cleaver", "cost_free")};
    SurpriseBoxPopup* popup = Open(Box().mainRewardInfos[0]);
    ASSERT_NE(popup, nullptr);
    // Looks half a second before the delay in the game settings and then one second after it (-0.5
    // + 1.5), so the test follows the setting instead of a fixed time.
    Wait(GameSettings::Instance().surpriseBoxSkipButtonShowDelay - 0.5f);
    EXPECT_FALSE(popup->skipButton->IsClickable());
    Wait(1.5f);
    EXPECT_TRUE(popup->skipButton->IsClickable());
    EXPECT_TRUE(Tap("Skip"));
    // Completion may come some time after the tap, so it is polled. By then the popup must also
    // have left the active list.
    ASSERT_TRUE(WaitUntil([&] { return completions == 1; }, 3));
    EXPECT_EQ(Box().CurrentRewardIndex(), 1);
    EXPECT_FALSE(Assets::Load<ShopItemBase>("knife_santoku")->IsOpen());
    EXPECT_TRUE(PopupManager::Instance()->ActivePopups().empty());
}

TEST_F(SurpriseBoxPopupTest, ClaimingBuysEquipsShowsThePrizeAndCloses) {
    const RewardInfo reward = Reward("tableware_royal", "cost_free");
    Box().mainRewardInfos = {reward};
    SurpriseBoxPopup* popup = Open(reward);
    ASSERT_NE(popup, nullptr);
    Wait(3.5f);
    SaveShot("surprise_box");
    EXPECT_TRUE(Tap("Claim"));
    // With a free cost the purchase is settled before the prize has been shown: the item is
    // already open and equipped here, and nothing about the grant waits for the popup to close.
    EXPECT_TRUE(reward.shopItem->IsOpen());
    EXPECT_EQ(Equipped(ItemType::TablewarePack), reward.shopItem->contentKey);
    Step();
    // The prize shows in place of the closed gift, named, for a while before the popup closes; nothing can be
    // pressed meanwhile.
    EXPECT_TRUE(popup->IsRevealing());
    EXPECT_FALSE(popup->giftRoot->ActiveSelf());
    EXPECT_EQ(popup->captionLabel->GetText(), "New tableware!");
    // Each spot serves an item type, and the prize is placed under the parent of the matching one.
    const auto spot = std::ranges::find_if(popup->rewardSpawnInfos, [](const SurpriseBoxPopup::RewardSpawnInfo& info) {
        return info.itemType == ItemType::TablewarePack;
    });
    ASSERT_NE(spot, popup->rewardSpawnInfos.end());
    EXPECT_FALSE(spot->parent->Children().empty());
    // At 80 % of the reveal time the popup must still be up, so no completion is counted yet. The
    // rest of the time is left to the polling below.
    Wait(popup->revealSeconds * 0.8f);
    SaveShot("surprise_box_prize");
    EXPECT_FALSE(Tap("Skip"));
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(WaitUntil([&] { return completions == 1; }, 3));
    // Unlike skipping, claiming does not move the index; the opened item drops out of the choice
    // by itself.
    EXPECT_EQ(Box().CurrentRewardIndex(), 0);
}

TEST_F(SurpriseBoxPopupTest, ThePrizeShowsWholeOnTheCardWhereTheGiftWas) {
    // The longest knife and a tableware set, each revealed at its full size.
    for (const char* item : {"knife_carving", "tableware_royal"}) {
        SCOPED_TRACE(item);
        const RewardInfo reward = Reward(item, "cost_free");
        Box().mainRewardInfos = {reward};
        SurpriseBoxPopup* popup = Open(reward);
        ASSERT_NE(popup, nullptr);
        Wait(1);
        // Read before the claim, so that the reveal cannot have changed the place the prize is
        // compared with.
        const Vector3 gift = popup->giftRoot->Position();
        const auto* card = popup->giftRoot->Parent()->Get<RectTransform>();
        ASSERT_NE(card, nullptr);
        // The box starts with no size at one corner and grows over the others. Starting from a
        // corner keeps the world origin from being counted in.
        Bounds cardBounds = Bounds::FromMinMax(card->WorldCorners()[0], card->WorldCorners()[0]);
        for (const Vector3& corner : card->WorldCorners()) cardBounds.Encapsulate(corner);
        // The handler is called directly, so the measurement does not depend on the button being
        // ready to be tapped.
        popup->ClaimButton_OnClick();
        Wait(popup->revealSeconds * 0.8f);
        const auto spot = std::ranges::find_if(popup->rewardSpawnInfos, [&](const auto& info) {
            return info.itemType == reward.shopItem->CurrentItemType();
        });
        ASSERT_NE(spot, popup->rewardSpawnInfos.end());
        const std::vector<Renderer*> renderers = spot->parent->GetAllInChildren<Renderer>();
        ASSERT_FALSE(renderers.empty());
        // A prize can consist of several renderers, so their bounds are joined before its size and
        // centre are judged.
        Bounds prize = renderers.front()->GetBounds();
        for (const Renderer* renderer : renderers) prize.Encapsulate(renderer->GetBounds());
        EXPECT_GE(prize.Min().x, cardBounds.Min().x);
        EXPECT_LE(prize.Max().x, cardBounds.Max().x);
        EXPECT_GE(prize.Min().y, cardBounds.Min().y);
        EXPECT_LE(prize.Max().y, cardBounds.Max().y);
        // The prize may sit off the gift's place by a tenth of the card's size: on a card 5 units
        // wide, by 0.5.
        EXPECT_NEAR(prize.center.x, gift.x, cardBounds.size.x * 0.1f);
        EXPECT_NEAR(prize.center.y, gift.y, cardBounds.size.y * 0.1f);
        // The first popup has to be gone before the loop opens the next, or the second prize would
        // be measured with the first popup still active.
        ASSERT_TRUE(WaitUntil([&] { return PopupManager::Instance()->ActivePopups().empty(); }, 4));
    }
}

TEST_F(SurpriseBoxPopupTest, AVideoThatEndsAfterTheBoxWasSkippedStillGrantsAndTheGiftClaimsOnlyOnce) {
    BraskKit::init({});
    // The kit is not ready as soon as init returns, and this reward has to be paid for with a
    // video.
    ASSERT_TRUE(WaitUntil(BraskKit::isInitialized, 2));
    const RewardInfo reward = Reward("knife_carving", "cost_ad_surprise_box");
    Box().mainRewardInfos = {reward};
    SurpriseBoxPopup* popup = Open(reward);
    ASSERT_NE(popup, nullptr);
    Wait(0.5f);
    popup->ClaimButton_OnClick();
    popup->ClaimButton_OnClick();  // a second tap while the video plays starts nothing
    popup->SkipButton_OnClick();
    // The popup was skipped while the video was playing, so the item's own state is awaited
    // instead of the popup.
    ASSERT_TRUE(WaitUntil([&] { return reward.shopItem->IsOpen(); }, 10));
    Wait(1);
    EXPECT_EQ(Equipped(ItemType::Knife), reward.shopItem->contentKey);
    // The one completion belongs to the skip; the late end of the video must not report another.
    EXPECT_EQ(completions, 1);
    int videos = 0;
    // rfind with position 0 matches only at the start of the text, so this tests for a prefix, and
    // each match adds 1.
    for (const std::string& call : BraskKit::calls()) videos += call.rfind("showRewarded", 0) == 0;
    EXPECT_EQ(videos, 1);
}

}  // namespace
}  // namespace julienne

/*
 * Checks what opening a shop item does and how an item's data is read from text. Items are fetched
 * by asset key, opened, and then judged by their own open state, by the stored flag or the
 * currency balance, and by the calls that BraskKit recorded. Currency packs differ from skins:
 * their credit waits in a callback given to the collect handler, and they stay closed so that they
 * can be opened again.
 */
#include <gmock/gmock.h>

#include "economy/EconomyFixture.h"
#include "economy/items/CurrencyEffects.h"
#include "economy/items/CurrencyPacks.h"
#include "economy/items/ShopItemAdapter.h"
#include "foundation/prefs/CustomPrefs.h"

namespace julienne {
namespace {

using testing::Contains;
using testing::Not;

using ContentItemTest = EconomyTest;

TEST_F(ContentItemTest, OpeningStoresTheFlagOnceRaisesOnceAndReportsTheOpenCountOfItsType) {
    const auto santoku = Item("knife_santoku");
    const auto chef = Item("knife_chef");
    int raised = 0;
    const Subscription listening = ContentItemBase::OnOpened().Add(kUnowned, [&](ContentItemBase&) { ++raised; });

    // A default item is open without a flag, and opening it does nothing at all.
    EXPECT_TRUE(chef->IsOpen());
    chef->Open(OpenItemMethodType::Free);
    EXPECT_FALSE(CustomPrefs::HasKey("1000_is_open"));
    EXPECT_EQ(raised, 0);

    EXPECT_FALSE(santoku->IsOpen());
    santoku->Open(OpenItemMethodType::SoftMoney);
    EXPECT_TRUE(santoku->IsOpen());
    // The flag's name is the content key followed by "_is_open", so a changed content key no
    // longer points at the flag stored under the old one.
    EXPECT_TRUE(CustomPrefs::GetBool(santoku->contentKey + "_is_open"));
    EXPECT_EQ(raised, 1);
    // The default knife and this one are open: 2 - 1.
    EXPECT_THAT(BraskKit::calls(), Contains("trackEvent item 1 2 Santoku Knife"));

    // Opening an item that is already open must stay silent, so listeners can count openings
    // without filtering repeats.
    santoku->Open(OpenItemMethodType::SoftMoney);
    EXPECT_EQ(raised, 1);
}

TEST_F(ContentItemTest, CurrencyPacksCreditEveryOpeningWhenTheirEffectEndsAndStayClosed) {
    const auto pack = std::dynamic_pointer_cast<CoinsShopItem>(Item("coins_150"));
    ASSERT_NE(pack, nullptr);
    std::function<void()> landing;
    CurrencyEffects::SetCollectHandler([&](ItemType currency, int count, Ref<Node>, std::function<void()> onFinish) {
        EXPECT_EQ(currency, ItemType::Coins);
        EXPECT_EQ(count, 150);
        // The callback is kept instead of being run, which lets the test read the balance while
        // the coins are still in the air.
        landing = std::move(onFinish);
    });
    SetCoins(10);
    pack->Open(OpenItemMethodType::RewardedVideo);
    EXPECT_EQ(Coins(), 10);  // still flying
    ASSERT_TRUE(landing);
    // std::exchange empties landing before the old callback runs, so no callback can be run twice
    // by accident.
    std::exchange(landing, {})();
    EXPECT_EQ(Coins(), 160);
    EXPECT_FALSE(pack->IsOpen());
    pack->Open(OpenItemMethodType::RewardedVideo);
    std::exchange(landing, {})();
    // 10 + 150 + 150: the second opening credits in full because the first one did not leave the
    // pack open.
    EXPECT_EQ(Coins(), 310);
    // Coins packs send no "item" event; there is no currency report either.
    for (const std::string& call : BraskKit::calls()) {
        EXPECT_EQ(call.find("trackEvent item"), std::string::npos) << call;
        EXPECT_EQ(call.find("SoftIncome"), std::string::npos) << call;
    }

    // Without an interface the gems land at once.
    CurrencyEffects::SetCollectHandler({});
    const auto gems = std::dynamic_pointer_cast<GemsShopItem>(Item("gems_10"));
    SetGems(0);
    gems->Open(OpenItemMethodType::SoftMoney);
    EXPECT_EQ(Gems(), 10);
}

TEST_F(ContentItemTest, RemoteItemDataAppliesTheInnerTextAndSkipsWhatCannotBeRead) {
    const auto pack = std::dynamic_pointer_cast<CoinsShopItem>(Item("coins_150"));
    // The envelope's own key is not compared with the item's.
    EXPECT_TRUE(pack->Deserialize(R"({"contentKey":"other","serializedData":"{\"coinsCount\":175}"})"));
    EXPECT_EQ(pack->coinsCount, 175);
    // The envelope is readable here but the text inside it is cut off. A failed read must leave
    // the 175 from before in place.
    EXPECT_FALSE(pack->Deserialize(R"({"contentKey":"3001","serializedData":"{\"coinsCount\":"})"));
    EXPECT_FALSE(pack->Deserialize("not json"));
    EXPECT_EQ(pack->coinsCount, 175);
    EXPECT_TRUE(Warned("cannot be read"));
    EXPECT_TRUE(Warned("not an item record"));
    // What it writes reads back.
    pack->coinsCount = 90;
    // The count is set to 1 between writing and reading, so the 90 can only come from the text.
    const std::string text = pack->Serialize();
    pack->coinsCount = 1;
    EXPECT_TRUE(pack->Deserialize(text));
    EXPECT_EQ(pack->coinsCount, 90);
}

TEST_F(ContentItemTest, AnAdapterForwardsOpeningAndKeepsItsLevel) {
    const auto santoku = Item("knife_santoku");
    ShopItemAdapter adapter(*santoku, 4);
    EXPECT_FALSE(adapter.IsOpen());
    adapter.Open(OpenItemMethodType::Free);
    EXPECT_TRUE(santoku->IsOpen());
    EXPECT_TRUE(adapter.IsOpen());
    EXPECT_EQ(adapter.CurrentLevel(), 4);
}

}  // namespace
}  // namespace julienne

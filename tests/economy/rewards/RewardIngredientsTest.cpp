/*
 * Checks the ingredient offers made to the player and the remote records that change them. Offers
 * come from an ordinary and an epic list, are limited to ingredients still locked, and take their
 * prices from the row that the buy index selects. The tests decide what is locked through
 * isDefault, since a default ingredient counts as open. Remote offer lists are taken only as a
 * complete set, while ingredient defaults are applied one by one.
 */
#include "economy/EconomyFixture.h"
#include "economy/items/IngredientShopItem.h"

namespace julienne {
namespace {

class RewardIngredientsTest : public EconomyTest {
protected:
    RewardIngredientsData& Offers() { return Shop().GetRewardIngredientsData(); }
    // emplace starts both lists afresh, so nothing of the earlier ones remains, and an empty
    // argument gives a list that is present but empty.
    void Lists(std::vector<IngredientType> ordinary, std::vector<IngredientType> epic) {
        Offers().rewardIngredientsInfos.emplace();
        Offers().epicRewardIngredientsInfos.emplace();
        for (IngredientType type : ordinary) Offers().rewardIngredientsInfos->push_back({type});
        for (IngredientType type : epic) Offers().epicRewardIngredientsInfos->push_back({type});
    }
    /// Leaves only these ingredients locked.
    void LockOnly(std::initializer_list<IngredientType> types) {
        // The mark is written on each item, so a later call replaces the choice of an earlier one,
        // and a call with no types unlocks everything.
        for (const auto& item : Shop().IngredientsShopItems()) {
            item->isDefault = std::find(types.begin(), types.end(), item->ingredientType) == types.end();
        }
    }
};

TEST_F(RewardIngredientsTest, ThreeOffersCarryOneRowOfPricesAndTheLastIsEpic) {
    LockOnly({IngredientType::Banana, IngredientType::Kiwi, IngredientType::DragonFruit});
    Lists({IngredientType::Banana, IngredientType::Kiwi}, {IngredientType::DragonFruit});
    EXPECT_TRUE(Offers().CheckIngredients());
    Offers().IngredientBuyIndex().Set(50);  // past the last row
    std::vector<RewardIngredientsCostInfo> offers;
    ASSERT_TRUE(Offers().TryGetNextIngredients(3, offers));
    ASSERT_EQ(offers.size(), 3u);
    // The epic ingredient takes the last place, and the two ordinary places before it must not
    // repeat each other.
    EXPECT_EQ(offers[2].shopItem->ingredientType, IngredientType::DragonFruit);
    EXPECT_NE(offers[0].shopItem, offers[1].shopItem);
    // Index 50 falls back to the last row of prices, and all offers of one draw share that row.
    for (const auto& offer : offers) {
        EXPECT_EQ(offer.cost1, 400);
        EXPECT_EQ(offer.cost2, 600);
    }
    EXPECT_EQ(Offers().CurrentIngredientIndex().Value(), 3);
}

TEST_F(RewardIngredientsTest, TheDrawStopsWhenTheListsRunOutAndRefusesWithoutPrices) {
    // Four locked, but only two are listed: no customer, and a draw makes the two offers it can.
    LockOnly({IngredientType::Banana, IngredientType::Kiwi, IngredientType::Pear, IngredientType::Lemon});
    Lists({IngredientType::Banana, IngredientType::Kiwi}, {});
    EXPECT_FALSE(Offers().CheckIngredients());
    std::vector<RewardIngredientsCostInfo> offers;
    ASSERT_TRUE(Offers().TryGetNextIngredients(3, offers));
    EXPECT_EQ(offers.size(), 2u);
    // Three offers were asked for and two were made, yet the index stands at 3 as after a full
    // draw, so it does not count the offers made.
    EXPECT_EQ(Offers().CurrentIngredientIndex().Value(), 3);

    // The price table is present but has no row. The draw then fails and must also clear the two
    // offers left from the draw before.
    Offers().rewardIngredientsCost.emplace();
    EXPECT_FALSE(Offers().TryGetNextIngredients(3, offers));
    EXPECT_TRUE(offers.empty());
    // Now there is a price but nothing is locked, so the draw fails for the other reason. Neither
    // failure moves the index.
    LockOnly({});
    Offers().rewardIngredientsCost = std::vector<RewardIngredientsCost>{{1, 2, 3}};
    EXPECT_FALSE(Offers().TryGetNextIngredients(3, offers));
    EXPECT_EQ(Offers().CurrentIngredientIndex().Value(), 3);
}

TEST_F(RewardIngredientsTest, OpeningAnIngredientTellsTheRecentListOnce) {
    std::vector<IngredientType> unlocked;
    const Subscription listening = IngredientShopItem::OnIngredientUnlocked().Add(
        kUnowned, [&](IngredientType type) { unlocked.push_back(type); });
    const auto banana = Assets::Load<IngredientShopItem>("ingredient_banana");
    banana->Open(OpenItemMethodType::SoftMoney);
    // The second opening finds the ingredient open already and must not announce it again, or the
    // recent list would hold it twice.
    banana->Open(OpenItemMethodType::SoftMoney);
    EXPECT_EQ(unlocked, std::vector<IngredientType>{IngredientType::Banana});
}

TEST_F(RewardIngredientsTest, TheRemoteRecordsReplaceTheOffersAndTheDefaultsByTheirOwnRules) {
    // Set to 2 so that a counter lost while the record is applied would show.
    Offers().IngredientBuyIndex().Set(2);
    // All three lists are needed.
    Shop().ApplyRemotes(*Json::Parse<RewardIngredientsData>(
        R"({"rewardIngredientsInfos":[{"ingredientType":1}],"epicRewardIngredientsInfos":[],"rewardIngredientsCost":[{"cost1":1,"cost2":2,"reward":3}]})"));
    // The epic list is present but empty, and that is enough to refuse the record, so the twelve
    // ordinary entries stay.
    EXPECT_EQ(Offers().rewardIngredientsInfos->size(), 12u);
    Shop().ApplyRemotes(*Json::Parse<RewardIngredientsData>(
        R"({"rewardIngredientsInfos":[{"ingredientType":1}],"epicRewardIngredientsInfos":[{"ingredientType":2}],"rewardIngredientsCost":[{"cost1":1,"cost2":2,"reward":3}]})"));
    // With one entry in each of the three lists the record is complete, and it replaces the old
    // lists instead of adding to them.
    EXPECT_EQ(Offers().rewardIngredientsInfos->size(), 1u);
    EXPECT_EQ((*Offers().rewardIngredientsCost)[0].reward, 3);
    EXPECT_EQ(Offers().IngredientBuyIndex().Value(), 2);  // the counters are read again, not lost

    // Ingredient defaults: envelopes in strings; keys of nothing and unreadable strings are skipped.
    const auto banana = Assets::Load<IngredientShopItem>("ingredient_banana");
    const auto tomato = Assets::Load<IngredientShopItem>("ingredient_tomato");
    tomato->Open(OpenItemMethodType::Free);  // no-op: default
    IngredientShopItemData record;
    // Each string is an envelope written as JSON, and its serializedData is JSON text again. The
    // first two name real ingredients, the third names none and the last cannot be parsed; neither
    // of the bad ones may stop the others.
    record.datas = std::vector<std::string>{
        Json::Write(ContentItemBase::BaseSerializedData{banana->contentKey, R"({"isDefault":true})"}),
        Json::Write(ContentItemBase::BaseSerializedData{tomato->contentKey, R"({"isDefault":false})"}),
        Json::Write(ContentItemBase::BaseSerializedData{"404", R"({"isDefault":true})"}), "{not json"};
    Shop().ApplyRemotes(*Json::Parse<IngredientShopItemData>(Json::Write(record)));
    EXPECT_TRUE(banana->IsOpen());
    // Opening the tomato while it was a default stored no flag, so once the record takes the
    // default away nothing keeps it open.
    EXPECT_FALSE(tomato->IsOpen());
    EXPECT_TRUE(Warned("not an item record"));
    // An empty record takes nothing back: the banana keeps the default that the record before gave
    // it.
    Shop().ApplyRemotes(*Json::Parse<IngredientShopItemData>(R"({"datas":[]})"));
    EXPECT_TRUE(banana->IsOpen());
}

}  // namespace
}  // namespace julienne

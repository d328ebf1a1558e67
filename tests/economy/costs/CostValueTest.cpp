/*
 * Checks how costs compute a price, announce that they have become affordable or not, and accept
 * changes sent remotely. Local cost objects serve the first two tests, while the last one changes
 * the authored costs through the shop and reads them back by asset.
 */
#include "economy/EconomyFixture.h"
#include "economy/costs/CostsInfosSerializable.h"

namespace julienne {
namespace {

using CostValueTest = EconomyTest;

TEST_F(CostValueTest, AnUpgradablePriceFollowsItsCurveAndIsCutToItsRoundValue) {
    CoinsUpgradableCostValue cost;  // 50 levels, 10 to 1000, in fives, straight line
    // At level 10 the line gives 10 + 990 * 10 / 50 = 208, which is cut down to 205, not rounded.
    // Levels past 50 keep the final price.
    const std::vector<std::pair<int, int>> cases{{0, 10},   {1, 25},   {2, 45},    {10, 205},
                                                 {25, 505}, {49, 980}, {50, 1000}, {60, 1000}};
    for (const auto& [level, price] : cases) EXPECT_EQ(cost.GetCost(level), price) << "level " << level;
    // A round value of zero gives a price of zero rather than a division by zero.
    cost.roundValue = 0;
    EXPECT_EQ(cost.GetCost(3), 0);
}

TEST_F(CostValueTest, ACoinsCostAnnouncesOnlyTheFlipsOfItsAffordability) {
    CoinsCostValue cost;
    cost.coinsValue = 100;
    std::vector<bool> announced;
    // The event is shared by all costs, so the authored ones must be filtered out by address.
    const Subscription listening = CostValue::OnPurchaseAbilityChange().Add(kUnowned, [&](CostValue& c, bool canBuy) {
        if (&c == &cost) announced.push_back(canBuy);
    });
    SetCoins(50);
    cost.Initialize();
    EXPECT_TRUE(announced.empty());  // unaffordable at start says nothing
    // From 50 coins, 150 flips to affordable, 99 back and 120 to affordable again, while 130
    // changes nothing.
    SetCoins(150);
    SetCoins(99);
    SetCoins(120);
    SetCoins(130);
    EXPECT_EQ(announced, (std::vector<bool>{true, false, true}));

    cost.Initialize();  // still one subscription
    // A second subscription would announce this drop twice and make the count five.
    SetCoins(10);
    EXPECT_EQ(announced.size(), 4u);
    cost.Release();
    SetCoins(500);
    EXPECT_EQ(announced.size(), 4u);
    // The rise to 500 went unheard after Release, so Initialize compares again and announces it.
    cost.Initialize();
    EXPECT_EQ(announced.back(), true);
}

TEST_F(CostValueTest, TheRemoteCostRecordChangesItsCostsAndRefusesWhatCannotPrice) {
    const auto knife = Cost<CoinsUpgradableCostValue>("cost_coins_knife");
    const auto gems = Cost<CoinsCostValue>("cost_coins_gems");
    const std::string upgradable =
        R"({"maxLevel":20,"startCost":100,"finalCost":2100,"roundValue":100,"growCostCurve":{"keys":[{"time":0,"value":0,"inTangent":1,"outTangent":1},{"time":1,"value":1,"inTangent":1,"outTangent":1}]}})";
    CostsInfosSerializable record;
    record.data.emplace();
    const auto envelope = [](const std::string& key, const std::string& inner) {
        return Json::Write(CostValue::BaseSerializedData{key, inner});
    };
    record.data->push_back({"7", envelope("7", R"({"coinsValue":800})")});
    record.data->push_back({"1", envelope("1", upgradable)});
    // Follows a good record for the same key, so the refusal must leave that record's values in
    // place.
    record.data->push_back({"1", envelope("1", R"({"maxLevel":0,"startCost":1})")});  // would divide by zero
    record.data->push_back({"7", "{broken"});
    record.data->push_back({"404", envelope("404", R"({"coinsValue":1})")});
    const std::string text = Json::Write(record);

    // The wire form: three levels of JSON, each inner one a string.
    EXPECT_NE(text.find(R"("costId":"7","serializedData":"{\"costKey\":\"7\")"), std::string::npos) << text;
    ShopManager::Instance().ApplyRemotes(*Json::Parse<CostsInfosSerializable>(text));
    EXPECT_EQ(gems->coinsValue, 800);
    EXPECT_EQ(knife->maxLevel, 20);
    EXPECT_EQ(knife->GetCost(10), 1100);
    EXPECT_TRUE(Warned("refused"));
    EXPECT_TRUE(Warned("not a cost record"));

    // No list, or an empty one, is refused as a whole.
    ShopManager::Instance().ApplyRemotes(*Json::Parse<CostsInfosSerializable>(R"({"data":[]})"));
    ShopManager::Instance().ApplyRemotes(*Json::Parse<CostsInfosSerializable>("{}"));
    EXPECT_EQ(gems->coinsValue, 800);

    // What the shop writes for editing reads back the same.
    ShopManager::Instance().SerializeCostValues();
    // Spoils the value in memory, so 800 can only return from the text written just before.
    gems->coinsValue = 1;
    ShopManager::Instance().DeserializeCostValues();
    EXPECT_EQ(gems->coinsValue, 800);
}

}  // namespace
}  // namespace julienne

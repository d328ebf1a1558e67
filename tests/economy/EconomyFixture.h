/*
 * Gives the economy tests a common base that registers the economy before each test and shortens
 * access to the shop, the balances, the assets and the log. Balances are set on the profile's live
 * counters, so a change also reaches their listeners, such as a cost watching whether it can be
 * paid.
 */
#pragma once

#include <memory>
#include <string>

#include "economy/Economy.h"
#include "economy/costs/CostValues.h"
#include "economy/items/ShopItemBase.h"
#include "economy/shop/ShopManager.h"
#include "engine/serialization/Json.h"
#include "foundation/profile/StatisticsManager.h"
#include "kit/BraskKit.h"
#include "support/EngineTest.h"

namespace julienne {

/// A fresh engine with the economy registered and the authored tables.
class EconomyTest : public EngineTest {
protected:
    void SetUp() override { RegisterEconomy(); }

    // Registers the economy again, as SetUp does. Item pointers taken before the call should be
    // loaded anew.
    void RestartGame() {
        Restart();
        RegisterEconomy();
    }

    /// Starts the kit, for rewarded videos.
    void StartKit() {
        BraskKit::init({});
        ASSERT_TRUE(WaitUntil(BraskKit::isInitialized, 2));
    }
    /// Closes the advertisement on screen early, which earns nothing.
    void CloseAdvertisementEarly();

    ShopManager& Shop() { return ShopManager::Instance(); }
    StatisticsManager& Profile() { return *StatisticsManager::Instance(); }
    void SetCoins(int coins) { Profile().CoinsCount().Set(coins); }
    void SetGems(int gems) { Profile().GemsCount().Set(gems); }
    int Coins() { return Profile().CoinsCount().Value(); }
    int Gems() { return Profile().GemsCount().Value(); }

    std::shared_ptr<ShopItemBase> Item(const std::string& assetKey) { return Assets::Load<ShopItemBase>(assetKey); }
    template <class T>
    std::shared_ptr<T> Cost(const std::string& assetKey) {
        return Assets::Load<T>(assetKey);
    }

    // Matches part of a line, case-sensitively, and clears nothing, so warnings from earlier in
    // the test count too.
    bool Warned(const std::string& part) const {
        for (const std::string& line : log.warnings)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace julienne

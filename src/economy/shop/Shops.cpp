/*
 * Decides whether an item can be paid for with coins, gems or a rewarded advertisement, and
 * carries the payment out. The currency shops share one CanPurchase and one Buy and differ in the
 * Price they supply, where an empty price means that the shop cannot take that cost. Balances are
 * read from the profile at the moment of each check. A currency purchase reports before Buy
 * returns, while a video purchase that gets as far as showing reports from the advertisement's
 * close handler.
 */
#include "economy/shop/Shops.h"

#include "economy/costs/CostValues.h"
#include "economy/items/CurrencyEffects.h"
#include "economy/items/IShopItem.h"
#include "foundation/kit/BraskKitManager.h"
#include "foundation/profile/StatisticsManager.h"

namespace julienne {

namespace {

constexpr float kCounterSeconds = 0.3f;

IntPrefsProperty& Balance(bool gems) {
    StatisticsManager& profile = *StatisticsManager::Instance();
    return gems ? profile.GemsCount() : profile.CoinsCount();
}

// Callers pass the outcome of a dynamic_cast, so a null cost here means a cost of another kind.
// Such a cost, or an item without levels, has no price, which CanPurchase turns into a refusal.
std::optional<int> UpgradablePrice(const UpgradableCostValue* cost, IShopItem& item) {
    const auto* upgradable = dynamic_cast<const IUpgradableShopItem*>(&item);
    if (!cost || !upgradable) return std::nullopt;
    return cost->GetCost(upgradable->CurrentLevel());
}

}  // namespace

bool CurrencyShop::CanPurchase(CostValue* costValue, IShopItem& contentItem) const {
    const std::optional<int> price = Price(costValue, contentItem);
    // The missing price is ruled out before it is dereferenced. An exact balance is enough: 100
    // coins pay a price of 100.
    return price && Balance(PaysInGems()).Value() >= *price;
}

void CurrencyShop::Buy(IShopItem& shopItem, CostValue* costValue, PurchaseCallback onFinishPurchaseCallback) {
    PurchaseResult result{PurchaseResult::PurchaseResultState::None, costValue, &shopItem};
    // Affordability comes before ownership: an open item that cannot be paid for is InsufficientFunds.
    if (!CanPurchase(costValue, shopItem)) {
        result.purchaseResultState = PurchaseResult::PurchaseResultState::InsufficientFunds;
    } else if (shopItem.IsOpen()) {
        result.purchaseResultState = PurchaseResult::PurchaseResultState::AlreadyPurchased;
    } else {
        IntPrefsProperty& balance = Balance(PaysInGems());
        // The old balance is copied before Set changes it, because the counter animation needs
        // both ends: 500 coins and a price of 120 count from 500 down to 380.
        const int from = balance.Value();
        // Dereferencing is valid because CanPurchase succeeded above, and that requires a price.
        const int price = *Price(costValue, shopItem);
        balance.Set(from - price);
        CurrencyEffects::AnimateCounter(PaysInGems() ? ItemType::Gems : ItemType::Coins, from, from - price,
                                        kCounterSeconds);
        shopItem.Open(costValue->OpenMethodType());
        result.purchaseResultState = PurchaseResult::PurchaseResultState::OK;
    }
    if (onFinishPurchaseCallback) onFinishPurchaseCallback(result);
}

std::optional<int> CoinsShop::Price(CostValue* costValue, IShopItem&) const {
    const auto* cost = dynamic_cast<const CoinsCostValue*>(costValue);
    return cost ? std::optional(cost->CoinsValue()) : std::nullopt;
}

std::optional<int> CoinsUpgradableShop::Price(CostValue* costValue, IShopItem& item) const {
    return UpgradablePrice(dynamic_cast<const CoinsUpgradableCostValue*>(costValue), item);
}

std::optional<int> GemsUpgradableShop::Price(CostValue* costValue, IShopItem& item) const {
    return UpgradablePrice(dynamic_cast<const GemsUpgradableCostValue*>(costValue), item);
}

bool RewardedVideoShop::CanPurchase(CostValue* costValue, IShopItem&) const {
    const auto* cost = dynamic_cast<const RewardedVideoCostValue*>(costValue);
    // Here being able to pay means that a rewarded video is available for the cost's own place.
    return cost && BraskKitManager::IsRewardedAvailable(cost->AdRewardedPlace());
}

void RewardedVideoShop::Buy(IShopItem& shopItem, CostValue* costValue, PurchaseCallback onFinishPurchaseCallback) {
    PurchaseResult result{PurchaseResult::PurchaseResultState::None, costValue, &shopItem};
    if (!CanPurchase(costValue, shopItem)) {
        result.purchaseResultState = PurchaseResult::PurchaseResultState::InsufficientFunds;
    } else if (shopItem.IsOpen()) {
        result.purchaseResultState = PurchaseResult::PurchaseResultState::AlreadyPurchased;
    } else {
        // The static_cast relies on CanPurchase, whose dynamic_cast has already proved the type of
        // this same pointer.
        const auto* cost = static_cast<const RewardedVideoCostValue*>(costValue);
        // The item and cost are settings assets or the caller's, alive for as long as the video can run; the
        // result pays whenever the close arrives, however late.
        BraskKitManager::ShowRewarded(cost->AdRewardedPlace(), [result, callback = std::move(onFinishPurchaseCallback),
                                                                method = cost->OpenMethodType()](bool earned) mutable {
            if (earned) {
                result.shopContentItem->Open(method);
                result.purchaseResultState = PurchaseResult::PurchaseResultState::OK;
            } else {
                result.purchaseResultState = PurchaseResult::PurchaseResultState::Error;
            }
            if (callback) callback(result);
        });
        // The close handler now owns the callback and will report, so the shared call below must
        // be skipped.
        return;
    }
    if (onFinishPurchaseCallback) onFinishPurchaseCallback(result);
}

}  // namespace julienne

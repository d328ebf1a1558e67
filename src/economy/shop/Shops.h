#pragma once

#include <optional>

#include "economy/costs/CostType.h"
#include "economy/shop/PurchaseResult.h"

namespace julienne {

class CostValue;
class IShopItem;

/// The purchase strategy of one cost kind. Shops hold no state; the shop manager owns one of each.
class Shop {
public:
    virtual ~Shop() = default;
    virtual julienne::CostType CostType() const = 0;
    virtual bool CanPurchase(CostValue* costValue, IShopItem& contentItem) const = 0;
    /// Calls back exactly once when a callback is given: at once, or when the advertisement closes.
    virtual void Buy(IShopItem& shopItem, CostValue* costValue, PurchaseCallback onFinishPurchaseCallback) = 0;
};

/// Coins shops and the gems shop: test affordability, then ownership, then pay straight into the profile (no
/// currency analytics) and open the item.
class CurrencyShop : public Shop {
public:
    bool CanPurchase(CostValue* costValue, IShopItem& contentItem) const override;
    void Buy(IShopItem& shopItem, CostValue* costValue, PurchaseCallback onFinishPurchaseCallback) override;

protected:
    /// The price of the item at this cost, or nothing when this shop cannot price it.
    virtual std::optional<int> Price(CostValue* costValue, IShopItem& item) const = 0;
    virtual bool PaysInGems() const { return false; }
};

class CoinsShop final : public CurrencyShop {
public:
    julienne::CostType CostType() const override { return CostType::Coins; }

protected:
    std::optional<int> Price(CostValue* costValue, IShopItem& item) const override;
};

class CoinsUpgradableShop final : public CurrencyShop {
public:
    julienne::CostType CostType() const override { return CostType::CoinsUpgradable; }

protected:
    std::optional<int> Price(CostValue* costValue, IShopItem& item) const override;
};

class GemsUpgradableShop final : public CurrencyShop {
public:
    julienne::CostType CostType() const override { return CostType::GemsUpgradable; }

protected:
    std::optional<int> Price(CostValue* costValue, IShopItem& item) const override;
    bool PaysInGems() const override { return true; }
};

/// Pays with one rewarded advertisement; nothing opens before it closes with the reward earned.
class RewardedVideoShop final : public Shop {
public:
    julienne::CostType CostType() const override { return CostType::RewardedVideo; }
    bool CanPurchase(CostValue* costValue, IShopItem& contentItem) const override;
    void Buy(IShopItem& shopItem, CostValue* costValue, PurchaseCallback onFinishPurchaseCallback) override;
};

}  // namespace julienne

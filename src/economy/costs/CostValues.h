#pragma once

#include <optional>

#include "economy/costs/CostValue.h"
#include "engine/math/Curve.h"
#include "engine/reactive/Subscription.h"

namespace julienne {

/// A fixed number of coins; watches the coin count and announces whether it can be paid.
class CoinsCostValue final : public CostValue {
public:
    struct CoinsCostSerializedData {
        int coinsValue = 0;
        void Fields(Archive& archive) { archive("coinsValue", coinsValue); }
    };

    julienne::CostType CostType() const override { return CostType::Coins; }
    OpenItemMethodType OpenMethodType() const override { return OpenItemMethodType::SoftMoney; }
    int CoinsValue() const { return coinsValue; }
    void Fields(Archive& archive) override;

    int coinsValue = 0;

protected:
    void InitializeInternal() override;
    void ReleaseInternal() override;
    bool DeserializeInternal(std::string_view jsonData) override;
    std::string SerializeInternal() const override;

private:
    Subscription _coinsChangeDisposable;
};

/// A price that grows with the buyer's level along a curve, cut down to a whole multiple of `roundValue`.
class UpgradableCostValue : public CostValue {
public:
    /// The remote form. Every member must be given, and the price needs a positive `maxLevel` and `roundValue` and
    /// a curve with keys: anything else is refused as a whole.
    struct Data {
        std::optional<int> maxLevel, startCost, finalCost, roundValue;
        std::optional<Curve> growCostCurve;
        void Fields(Archive& archive) {
            archive("maxLevel", maxLevel)("startCost", startCost)("finalCost", finalCost)("roundValue", roundValue)(
                "growCostCurve", growCostCurve);
        }
    };

    OpenItemMethodType OpenMethodType() const override { return OpenItemMethodType::SoftMoney; }
    /// In 32-bit floats: t = level / maxLevel (not clamped), v = start + (final - start) * curve(t), cut toward zero
    /// to a multiple of `roundValue`. 0 when the cost's values cannot price anything.
    int GetCost(int level) const;
    void Fields(Archive& archive) override;

    int maxLevel = 50;
    int startCost = 10;
    int finalCost = 1000;
    int roundValue = 5;
    Curve growCostCurve = Curve::Linear();

protected:
    void InitializeInternal() override {}
    void ReleaseInternal() override {}
    bool DeserializeInternal(std::string_view jsonData) override;
    std::string SerializeInternal() const override;
};

class CoinsUpgradableCostValue final : public UpgradableCostValue {
public:
    julienne::CostType CostType() const override { return CostType::CoinsUpgradable; }
};

/// Paid in gems, yet it opens with SoftMoney like the coins costs.
class GemsUpgradableCostValue final : public UpgradableCostValue {
public:
    julienne::CostType CostType() const override { return CostType::GemsUpgradable; }
};

/// One rewarded advertisement at a place; announces the availability there whenever the network says anything.
class RewardedVideoCostValue final : public CostValue {
public:
    julienne::CostType CostType() const override { return CostType::RewardedVideo; }
    OpenItemMethodType OpenMethodType() const override { return OpenItemMethodType::RewardedVideo; }
    const std::string& AdRewardedPlace() const { return adRewardedPlace; }
    void Fields(Archive& archive) override;

    std::string adRewardedPlace;

protected:
    void InitializeInternal() override;
    void ReleaseInternal() override;
    bool DeserializeInternal(std::string_view) override { return true; }
    std::string SerializeInternal() const override { return {}; }

private:
    Subscription _videoEvents;
};

}  // namespace julienne

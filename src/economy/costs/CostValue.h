#pragma once

#include <string>
#include <string_view>

#include "economy/costs/CostType.h"
#include "economy/items/OpenItemMethodType.h"
#include "engine/reactive/Event.h"
#include "engine/serialization/Assets.h"

namespace julienne {

/// A price, and how a purchase at that price opens its item. Costs are shared settings assets owned by the shop
/// manager's list. Some watch whether they are affordable and announce each flip of that answer.
class CostValue : public Asset {
public:
    /// The JSON envelope of one cost's remote data.
    struct BaseSerializedData {
        std::string costKey;
        std::string serializedData;

        void Fields(Archive& archive) { archive("costKey", costKey)("serializedData", serializedData); }
    };

    /// (cost, canBuy), raised when a cost's affordability flips.
    static Event<CostValue&, bool>& OnPurchaseAbilityChange();

    virtual julienne::CostType CostType() const = 0;
    virtual OpenItemMethodType OpenMethodType() const = 0;

    const std::string& CostKey() const { return costKey; }
    void SetCostKey(std::string key) { costKey = std::move(key); }

    /// Starts the watching once; again only after `Release`.
    void Initialize();
    void Release();
    bool IsInitialized() const { return _isInitialized; }

    std::string Serialize() const;
    /// Applies an envelope's inner text (the envelope's key is not compared). A text that cannot be read, or inner
    /// data that the cost refuses, is logged and leaves the cost as it was; false then.
    bool Deserialize(std::string_view jsonData);

    void Fields(Archive& archive) override { archive("costKey", costKey); }

    std::string costKey;

protected:
    /// Announces `canBuy` when it differs from the last announcement (which starts as false).
    void FireOnPurchaseAbilityChange(bool canBuy);

    virtual void InitializeInternal() = 0;
    virtual void ReleaseInternal() = 0;
    virtual bool DeserializeInternal(std::string_view jsonData) = 0;
    virtual std::string SerializeInternal() const = 0;

private:
    bool _isInitialized = false;
    bool _currentPurchaseAbility = false;
};

}  // namespace julienne

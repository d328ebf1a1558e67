#pragma once

#include <functional>
#include <memory>

#include "engine/core/Enum.h"

namespace julienne {

class CostValue;
class IShopItem;

/// The outcome handed to every purchase callback, exactly once per purchase.
struct PurchaseResult {
    NESTED_NAMED_ENUM(PurchaseResultState, None = 0, OK = 1, Error = 2, InsufficientFunds = 3, AlreadyPurchased = 4);

    PurchaseResultState purchaseResultState = PurchaseResultState::None;
    /// The cost and item that were asked for; both outlive the purchase (settings assets, or the caller's item).
    CostValue* cost = nullptr;
    IShopItem* shopContentItem = nullptr;
};

using PurchaseCallback = std::function<void(const PurchaseResult&)>;

}  // namespace julienne

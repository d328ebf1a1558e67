#pragma once

#include <memory>
#include <vector>

#include "foundation/util/ArrayExtention.h"

namespace julienne {

class CostValue;
class ShopItemBase;

/// An item with the costs it may be sold for; the game does not use it.
class ShopItemCostPair {
public:
    template <class Costs>
    static ShopItemCostPair CreatePair(std::shared_ptr<ShopItemBase> shopItem, const Costs& costValues) {
        ShopItemCostPair pair;
        pair._shopItem = std::move(shopItem);
        pair._costValues.assign(costValues.begin(), costValues.end());
        return pair;
    }

    const std::shared_ptr<ShopItemBase>& ShopItem() const { return _shopItem; }
    const std::vector<std::shared_ptr<CostValue>>& CostValues() const { return _costValues; }
    /// One of the costs at random; false when there are none.
    bool TryGetCurrentCost(std::shared_ptr<CostValue>& costValue) const {
        costValue = ArrayExtention::RandomObject(_costValues);
        return costValue != nullptr;
    }

private:
    std::shared_ptr<ShopItemBase> _shopItem;
    std::vector<std::shared_ptr<CostValue>> _costValues;
};

}  // namespace julienne

#pragma once

#include "economy/items/OpenItemMethodType.h"
#include "engine/core/Object.h"

namespace julienne {

class Node;

/// Anything a shop can sell: shop items, items given a level, the hub's upgradable objects.
class IShopItem {
public:
    virtual ~IShopItem() = default;
    virtual bool IsOpen() const = 0;
    /// `transform` is where a currency pack's collect effect starts; empty or dead means the effect's own place.
    virtual void Open(OpenItemMethodType openMethodType, Ref<Node> transform = {}) = 0;
};

/// A buyable thing with a level; the upgradable costs price a purchase by it.
class IUpgradableShopItem {
public:
    virtual ~IUpgradableShopItem() = default;
    virtual int CurrentLevel() const = 0;
};

}  // namespace julienne

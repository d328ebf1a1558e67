#pragma once

#include "economy/items/IShopItem.h"

namespace julienne {

/// Gives a shop item a fixed level, so that an upgradable cost can price it. Short-lived; it only refers to the item,
/// which must outlive it.
class ShopItemAdapter final : public IUpgradableShopItem, public IShopItem {
public:
    ShopItemAdapter(IShopItem& shopItem, int currentLevel) : _shopItem(&shopItem), _currentLevel(currentLevel) {}

    int CurrentLevel() const override { return _currentLevel; }
    bool IsOpen() const override { return _shopItem->IsOpen(); }
    void Open(OpenItemMethodType openMethodType, Ref<Node> transform = {}) override {
        _shopItem->Open(openMethodType, transform);
    }

private:
    IShopItem* _shopItem;
    int _currentLevel;
};

}  // namespace julienne

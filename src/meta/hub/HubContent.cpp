/*
 * Keeps an object's level and its look in step: Initialize jumps to a level silently, while
 * Upgrade plays the way there and tells the listeners.
 */
#include "meta/hub/HubContent.h"

#include "economy/shop/ShopManager.h"
#include "foundation/tween/MTweenAnimation.h"

namespace julienne {

bool HubContent::CanBuy() const {
    return ShopManager::Instance().CanPurchase(costValue.get(), const_cast<HubContent&>(*this));
}

void HubContent::Initialize(int level) {
    _currentLevel = level;
    // Every timeline goes back to its beginning first, so a lower level than before also looks
    // right.
    for (UpgradeLevel& entry : upgradeLevels) {
        if (entry.upgradeAnimation) entry.upgradeAnimation->SetBeginState();
    }
    for (int i = 0; i < level && i < MaxLevel(); ++i) {
        if (MTweenAnimation* animation = upgradeLevels[static_cast<size_t>(i)].upgradeAnimation.Get())
            animation->SetEndState();
    }
}

void HubContent::Upgrade(int count) {
    // From level 1 with a count of 2, entries 1 and 2 play, and the level becomes 3.
    for (int i = _currentLevel; i < _currentLevel + count && i < MaxLevel(); ++i) {
        UpgradeLevel& entry = upgradeLevels[static_cast<size_t>(i)];
        if (entry.upgradeAnimation) entry.upgradeAnimation->PlayForwardFromStart();
        entry.onUpgradeEvent.Raise();
    }
    // Raised after the loop: the upgrade events above still see the old level, OnLevelChanged the
    // new one.
    _currentLevel += count;
    _onLevelChanged.Raise();
}

void HubContent::Open(OpenItemMethodType, Ref<Node>) { Upgrade(1); }

}  // namespace julienne

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/items/IShopItem.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace julienne {

class CostValue;
class MTweenAnimation;

/// One upgradable object of the hub: built at level 1 and raised level by level with gems. Each level has a timeline
/// that changes the object's look (begin: not yet reached; end: reached) and an event raised when it is bought.
/// The object is authored in its level-0 look.
class HubContent final : public Component, public IShopItem, public IUpgradableShopItem {
public:
    struct UpgradeLevel {
        Event<> onUpgradeEvent;
        Ref<MTweenAnimation> upgradeAnimation;
    };

    /// The object's key in the hub's saved record.
    std::string itemKey;
    /// The first day index at which the object can be built.
    int openLevel = 0;
    /// The price of one level; the hub prices it by the current level.
    std::shared_ptr<CostValue> costValue;
    std::vector<UpgradeLevel> upgradeLevels;
    /// The point above which the object's upgrade button floats.
    Ref<Node> uiTransform;

    const std::string& ItemKey() const { return itemKey; }
    int OpenLevel() const { return openLevel; }
    CostValue* GetCostValue() const { return costValue.get(); }
    Node* UITransform() const { return uiTransform.Get(); }
    int CurrentLevel() const override { return _currentLevel; }
    int MaxLevel() const { return static_cast<int>(upgradeLevels.size()); }
    /// Fully built: the shop refuses to sell it again.
    bool IsOpen() const override { return _currentLevel >= MaxLevel(); }
    bool CanBuy() const;

    /// Sets the level (not clamped) and shows the look of that level at once; raises no upgrade event.
    void Initialize(int level);
    /// Raises the level by `count`, playing each new level's timeline and raising its event; past the last level
    /// the level still rises, with nothing to play.
    void Upgrade(int count);
    /// A purchase's way in: one level up.
    void Open(OpenItemMethodType openMethodType, Ref<Node> transform = {}) override;

    /// Raised after every change of the level by `Upgrade`, so that the hub can store it at once.
    Event<>& OnLevelChanged() { return _onLevelChanged; }

private:
    int _currentLevel = 0;
    Event<> _onLevelChanged;
};

}  // namespace julienne

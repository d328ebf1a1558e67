/*
 * Turns pairs of item key and cost key into rewards and back, and picks the current reward from a
 * main and a cycle list. Resolve looks remote entries up among the ShopManager's assets; Current
 * and IndexAfterSkip then work on the resolved lists, both filtering through TryFindToOpen. No
 * index is stored here: callers pass the index in and keep the one returned.
 */
#include "economy/progression/RewardInfo.h"

#include "economy/shop/ShopManager.h"

namespace julienne {

std::optional<RewardInfo> RewardInfo::Create(const RewardInfoSerialized& info,
                                             const std::vector<std::shared_ptr<ShopItemBase>>& items,
                                             const std::vector<std::shared_ptr<CostValue>>& costs) {
    return info.Deserialize(items, costs);
}

RewardInfoSerialized RewardInfo::Serialize() const { return RewardInfoSerialized::Create(*this); }

std::optional<RewardInfo> RewardInfoSerialized::Deserialize(
    const std::vector<std::shared_ptr<ShopItemBase>>& items,
    const std::vector<std::shared_ptr<CostValue>>& costs) const {
    const auto item = std::find_if(items.begin(), items.end(), [&](const auto& candidate) {
        return candidate && candidate->contentKey == shopItemKey;
    });
    const auto cost = std::find_if(costs.begin(), costs.end(), [&](const auto& candidate) {
        return candidate && candidate->costKey == costValueKey;
    });
    if (item == items.end() || cost == costs.end()) return std::nullopt;
    return RewardInfo{*item, *cost};
}

RewardInfoSerialized RewardInfoSerialized::Create(const RewardInfo& info) {
    // A null item or cost becomes an empty key. SurpriseBoxManager::ApplyRemotes refuses a whole
    // record over one such key.
    return {info.shopItem ? info.shopItem->contentKey : "", info.costValue ? info.costValue->costKey : ""};
}

bool RewardLists::TryFindToOpen(const std::vector<RewardInfo>& infos, std::vector<RewardInfo>& toOpen) {
    // Clearing first lets Current reuse the same vector for the cycle list after the main list
    // gave nothing.
    toOpen.clear();
    for (const RewardInfo& info : infos) {
        if (info.shopItem && !info.shopItem->IsOpen()) toOpen.push_back(info);
    }
    return !toOpen.empty();
}

std::optional<RewardInfo> RewardLists::Current(const std::vector<RewardInfo>& main,
                                               const std::vector<RewardInfo>& cycle, int index) {
    std::vector<RewardInfo> toOpen;
    if (!TryFindToOpen(main, toOpen) && !TryFindToOpen(cycle, toOpen)) return std::nullopt;
    const int count = static_cast<int>(toOpen.size());
    // The double modulo also maps a negative index into range. With 3 unopened rewards, index 4
    // gives 1, and index -1 gives (-1 + 3) % 3 = 2.
    return toOpen[static_cast<size_t>(((index % count) + count) % count)];
}

std::optional<int> RewardLists::IndexAfterSkip(const std::vector<RewardInfo>& main,
                                               const std::vector<RewardInfo>& cycle, const RewardInfo& info,
                                               int index) {
    const std::vector<RewardInfo>* list = nullptr;
    // A reward found in both lists counts as one of the main list, so the size of that list bounds
    // the new index.
    if (std::find(main.begin(), main.end(), info) != main.end()) {
        list = &main;
    } else if (std::find(cycle.begin(), cycle.end(), info) != cycle.end()) {
        list = &cycle;
    } else {
        return std::nullopt;
    }
    std::vector<RewardInfo> toOpen;
    if (!TryFindToOpen(*list, toOpen)) return std::nullopt;
    // With 3 unopened rewards, index 2 wraps to 0.
    return (index + 1) % static_cast<int>(toOpen.size());
}

std::vector<RewardInfo> RewardLists::Resolve(const std::vector<RewardInfoSerialized>& entries) {
    ShopManager& shop = ShopManager::Instance();
    std::vector<RewardInfo> infos;
    for (const RewardInfoSerialized& entry : entries) {
        if (std::optional<RewardInfo> info = RewardInfo::Create(entry, shop.ShopItems(), shop.CostValues())) {
            infos.push_back(*info);
        }
    }
    return infos;
}

}  // namespace julienne

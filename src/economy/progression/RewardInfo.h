#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/costs/CostValue.h"
#include "economy/items/ShopItemBase.h"

namespace julienne {

struct RewardInfoSerialized;

/// One reward of a list and the price paid to take it; both are shared settings assets, compared by identity.
struct RewardInfo {
    std::shared_ptr<ShopItemBase> shopItem;
    std::shared_ptr<CostValue> costValue;

    /// The reward named by `info`: the first item and the first cost with its keys; nothing when either is missing.
    static std::optional<RewardInfo> Create(const RewardInfoSerialized& info,
                                            const std::vector<std::shared_ptr<ShopItemBase>>& items,
                                            const std::vector<std::shared_ptr<CostValue>>& costs);
    /// The keys of this reward.
    RewardInfoSerialized Serialize() const;

    bool operator==(const RewardInfo&) const = default;
    void Fields(Archive& archive) { archive("shopItem", shopItem)("costValue", costValue); }
};

/// A reward named by keys, as the remote records give it.
struct RewardInfoSerialized {
    std::string shopItemKey;
    std::string costValueKey;

    /// The first item and the first cost with the keys; nothing when either is missing.
    std::optional<RewardInfo> Deserialize(const std::vector<std::shared_ptr<ShopItemBase>>& items,
                                          const std::vector<std::shared_ptr<CostValue>>& costs) const;
    static RewardInfoSerialized Create(const RewardInfo& info);

    void Fields(Archive& archive) { archive("shopItemKey", shopItemKey)("costValueKey", costValueKey); }
};

/// The rule of the reward lists: the main list while it holds rewards whose item is not open, then the cycle list;
/// a persisted index, taken modulo the number of unopened rewards of the list in use, picks the current one.
class RewardLists {
public:
    /// The entries whose item is not open, in order.
    static bool TryFindToOpen(const std::vector<RewardInfo>& infos, std::vector<RewardInfo>& toOpen);
    static std::optional<RewardInfo> Current(const std::vector<RewardInfo>& main, const std::vector<RewardInfo>& cycle,
                                             int index);
    /// The index after skipping `info`, or nothing when it is in neither list or its list has nothing to open.
    static std::optional<int> IndexAfterSkip(const std::vector<RewardInfo>& main, const std::vector<RewardInfo>& cycle,
                                             const RewardInfo& info, int index);
    /// Resolves remote entries in order against the shop's items and costs; those of no item or cost are left out.
    static std::vector<RewardInfo> Resolve(const std::vector<RewardInfoSerialized>& entries);
};

}  // namespace julienne

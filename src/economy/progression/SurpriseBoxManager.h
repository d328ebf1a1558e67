#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "economy/progression/RewardInfo.h"
#include "foundation/singleton/AssetSingleton.h"

namespace julienne {

/// The surprise box offered after some levels: one reward at a price of any kind, claimed (bought and equipped) or
/// skipped. The reward index lives in the player profile and moves only on a skip.
class SurpriseBoxManager final : public AssetSingleton<SurpriseBoxManager> {
public:
    /// One reward and its price, shared with the skin bar's lists.
    using RewardInfo = julienne::RewardInfo;
    using RewardInfoSerialized = julienne::RewardInfoSerialized;

    /// The remote form. Lists and entries are optional so that absent ones can be told and refused.
    struct SurpriseBoxSettings {
        std::optional<std::vector<std::optional<RewardInfoSerialized>>> mainRewardInfos;
        std::optional<std::vector<std::optional<RewardInfoSerialized>>> cycleRewardInfos;

        void Fields(Archive& archive) {
            archive("mainRewardInfos", mainRewardInfos)("cycleRewardInfos", cycleRewardInfos);
        }
    };

    int CurrentRewardIndex() const;
    void SetCurrentRewardIndex(int index);

    bool TryGetCurrentRewardInfo(RewardInfo& rewardInfo);
    /// Buys the reward; on OK equips it and calls back true, however late the result arrives. The index stays.
    void TryPurchaseReward(const RewardInfo& rewardInfo, std::function<void(bool)> callback);
    void TryPurchaseCurrentReward(std::function<void(bool)> callback);
    void SkipRewardPurchase(const RewardInfo& rewardInfo);
    void SkipCurrentRewardPurchase();
    bool TryFindRewardsToOpen(const std::vector<RewardInfo>& rewardInfos,
                              std::vector<RewardInfo>& rewardInfosToOpen) const {
        return RewardLists::TryFindToOpen(rewardInfos, rewardInfosToOpen);
    }

    /// Refused when either list or any entry is absent, or any key is empty; empty lists are taken.
    void ApplyRemotes(const SurpriseBoxSettings& settings);
    void Serialize();
    void Deserialize();

    void Fields(Archive& archive) override;

    std::vector<RewardInfo> mainRewardInfos;
    std::vector<RewardInfo> cycleRewardInfos;
    std::string surpriseBoxSettingsSerializedString;
};

}  // namespace julienne

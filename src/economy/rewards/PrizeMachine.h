#pragma once

#include <string>
#include <vector>

#include "foundation/singleton/AssetSingleton.h"
#include "foundation/util/MinMax.h"
#include "foundation/util/WeightIndex.h"

namespace julienne {

/// A prize the machine could give; it holds nothing yet.
struct PrizeMachineReward {};

/// How many prizes of each rarity a machine gives. Unfinished: nothing makes real settings yet.
struct PrizeMachineSettings {
    struct RarityCount {
        std::string rarity;
        int count = 0;
    };
    struct MinMaxRarityCount : IWeightObject {
        MinMaxRarityCount(std::string rarity, float weight, MinMaxInt count)
            : rarity(std::move(rarity)), count(count), weight(weight) {}
        float Weight() const override { return weight; }

        std::string rarity;
        MinMaxInt count;
        float weight = 0;
    };

    /// Makes no settings yet.
    static void CreateSettings(int objectsCount, const std::vector<MinMaxRarityCount>& minMaxRarityCount) {}

    std::vector<RarityCount> settings;
};

/// A machine that would hand out prizes by rarity. Unfinished and unused by the game: it gives nothing.
class PrizeMachine final : public AssetSingleton<PrizeMachine> {
public:
    bool TryGetRewards(const PrizeMachineSettings&, std::vector<PrizeMachineReward>& rewards) {
        rewards.clear();
        return false;
    }
    /// Tries the machine with one of each rarity.
    void PPPP() {
        const std::vector<PrizeMachineSettings::MinMaxRarityCount> rarities{
            {"Default", 1.0f, {1, 1}}, {"Rare", 1.0f, {1, 1}}, {"Epic", 1.0f, {1, 1}}};
        PrizeMachineSettings::CreateSettings(1, rarities);
        std::vector<PrizeMachineReward> rewards;
        TryGetRewards(PrizeMachineSettings{}, rewards);
    }

    void Fields(Archive&) override {}
};

}  // namespace julienne

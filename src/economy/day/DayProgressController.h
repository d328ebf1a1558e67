#pragma once

#include <optional>
#include <vector>

#include "foundation/singleton/AssetSingleton.h"
#include "level/rating/LevelStageNegativeRatingType.h"

namespace julienne {

/// The record of the current day's levels, kept as JSON in the preference store and read afresh by every call, and
/// the table of gems paid per customer reaction at the day's end.
class DayProgressController final : public AssetSingleton<DayProgressController> {
public:
    static constexpr const char* DayProgressDataPrefsKey = "day_progress_data";
    static constexpr int DefaultCoinsReward = 0;

    struct LevelResultData {
        CustomerReactionType customerReactionType = CustomerReactionType::None;
        int coinsReward = 0;
        float levelResult = 0;

        bool operator==(const LevelResultData&) const = default;
        void Fields(Archive& archive) {
            archive("customerReactionType", customerReactionType)("coinsReward", coinsReward)("levelResult",
                                                                                              levelResult);
        }
    };
    struct DayProgressData {
        std::vector<LevelResultData> levelResultDatas;
        void Fields(Archive& archive) { archive("levelResultDatas", levelResultDatas); }
    };
    struct GemsRewardInfo {
        CustomerReactionType customerReactionType = CustomerReactionType::None;
        int gemsCount = 0;
        void Fields(Archive& archive) { archive("customerReactionType", customerReactionType)("gemsCount", gemsCount); }
    };
    /// The remote form of the gems table; absent lists and entries are told so that they can be refused.
    struct DayProgressSettings {
        std::optional<std::vector<std::optional<GemsRewardInfo>>> gemsRewardInfos;
        void Fields(Archive& archive) { archive("gemsRewardInfos", gemsRewardInfos); }
    };

    /// What fills the positions of the day that were skipped: VeryHappy, 0 coins, result 0.
    static const LevelResultData DefaultLevelResultData;

    /// Stores a level's entry at its position in the day, filling any gap before it with the default entry.
    static void SetLevelResultData(int levelResultIndex, const LevelResultData& levelResultData);
    static void ClearData();
    /// Never absent; a missing, empty or damaged record reads as an empty day (damage is logged).
    static DayProgressData GetDayProgressData();
    static std::optional<LevelResultData> GetLastLevelResultData();
    static std::optional<DayProgressData> LoadDayProgressData();
    static void SaveDayProgressData(const std::optional<DayProgressData>& data);

    /// The sum, over the reactions, of the first table entry of each; reactions without one add nothing.
    int GetTotalGemsReward(const std::vector<CustomerReactionType>& customerReactionTypes) const;
    /// Taken whatever its length, unless the list or one of its entries is absent.
    void ApplyRemotes(const DayProgressSettings& settings);
    void Serialize();
    void Deserialize();

    void Fields(Archive& archive) override {
        archive("gemsRewardInfos", gemsRewardInfos)("dayProgressSettingsSerializedString",
                                                    dayProgressSettingsSerializedString);
    }

    std::vector<GemsRewardInfo> gemsRewardInfos;
    std::string dayProgressSettingsSerializedString;
};

}  // namespace julienne

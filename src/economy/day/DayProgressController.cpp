/*
 * Keeps the day's level results as one JSON text in the preference store and turns customer
 * reactions into gems through a table that remote settings can replace. No day record is cached:
 * `SetLevelResultData` loads the whole record, changes one position and saves it all again. The
 * gems table, in contrast, lives in the asset, and `Deserialize` and remote records both reach it
 * through `ApplyRemotes`.
 */
#include "economy/day/DayProgressController.h"

#include <algorithm>

#include "engine/serialization/Json.h"
#include "foundation/prefs/CustomPrefs.h"

namespace julienne {

const DayProgressController::LevelResultData DayProgressController::DefaultLevelResultData{
    CustomerReactionType::VeryHappy, DefaultCoinsReward, 0.0f};

void DayProgressController::SetLevelResultData(int levelResultIndex, const LevelResultData& levelResultData) {
    if (levelResultIndex < 0) {
        Log::Warning("A day entry at position {} is ignored", levelResultIndex);
        return;
    }
    DayProgressData data = GetDayProgressData();
    // Grows the list until the index exists. Index 3 on a day with one entry adds defaults at 1, 2
    // and 3; the entry at 3 is then replaced, and 1 and 2 stay as filler.
    while (static_cast<int>(data.levelResultDatas.size()) <= levelResultIndex) {
        data.levelResultDatas.push_back(DefaultLevelResultData);
    }
    data.levelResultDatas[static_cast<size_t>(levelResultIndex)] = levelResultData;
    SaveDayProgressData(data);
}

void DayProgressController::ClearData() { SaveDayProgressData(std::nullopt); }

DayProgressController::DayProgressData DayProgressController::GetDayProgressData() {
    return LoadDayProgressData().value_or(DayProgressData{});
}

std::optional<DayProgressController::LevelResultData> DayProgressController::GetLastLevelResultData() {
    const DayProgressData data = GetDayProgressData();
    if (data.levelResultDatas.empty()) return std::nullopt;
    // Last by position, not by time of writing: after storing index 3 and then index 0, this still
    // returns index 3.
    return data.levelResultDatas.back();
}

std::optional<DayProgressController::DayProgressData> DayProgressController::LoadDayProgressData() {
    const std::string text = CustomPrefs::GetString(DayProgressDataPrefsKey);
    if (text.empty()) return std::nullopt;
    DayProgressData data;
    if (const JsonResult result = Json::Read(text, data); !result) {
        Log::Warning("The stored day's record is damaged ({}); the day starts empty", result.Describe());
        // The damaged text stays in the store until the next save writes over it.
        return std::nullopt;
    }
    return data;
}

void DayProgressController::SaveDayProgressData(const std::optional<DayProgressData>& data) {
    // An absent record is stored as empty text, which `LoadDayProgressData` reads back as absent;
    // this is how `ClearData` works.
    CustomPrefs::SetString(DayProgressDataPrefsKey, data ? Json::Write(*data) : std::string(), false);
}

int DayProgressController::GetTotalGemsReward(const std::vector<CustomerReactionType>& customerReactionTypes) const {
    int total = 0;
    for (CustomerReactionType reaction : customerReactionTypes) {
        const auto info =
            std::find_if(gemsRewardInfos.begin(), gemsRewardInfos.end(),
                         [&](const GemsRewardInfo& entry) { return entry.customerReactionType == reaction; });
        // Repeated reactions count each time: with 3 gems for VeryHappy, two such customers give
        // 6.
        if (info != gemsRewardInfos.end()) total += info->gemsCount;
    }
    return total;
}

void DayProgressController::ApplyRemotes(const DayProgressSettings& settings) {
    if (!settings.gemsRewardInfos) return;
    // Built aside, so an absent entry found halfway leaves the current table whole. A present but
    // empty list does replace it, and every total is then 0.
    std::vector<GemsRewardInfo> table;
    for (const auto& entry : *settings.gemsRewardInfos) {
        if (!entry) {
            Log::Warning("The remote gems table has an absent entry; it is refused");
            return;
        }
        table.push_back(*entry);
    }
    gemsRewardInfos = std::move(table);
}

void DayProgressController::Serialize() {
    DayProgressSettings settings;
    // Each entry is wrapped as a present optional, the form that `ApplyRemotes` accepts back.
    settings.gemsRewardInfos.emplace(gemsRewardInfos.begin(), gemsRewardInfos.end());
    dayProgressSettingsSerializedString = Json::Write(settings);
}

void DayProgressController::Deserialize() {
    DayProgressSettings settings;
    // Only `parsed` is asked here; whether the list or an entry is absent is left for
    // `ApplyRemotes` to judge.
    if (const JsonResult result = Json::Read(dayProgressSettingsSerializedString, settings); !result.parsed) {
        Log::Warning("dayProgressSettingsSerializedString is not JSON of its record ({})", result.Describe());
        return;
    }
    ApplyRemotes(settings);
}

}  // namespace julienne

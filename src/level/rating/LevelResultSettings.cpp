/*
 * Looks up result bands, either by a level result or by a customer reaction, and reads them from
 * the asset. Both lookups return pointers into resultInfos, so they hold only while that list is
 * unchanged.
 */
#include "level/rating/LevelResultSettings.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/serialization/Archive.h"

namespace julienne {

void LevelResultSettings::ResultInfo::Fields(Archive& archive) {
    archive("maxLevelResult", maxLevelResult)("customerReactionType", customerReactionType)("coinsRewardMultiplier",
                                                                                            coinsRewardMultiplier);
}

const LevelResultSettings::ResultInfo* LevelResultSettings::GetResultInfo(float levelResult) const {
    std::vector<const ResultInfo*> sorted;
    for (const ResultInfo& info : resultInfos) sorted.push_back(&info);
    // Sorts pointers, so the authored order stays as it is, and stably, so bands with equal bounds
    // keep it. With bounds 1, 0.3 and 0.6, a result of 0.5 skips 0.3 and takes the 0.6 band; a
    // result of exactly 0.3 takes the 0.3 band.
    std::ranges::stable_sort(sorted, {}, &ResultInfo::maxLevelResult);
    for (const ResultInfo* info : sorted) {
        if (levelResult <= info->maxLevelResult) return info;
    }
    if (sorted.empty()) {
        Log::Error("LevelResultSettings has no result bands");
        return nullptr;
    }
    // Of several bands with the highest bound, the earliest listed, as for a result inside them.
    const float highest = sorted.back()->maxLevelResult;
    const ResultInfo* band = *std::ranges::find(sorted, highest, &ResultInfo::maxLevelResult);
    Log::Error("No result band covers {}; using the highest, up to {}", levelResult, highest);
    return band;
}

const LevelResultSettings::ResultInfo* LevelResultSettings::GetResultInfo(CustomerReactionType reaction) const {
    auto found = std::ranges::find(resultInfos, reaction, &ResultInfo::customerReactionType);
    return found == resultInfos.end() ? nullptr : &*found;
}

void LevelResultSettings::Fields(Archive& archive) {
    archive("resultInfos", resultInfos)("levelResultFault", levelResultFault);
}

}  // namespace julienne

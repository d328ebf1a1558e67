#pragma once

#include <string>

#include "engine/serialization/Archive.h"
#include "kit/BuildSettings.h"

namespace julienne {

/// What the game hands the publisher's kit when it starts it.
struct BraskKitConfig {
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string appKey;
    /// A setting of the build, which the game leaves as it is; see `BuildSettings`.
    std::string attributionApiKey = BuildSettings::AttributionKey();

    void Fields(Archive& archive) {
        archive("bannerAdUnitId", bannerAdUnitId)("interstitialAdUnitId", interstitialAdUnitId)(
            "rewardedAdUnitId", rewardedAdUnitId)("appKey", appKey)("attributionApiKey", attributionApiKey);
    }
};

}  // namespace julienne

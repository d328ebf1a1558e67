#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace julienne {

/// Shows one set of objects while a rewarded video is ready for its place and the other set while none is. It asks
/// the kit directly, without a log line, when it is enabled and whenever the network reports that a video was loaded,
/// closed or failed to load; it hears those reports while disabled too.
class UIAdsChecker final : public Component {
public:
    /// Entries may be none.
    std::vector<Ref<Node>> adsEnableObjects;
    std::vector<Ref<Node>> adsDisableObjects;
    std::string rewardedPlace;

    void CheckAds();

    void OnCreate() override;
    void OnEnable() override { CheckAds(); }
};

}  // namespace julienne

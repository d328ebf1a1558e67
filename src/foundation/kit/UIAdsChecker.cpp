/*
 * Keeps two sets of nodes in opposite states according to whether a rewarded video is available.
 * The listener added on creation only triggers a check, and CheckAds asks the kit again for its
 * own place.
 */
#include "foundation/kit/UIAdsChecker.h"

#include "engine/scene/Node.h"
#include "kit/BraskKit.h"

namespace julienne {

namespace {

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
    for (const Ref<Node>& node : nodes) {
        if (Node* live = node.Get()) live->SetActive(active);
    }
}

}  // namespace

void UIAdsChecker::OnCreate() {
    BraskKit::rewardedVideoEvents().Add(this, [this](RewardedVideoEvent event) {
        if (event == RewardedVideoEvent::Loaded || event == RewardedVideoEvent::Closed ||
            event == RewardedVideoEvent::Failed) {
            CheckAds();
        }
    });
}

void UIAdsChecker::CheckAds() {
    const bool available = BraskKit::isRewardedAvailable(rewardedPlace);
    // The second call wins for a node listed in both sets: it ends inactive when a video is
    // available and active otherwise.
    if (available) {
        SetAllActive(adsEnableObjects, true);
        SetAllActive(adsDisableObjects, false);
    } else {
        SetAllActive(adsEnableObjects, false);
        SetAllActive(adsDisableObjects, true);
    }
}

}  // namespace julienne

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/reactive/Event.h"
#include "kit/BraskKitConfig.h"
#include "kit/BraskKitGameConfig.h"

namespace julienne {

/// Whether data-protection consent applies to the player, once the kit knows.
enum class GdprApplicability { Unknown, Yes, No };

/// What the advertisement network says of rewarded videos.
enum class RewardedVideoEvent { Loaded, Closed, Expired, Failed, Shown, LeavingApplication, FailedToPlay };

/// The publisher's kit, as a local stand-in: no network, no real advertisements, and analytics that go no further than
/// its call log.
///
/// `init` reads `remote_config.json` from the data folder, or else the bundled `assets/remote_config/default.json`:
/// `{"game_settings": {...}, "kit": {"rewardedAvailable": true, "interstitials": false, "gdprApplicable": null}}`.
/// Start-up takes a few frames. Advertisements are full-screen cards over the game; every result arrives on a later
/// frame. A declined interstitial returns false and still reports its close on the next frame, so that nobody waits.
class BraskKit {
public:
    static void init(const BraskKitConfig& config);
    static bool isInitialized();
    /// 0..1.
    static float initializedProgress();
    static const BraskKitGameConfig& gameConfig();

    static void showBanner();
    static void hideBanner();
    static bool isBannerShown();

    static bool isInterstitialAvailable(const std::string& place);
    static bool showInterstitial(const std::string& place, Callback onClose = {});
    static bool isRewardedAvailable(const std::string& place);
    /// The flag is true when the video was watched to its end.
    static void showRewarded(const std::string& place, std::function<void(bool)> onClose = {});
    static Event<RewardedVideoEvent>& rewardedVideoEvents();

    static bool showRateAppPopup();
    static bool showCustomRateAppPopup();

    static GdprApplicability isGdprApplicable();
    static void revokeGdprConsent();

    static void trackLevelStarted(int level);
    static void trackLevelCompleted(int level, int score);
    static void trackLevelFailed(int level, int score);
    static void trackStageStarted(int level);
    static void trackStageCompleted(int stage, int level);
    static void trackStageFailed(int stage, int level);
    static void trackItem(const std::string& item);
    static void trackScreen(const std::string& screen);
    static void trackClick(const std::string& screen, const std::string& element);
    static void trackSoftIncome(int amount, int total, const std::string& place = {});
    static void trackSoftOutcome(int amount, int total, const std::string& place = {});
    static void trackHardIncome(int amount, int total, const std::string& place = {});
    static void trackHardOutcome(int amount, int total, const std::string& place = {});
    /// Any of the event forms, its parameters already joined by the caller's facade.
    static void trackEvent(const std::string& eventName, const std::vector<std::string>& parameters = {});

    /// The calls that the game made of the kit in this run, one line each, oldest first, for tests and the debug
    /// overlay: at least the latest thousand.
    static const std::vector<std::string>& calls();
    /// Whether an advertisement covers the game now.
    static bool isShowingAdvertisement();
};

}  // namespace julienne

#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "foundation/singleton/SingletonComponent.h"
#include "kit/BraskKit.h"

namespace julienne {

/// The game's one door to the publisher's kit for advertisements and analytics. Each operation writes its line to the
/// log (while `showLogs` is on) and hands its arguments, unchanged and in order, to the kit, whose answer it returns.
/// It adds no queueing, retries or checks: the kit decides what is shown.
///
/// The operations are static so that callers need no instance; the first call makes the facade under
/// "AutoSingletons". During teardown, when none can be made, they still reach the kit and log.
class BraskKitManager final : public SingletonComponent<BraskKitManager> {
public:
    static constexpr const char* kPrefix = "-----[BraskKit]: ";

    bool showLogs = true;

    static bool ShowInterstitial(const std::string& place);
    /// `onCloseCallback` runs when the kit reports that the advertisement has closed; it may be empty.
    static bool ShowInterstitial(const std::string& place, Callback onCloseCallback);
    static bool IsRewardedAvailable(const std::string& place);
    /// `onCloseCallback` gets whether the reward was earned; it may be empty.
    static void ShowRewarded(const std::string& place, std::function<void(bool)> onCloseCallback);

    static void TrackLevelStarted(int level);
    static void TrackLevelCompleted(int level, int score);
    static void TrackLevelFailed(int level, int score);
    static void TrackStageStarted(int level);
    static void TrackStageCompleted(int stage, int level);
    static void TrackStageFailed(int stage, int level);
    static void TrackItem(const std::string& item);
    static void TrackScreen(const std::string& screen);
    /// Callers pass the clicked element's name as `screen` and the screen's as `element`; both go on as they are.
    static void TrackClick(const std::string& screen, const std::string& element);

    /// `total` is the balance before the change.
    static void TrackSoftIncome(int amount, int total, const std::string& place);
    static void TrackSoftOutcome(int amount, int total, const std::string& place);
    static void TrackHardIncome(int amount, int total, const std::string& place);
    static void TrackHardOutcome(int amount, int total, const std::string& place);
    static void TrackSoftIncome(int amount, int total);
    static void TrackSoftOutcome(int amount, int total);
    static void TrackHardIncome(int amount, int total);
    static void TrackHardOutcome(int amount, int total);

    static void TrackEvent(const std::string& eventName);
    static void TrackEvent(const std::string& eventName, int eventParam);
    static void TrackEvent(const std::string& eventName, int eventParam1, int eventParam2);
    static void TrackEvent(const std::string& eventName, const std::string& eventParam);
    static void TrackEvent(const std::string& eventName, int eventParam1, int eventParam2,
                           const std::string& eventParam);
    static void TrackEvent(const std::string& eventName, int eventParam1, int eventParam2, int eventParam3,
                           const std::string& eventParam);
    static void TrackEvent(const std::string& eventName, const std::string& eventParam, const std::string& eventParam2);
    static void TrackEvent(const std::string& eventName, int eventParam1, const std::string& eventParam2,
                           const std::string& eventParam3);
    static void TrackEvent(const std::string& eventName, int eventParam1, int eventParam2,
                           const std::string& eventParam3, const std::string& eventParam4);

    static void ShowBanner();
    static void HideBanner();
    static bool ShowRateAppPopup();
    static bool IsInitialized();
    static GdprApplicability IsGdprApplicable();
    static void RevokeGdprConsent();

private:
    /// Writes `line` after the prefix, unless the facade's logging is off.
    static void Write(const std::string& line);
};

}  // namespace julienne

/*
 * Keeps one shared state for the whole kit and lets the static functions read and change it.
 * `init` records the configuration, loads the remote settings and starts a per-frame tick that
 * fills the progress; until it reaches 1, both kinds of advertisement count as unavailable.
 * Showing an advertisement checks availability first, then hands over to `AdvertisementCard`,
 * whose close comes back through a lambda to the caller and, for rewarded videos, to the event
 * listeners. Tracking, banner and consent calls end in the same call log.
 */
#include "kit/BraskKit.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/reactive/Timer.h"
#include "engine/serialization/Assets.h"
#include "engine/serialization/Json.h"
#include "engine/storage/FileSystem.h"
#include "kit/AdvertisementCard.h"

namespace julienne {

namespace {

/// How long the stand-in takes to start, in unscaled seconds.
constexpr float kStartSeconds = 0.5f;
constexpr const char* kRemoteFile = "remote_config.json";
constexpr const char* kBundledFile = "remote_config/default.json";

// `isStarted` turns true in the first `init`, `isInitialized` only when `Tick` has filled
// `progress`. The initial values are also the defaults that hold when the configuration leaves a
// setting out.
struct KitState {
    bool isStarted = false;
    bool isInitialized = false;
    float progress = 0;
    BraskKitConfig config;
    BraskKitGameConfig gameConfig;
    bool rewardedAvailable = true;
    bool interstitials = false;
    GdprApplicability gdpr = GdprApplicability::Unknown;
    bool isBannerShown = false;
    Event<RewardedVideoEvent> rewardedEvents;
    std::vector<std::string> calls;
    Subscription ticker;
};

KitState& State() { return Service<KitState>(); }

/// The calls kept for tests and the overlay; a long session keeps only the latest.
constexpr std::size_t kKeptCalls = 1000;

// The log swings between 1000 and 2000 lines: a call that finds 2000 drops the oldest 1000 and,
// with its own line, leaves 1001. The latest thousand are therefore kept at any moment.
void Note(std::string call) {
    std::vector<std::string>& calls = State().calls;
    // Dropped a half at a time, so that a call costs no more than a copy on average.
    if (calls.size() >= 2 * kKeptCalls) calls.erase(calls.begin(), calls.end() - kKeptCalls);
    calls.push_back(std::move(call));
}

/// Reads the `kit` part. Wrong values keep the defaults, with a warning.
void ReadKitSettings(const nlohmann::json& kit, const std::string& source) {
    KitState& state = State();
    if (!kit.is_object()) {
        // The caller passes null when the text has no `kit` part, so a missing part is accepted
        // silently and only a wrong type is reported.
        if (!kit.is_null()) Log::Warning("{}: \"kit\" is not an object; the kit's defaults are used", source);
        return;
    }
    // Writes only a real boolean; 1 or "true" is reported and leaves the value alone. The
    // `contains` check has to come first, because indexing a const JSON object with a missing key
    // is undefined.
    const auto flag = [&](const char* name, bool& value) {
        if (!kit.contains(name)) return;
        if (kit[name].is_boolean()) {
            value = kit[name].get<bool>();
        } else {
            Log::Warning("{}: kit.{} is not true or false; it stays {}", source, name, value);
        }
    };
    flag("rewardedAvailable", state.rewardedAvailable);
    flag("interstitials", state.interstitials);
    if (kit.contains("gdprApplicable")) {
        const nlohmann::json& gdpr = kit["gdprApplicable"];
        // Three outcomes: true gives Yes, false gives No, and null leaves the value Unknown
        // without a warning.
        if (gdpr.is_boolean()) {
            state.gdpr = gdpr.get<bool>() ? GdprApplicability::Yes : GdprApplicability::No;
        } else if (!gdpr.is_null()) {
            Log::Warning("{}: kit.gdprApplicable is not true, false or null; it stays unknown", source);
        }
    }
}

/// Applies one configuration text; false when it is not a JSON object, in which case nothing has changed.
bool ReadRemoteConfiguration(const std::string& text, const std::string& source) {
    // With exceptions turned off, broken text comes back as a discarded value, which the next
    // check catches together with arrays and plain values.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Log::Warning("{} is not a JSON object", source);
        return false;
    }
    KitState& state = State();
    if (document.contains("game_settings")) {
        const nlohmann::json& settings = document["game_settings"];
        if (settings.is_object()) {
            // The part goes back to text because `Json::Read` takes text. Its problems are logged
            // one by one, and reading goes on to the `kit` part.
            const JsonResult result = Json::Read(settings.dump(), state.gameConfig);
            for (const std::string& problem : result.problems) Log::Warning("{}: game_settings: {}", source, problem);
        } else {
            Log::Warning("{}: \"game_settings\" is not an object; the defaults are used", source);
        }
    }
    ReadKitSettings(document.contains("kit") ? document["kit"] : nlohmann::json(), source);
    // True even when a part inside was wrong, so `LoadRemoteConfiguration` does not go on to read
    // the bundled file over what was just applied.
    return true;
}

// The two files are alternatives and are never merged: a key missing from the data folder's file
// takes the default in code, not the bundled value. An unreadable or rejected file falls through
// to the bundled one, and without either the defaults stand.
void LoadRemoteConfiguration() {
    Platform& platform = Platform::Current();
    const std::string path = platform.DataFolder() + "/" + kRemoteFile;
    if (platform.Files().Exists(path)) {
        if (const std::optional<std::string> text = platform.Files().Read(path)) {
            if (ReadRemoteConfiguration(*text, path)) return;
            Log::Warning("the bundled remote configuration is used instead of {}", path);
        }
    }
    if (const std::optional<std::string> bundled = Assets::ReadFile(kBundledFile)) {
        ReadRemoteConfiguration(*bundled, Assets::Path(kBundledFile));
    }
}

// Each frame adds its share of the half second: a 0.02 s frame adds 0.04, so 25 such frames
// complete the start. One very long frame can do it alone, hence the cap at 1.
void Tick() {
    KitState& state = State();
    if (state.isInitialized) return;
    state.progress = std::min(1.0f, state.progress + Time::UnscaledDelta() / kStartSeconds);
    if (state.progress >= 1) {
        // Set before the event, so that a listener asking `isRewardedAvailable` on Loaded already
        // finds the kit initialized.
        state.isInitialized = true;
        state.rewardedEvents.Raise(RewardedVideoEvent::Loaded);
    }
}

// Avoids a trailing space when no place is given: "trackSoftIncome 50 150", but "trackSoftIncome
// 50 150 shop" with one.
std::string WithPlace(std::string line, const std::string& place) { return place.empty() ? line : line + " " + place; }

}  // namespace

void BraskKit::init(const BraskKitConfig& config) {
    KitState& state = State();
    Note("init");
    // A repeated `init` is still logged, but its configuration is ignored.
    if (state.isStarted) return;
    state.isStarted = true;
    state.config = config;
    // Read before the ticker starts, so the settings are in place by the time the kit reports
    // itself initialized.
    LoadRemoteConfiguration();
    // The kit outlives every scene.
    state.ticker = Timer::EveryFrame(kUnowned, Tick);
}

bool BraskKit::isInitialized() { return State().isInitialized; }
float BraskKit::initializedProgress() { return State().progress; }
// Holds the defaults before `init` and the loaded values straight after it, without waiting for
// `isInitialized`.
const BraskKitGameConfig& BraskKit::gameConfig() { return State().gameConfig; }

void BraskKit::showBanner() {
    Note("showBanner");
    State().isBannerShown = true;
}

void BraskKit::hideBanner() {
    Note("hideBanner");
    State().isBannerShown = false;
}

bool BraskKit::isBannerShown() { return State().isBannerShown; }

// `place` has no influence on the answer. A card that is already up makes both kinds unavailable,
// which keeps a second one from being stacked on it.
bool BraskKit::isInterstitialAvailable(const std::string& place) {
    return State().isInitialized && State().interstitials && !AdvertisementCard::IsShowing();
}

bool BraskKit::showInterstitial(const std::string& place, Callback onClose) {
    Note("showInterstitial " + place);
    if (!isInterstitialAvailable(place)) {
        // The lambda holds its own copy of `onClose`, since this call has returned by the time it
        // runs.
        Timer::NextFrame(kUnowned, [onClose] { Call(onClose); });
        return false;
    }
    AdvertisementCard::Show(AdvertisementCard::Kind::Interstitial, [onClose](bool) { Call(onClose); });
    return true;
}

bool BraskKit::isRewardedAvailable(const std::string& place) {
    return State().isInitialized && State().rewardedAvailable && !AdvertisementCard::IsShowing();
}

void BraskKit::showRewarded(const std::string& place, std::function<void(bool)> onClose) {
    Note("showRewarded " + place);
    if (!isRewardedAvailable(place)) {
        // Listeners hear of the failure during this call, while `onClose` gets its false only on
        // the next frame.
        State().rewardedEvents.Raise(RewardedVideoEvent::FailedToPlay);
        Timer::NextFrame(kUnowned, [onClose] { Call(onClose, false); });
        return;
    }
    // Raised before the card is built, so listeners run while the game is not yet covered.
    State().rewardedEvents.Raise(RewardedVideoEvent::Shown);
    AdvertisementCard::Show(AdvertisementCard::Kind::Rewarded, [onClose](bool earned) {
        // The order is Closed, then the caller's result, then Loaded. Closed comes whether or not
        // the reward was earned; only the flag given to `onClose` tells the two apart.
        State().rewardedEvents.Raise(RewardedVideoEvent::Closed);
        Call(onClose, earned);
        // The next video is ready at once.
        State().rewardedEvents.Raise(RewardedVideoEvent::Loaded);
    });
}

Event<RewardedVideoEvent>& BraskKit::rewardedVideoEvents() { return State().rewardedEvents; }

bool BraskKit::showRateAppPopup() {
    Note("showRateAppPopup");
    return true;
}

bool BraskKit::showCustomRateAppPopup() {
    Note("showCustomRateAppPopup");
    return true;
}

// Unknown until `init` has read the configuration, and afterwards too if that gives no true or
// false.
GdprApplicability BraskKit::isGdprApplicable() { return State().gdpr; }

void BraskKit::revokeGdprConsent() { Note("revokeGdprConsent"); }

void BraskKit::trackLevelStarted(int level) { Note(fmt::format("trackLevelStarted {}", level)); }
void BraskKit::trackLevelCompleted(int level, int score) {
    Note(fmt::format("trackLevelCompleted {} {}", level, score));
}
void BraskKit::trackLevelFailed(int level, int score) { Note(fmt::format("trackLevelFailed {} {}", level, score)); }
void BraskKit::trackStageStarted(int level) { Note(fmt::format("trackStageStarted {}", level)); }
// The stage comes first and the level second, in the arguments as in the logged line: stage 2 of
// level 7 gives "trackStageCompleted 2 7".
void BraskKit::trackStageCompleted(int stage, int level) {
    Note(fmt::format("trackStageCompleted {} {}", stage, level));
}
void BraskKit::trackStageFailed(int stage, int level) { Note(fmt::format("trackStageFailed {} {}", stage, level)); }
void BraskKit::trackItem(const std::string& item) { Note("trackItem " + item); }
void BraskKit::trackScreen(const std::string& screen) { Note("trackScreen " + screen); }
void BraskKit::trackClick(const std::string& screen, const std::string& element) {
    Note("trackClick " + screen + " " + element);
}
void BraskKit::trackSoftIncome(int amount, int total, const std::string& place) {
    Note(WithPlace(fmt::format("trackSoftIncome {} {}", amount, total), place));
}
void BraskKit::trackSoftOutcome(int amount, int total, const std::string& place) {
    Note(WithPlace(fmt::format("trackSoftOutcome {} {}", amount, total), place));
}
void BraskKit::trackHardIncome(int amount, int total, const std::string& place) {
    Note(WithPlace(fmt::format("trackHardIncome {} {}", amount, total), place));
}
void BraskKit::trackHardOutcome(int amount, int total, const std::string& place) {
    Note(WithPlace(fmt::format("trackHardOutcome {} {}", amount, total), place));
}

void BraskKit::trackEvent(const std::string& eventName, const std::vector<std::string>& parameters) {
    std::string line = "trackEvent " + eventName;
    for (const std::string& parameter : parameters) line += " " + parameter;
    Note(std::move(line));
}

// This is the live log, not a copy: the next noted call may move or erase its lines, so don't hold
// iterators or references to them across kit calls.
const std::vector<std::string>& BraskKit::calls() { return State().calls; }

bool BraskKit::isShowingAdvertisement() { return AdvertisementCard::IsShowing(); }

}  // namespace julienne

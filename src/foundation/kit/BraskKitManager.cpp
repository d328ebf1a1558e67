/*
 * Passes advertisement and analytics calls to the kit and logs them through `Write`. Most
 * operations log first and then call the kit, so the line is written before the kit acts. Event
 * parameters of either type are turned into one ordered list of strings.
 */
#include "foundation/kit/BraskKitManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace julienne {

namespace {

// The overloads are chosen by argument type: the int 1 becomes "1", while the bool true becomes
// "True".
std::string Text(int value) { return std::to_string(value); }

/// How the kit's log prints a flag.
const char* Text(bool value) { return value ? "True" : "False"; }

}  // namespace

// Asking for the instance is what creates the facade. When there is none, the line is still
// written, since only an existing facade with `showLogs` off silences it.
void BraskKitManager::Write(const std::string& line) {
    const BraskKitManager* facade = Instance();
    if (facade && !facade->showLogs) return;
    // The line is passed as an argument and not as the format, so braces in a place or event name
    // are printed as they are.
    Log::Info("{}{}", kPrefix, line);
}

bool BraskKitManager::ShowInterstitial(const std::string& place) {
    Write("ShowInterstitial  place:" + place);
    return BraskKit::showInterstitial(place);
}

bool BraskKitManager::ShowInterstitial(const std::string& place, Callback onCloseCallback) {
    Write("ShowInterstitial  place:" + place);
    // The wrapper holds its own copy of the callback, which therefore outlasts this call. The kit
    // is handed a callable even when the caller's callback is empty.
    return BraskKit::showInterstitial(place, [onCloseCallback] { Call(onCloseCallback); });
}

bool BraskKitManager::IsRewardedAvailable(const std::string& place) {
    // The kit is asked before logging because the line includes its answer, for example
    // `place:shop  result:True`.
    const bool result = BraskKit::isRewardedAvailable(place);
    Write(fmt::format("IsRewardedAvailable  place:{}  result:{}", place, Text(result)));
    return result;
}

void BraskKitManager::ShowRewarded(const std::string& place, std::function<void(bool)> onCloseCallback) {
    Write("ShowRewarded  place:" + place);
    // The outcome comes only through the callback, as this operation returns nothing.
    BraskKit::showRewarded(place, [onCloseCallback](bool earned) { Call(onCloseCallback, earned); });
}

// The number goes on without an offset, so the caller decides whether levels count from 0 or 1.
void BraskKitManager::TrackLevelStarted(int level) {
    Write(fmt::format("TrackLevelStarted  level:{}", level));
    BraskKit::trackLevelStarted(level);
}

// Both parameters are ints, so swapped arguments would still compile: (4, 250) means level 4 with
// score 250.
void BraskKitManager::TrackLevelCompleted(int level, int score) {
    Write(fmt::format("TrackLevelCompleted  level:{} score:{}", level, score));
    BraskKit::trackLevelCompleted(level, score);
}

void BraskKitManager::TrackLevelFailed(int level, int score) {
    Write(fmt::format("TrackLevelFailed  level:{} score:{}", level, score));
    BraskKit::trackLevelFailed(level, score);
}

// Takes the level alone, unlike the completed and failed variants, which take the stage first and
// the level second.
void BraskKitManager::TrackStageStarted(int level) {
    Write(fmt::format("TrackStageStarted  level:{}", level));
    BraskKit::trackStageStarted(level);
}

// Stage comes before level, so (2, 7) reports stage 2 of level 7.
void BraskKitManager::TrackStageCompleted(int stage, int level) {
    Write(fmt::format("TrackStageCompleted  stage:{} level:{}", stage, level));
    BraskKit::trackStageCompleted(stage, level);
}

void BraskKitManager::TrackStageFailed(int stage, int level) {
    Write(fmt::format("TrackStageFailed  stage:{} level:{}", stage, level));
    BraskKit::trackStageFailed(stage, level);
}

void BraskKitManager::TrackItem(const std::string& item) {
    Write("TrackItem  item:" + item);
    BraskKit::trackItem(item);
}

void BraskKitManager::TrackScreen(const std::string& screen) {
    Write("TrackScreen  screen:" + screen);
    BraskKit::trackScreen(screen);
}

void BraskKitManager::TrackClick(const std::string& screen, const std::string& element) {
    Write("TrackClick  screen:" + screen + " element:" + element);
    BraskKit::trackClick(screen, element);
}

void BraskKitManager::TrackSoftIncome(int amount, int total, const std::string& place) {
    Write(fmt::format("TrackSoftIncome  amount:{} total:{} place:{}", amount, total, place));
    BraskKit::trackSoftIncome(amount, total, place);
}

// Income and outcome differ by the kit function called and not by sign; the amount is passed as
// given.
void BraskKitManager::TrackSoftOutcome(int amount, int total, const std::string& place) {
    Write(fmt::format("TrackSoftOutcome  amount:{} total:{} place:{}", amount, total, place));
    BraskKit::trackSoftOutcome(amount, total, place);
}

// Hard and soft amounts use separate kit functions, so the choice of method alone decides which
// one is reported.
void BraskKitManager::TrackHardIncome(int amount, int total, const std::string& place) {
    Write(fmt::format("TrackHardIncome  amount:{} total:{} place:{}", amount, total, place));
    BraskKit::trackHardIncome(amount, total, place);
}

void BraskKitManager::TrackHardOutcome(int amount, int total, const std::string& place) {
    Write(fmt::format("TrackHardOutcome  amount:{} total:{} place:{}", amount, total, place));
    BraskKit::trackHardOutcome(amount, total, place);
}

// The variants without a place call the kit's two-argument form and do not fill in a place of
// their own.
void BraskKitManager::TrackSoftIncome(int amount, int total) {
    Write(fmt::format("TrackSoftIncome  amount:{} total:{}", amount, total));
    BraskKit::trackSoftIncome(amount, total);
}

void BraskKitManager::TrackSoftOutcome(int amount, int total) {
    Write(fmt::format("TrackSoftOutcome  amount:{} total:{}", amount, total));
    BraskKit::trackSoftOutcome(amount, total);
}

void BraskKitManager::TrackHardIncome(int amount, int total) {
    Write(fmt::format("TrackHardIncome  amount:{} total:{}", amount, total));
    BraskKit::trackHardIncome(amount, total);
}

void BraskKitManager::TrackHardOutcome(int amount, int total) {
    Write(fmt::format("TrackHardOutcome  amount:{} total:{}", amount, total));
    BraskKit::trackHardOutcome(amount, total);
}

void BraskKitManager::TrackEvent(const std::string& eventName) {
    Write("TrackEvent  eventName:" + eventName);
    BraskKit::trackEvent(eventName);
}

// The number reaches the kit as decimal text: 5 is sent as the one-element list {"5"}.
void BraskKitManager::TrackEvent(const std::string& eventName, int eventParam) {
    Write(fmt::format("TrackEvent  eventName:{}  eventParam:{}", eventName, eventParam));
    BraskKit::trackEvent(eventName, {Text(eventParam)});
}

// The list carries no parameter names, so position alone identifies a value and the order must
// stay stable. The names in the log line are not sent.
void BraskKitManager::TrackEvent(const std::string& eventName, int eventParam1, int eventParam2) {
    Write(fmt::format("TrackEvent  eventName:{}  eventParam:{}  eventParam2:{}", eventName, eventParam1, eventParam2));
    BraskKit::trackEvent(eventName, {Text(eventParam1), Text(eventParam2)});
}

// Text is sent unchanged, and an empty string still takes up its position in the list.
void BraskKitManager::TrackEvent(const std::string& eventName, const std::string& eventParam) {
    Write("TrackEvent  eventName:" + eventName + "  eventParam:" + eventParam);
    BraskKit::trackEvent(eventName, {eventParam});
}

// The numbers come first and the text last: 1, 2 and "x" are sent as {"1", "2", "x"}.
void BraskKitManager::TrackEvent(const std::string& eventName, int eventParam1, int eventParam2,
                                 const std::string& eventParam) {
    Write("TrackEvent  eventName:" + eventName + " eventParam1:" + Text(eventParam1) +
          " eventParam2:" + Text(eventParam2) + "  eventParam:" + eventParam);
    BraskKit::trackEvent(eventName, {Text(eventParam1), Text(eventParam2), eventParam});
}

// The third number moves the text to the fourth position, whereas the overload above has it third.
void BraskKitManager::TrackEvent(const std::string& eventName, int eventParam1, int eventParam2, int eventParam3,
                                 const std::string& eventParam) {
    Write("TrackEvent  eventName:" + eventName + " eventParam1:" + Text(eventParam1) +
          " eventParam2:" + Text(eventParam2) + " eventParam3:" + Text(eventParam3) + "  eventParam:" + eventParam);
    BraskKit::trackEvent(eventName, {Text(eventParam1), Text(eventParam2), Text(eventParam3), eventParam});
}

void BraskKitManager::TrackEvent(const std::string& eventName, const std::string& eventParam,
                                 const std::string& eventParam2) {
    Write("TrackEvent  eventName:" + eventName + " eventParam:" + eventParam + " eventParam2:" + eventParam2);
    BraskKit::trackEvent(eventName, {eventParam, eventParam2});
}

// Differs from the overload with two numbers and one text only in the type of the second
// parameter, which decides the overload chosen.
void BraskKitManager::TrackEvent(const std::string& eventName, int eventParam1, const std::string& eventParam2,
                                 const std::string& eventParam3) {
    Write("TrackEvent  eventName:" + eventName + " eventParam1:" + Text(eventParam1) + " eventParam2:" + eventParam2 +
          " eventParam3:" + eventParam3);
    BraskKit::trackEvent(eventName, {Text(eventParam1), eventParam2, eventParam3});
}

// Two numbers fill the first two positions and two texts the last two, so 1, 2, "a" and "b" become
// {"1", "2", "a", "b"}.
void BraskKitManager::TrackEvent(const std::string& eventName, int eventParam1, int eventParam2,
                                 const std::string& eventParam3, const std::string& eventParam4) {
    Write("TrackEvent  eventName:" + eventName + " eventParam1:" + Text(eventParam1) +
          " eventParam2:" + Text(eventParam2) + " eventParam3:" + eventParam3 + " eventParam4:" + eventParam4);
    BraskKit::trackEvent(eventName, {Text(eventParam1), Text(eventParam2), eventParam3, eventParam4});
}

void BraskKitManager::ShowBanner() {
    Write("ShowBanner");
    BraskKit::showBanner();
}

void BraskKitManager::HideBanner() {
    Write("HideBanner");
    BraskKit::hideBanner();
}

bool BraskKitManager::ShowRateAppPopup() {
    Write("ShowRateAppPopup");
    // The result is the kit's own answer, returned as it is.
    return BraskKit::showRateAppPopup();
}

// This query and the two consent operations below skip `Write`, so they neither log nor create the
// facade.
bool BraskKitManager::IsInitialized() { return BraskKit::isInitialized(); }

GdprApplicability BraskKitManager::IsGdprApplicable() { return BraskKit::isGdprApplicable(); }

void BraskKitManager::RevokeGdprConsent() { BraskKit::revokeGdprConsent(); }

}  // namespace julienne

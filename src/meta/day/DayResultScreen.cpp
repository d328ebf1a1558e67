/*
 * Pays out the gems of a finished day and moves on to the next level. Creation works out the plain
 * and the multiplied amount and wires the buttons; the show step then reveals the parts on timers.
 * Both choices run through CloseChoice and PlayGemsCollectEffect, which credits the gems and then
 * calls back into CreateNextLevel. The _choiceMade flag keeps the two from both paying. Button
 * steps have a timer list of their own, so a choice can cancel them without stopping the rest of
 * the reveal.
 */
#include "meta/day/DayResultScreen.h"

#include "economy/day/DayProgressController.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "foundation/kit/BraskKitManager.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/tween/MTweenAnimation.h"
#include "meta/day/DayResultPanel.h"
#include "meta/result/IResultRestaurant.h"
#include "meta/result/ResultTweens.h"
#include "restaurant/recipes/RecipeManager.h"
#include "ui/counters/UICollectEffect.h"
#include "ui/counters/UISharedObjects.h"
#include "ui/counters/UIValueCounter.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {
namespace {

constexpr const char* kScreenName = "day_result_screen";
constexpr const char* kSlotPlace = "ad_rewarded_collect_x_reward";
constexpr const char* kCollectXPlace = "ad_rewarded_collect_x_day_result";
constexpr const char* kInterstitialPlace = "ad_interstitial_level_complete";

ScreenManager* Screens() {
    GUIManager* gui = GUIManager::Instance();
    return gui ? gui->GetScreenManager() : nullptr;
}

UISharedObjects* Shared() {
    ScreenManager* screens = Screens();
    return screens ? screens->UiSharedObjects() : nullptr;
}

void CreditGems(int gems) {
    if (StatisticsManager* profile = StatisticsManager::Instance()) profile->AddGems(gems, kScreenName);
}

}  // namespace

void DayResultScreen::OnCreated() {
    ResultScreen::OnCreated();
    std::vector<CustomerReactionType> reactions;
    for (const DayProgressController::LevelResultData& level :
         DayProgressController::GetDayProgressData().levelResultDatas)
        reactions.push_back(level.customerReactionType);

    SetBegin(announcerShowAnimation.Get());
    if (dayResultPanel) dayResultPanel->Initialize(reactions);
    SetBegin(earnedCashPanelShowAnimation.Get());

    // Counted from the same reactions as the faces, so the row and the amount agree. With 12 gems
    // earned and a multiplier of 3, the plain choice pays 12 and collect-x pays 36.
    _earnedGems = DayProgressController::Instance().GetTotalGemsReward(reactions);
    if (earnedCashCountLabel) earnedCashCountLabel->SetText(std::to_string(_earnedGems));
    _gemsMultiplier = GameSettings::Instance().gemsRewardMultiplier;
    _multipliedGems = _gemsMultiplier * _earnedGems;
    for (const Ref<Text>& label : collectXButtonMultiplierLabels) {
        if (label) label->SetText("X" + std::to_string(_gemsMultiplier));
    }
    for (const Ref<Text>& label : collectXButtonLabels) {
        if (label) label->SetText(std::to_string(_multipliedGems));
    }
    // The label is one above the recipe's day: day 0 is shown as 1.
    if (dayNumberLabel) dayNumberLabel->SetText(std::to_string(RecipeManager::Instance().GetCurrentRecipe().day + 1));

    // Stays dead until the collect-x button has finished appearing, so an early tap on the larger
    // area cannot start a video.
    if (additionalCollectXButton) additionalCollectXButton->SetInteractable(false);
    if (collectXButton) {
        collectXButton->Hide(true);
        _clicks.Add(collectXButton->OnClick().Add(this, [this] { ProcessCollectXButtonClick(_multipliedGems); }));
    }
    if (additionalCollectXButton)
        _clicks.Add(
            additionalCollectXButton->onClick.Add(this, [this] { ProcessCollectXButtonClick(_multipliedGems); }));
    if (noButton) {
        noButton->Hide(true);
        _clicks.Add(noButton->OnClick().Add(this, &DayResultScreen::NoButton_OnClick));
    }
}

void DayResultScreen::OnDestroyed() {
    _clicks.Clear();
    _buttonTimers.Clear();
    _timers.Clear();
    ResultScreen::OnDestroyed();
}

void DayResultScreen::ShowStart() {
    ResultScreen::ShowStart();
    BraskKitManager::TrackScreen(kScreenName);
    const bool available = BraskKitManager::IsRewardedAvailable(kSlotPlace);
    BraskKitManager::TrackEvent("slot_on_screen", "get_x_coins", available ? "available" : "unavailable");

    _timers.Add(Timer::After(this, announcerShowDelay, [this] { PlayForward(announcerShowAnimation.Get()); }));
    _timers.Add(Timer::After(this, dayResultPanelShowDelay, [this] {
        if (dayResultPanel) dayResultPanel->Show();
    }));
    _timers.Add(
        Timer::After(this, earnedCashPanelShowDelay, [this] { PlayForward(earnedCashPanelShowAnimation.Get()); }));
    // Two steps in a row: the button appears, then its larger hit area goes live when the
    // animation ends. With a delay of 1 second and an animation of 0.5, that is at 1.5 seconds;
    // without an animation the second step waits 0 seconds. The inner timer joins the same list,
    // so a choice made between the two steps cancels it as well.
    _buttonTimers.Add(Timer::After(this, collectXButtonShowDelay, [this] {
        if (_choiceMade || !collectXButton) return;
        collectXButton->Show(false);
        const MTweenAnimation* show = collectXButton->ShowAnimation();
        _buttonTimers.Add(Timer::After(this, show ? show->Duration() : 0, [this] {
            if (!_choiceMade && additionalCollectXButton) additionalCollectXButton->SetInteractable(true);
        }));
    }));
    _buttonTimers.Add(Timer::After(this, GameSettings::Instance().dayResultRewardSkipButtonShowDelay, [this] {
        if (!_choiceMade && noButton) noButton->Show(false);
    }));

    // The reward is in gems, so their counter takes the place of the coin counter before any gems
    // fly.
    if (UISharedObjects* shared = Shared()) {
        if (UIValueCounter* coins = shared->CoinsCounter()) coins->Hide(false);
        if (UIValueCounter* gems = shared->GemsCounter()) gems->Show(false);
    }
}

void DayResultScreen::HideStart() {
    ResultScreen::HideStart();
    if (UISharedObjects* shared = Shared()) {
        if (UIValueCounter* gems = shared->GemsCounter()) gems->Hide(false);
    }
}

void DayResultScreen::CloseChoice() {
    // Clearing the lists cannot stop a video that is already running; its callback tests this flag
    // instead.
    _choiceMade = true;
    _buttonTimers.Clear();
    _clicks.Clear();
    if (collectXButton) collectXButton->Hide(false);
    if (additionalCollectXButton) additionalCollectXButton->SetInteractable(false);
    if (noButton) noButton->Hide(false);
}

void DayResultScreen::ProcessCollectXButtonClick(int gemsCount) {
    // One video at a time; none once the gems are chosen.
    if (_choiceMade || _videoRunning) return;
    _videoRunning = true;
    BraskKitManager::TrackClick("collect_x", kScreenName);
    // The video can outlast the screen, so the callback holds a reference it can test and its own
    // copy of the amount.
    const Ref<DayResultScreen> self = this;
    BraskKitManager::ShowRewarded(kCollectXPlace, [self, gemsCount](bool earned) {
        DayResultScreen* screen = self.Get();
        if (!screen) {
            // The screen went while the video ran: what was earned is still paid.
            if (earned) CreditGems(gemsCount);
            return;
        }
        screen->_videoRunning = false;
        // An unfinished video leaves the offer open for another try. An earned one is ignored if
        // the plain gems were taken while it ran, so the day is not paid twice.
        if (!earned || screen->_choiceMade) return;
        screen->CloseChoice();
        screen->PlayGemsCollectEffect(gemsCount, [] { CreateNextLevel(false); });
    });
}

void DayResultScreen::NoButton_OnClick() {
    if (_choiceMade) return;
    BraskKitManager::TrackClick("cancel", kScreenName);
    CloseChoice();
    PlayGemsCollectEffect(_earnedGems, [] { CreateNextLevel(true); });
}

void DayResultScreen::PlayGemsCollectEffect(int gemsCount, Callback callback) {
    GUIManager::InputDisable(this);
    const Object* blocker = this;
    // Captures all it needs by value and reads no member, so it can still run after the screen has
    // gone. The credit comes before the callback, so the gems are already added when the next
    // level is created.
    const auto done = [blocker, gemsCount, callback] {
        GUIManager::InputEnable(blocker);
        CreditGems(gemsCount);
        Call(callback);
    };
    ScreenManager* screens = Screens();
    UICollectEffect* effect = screens ? screens->GemsCollectEffect() : nullptr;
    // With nothing to fly, the same closing steps run at once; otherwise input would stay blocked
    // and the next level would not start.
    if (!effect || gemsCount <= 0) {
        done();
        return;
    }
    const Vector3 from = gemsCollectEffectTransform ? gemsCollectEffectTransform->Position() : Vector3{};
    effect->Collect(gemsCount, gemsCount, from, done);
}

// Static, because it is called from callbacks that may run after the screen has gone. Only the
// plain choice passes true: a player who has just watched a rewarded video gets no interstitial on
// top.
void DayResultScreen::CreateNextLevel(bool showInterstitial) {
    if (showInterstitial) BraskKitManager::ShowInterstitial(kInterstitialPlace);
    IResultRestaurant* restaurant = IResultRestaurant::Current();
    if (!restaurant) return;
    restaurant->CreateNextLevel();
    // The hub, when the settings ask for it, is created after the next level.
    if (GameSettings::Instance().showHubAfterDayResult) restaurant->CreateHub();
}

}  // namespace julienne

/*
 * Runs the result screen after a level as two stages of timed steps. The first stage shows the
 * customer's reaction, coins and feedback; leaving it, by a button or after a rewarded video,
 * cancels its pending steps and leads through an optional rating prompt and surprise box to the
 * second. That stage shows the announcer, skin progress and exit buttons, and an exit stores the
 * progress before moving on. Flags for leaving a stage, leaving the screen and paying the video
 * keep late callbacks and repeated taps from running a step twice.
 */
#include "meta/result/DefaultResultScreen.h"

#include <algorithm>

#include "economy/day/DayProgressController.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/progression/SurpriseBoxManager.h"
#include "economy/progression/SurpriseBoxPopup.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Text.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "foundation/audio/BackgroundMusicController.h"
#include "foundation/kit/BraskKitManager.h"
#include "foundation/prefs/CustomPrefs.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/settings/GameSettings.h"
#include "kit/BraskKit.h"
#include "level/Level.h"
#include "meta/result/CoinsRewardPanel.h"
#include "meta/result/IResultRestaurant.h"
#include "meta/result/LevelStagesFeedbackPanel.h"
#include "meta/result/LevelsProgressBar.h"
#include "meta/result/NewSkinProgress.h"
#include "meta/result/ResultTweens.h"
#include "ui/counters/UISharedObjects.h"
#include "ui/counters/UIValueCounter.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {
namespace {

constexpr const char* kScreenName = "result_screen";
constexpr const char* kCollectXPlace = "ad_rewarded_collect_x_level_result";
constexpr const char* kInterstitialPlace = "ad_interstitial_level_complete";
constexpr const char* kRateUsKey = "isRateUs";

ScreenManager* Screens() {
    GUIManager* gui = GUIManager::Instance();
    return gui ? gui->GetScreenManager() : nullptr;
}

UIValueCounter* CoinsCounter() {
    ScreenManager* screens = Screens();
    UISharedObjects* shared = screens ? screens->UiSharedObjects() : nullptr;
    return shared ? shared->CoinsCounter() : nullptr;
}

}  // namespace

// Null when no configured variant matches the screen type, so callers check it before use.
CoinsRewardPanel* DefaultResultScreen::CurrentCoinsRewardPanel() const {
    return _currentScreenInfo ? _currentScreenInfo->coinsRewardPanel.Get() : nullptr;
}

void DefaultResultScreen::OnCreated() {
    ResultScreen::OnCreated();
    IResultRestaurant* restaurant = IResultRestaurant::Current();
    Level* level = restaurant ? restaurant->CurrentLevel() : nullptr;
    // The level's own result gives a starting reaction; the stored record below replaces it when
    // there is one.
    if (restaurant && level) _initialCustomerReactionType = restaurant->GetReaction(level->LevelResult());
    _customerReactionType = _initialCustomerReactionType;

    const GameSettings& settings = GameSettings::Instance();
    _currentScreenType = settings.resultScreenType;
    for (const ScreenInfo& info : screenInfos) {
        // The first entry of the matching type wins. The pointer refers into screenInfos, so that
        // vector must not be resized while the screen lives.
        if (!_currentScreenInfo && info.type == _currentScreenType) _currentScreenInfo = &info;
    }
    // A separate pass, because the active entry has to be known before the others can be switched
    // off.
    for (const ScreenInfo& info : screenInfos) {
        if (info.buttonsRoot) info.buttonsRoot->SetActive(&info == _currentScreenInfo);
        // Every coins panel waits hidden; only the active variant's comes in.
        if (info.coinsRewardPanel) info.coinsRewardPanel->Hide(true, true);
    }

    if (const auto record = DayProgressController::GetLastLevelResultData()) {
        _customerReactionType = record->customerReactionType;
        const int baseCoins = record->coinsReward;
        // The New variant advertises the multiplied reward while the collect count stays at the
        // base. With 50 coins and a multiplier of 3 the panel shows 150 and would fly 50; the
        // difference of 100 is what the video pays. For other types both numbers are equal.
        const int panelCoins =
            _currentScreenType == ResultScreenType::New ? baseCoins * settings.collectXReward : baseCoins;
        if (CoinsRewardPanel* panel = CurrentCoinsRewardPanel())
            panel->Initialize(_customerReactionType, panelCoins, baseCoins);
        for (const Ref<Text>& label : defaultRewardLabels) {
            if (label) label->SetText(std::to_string(baseCoins));
        }
    }

    for (const Ref<UIAnimatedButtonWrapper>& button : nextScreenStageButtons) {
        if (button)
            _nextStageClicks.Add(button->OnClick().Add(this, &DefaultResultScreen::NextScreenStageButton_OnClick));
    }
    if (collectXButton)
        _collectXClicks.Add(collectXButton->OnClick().Add(this, &DefaultResultScreen::ProcessCollectXButtonClick));

    // Decides the exit once: either the delivery room or the next level gets a handler and an
    // active node, not both.
    const bool delivery = restaurant && restaurant->ContentRoomNeedShow();
    if (delivery && deliveryButton)
        _moveOnClicks.Add(deliveryButton->OnClick().Add(this, &DefaultResultScreen::DeliveryButton_OnClick));
    if (!delivery && nextLevelButton)
        _moveOnClicks.Add(nextLevelButton->OnClick().Add(this, &DefaultResultScreen::NextLevelButton_OnClick));
    if (deliveryButton) deliveryButton->GetNode().SetActive(delivery);
    if (nextLevelButton) nextLevelButton->GetNode().SetActive(!delivery);
}

void DefaultResultScreen::OnDestroyed() {
    _nextStageClicks.Clear();
    _collectXClicks.Clear();
    _moveOnClicks.Clear();
    // Covers a screen that is destroyed without an exit button having been used. It runs before
    // the base class teardown.
    ApplySkinProgress();
    ResultScreen::OnDestroyed();
}

void DefaultResultScreen::ShowStart() {
    ResultScreen::ShowStart();
    BraskKitManager::TrackScreen(kScreenName);
    SetBegin(announcerShowAnimation.Get());
    // Hidden at once, so that the timed Show in the first stage has something to bring in.
    for (const Ref<UIAnimatedButtonWrapper>& button : nextScreenStageButtons) {
        if (button) button->Hide(true);
    }
    // The second stage's buttons wait for it, hidden.
    if (nextLevelButton) nextLevelButton->Hide(true);
    if (deliveryButton) deliveryButton->Hide(true);
    if (orderLabel) {
        const int levelNumber =
            StatisticsManager::Instance() ? StatisticsManager::Instance()->CurrentLevelNumber().Value() : 0;
        // The stored level number counts from zero, so level 4 is shown as "5".
        orderLabel->SetText(std::to_string(levelNumber + 1));
    }
    PlayFirstStageAnimations();
}

// Schedules the steps independently; the configured delays, not the order of the code, decide what
// comes first. The restaurant is looked up again when a timer fires, as it may be gone by then.
void DefaultResultScreen::PlayFirstStageAnimations() {
    _firstStageTimers.Add(Timer::After(this, customerEatingAnimationStartDelay, [] {
        if (IResultRestaurant* restaurant = IResultRestaurant::Current()) restaurant->PlayCustomerEating();
    }));
    _firstStageTimers.Add(Timer::After(this, customerReactionDelay, [this] {
        if (IResultRestaurant* restaurant = IResultRestaurant::Current())
            restaurant->PlayCustomerReaction(_customerReactionType);
    }));
    _firstStageTimers.Add(Timer::After(this, customerCommentShowDelay, [this] {
        if (IResultRestaurant* restaurant = IResultRestaurant::Current())
            restaurant->ShowCustomerComment(_customerReactionType);
    }));
    const float buttonsDelay = _currentScreenType == ResultScreenType::New
                                   ? GameSettings::Instance().nextResultScreenStageButtonShowDelay
                                   : nextScreenStageButtonShowDelay;
    nextScreenStageButtonShowDisposable.Dispose();
    nextScreenStageButtonShowDisposable = Timer::After(this, buttonsDelay, [this] {
        for (const Ref<UIAnimatedButtonWrapper>& button : nextScreenStageButtons) {
            if (button) button->Show(false);
        }
    });
    // The same timer is held twice: by its own handle, and in the group that is cleared when the
    // stage ends.
    _firstStageTimers.Add(nextScreenStageButtonShowDisposable);
    _firstStageTimers.Add(Timer::After(this, coinsRewardPanelShowDelay, [this] {
        if (CoinsRewardPanel* panel = CurrentCoinsRewardPanel()) panel->Show(false, true, {});
    }));
    _firstStageTimers.Add(Timer::After(this, levelStagesFeedbackPanelShowDelay, [this] {
        LevelStagesFeedbackPanel* feedback = levelStagesFeedbackPanel.Get();
        IResultRestaurant* restaurant = IResultRestaurant::Current();
        Level* level = restaurant ? restaurant->CurrentLevel() : nullptr;
        if (!feedback) return;
        // The panel is still initialized without a level, with a null rating controller.
        feedback->Initialize(level ? level->ratingController : nullptr);
        feedback->Show();
    }));
}

void DefaultResultScreen::NextScreenStageButton_OnClick() {
    if (_firstStageLeft) return;
    // Set before anything else, so that a second tap or a video finishing later cannot leave the
    // stage again.
    _firstStageLeft = true;
    _nextStageClicks.Clear();
    nextScreenStageButtonShowDisposable.Dispose();
    // Every step of the first stage that has not come yet is dropped: none may re-show what is now hidden.
    _firstStageTimers.Clear();
    // From here on no new video can be started, but one already running still reports its result.
    _collectXClicks.Clear();
    if (BackgroundMusicController* music = BackgroundMusicController::Instance())
        music->SwitchMusic(BackgroundMusicController::MusicType::Main, false);

    const int levelNumber =
        StatisticsManager::Instance() ? StatisticsManager::Instance()->CurrentLevelNumber().Value() : 0;
    // The popups may outlive this screen, so their callbacks look it up through this reference and
    // do nothing to it once it has gone.
    const Ref<DefaultResultScreen> self = this;
    const Callback second = [self] {
        if (DefaultResultScreen* screen = self.Get()) screen->PlaySecondStageAnimations();
    };
    ScreenManager* screens = Screens();
    // The prompt is skipped below the configured level, after it has been answered once, or
    // without a screen manager. With a threshold of 5, level 4 goes straight to the surprise box.
    if (levelNumber < GameSettings::Instance().rateUsPopupLevel || CustomPrefs::GetBool(kRateUsKey, false) ||
        !screens) {
        TryShowSurpriseBox(second);
        return;
    }
    // The flag is stored when the prompt calls back, even if this screen has gone; the second
    // stage continues only if it is still there.
    screens->ShowRateUs([self, second] {
        if (DefaultResultScreen* screen = self.Get()) screen->TryShowSurpriseBox(second);
        BraskKit::showRateAppPopup();
        CustomPrefs::SetBool(kRateUsKey, true);
    });
}

// Offers the multiplied reward for a video. The running flag is released whatever the result, so
// an unfinished video can be tried again; the paid flag stays set.
void DefaultResultScreen::ProcessCollectXButtonClick() {
    // One video at a time, and one payment for the screen.
    if (_collectXRunning || _collectXPaid || _firstStageLeft) return;
    _collectXRunning = true;
    BraskKitManager::TrackClick("collect_x", kScreenName);
    CoinsRewardPanel* panel = CurrentCoinsRewardPanel();
    // Taken now, so that a video that closes after the screen has gone still pays what it earned.
    const int coins = panel ? panel->CoinsCount() : 0;
    const int collected = panel ? panel->CollectCoinsCount() : 0;
    const Ref<DefaultResultScreen> self = this;
    BraskKitManager::ShowRewarded(kCollectXPlace, [self, coins, collected](bool earned) {
        DefaultResultScreen* screen = self.Get();
        if (screen) screen->_collectXRunning = false;
        // With the screen gone there is no paid flag to consult, and an earned video alone decides
        // the payment.
        if (!earned || (screen && screen->_collectXPaid)) return;
        if (screen) {
            screen->_collectXPaid = true;
            // Raised to the full amount before the stage is left, because the coin flight reads
            // this count when its own timer fires.
            if (CoinsRewardPanel* current = screen->CurrentCoinsRewardPanel()) current->SetCollectCoinsCount(coins);
        }
        if (StatisticsManager* profile = StatisticsManager::Instance()) {
            // Adds just the part beyond the base reward: 150 shown and 50 collected adds 100. A
            // zero difference makes no profile change.
            if (coins - collected != 0) profile->AddCoins(coins - collected, kScreenName);
        }
        // If the player left the stage while the video ran, the coins are still paid but the flow
        // is not advanced again.
        if (screen && !screen->_firstStageLeft) screen->NextScreenStageButton_OnClick();
    });
}

// Starts the first stage's exit in either case, then runs the callback once the box is done, or at
// once when there is no box to show.
void DefaultResultScreen::TryShowSurpriseBox(Callback callback) {
    FinishFirstStage();
    IResultRestaurant* restaurant = IResultRestaurant::Current();
    RewardInfo reward;
    if (restaurant && restaurant->RecipeShowsSurpriseBox() &&
        SurpriseBoxManager::Instance().TryGetCurrentRewardInfo(reward)) {
        // The reward is captured by value, as the local is gone when the timer fires.
        _timers.Add(Timer::After(this, surpriseBoxPopupShowDelay, [reward, callback] {
            PopupManager* popups = PopupManager::Instance();
            Popup* shown = popups ? popups->ShowPopup(PopupType::SurpriseBox) : nullptr;
            auto* box = dynamic_cast<SurpriseBoxPopup*>(shown);
            // If the popup cannot be shown, the callback runs here; otherwise the second stage
            // would not start.
            if (!box) {
                Call(callback);
                return;
            }
            box->Initialize(reward, callback);
        }));
        return;
    }
    Call(callback);
}

// Hides what the first stage showed, each part after its own delay, and starts the coin flight.
// These timers go into _timers because _firstStageTimers has just been cleared.
void DefaultResultScreen::FinishFirstStage() {
    _timers.Add(Timer::After(this, customerHideDelay, [] {
        if (IResultRestaurant* restaurant = IResultRestaurant::Current()) restaurant->HideCustomer();
    }));
    _timers.Add(Timer::After(this, coinsRewardPanelHideDelay, [this] {
        if (CoinsRewardPanel* panel = CurrentCoinsRewardPanel()) panel->Hide(false, true);
    }));
    _timers.Add(Timer::After(this, nextScreenStageButtonHideDelay, [this] {
        for (const Ref<UIAnimatedButtonWrapper>& button : nextScreenStageButtons) {
            if (button) button->Hide(false);
        }
    }));
    _timers.Add(Timer::After(this, levelStagesFeedbackPanelHideDelay, [this] {
        if (levelStagesFeedbackPanel) levelStagesFeedbackPanel->Hide();
    }));
    _timers.Add(Timer::After(this, customerCommentHideDelay, [] {
        if (IResultRestaurant* restaurant = IResultRestaurant::Current()) restaurant->HideCustomerComment();
    }));
    // Not wrapped in a timer here, as the panel applies its own delay before the flight.
    if (CoinsRewardPanel* panel = CurrentCoinsRewardPanel()) panel->CollectCash();
    _timers.Add(Timer::After(this, coinsCounterShowDelay, [] {
        if (UIValueCounter* counter = CoinsCounter()) counter->Show(false);
    }));
}

// Brings in the level bar and exit buttons, with lessDelay taken off each delay for the case where
// the skin animation has already used up that time.
void DefaultResultScreen::ShowSecondStageButtons(float lessDelay) {
    // Clamped at zero: with 1.0 taken off, a delay of 1.5 becomes 0.5 and a delay of 0.4 becomes
    // 0.
    const auto after = [lessDelay](float delay) { return std::max(0.0f, delay - lessDelay); };
    if (LevelsProgressBar* bar = levelsProgressBar.Get()) {
        bar->Initialize();
        _timers.Add(Timer::After(this, after(levelsProgressBarShowDelay), [this] {
            // Leaving is checked when the timer fires, so that a late Show does not bring back
            // what an exit has begun to hide.
            if (levelsProgressBar && !_isLeaving) levelsProgressBar->Show();
        }));
    }
    _timers.Add(Timer::After(this, after(nextLevelButtonShowDelay), [this] {
        if (nextLevelButton && !_isLeaving) nextLevelButton->Show(false);
    }));
    _timers.Add(Timer::After(this, after(deliveryButtonShowDelay), [this] {
        if (deliveryButton && !_isLeaving) deliveryButton->Show(false);
    }));
}

// If this level completes the item, say 0.75 plus 0.25 per level, the buttons wait for its
// progress animation and then come with shortened delays. Below 1 they are scheduled alongside it
// at full delay.
void DefaultResultScreen::PlaySecondStageAnimations() {
    _timers.Add(Timer::After(this, announcerShowDelay, [this] { PlayForward(announcerShowAnimation.Get()); }));
    ProgressionManager& progression = ProgressionManager::Instance();
    ProgressionManager::ItemInfo item;
    if (progression.TryGetCurrentItemInfo(item) &&
        progression.CurrentProgressionValue() + progression.ProgressionPerLevel() >= 1) {
        const Ref<DefaultResultScreen> self = this;
        PlayNewObject([self] {
            if (DefaultResultScreen* screen = self.Get()) screen->ShowSecondStageButtons(screen->removeDelay);
        });
        return;
    }
    ShowSecondStageButtons(0);
    PlayNewObject([] {});
}

// Without a current item or a progress panel the callback runs at once, so buttons waiting on it
// still appear. If the player leaves before the timer fires, the callback is not run.
void DefaultResultScreen::PlayNewObject(Callback onFinishCallback) {
    ProgressionManager::ItemInfo item;
    if (!ProgressionManager::Instance().TryGetCurrentItemInfo(item) || !newSkinProgress) {
        Call(onFinishCallback);
        return;
    }
    // Set before the delay, so that leaving early still stores this level's share although the
    // panel has not been shown.
    _hasReward = true;
    _timers.Add(Timer::After(this, newSkinProgressShowDelay, [this, onFinishCallback] {
        if (_isLeaving) return;  // the share is stored on leaving
        if (newSkinProgress) newSkinProgress->Show(onFinishCallback);
    }));
}

// Called by both exits and again on destruction; without a reward on this screen it does nothing.
void DefaultResultScreen::ApplySkinProgress() {
    if (!_hasReward) return;
    if (newSkinProgress) newSkinProgress->ApplyProgress();
}

void DefaultResultScreen::NextLevelButton_OnClick() {
    if (_isLeaving) return;
    _moveOnClicks.Clear();
    StartNextLevel();
}

// The longest of the animations counts, since they hide together: 0.3, 0.5 and 0.4 give 0.5. The
// skin panel's hide animation is not included.
float DefaultResultScreen::GetHideDuration() const {
    float wait = GetDurationWithoutMinDelay(announcerShowAnimation.Get());
    if (nextLevelButton) wait = std::max(wait, GetDurationWithoutMinDelay(nextLevelButton->ShowAnimation()));
    if (deliveryButton) wait = std::max(wait, GetDurationWithoutMinDelay(deliveryButton->ShowAnimation()));
    if (levelsProgressBar) wait = std::max(wait, GetDurationWithoutMinDelay(levelsProgressBar->ShowAnimation()));
    return wait;
}

// Marks the screen as leaving first, which stops the second stage's timers from showing things
// again, then hides everything and moves on after the longest hide.
void DefaultResultScreen::StartNextLevel() {
    _isLeaving = true;
    ApplySkinProgress();
    IResultRestaurant* restaurant = IResultRestaurant::Current();
    const bool dayFinished = restaurant && restaurant->IsDayFinished();
    // The interstitial is requested only when another level follows directly, not when the day
    // result comes next.
    if (!dayFinished) BraskKitManager::ShowInterstitial(kInterstitialPlace);
    // Measured before the hides below start.
    const float wait = GetHideDuration();
    if (announcerShowAnimation) announcerShowAnimation->PlayBackward();
    if (nextLevelButton) nextLevelButton->Hide(false);
    if (deliveryButton) deliveryButton->Hide(false);
    if (levelsProgressBar) levelsProgressBar->Hide();
    if (NewSkinProgress* skin = newSkinProgress.Get(); skin && _hasReward) {
        MTweenAnimation* hide = skin->HideAnimation();
        // Started unless it has ended or is already in its played-forward state. A show animation
        // still in progress is paused first, so the two do not both move the panel.
        if (hide && hide->CurrentState() != MTweenState::EndState &&
            hide->CurrentState() != MTweenState::PlayedForward) {
            if (MTweenAnimation* show = skin->ShowAnimation()) show->Pause();
            hide->PlayForwardFromStart();
        }
    }
    // The day state was read before the wait and is captured, so the destination does not change
    // meanwhile. The restaurant is looked up afresh.
    _timers.Add(Timer::After(this, wait, [dayFinished] {
        if (dayFinished) {
            if (ScreenManager* screens = Screens()) screens->ShowScreen(ScreenType::DayResult, {}, {});
            return;
        }
        if (IResultRestaurant* current = IResultRestaurant::Current()) current->CreateNextLevel();
    }));
}

// Leaves through the delivery room. The next level is created when the room reports that it is
// finished, not when it opens.
void DefaultResultScreen::DeliveryButton_OnClick() {
    if (_isLeaving) return;
    _isLeaving = true;
    BraskKitManager::TrackClick("delivery", kScreenName);
    _moveOnClicks.Clear();
    ApplySkinProgress();
    ScreenManager* screens = Screens();
    // The delivery screen replaces this one, so nothing below holds on to it.
    const auto openRoom = [] {
        if (ScreenManager* manager = Screens()) manager->PlayFadeOut({});
        // Hidden at once for the time in the room and shown again by the callback below.
        if (UIValueCounter* counter = CoinsCounter()) counter->Hide(true);
        IResultRestaurant* restaurant = IResultRestaurant::Current();
        if (!restaurant) return;
        restaurant->OpenContentRoom([] {
            if (IResultRestaurant* current = IResultRestaurant::Current()) current->CreateNextLevel();
            if (UIValueCounter* counter = CoinsCounter()) counter->Show(true);
        });
    };
    // Without a screen manager there is no fade to wait for, so the room opens directly.
    if (screens)
        screens->PlayFadeIn(openRoom);
    else
        openRoom();
}

}  // namespace julienne

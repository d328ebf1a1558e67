#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/reactive/Subscription.h"
#include "level/rating/LevelStageNegativeRatingType.h"
#include "meta/result/ResultScreen.h"
#include "meta/result/ResultScreenType.h"

namespace julienne {

class CoinsRewardPanel;
class IResultRestaurant;
class Level;
class LevelStagesFeedbackPanel;
class LevelsProgressBar;
class MTweenAnimation;
class NewSkinProgress;
class Text;
class UIAnimatedButtonWrapper;

/// The level's result, in two stages. First the customer eats and reacts while the coins and the per-stage faces
/// show, until a next-stage button (or a successful collect-x video) ends it. Then an optional rating popup and
/// surprise box, the announcer, the skin bar, the levels bar and the next-level or delivery button.
///
/// Each button acts once. All timers belong to the screen; those of the first stage are cancelled together when it
/// is left, so nothing of it comes back afterwards.
class DefaultResultScreen final : public ResultScreen {
public:
    /// One variant's buttons and coins panel.
    struct ScreenInfo {
        ResultScreenType type = ResultScreenType::Default;
        Ref<Node> buttonsRoot;
        Ref<CoinsRewardPanel> coinsRewardPanel;
    };

    // Seconds, counted from the start of their stage.
    float customerEatingAnimationStartDelay = 0;
    float customerCommentShowDelay = 0;
    float customerCommentHideDelay = 0;
    std::vector<Ref<UIAnimatedButtonWrapper>> nextScreenStageButtons;
    float nextScreenStageButtonShowDelay = 0;
    float nextScreenStageButtonHideDelay = 0;
    float coinsRewardPanelShowDelay = 0;
    float coinsRewardPanelHideDelay = 0;
    Ref<MTweenAnimation> announcerShowAnimation;
    Ref<Text> orderLabel;
    float announcerShowDelay = 0;
    float coinsCounterShowDelay = 0;
    /// May be absent.
    Ref<LevelsProgressBar> levelsProgressBar;
    float levelsProgressBarShowDelay = 0;
    Ref<UIAnimatedButtonWrapper> nextLevelButton;
    float nextLevelButtonShowDelay = 0;
    Ref<UIAnimatedButtonWrapper> deliveryButton;
    float deliveryButtonShowDelay = 0;
    float customerReactionDelay = 0;
    float customerHideDelay = 0;
    Ref<LevelStagesFeedbackPanel> levelStagesFeedbackPanel;
    float levelStagesFeedbackPanelShowDelay = 0;
    float levelStagesFeedbackPanelHideDelay = 0;
    float surpriseBoxPopupShowDelay = 0;
    std::vector<ScreenInfo> screenInfos;
    std::vector<Ref<Text>> defaultRewardLabels;
    Ref<UIAnimatedButtonWrapper> collectXButton;
    Ref<NewSkinProgress> newSkinProgress;
    float newSkinProgressShowDelay = 1;
    float removeDelay = 0.5f;

    DefaultResultScreen() { currentScreenType = ScreenType::DefaultResultScreen; }

    CustomerReactionType InitialCustomerReactionType() const { return _initialCustomerReactionType; }
    CustomerReactionType CurrentCustomerReactionType() const { return _customerReactionType; }
    ResultScreenType CurrentResultScreenType() const { return _currentScreenType; }
    CoinsRewardPanel* CurrentCoinsRewardPanel() const;
    bool HasReward() const { return _hasReward; }
    bool IsFirstStageLeft() const { return _firstStageLeft; }

    void PlayFirstStageAnimations();
    void NextScreenStageButton_OnClick();
    void ProcessCollectXButtonClick();
    void TryShowSurpriseBox(Callback callback);
    void FinishFirstStage();
    void PlaySecondStageAnimations();
    void PlayNewObject(Callback onFinishCallback);
    void NextLevelButton_OnClick();
    void StartNextLevel();
    float GetHideDuration() const;
    void DeliveryButton_OnClick();

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void ShowStart() override;

private:
    void ShowSecondStageButtons(float lessDelay);
    /// Stores the skin bar's share of this level unless the bar has done it.
    void ApplySkinProgress();

    CustomerReactionType _initialCustomerReactionType = CustomerReactionType::None;
    CustomerReactionType _customerReactionType = CustomerReactionType::None;
    ResultScreenType _currentScreenType = ResultScreenType::Default;
    const ScreenInfo* _currentScreenInfo = nullptr;
    bool _hasReward = false;
    bool _firstStageLeft = false;
    bool _isLeaving = false;
    bool _collectXRunning = false;
    bool _collectXPaid = false;

    Subscription nextScreenStageButtonShowDisposable;
    Subscriptions _firstStageTimers;
    Subscriptions _timers;
    Subscriptions _nextStageClicks;
    Subscriptions _collectXClicks;
    Subscriptions _moveOnClicks;
};

}  // namespace julienne

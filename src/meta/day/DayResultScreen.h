#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/reactive/Subscription.h"
#include "meta/result/ResultScreen.h"

namespace julienne {

class Button;
class DayResultPanel;
class MTweenAnimation;
class Text;
class UIAnimatedButtonWrapper;

/// The end of a day: the customers' faces, the gems they earned, and a choice between the gems multiplied by a video
/// and the plain gems. The gems fly into the counter and are credited, then the next level starts.
///
/// The first choice that goes through is the only one: the pending button timers are cancelled with it, and later
/// taps do nothing.
class DayResultScreen final : public ResultScreen {
public:
    // Seconds from the start of the show.
    float announcerShowDelay = 0;
    Ref<MTweenAnimation> announcerShowAnimation;
    Ref<Text> dayNumberLabel;
    float dayResultPanelShowDelay = 0;
    Ref<DayResultPanel> dayResultPanel;
    float earnedCashPanelShowDelay = 0;
    Ref<MTweenAnimation> earnedCashPanelShowAnimation;
    Ref<Text> earnedCashCountLabel;
    Ref<UIAnimatedButtonWrapper> noButton;
    float collectXButtonShowDelay = 0;
    Ref<UIAnimatedButtonWrapper> collectXButton;
    std::vector<Ref<Text>> collectXButtonLabels;
    /// A larger hit area for collect-x, live once the button has shown.
    Ref<Button> additionalCollectXButton;
    std::vector<Ref<Text>> collectXButtonMultiplierLabels;
    Ref<Node> gemsCollectEffectTransform;

    DayResultScreen() { currentScreenType = ScreenType::DayResult; }

    int EarnedGems() const { return _earnedGems; }
    int GemsMultiplier() const { return _gemsMultiplier; }
    int MultipliedGems() const { return _multipliedGems; }
    bool IsChoiceMade() const { return _choiceMade; }

    void ProcessCollectXButtonClick(int gemsCount);
    void NoButton_OnClick();
    /// Blocks input while the gems fly, credits them and calls back; the gems are credited also when the screen
    /// goes before the flight ends.
    void PlayGemsCollectEffect(int gemsCount, Callback callback);
    static void CreateNextLevel(bool showInterstitial);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void ShowStart() override;
    void HideStart() override;

private:
    /// Ends the offer: the buttons go and none of their pending show steps comes.
    void CloseChoice();

    int _earnedGems = 0;
    int _gemsMultiplier = 1;
    int _multipliedGems = 0;
    bool _choiceMade = false;
    bool _videoRunning = false;

    Subscriptions _buttonTimers;
    Subscriptions _timers;
    Subscriptions _clicks;
};

}  // namespace julienne

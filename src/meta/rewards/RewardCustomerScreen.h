#pragma once

#include <string>
#include <vector>

#include "economy/items/ShopItemBase.h"
#include "economy/rewards/RewardCustomerManager.h"
#include "engine/core/Callback.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Template.h"
#include "meta/rewards/RewardArt.h"
#include "ui/screens/Screen.h"

namespace julienne {

class Image;
class MTweenAnimation;
class RewardCustomerScreenButton;
class UIAnimatedButtonWrapper;

/// The reward customer's three prize cards. The first tap is free; after it every other card offers a prize for a
/// video. What a tap wins depends only on its rank: the tap whose rank was drawn by weight wins the epic prize (shown
/// at the top from the start), the others a random prize of the rest. The cancel button comes a set time after the
/// first tap (at once when nothing could be drawn) and hands over to the ordering customer.
///
/// Input stays blocked from a tap until its prize is the player's, so leaving never loses a prize that was earned.
class RewardCustomerScreen final : public Screen {
public:
    struct EventDesc {
        std::vector<std::string> slotsOnScreen;
        void Fields(Archive& archive) { archive("slotsOnScreen", slotsOnScreen); }
    };

    Ref<Image> topPrizeIcon;
    Ref<Image> moneyImage;
    /// Where the top prize's 3D preview is made when it is not coins.
    std::vector<PreviewSpot> topPrizeSpots;
    Ref<MTweenAnimation> showTopPrizeWinAnimation;
    Ref<MTweenAnimation> showScreenAnimation;
    Template buttonTemplate;
    Ref<Node> buttonsParent;
    Ref<UIAnimatedButtonWrapper> cancelButton;

    RewardCustomerScreen() { currentScreenType = ScreenType::RewardCustomer; }

    RewardCustomerScreenButton* CreateButton(const RewardCustomerReward& reward);
    void ProcessUnrewardedClick(RewardCustomerScreenButton& button, Callback onFinish);
    void ProcessRewardedClick(RewardCustomerScreenButton& button, Callback onFinish);

    const std::vector<Ref<RewardCustomerScreenButton>>& Buttons() const { return _rewardCustomerScreenButtons; }
    /// The tap rank that wins the epic prize; -1 when none can.
    int EpicTapIndex() const { return _epicTapIndex; }
    int TapCounter() const { return _tapCounter; }
    /// The drawn prizes in card order; empty when the draw failed.
    const std::vector<RewardCustomerReward>& DrawnRewards() const { return _drawn; }
    Node* TopPrizePreview() const { return _topPrizePreview.Get(); }

    void OnCreate() override;
    void OnDestroy() override;

protected:
    void ShowStart() override;

private:
    void OnButtonClick(RewardCustomerScreenButton& button);
    /// The prize for the tap of rank `tap`: the epic one at its rank, else one of the pool, else any drawn prize
    /// not yet granted.
    int ChoosePrize(int tap);
    bool IsGranted(int prize) const;
    void Leave();

    std::vector<Ref<RewardCustomerScreenButton>> _rewardCustomerScreenButtons;
    std::vector<RewardCustomerReward> _drawn;
    /// Index into `_drawn`; -1 without an epic prize.
    int _epicPrize = -1;
    /// Indexes into `_drawn` of the non-epic prizes not yet handed to a card.
    std::vector<int> _pool;
    /// Per card, the index into `_drawn` of the prize it holds now.
    std::vector<int> _assigned;
    int _epicTapIndex = -1;
    int _tapCounter = 0;
    bool _leaving = false;
    Ref<Node> _topPrizePreview;
    Subscriptions _timers;
    Subscriptions _clicks;
};

}  // namespace julienne

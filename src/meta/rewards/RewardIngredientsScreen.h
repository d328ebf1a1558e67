#pragma once

#include <string>
#include <vector>

#include "economy/rewards/RewardIngredientsData.h"
#include "engine/core/Callback.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "ui/screens/Screen.h"

namespace julienne {

class FridgeContainer;
class MTweenAnimation;
class RewardIngredientsScreenButton;
class Text;
class UIAnimatedButtonWrapper;

/// The anchors of one layout: one per offer, in offer order, and the row under which the offer cards go.
struct RewardIngredientsScreenIngredientTransformInfo {
    std::vector<Ref<Node>> transformsInfos;
    Ref<Node> horizontalLayoutGroup;
};

/// Has no user.
struct RewardIngredientsScreenCellInfo {
    Ref<Node> objectTransform;
};

/// The reward-ingredients customer sells up to three new ingredients, each shown as its filled fridge box: two for
/// coins and the last, the premium one, for a video. A separate video button pays coins. A bought ingredient's pieces
/// fly out of the box and its lid closes. The screen hides itself once everything has been taken, or through its
/// cancel button, and hands over to the ordering customer exactly once.
class RewardIngredientsScreen final : public Screen {
public:
    struct CurvePointData {
        /// Absolute world height.
        float height = 30;
        /// Where along the way from start to end, 0 to 1.
        float positionFactor = 0;
    };
    struct FlyAnimation {
        std::vector<CurvePointData> intermediatePoints{{30, 0.1f}, {30, 0.9f}};
        /// Seconds.
        float duration = 0.75f;
        /// From the elapsed share to the share of the way.
        Curve curve = Curve::Linear();
    };
    struct EventDesc {
        std::vector<std::string> slotsOnScreen;
        void Fields(Archive& archive) { archive("slotsOnScreen", slotsOnScreen); }
    };

    Ref<MTweenAnimation> showScreenAnimation;
    Ref<MTweenAnimation> hideScreenAnimation;
    Template buttonTemplate;
    Ref<UIAnimatedButtonWrapper> cancelButton;
    Ref<UIAnimatedButtonWrapper> adsButton;
    /// One layout per possible number of offers.
    std::vector<RewardIngredientsScreenIngredientTransformInfo> ingredientTransformInfos;
    std::vector<Ref<Text>> rewardButtonLabels;
    FlyAnimation ingredientsFlyAnimation;
    Ref<Node> ingredientsFlyTarget;
    // Seconds.
    float ingredientsFlyStartDelay = 0.2f;
    float ingredientsFlyIntermediateDelay = 0.1f;
    float fridgeContainerCloseDelay = 0.5f;
    Ref<Node> coinsCollectEffectTransform;
    float screenAutoHideDelay = 0.5f;
    float firstButtonShowDelay = 0.1f;
    float showDelayBetweenButtons = 0.1f;
    /// Paid by the video button.
    int coinsCount = 0;
    int ingredientsCollectCount = 0;
    bool isAdsButtonClicked = false;

    RewardIngredientsScreen() { currentScreenType = ScreenType::RewardIngredientsScreen; }

    RewardIngredientsScreenButton* CreateButton(const RewardIngredientsCostInfo& info, Node* parent, int index,
                                                bool isRewarded);
    void ProcessUnrewardedClick(RewardIngredientsScreenButton& button, Callback callback);
    void ProcessRewardedClick(RewardIngredientsScreenButton& button, Callback callback);
    void TryClose();
    void CancelButton_OnClick();
    void AdsButton_OnClick();
    Routine IngredientsFlyRoutine(std::vector<Ref<Node>> pieces, Callback onLastFlightStart);
    Routine FlyRoutine(Ref<Node> piece, Vector3 end, FlyAnimation animation);
    static std::vector<Vector3> GetCurvePoints(Vector3 start, const std::vector<CurvePointData>& points, Vector3 end);
    /// The point of a path at share `s`: a cubic for four points, a lower order for fewer, and for more a cubic from
    /// its ends and the points next to them.
    static Vector3 PathPoint(const std::vector<Vector3>& path, float s);
    void CheckAllButtonsClick() {}

    const std::vector<Ref<RewardIngredientsScreenButton>>& Buttons() const { return _rewardCustomerScreenButtons; }
    /// The offer's fridge box, or null.
    FridgeContainer* ContainerOf(int offer) const;
    const std::vector<Ref<Node>>& PiecesOf(int offer) const;
    bool IsBought(int offer) const;
    bool IsHandingOver() const { return _handingOver; }

    void OnCreate() override;
    void OnDestroy() override;

protected:
    void ShowStart() override;

private:
    struct Offer {
        bool bought = false;
        Ref<FridgeContainer> container;
        std::vector<Ref<Node>> pieces;
    };

    void OnButtonClick(int offer);
    void Collect(int offer);
    void SendItemLose();
    /// Plays the hide and then brings the ordering customer; only the first call does anything.
    void HandOver();

    std::vector<Ref<RewardIngredientsScreenButton>> _rewardCustomerScreenButtons;
    std::vector<Offer> _offers;
    bool _closing = false;
    bool _handingOver = false;
    bool _videoRunning = false;
    Subscriptions _timers;
    Subscriptions _clicks;
};

}  // namespace julienne

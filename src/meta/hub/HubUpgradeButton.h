#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace julienne {

class HubContent;
class HubScreen;
class MTweenAnimation;
class Text;
class UIAnimatedButtonWrapper;

/// The button that floats over one hub object. It shows one variant at a time: build or upgrade for gems, upgrade
/// for a video, locked until a day, or not affordable; at the last level it hides.
class HubUpgradeButton final : public Component {
public:
    NESTED_NAMED_ENUM(ButtonType, Gems = 0, Rewarded = 1, Lock = 2, Build = 3, NoMoney = 4, None = 10);

    struct TypedButton {
        ButtonType buttonType = ButtonType::None;
        Ref<UIAnimatedButtonWrapper> animatedButtonWrapper;
    };

    /// Raised after an upgrade paid by a video.
    Event<> onRewardedShown;
    Ref<Text> dayOpenLabel;
    std::vector<Ref<Text>> gemsCostsLabel;
    /// One variant per type; the first of a type is used.
    std::vector<TypedButton> typedButtons;
    Ref<MTweenAnimation> showAnimation;
    Ref<MTweenAnimation> hideAnimation;

    HubContent* CachedHubContent() const { return _cachedHubContent.Get(); }
    Event<>& OnRewardedShown() { return onRewardedShown; }
    ButtonType CurrentButtonType() const { return _urrentButtonType; }

    void Initialize(HubContent& content, HubScreen& screen);
    void Show(bool immediately, Callback callback = {});
    void Hide(bool immediately, Callback callback = {});
    /// Chooses the variant from the object's state and swaps to it.
    void CheckCost(bool animated);
    /// Turns the button into the video offer.
    void ShowRewarded();

    /// The day index of the player's current level, read afresh.
    static int CurrentDay();
    /// What `CheckCost` would show now, below the last level.
    static ButtonType TypeFor(const HubContent& content, int day);

    void OnCreate() override;
    void OnDestroy() override;

private:
    TypedButton* Find(ButtonType type);
    void OnTypedButtonClick(ButtonType type);
    void ShowVariant(int day);
    void RefreshCostLabels();

    Ref<HubContent> _cachedHubContent;
    Ref<HubScreen> _cachedHubScreen;
    ButtonType _urrentButtonType = ButtonType::None;
    /// The variant waiting for the previous one to hide; a newer choice or the video offer cancels it.
    Subscription _pendingSwap;
    Subscription _showEnd;
    Subscriptions _taps;
};

}  // namespace julienne

#pragma once

#include <vector>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Template.h"
#include "restaurant/recipes/RecipeBook.h"
#include "ui/game/GameScreen.h"
#include "ui/game/UILevelStage.h"

namespace julienne {

class FoodDecorationLevelStage;
class FoodDecorationReturnButton;
class IFoodDecoration;
class UIAnimatedButtonWrapper;

/// The heads-up display of the decoration stages, apart from the dish's decoration type: a title, the first-time tap
/// and swipe hints, the skip button, the premium button and one return button per decoration on offer. Bound to a
/// stage that is not a food decoration stage of its own type (the drink), it shows its title and hints only.
/// `UIBaseDecorationLevelStage<T>` gives it its type.
class UIFoodDecorationLevelStage : public UILevelStage {
public:
    NESTED_NAMED_ENUM(TutorialState, None = 0, Tap = 1, Swipe = 2);
    struct FoodDecorationReturnButtonInfo {
        FoodDecorationValueType valueType = FoodDecorationValueType::Default;
        Ref<Node> parent;
    };

    Ref<MTweenAnimation> titleShowAnimation, titleHideAnimation;
    /// Seconds.
    float nextStageButtonShowDelay = 2;
    Ref<UIAnimatedButtonWrapper> nextStageButton;
    Ref<UIAnimatedButtonWrapper> premiumDecorationButton;
    Ref<MTweenAnimation> tapTutorialShowAnimation, tapTutorialHideAnimation;
    Ref<MTweenAnimation> swipeTutorialShowAnimation, swipeTutorialHideAnimation;
    Template returnButtonTemplate;
    std::vector<FoodDecorationReturnButtonInfo> returnButtonInfos;

    TutorialState CurrentTutorialState() const { return _currentTutorialState; }
    const std::vector<Ref<FoodDecorationReturnButton>>& ReturnButtons() const { return _returnButtons; }
    FoodDecorationLevelStage* BoundStage() const { return _cachedDecorationLevelStage; }

    void SetLevelStage(IGameScreenStage& stage) override;
    void OnCreate() override;
    void OnDestroy() override;

protected:
    void ShowInternal(bool immediately) override;
    void HideInternal(bool immediately) override;
    /// Whether this display serves the stage: a food decoration stage of its own decoration type.
    virtual bool Serves(const FoodDecorationLevelStage& stage) const = 0;

private:
    bool IsTutorial() const;
    void SkipAction();
    void PremiumAction();
    void ShowHint(MTweenAnimation* show);
    void HideHint(MTweenAnimation* show, MTweenAnimation* hide, bool immediately);
    void ShowNextStageButton();
    /// Fades the title away, once a showing.
    void HideTitle(bool immediately);
    FoodDecorationReturnButton* ButtonOf(const IFoodDecoration& decoration) const;

    Ref<FoodDecorationLevelStage> _cachedDecorationLevelStage;
    std::vector<Ref<FoodDecorationReturnButton>> _returnButtons;
    TutorialState _currentTutorialState = TutorialState::None;
    bool _isHidden = true;
    bool _isTitleShown = false;
    Subscription _skipTimer;
    Subscriptions _stageListeners, _shownListeners;
    Subscription _finishingListener, _returnClicks;
};

}  // namespace julienne

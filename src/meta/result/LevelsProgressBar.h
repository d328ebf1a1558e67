#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "meta/result/IResultRestaurant.h"

namespace julienne {

class MTweenAnimation;
class RectTransform;

/// One level of the block on the levels bar, with a timeline per state that brings the slot into it.
class LevelsProgressBarItem : public Component {
public:
    NESTED_NAMED_ENUM(State, NotReadyToPass = 0, ReadyToPass = 1, Passed = 2);
    struct StateData {
        State state = State::NotReadyToPass;
        Ref<MTweenAnimation> showAnimation;
    };

    std::vector<StateData> stateDatas;

    void Initialize() { ResetAnimations(); }
    /// Without data for the state nothing happens and the callback never comes.
    void PlayStateAnimation(State state, bool immediately, Callback callback);
    void ResetAnimations();
    void ResetOtherTweens(State state);

private:
    Subscription _stateListener;
};

/// A slot that also shows the icon of the station unlocked just before it.
class LevelsProgressBarContentItem final : public LevelsProgressBarItem {
public:
    Ref<Image> iconImage;

    void Initialize(SpritePtr icon);
};

/// The row of the levels of the current block of days: played ones passed, the one just played turning passed, the
/// next one turning ready.
class LevelsProgressBar final : public Component {
public:
    static constexpr int DaysCount = 3;

    Template itemTemplate;
    Template contentItemTemplate;
    Ref<RectTransform> itemsLayoutGroup;
    float distanceBetweenItems = 75;
    Ref<MTweenAnimation> showAnimation;

    MTweenAnimation* ShowAnimation() const { return showAnimation.Get(); }
    const std::vector<Ref<LevelsProgressBarItem>>& Items() const { return _items; }
    int CurrentRecipeIndex() const { return _currentRecipeIndex; }

    /// Builds the slots anew from the restaurant's block.
    void Initialize();
    void Show();
    void Hide();
    void CreateItems(const std::vector<IResultRestaurant::BlockRecipe>& recipes);
    LevelsProgressBarItem* CreateItem();
    LevelsProgressBarItem* CreateContentItem(SpritePtr icon);
    void SetLayoutWidth(float width);

private:
    std::vector<Ref<LevelsProgressBarItem>> _items;
    int _recipesCount = 0;
    int _currentRecipeIndex = 0;
    Subscription _showListener;
};

}  // namespace julienne

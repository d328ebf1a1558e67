/*
 * Builds a row with one slot per recipe of the current block and moves it on by one level when
 * shown. Initialize asks the registered restaurant for the recipes and the current position, then
 * sets the slots' starting states without animation. Show relies on that index: once the bar's own
 * animation ends, the current slot turns passed, and when that ends the next one turns ready. Each
 * slot runs its own state timelines, and the callbacks between them keep the order.
 */
#include "meta/result/LevelsProgressBar.h"

#include <algorithm>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/scene/Node.h"
#include "meta/result/ResultTweens.h"

namespace julienne {

void LevelsProgressBarItem::ResetAnimations() {
    for (const StateData& data : stateDatas) SetBegin(data.showAnimation.Get());
}

// Leaves the given state's timeline alone, because that one now holds the slot's look.
void LevelsProgressBarItem::ResetOtherTweens(State state) {
    for (const StateData& data : stateDatas) {
        if (data.state != state) SetBegin(data.showAnimation.Get());
    }
}

void LevelsProgressBarItem::PlayStateAnimation(State state, bool immediately, Callback callback) {
    const auto data = std::find_if(stateDatas.begin(), stateDatas.end(),
                                   [state](const StateData& entry) { return entry.state == state; });
    if (data == stateDatas.end()) return;
    MTweenAnimation* animation = data->showAnimation.Get();
    if (immediately) {
        SetEnd(animation);
        ResetOtherTweens(state);
        Call(callback);
        return;
    }
    // The previous state's timeline stays where it is while the new one plays, and is put back
    // only when that has ended.
    SetBegin(animation);
    // Drops the wait for an earlier change, so its reset and callback cannot arrive in the middle
    // of this one.
    _stateListener.Dispose();
    _stateListener = PlayForwardThen(animation, this, [this, state, callback] {
        ResetOtherTweens(state);
        Call(callback);
    });
}

void LevelsProgressBarContentItem::Initialize(SpritePtr icon) {
    // This Initialize hides the base one, which is not virtual, so the reset has to be called by
    // its qualified name.
    LevelsProgressBarItem::Initialize();
    if (iconImage) iconImage->SetSprite(std::move(icon));
}

LevelsProgressBarItem* LevelsProgressBar::CreateItem() {
    if (!itemTemplate) return nullptr;
    Node* node = Instantiate(itemTemplate, itemsLayoutGroup ? &itemsLayoutGroup->GetNode() : &GetNode());
    LevelsProgressBarItem* item = node ? node->Get<LevelsProgressBarItem>() : nullptr;
    if (!item) return nullptr;
    node->SetLocalPosition({}).SetLocalRotation(Quaternion()).SetLocalScale(1.0f);
    item->Initialize();
    return item;
}

LevelsProgressBarItem* LevelsProgressBar::CreateContentItem(SpritePtr icon) {
    // Without a content template the slot is a plain one: the icon is lost, but the row keeps its
    // length.
    if (!contentItemTemplate) return CreateItem();
    Node* node = Instantiate(contentItemTemplate, itemsLayoutGroup ? &itemsLayoutGroup->GetNode() : &GetNode());
    auto* item = node ? node->Get<LevelsProgressBarContentItem>() : nullptr;
    if (!item) return nullptr;
    node->SetLocalPosition({}).SetLocalRotation(Quaternion()).SetLocalScale(1.0f);
    item->Initialize(std::move(icon));
    return item;
}

void LevelsProgressBar::CreateItems(const std::vector<IResultRestaurant::BlockRecipe>& recipes) {
    // A station's icon goes on the slot after the recipe that unlocks it.
    SpritePtr previousStation;
    // If the second of three recipes unlocks a station, the third slot carries its icon. A station
    // unlocked by the last recipe appears nowhere in this row.
    for (const IResultRestaurant::BlockRecipe& recipe : recipes) {
        LevelsProgressBarItem* item = previousStation ? CreateContentItem(previousStation) : CreateItem();
        // A slot that could not be created is still stored, as null, so that positions in _items
        // stay equal to recipe positions. The loops over the slots therefore check for null.
        _items.emplace_back(item);
        previousStation = recipe.unlockedStationIcon;
    }
}

void LevelsProgressBar::SetLayoutWidth(float width) {
    if (itemsLayoutGroup) itemsLayoutGroup->SetWidth(width);
}

void LevelsProgressBar::Initialize() {
    SetBegin(showAnimation.Get());
    std::vector<IResultRestaurant::BlockRecipe> recipes;
    _currentRecipeIndex = 0;
    // With no restaurant registered the list stays empty, no slots are made and the row's width
    // becomes 0.
    if (IResultRestaurant* restaurant = IResultRestaurant::Current())
        recipes = restaurant->GetBlockRecipes(DaysCount, _currentRecipeIndex);
    _recipesCount = static_cast<int>(recipes.size());
    CreateItems(recipes);
    for (int i = 0; i < static_cast<int>(_items.size()); ++i) {
        LevelsProgressBarItem* item = _items[static_cast<size_t>(i)].Get();
        if (!item) continue;
        // For position 2 of 5, slots 0 and 1 are passed, slot 2 is ready, and 3 and 4 keep the
        // beginning set when they were created.
        if (i < _currentRecipeIndex) item->PlayStateAnimation(LevelsProgressBarItem::State::Passed, true, {});
        if (i == _currentRecipeIndex) item->PlayStateAnimation(LevelsProgressBarItem::State::ReadyToPass, true, {});
    }
    // At the default distance of 75, five recipes make a row 375 wide.
    SetLayoutWidth(distanceBetweenItems * static_cast<float>(_recipesCount));
    if (itemsLayoutGroup) {
        if (auto* group = itemsLayoutGroup->GetNode().Get<HorizontalLayoutGroup>())
            group->spacing = distanceBetweenItems;
    }
}

void LevelsProgressBar::Show() {
    _showListener.Dispose();
    _showListener = PlayForwardThen(showAnimation.Get(), this, [this] {
        const int index = _currentRecipeIndex;
        // The position comes from the restaurant and is not checked earlier, so an empty row or a
        // position outside it ends here.
        if (index < 0 || index >= static_cast<int>(_items.size()) || !_items[static_cast<size_t>(index)]) return;
        _items[static_cast<size_t>(index)]->PlayStateAnimation(
            LevelsProgressBarItem::State::Passed, false, [this, index] {
                const size_t next = static_cast<size_t>(index) + 1;
                // When the current slot is the last of the block there is no next one, and the
                // chain ends with the passed state.
                if (next < _items.size() && _items[next])
                    _items[next]->PlayStateAnimation(LevelsProgressBarItem::State::ReadyToPass, false, {});
            });
    });
}

void LevelsProgressBar::Hide() {
    // If the bar is hidden before its show has ended, the slots do not start to change. A slot
    // already changing has its own listener and carries on.
    _showListener.Dispose();
    if (showAnimation) showAnimation->PlayBackward();
}

}  // namespace julienne

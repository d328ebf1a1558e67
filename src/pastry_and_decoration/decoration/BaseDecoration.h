#pragma once

#include <functional>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "pastry_and_decoration/decoration/IFoodDecoration.h"

namespace julienne {

/// What every decoration shares: the ingredient it adds, whether the player may use it, its value type for the
/// score, whether it has put anything on the dish, and its progress events. The concrete decorations override the
/// start and the stop.
class BaseDecoration : public Component, public IFoodDecoration {
public:
    /// `None` for a purely visual decoration.
    IngredientType ingredientType = IngredientType::None;

    /// Raised when any decoration first puts something on a dish.
    static Event<BaseDecoration&>& OnUsed();

    IngredientType GetIngredientType() const override { return ingredientType; }
    FoodDecorationEvent& OnMinProgressReached() override { return _onMinProgressReached; }
    FoodDecorationEvent& OnMaxProgressReached() override { return _onMaxProgressReached; }
    FoodDecorationState CurrentState() const override { return _currentState; }
    FoodDecorationValueType ValueType() const override { return _valueType; }
    bool IsUsed() const override { return _isUsed; }
    /// Raises `OnUsed` when it becomes true; becoming false raises nothing.
    void SetIsUsed(bool used);
    bool IsPurchased() const { return _isPurchased; }

    void Initialize(Level* level, LevelStage* levelStage, bool isPurchased, FoodDecorationValueType valueType) override;
    void StartDecoration(Callback onFinish) override;
    void StopDecoration(Callback onFinish) override;
    /// A rewarded advertisement; `callback` gets `IsPurchased` when it closes. It is dropped when this decoration
    /// is gone by then.
    void TryPurchase(std::function<void(bool)> callback);

    void OnDestroy() override;

    /// The rewarded place of a premium decoration.
    static constexpr const char* kPremiumRewardedPlace = "ad_rewarded_collect_premium_decoration";

protected:
    void SetCurrentState(FoodDecorationState state) { _currentState = state; }
    LevelStage* CachedLevelStage() const { return _cachedLevelStage; }
    Level* CachedLevel() const { return _cachedLevel; }
    /// Raises the event with this decoration, then drops its listeners: each moment is told once.
    void RaiseOnce(FoodDecorationEvent& event);

private:
    Ref<Level> _cachedLevel;
    Ref<LevelStage> _cachedLevelStage;
    bool _isUsed = false;
    bool _isPurchased = false;
    FoodDecorationValueType _valueType = FoodDecorationValueType::None;
    FoodDecorationState _currentState = FoodDecorationState::None;
    FoodDecorationEvent _onMinProgressReached;
    FoodDecorationEvent _onMaxProgressReached;
};

}  // namespace julienne

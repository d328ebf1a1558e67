#pragma once

#include "engine/core/Callback.h"
#include "engine/reactive/Event.h"
#include "foundation/util/TransformData.h"
#include "pastry_and_decoration/decoration/DecorationTypes.h"
#include "restaurant/recipes/IngredientType.h"
#include "restaurant/recipes/RecipeBook.h"

namespace julienne {

class IFoodDecoration;
class Level;
class LevelStage;
class Node;

/// Tells which decoration reached a moment.
using FoodDecorationEvent = Event<IFoodDecoration&>;

/// What lies on the offer plate for a decoration: the tool or the piece.
class IDecorationPlateObject {
public:
    virtual ~IDecorationPlateObject() = default;
    virtual Node& Transform() const = 0;
    /// Local pose under its slot on the plate.
    virtual const TransformData& SpawnTransformData() const = 0;
};

/// One decoration on offer, as the stage and its display see it.
class IFoodDecoration {
public:
    virtual ~IFoodDecoration() = default;
    virtual IngredientType GetIngredientType() const = 0;
    virtual FoodDecorationEvent& OnMinProgressReached() = 0;
    virtual FoodDecorationEvent& OnMaxProgressReached() = 0;
    virtual FoodDecorationState CurrentState() const = 0;
    virtual IDecorationPlateObject* DecorationPlateObject() const = 0;
    virtual FoodDecorationValueType ValueType() const = 0;
    virtual bool IsUsed() const = 0;
    virtual void Initialize(Level* level, LevelStage* levelStage, bool isPurchased,
                            FoodDecorationValueType valueType) = 0;
    /// `onFinish` (may be empty) runs when the decoration is ready for the finger.
    virtual void StartDecoration(Callback onFinish) = 0;
    virtual void StopDecoration(Callback onFinish) = 0;
};

}  // namespace julienne

#pragma once

#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "restaurant/recipes/RecipeRecords.h"

namespace julienne {

class Collider;
class Cuttable;
class IRecipe;
class Rigidbody;
class TriggerHandler;

/// Sits on the tableware container that follows the fridge. While the fridge stage runs it keeps, per kind, the
/// pieces lying in the container's trigger and says when a kind arrives or is gone, with the recipe's judgement of
/// it; it also picks where a flying piece lands. It counts pieces, it weighs nothing.
class KitchenScalesContainer : public Component {
public:
    struct TargetArea {
        /// From the scales' world position.
        Vector3 center;
        /// Along the world axes.
        Vector3 extents{0.5f, 0.1f, 0.5f};
    };

    IngredientEvent ingredientEvent;
    TargetArea ingredientsTargetAreaBounds;

    IngredientEvent& GetIngredientEvent() { return ingredientEvent; }
    void SetRecipe(std::shared_ptr<IRecipe> recipe, TriggerHandler* detectTrigger);
    void StartInteract();
    void StopInteract();
    /// A random world position at which the piece's collider centre lies inside the landing area shrunk by the
    /// piece's largest half-size.
    Vector3 GetIngredientTargetPosition(const Cuttable& cuttable) const;
    /// Kinds with at least one piece inside, in enumeration order.
    std::vector<IngredientType> GetIngredientTypes() const;
    IngredientEmotion Judge(IngredientType type) const;

    void OnDestroy() override;

private:
    void OnEnter(TriggerHandler& handler, Collider& other);
    void OnExit(TriggerHandler& handler, Collider& other);
    void RemoveTriggerListeners();

    std::shared_ptr<IRecipe> _recipe;
    Ref<TriggerHandler> _trigger;
    std::map<IngredientType, std::vector<Ref<Cuttable>>> _ingredients;
    std::vector<Ref<Rigidbody>> _bodies;
};

}  // namespace julienne

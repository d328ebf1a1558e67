/*
 * Tracks which kinds of ingredient lie in a trigger and raises an event when a kind's first piece
 * enters or its last one leaves. SetRecipe supplies the recipe and trigger, StartInteract hooks
 * the trigger's events to OnEnter and OnExit, and StopInteract unhooks them. Both handlers work on
 * two records that must agree: a flat list of bodies, used to spot repeats, and a map of pieces by
 * kind. Picking a landing position is separate and touches neither record.
 */
#include "stations/fridge/KitchenScalesContainer.h"

#include <algorithm>

#include "cutting/Cuttable.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "foundation/physics/TriggerHandler.h"
#include "restaurant/recipes/IRecipe.h"

namespace julienne {

// Comes before StartInteract, which does nothing without a trigger. Change the trigger only while
// stopped, because listeners are removed from whichever trigger is held at that moment.
void KitchenScalesContainer::SetRecipe(std::shared_ptr<IRecipe> recipe, TriggerHandler* detectTrigger) {
    _recipe = std::move(recipe);
    _trigger = detectTrigger;
}

void KitchenScalesContainer::StartInteract() {
    TriggerHandler* trigger = _trigger;
    if (!trigger) return;
    trigger->GetNode().SetActive(true);
    trigger->onIngredientEnteredEvent.Add(
        this, [this](TriggerHandler& handler, Collider& other) { OnEnter(handler, other); });
    trigger->onTriggerExitEvent.Add(this, [this](TriggerHandler& handler, Collider& other) { OnExit(handler, other); });
}

void KitchenScalesContainer::StopInteract() {
    // Drops the listeners of other objects too, so the ribbon has to add itself again for the next
    // run.
    ingredientEvent.RemoveAll();
    RemoveTriggerListeners();
    if (TriggerHandler* trigger = _trigger) trigger->GetNode().SetActive(false);
}

void KitchenScalesContainer::RemoveTriggerListeners() {
    if (TriggerHandler* trigger = _trigger) {
        trigger->onIngredientEnteredEvent.Remove(this);
        trigger->onTriggerExitEvent.Remove(this);
    }
}

void KitchenScalesContainer::OnDestroy() { RemoveTriggerListeners(); }

// The first entry of the kind decides. A kind the recipe doesn't list, or a missing recipe, gives
// NoMatter rather than Bad.
IngredientEmotion KitchenScalesContainer::Judge(IngredientType type) const {
    if (!_recipe) return IngredientEmotion::NoMatter;
    for (const RecipeIngredientInfo& info : _recipe->IngredientInfos())
        if (info.type == type) return info.isCorrect ? IngredientEmotion::Good : IngredientEmotion::Bad;
    return IngredientEmotion::NoMatter;
}

void KitchenScalesContainer::OnEnter(TriggerHandler& /*handler*/, Collider& other) {
    Rigidbody* body = other.AttachedRigidbody();
    if (!body) return;
    Cuttable* cuttable = body->Get<Cuttable>();
    if (!cuttable) return;
    // A body already inside is ignored, so a repeated enter neither counts the piece twice nor
    // raises the event again.
    if (std::any_of(_bodies.begin(), _bodies.end(), [body](const Ref<Rigidbody>& b) { return b.Get() == body; }))
        return;
    const IngredientType type = cuttable->IngredientType();
    std::vector<Ref<Cuttable>>& list = _ingredients[type];
    // Raised before the piece is stored: a listener that calls GetIngredientTypes here doesn't see
    // the new kind yet.
    if (list.empty()) ingredientEvent.Raise(type, Judge(type), true);
    _ingredients[type].push_back(cuttable);
    _bodies.push_back(body);
}

void KitchenScalesContainer::OnExit(TriggerHandler& /*handler*/, Collider& other) {
    Rigidbody* body = other.AttachedRigidbody();
    if (!body) return;
    Cuttable* cuttable = body->Get<Cuttable>();
    if (!cuttable) return;
    const auto known =
        std::find_if(_bodies.begin(), _bodies.end(), [body](const Ref<Rigidbody>& b) { return b.Get() == body; });
    if (known == _bodies.end()) return;
    const IngredientType type = cuttable->IngredientType();
    std::vector<Ref<Cuttable>>& list = _ingredients[type];
    std::erase_if(list, [cuttable](const Ref<Cuttable>& c) { return c.Get() == cuttable; });
    // Drop pieces that died while inside, so that they do not keep a kind present.
    std::erase_if(list, [](const Ref<Cuttable>& c) { return !c.Get(); });
    _bodies.erase(known);
    // With two pieces of a kind inside, the first exit is silent and the second raises the event.
    // By then the list is empty, so GetIngredientTypes already leaves the kind out.
    if (_ingredients[type].empty()) ingredientEvent.Raise(type, Judge(type), false);
}

Vector3 KitchenScalesContainer::GetIngredientTargetPosition(const Cuttable& cuttable) const {
    Vector3 pivotOffset;
    float extent = 0;
    if (const Collider* collider = cuttable.CachedCollider()) {
        const Bounds bounds = collider->WorldBounds();
        const Vector3 e = bounds.Extents();
        extent = std::max({e.x, e.y, e.z});
        // Moves the result from the collider's centre to the node's pivot, so that the centre, not
        // the pivot, lands on the random point.
        pivotOffset = cuttable.GetNode().Position() - bounds.center;
    }
    auto axis = [extent](float half) {
        // With half 0.5 and extent 0.2 the offset lies within -0.3 to 0.3. With half 0.1 the
        // shrunk range would turn inside out, so the full -0.1 to 0.1 is used.
        return half > extent ? Random::Range(extent - half, half - extent) : Random::Range(-half, half);
    };
    const Vector3 half = ingredientsTargetAreaBounds.extents;
    const Vector3 random{axis(half.x), axis(half.y), axis(half.z)};
    return GetNode().Position() + ingredientsTargetAreaBounds.center + pivotOffset + random;
}

std::vector<IngredientType> KitchenScalesContainer::GetIngredientTypes() const {
    std::vector<IngredientType> types;
    for (const auto& [type, list] : _ingredients)
        if (!list.empty()) types.push_back(type);
    return types;
}

}  // namespace julienne

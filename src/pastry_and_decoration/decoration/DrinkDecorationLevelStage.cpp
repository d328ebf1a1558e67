/*
 * Runs a stage in which the player taps one decoration on a plate and the level advances when it
 * has landed. Starting makes the decorations, puts them on the plate and listens for touches once
 * the plate is shown. A press and a release on the same object make the choice, which is final for
 * the stage. From then on `_selectedDecoration` blocks further choices, while `_isPlateHidden` and
 * `_listening` keep the finish from repeating what the choice has already undone.
 */
#include "pastry_and_decoration/decoration/DrinkDecorationLevelStage.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "input/PlayerController.h"
#include "level/Level.h"
#include "level/rating/LevelStageRating.h"
#include "level/tableware/TablewareContainer.h"
#include "pastry_and_decoration/decoration/BaseDecoration.h"
#include "pastry_and_decoration/decoration/DecorationObjectsPlate.h"
#include "pastry_and_decoration/decoration/DrinkDecorationRecipeStage.h"

namespace julienne {

const IRecipeStage* DrinkDecorationLevelStage::RecipeStage() const { return _cachedRecipeStage.get(); }

void DrinkDecorationLevelStage::OnCreate() {
    LevelStage::OnCreate();
    SetRating(std::make_shared<LevelStageRating>(LevelStageType::DrinkDecoration));
}

void DrinkDecorationLevelStage::OnDestroy() {
    _plateHide.Dispose();
    LevelStage::OnDestroy();
}

void DrinkDecorationLevelStage::Initialize(Level& level, std::shared_ptr<IRecipe> recipe,
                                           std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev,
                                           ILevelStage* next) {
    // `recipeStage` is passed on as a copy and not moved, because the cast below still needs it.
    LevelStage::Initialize(level, std::move(recipe), recipeStage, prev, next);
    _cachedRecipeStage = std::dynamic_pointer_cast<DrinkDecorationRecipeStage>(recipeStage);
    if (!_cachedRecipeStage) {
        // Remote recipes can reach this: offer nothing rather than take the game down.
        Log::Error("The drink decoration got a recipe stage of another class; it offers nothing");
        // An empty recipe stage keeps `_cachedRecipeStage` non-null after this call, which
        // MakeDecorations relies on when it reads the types without a check.
        _cachedRecipeStage = std::make_shared<DrinkDecorationRecipeStage>();
    }
    if (prev) SetTablewareContainer(prev->TablewareContainer());
}

// Makes one decoration for each type of the recipe, in the recipe's order. The first entry with
// the type is used; a type without an entry, or whose template makes nothing, is passed over, so
// there can be fewer decorations than types.
void DrinkDecorationLevelStage::MakeDecorations() {
    Node* parent = decorationsParent ? decorationsParent.Get() : &GetNode();
    for (const DrinkDecorationType type : _cachedRecipeStage->DecorationTypes()) {
        const DecorationInfo* info = nullptr;
        for (const DecorationInfo& entry : decorationInfos) {
            if (entry.decorationType == type) {
                info = &entry;
                break;
            }
        }
        if (!info) continue;
        Node* made = Instantiate(info->decorationTemplate, parent);
        if (!made) continue;
        BaseDecoration* decoration = made->Get<BaseDecoration>();
        if (!decoration) {
            Log::Error("The drink decoration {} has no decoration on its template", EnumName(type));
            // The instance is already in the scene under the parent, so it has to be removed and
            // not just skipped.
            made->Destroy();
            continue;
        }
        made->SetLocalPosition({}).SetLocalRotation({}).SetLocalScale(1);
        _decorations.emplace_back(decoration);
    }
}

void DrinkDecorationLevelStage::StartStateInternal(ILevelStage* prevStage, Callback onFinish) {
    TranslateCamera(prevStage == nullptr, {});
    MakeDecorations();
    _plate = Instantiate<DecorationObjectsPlate>(plateTemplate, plateParent ? plateParent.Get() : &GetNode());
    if (!_plate) {
        Log::Error("The drink decoration stage has no plate");
        // The start must still report its end. No listener is added on this path, so the stage
        // then takes no choice.
        onFinish();
        return;
    }
    std::vector<IDecorationPlateObject*> objects;
    for (const Ref<BaseDecoration>& decoration : _decorations) {
        // A decoration without a plate object stays off the plate, and so cannot be picked.
        if (decoration && decoration->DecorationPlateObject()) objects.push_back(decoration->DecorationPlateObject());
    }
    _plate->AddPlateObjects(objects);
    // Nothing is locked on this plate.
    _plate->SwitchPremiumEffect(false);
    Ref<DrinkDecorationLevelStage> self(this);
    _plate->Show([self, onFinish] {
        if (!self) return;
        if (PlayerController* player = self->CachedPlayerController()) {
            player->RemoveAllListeners();
            // Once a choice is made, or the stage is finishing, the plate takes no more taps.
            if (!self->_selectedDecoration && !self->IsFinished() &&
                self->CurrentState().Value() == LevelBehaviourState::Starting) {
                player->AddListeners(std::vector<IInteractable*>{self.Get()});
                self->_listening = true;
            }
        }
        onFinish();
    });
}

IDecorationPlateObject* DrinkDecorationLevelStage::PickAt(Vector3 screenPosition) const {
    Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const Ray ray = camera->ScreenPointToRay({screenPosition.x, screenPosition.y});
    // The pieces carry trigger colliders, so that one landing among the ice pushes nothing.
    const std::optional<RaycastHit> hit =
        Physics::Raycast(ray, Physics::kMaxRayLength, Physics::kDefaultRaycastLayers, QueryTriggers::Collide);
    if (!hit || !hit->collider) return nullptr;
    // The collider may sit on a child of the object, so the search goes up through the parents. A
    // hit on something that belongs to no plate object counts as a miss.
    return hit->collider->GetNode().GetInParent<IDecorationPlateObject>();
}

void DrinkDecorationLevelStage::PointerDown(Vector3 position) {
    if (IDecorationPlateObject* hit = PickAt(position)) _selectedPlateObject = &hit->Transform();
}

void DrinkDecorationLevelStage::PointerUp(Vector3 position) {
    IDecorationPlateObject* hit = PickAt(position);
    Node* selected = _selectedPlateObject.Get();
    // The press is used up whatever the release hits, so an old selection cannot pair with a later
    // release.
    _selectedPlateObject = nullptr;
    if (!hit || !selected || &hit->Transform() != selected) return;
    for (const Ref<BaseDecoration>& decoration : _decorations) {
        if (decoration && decoration->DecorationPlateObject() == hit) {
            StartDecoration(*decoration);
            return;
        }
    }
}

// Takes the first choice only. The decoration is initialized here and not when it is made, so
// those that are not chosen never get a level or a stage from this class.
void DrinkDecorationLevelStage::StartDecoration(BaseDecoration& decoration) {
    if (_selectedDecoration || IsFinished()) return;
    _selectedDecoration = &decoration;
    decoration.Initialize(CachedLevel(), this, true, FoodDecorationValueType::Default);
    Ref<DrinkDecorationLevelStage> self(this);
    decoration.StartDecoration([self] {
        // A skip during the flight has moved the level on already; the landing must not skip the stage after.
        if (!self) return;
        Level* level = self->CachedLevel();
        if (level && level->CurrentLevelStage().Value() == self.Get()) level->StartNextStage();
    });
    // RemoveAllListeners takes out everyone's listeners, so it is called only if this stage has
    // put its own in.
    if (PlayerController* player = CachedPlayerController(); player && _listening) player->RemoveAllListeners();
    _listening = false;
    // Set when the hiding is scheduled, not when it happens. A finish that comes within the delay
    // then leaves the hiding to the timer.
    _isPlateHidden = true;
    _plateHide = Timer::After(this, std::max(plateHideDelay, 0.0f), [self] {
        if (self && self->_plate) self->_plate->Hide({});
    });
}

void DrinkDecorationLevelStage::FinishStateInternal(ILevelStage* /*nextStage*/, Callback onFinish) {
    if (PlayerController* player = CachedPlayerController(); player && _listening) player->RemoveAllListeners();
    _listening = false;
    _selectedPlateObject = nullptr;
    if (!_isPlateHidden) {
        _isPlateHidden = true;
        if (_plate) _plate->Hide({});
    }
    // The stage does not wait for the plate: the hiding gets no callback and goes on by itself.
    onFinish();
}

}  // namespace julienne

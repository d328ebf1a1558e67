/*
 * Runs the piping station from the bag's arrival to the pan's departure. `Initialize` gives the
 * bag its drop count from the recipe. `StartStateInternal` brings the bag in, waits for the view
 * to settle and only then opens pan and bag to the player; the bag running empty asks the level
 * for the next stage. `FinishStateInternal` closes both again, puts the pieces lying in the pan
 * under its node and hands the pan over.
 */
#include "pastry_and_decoration/dough/DoughLevelStage.h"

#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "economy/items/ShopItems.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "input/PlayerController.h"
#include "level/Level.h"
#include "level/hands/Hand.h"
#include "level/hands/HandPlace.h"
#include "level/rating/LevelStageRating.h"
#include "level/tableware/DragEasing.h"
#include "pastry_and_decoration/dough/DoughBag.h"
#include "pastry_and_decoration/dough/DoughContainer.h"
#include "pastry_and_decoration/dough/DoughRecipeStage.h"

namespace julienne {

const IRecipeStage* DoughLevelStage::RecipeStage() const { return _recipeStage.get(); }

void DoughLevelStage::OnCreate() {
    LevelStage::OnCreate();
    if (doughContainer) {
        KeepHome(doughTransform, doughContainer->GetNode(), "DoughHome");
    }
    SetRating(std::make_shared<LevelStageRating>(LevelStageType::Dough));
}

void DoughLevelStage::OnDestroy() {
    _dragChange.Dispose();
    _progress.Dispose();
    _empty.Dispose();
    LevelStage::OnDestroy();
}

void DoughLevelStage::Initialize(Level& level, std::shared_ptr<IRecipe> recipe,
                                 std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev, ILevelStage* next) {
    LevelStage::Initialize(level, std::move(recipe), recipeStage, prev, next);
    // Null when the recipe stage is of another class; the bag then keeps the count it had.
    _recipeStage = std::dynamic_pointer_cast<DoughRecipeStage>(recipeStage);
    if (!_recipeStage) {
        Log::Error("The dough stage got a recipe stage of another class");
        return;
    }
    if (doughBag) doughBag->SetDropsCount(_recipeStage->DropsCount());
}

void DoughLevelStage::Customize(const Customization& items) {
    // The equipped knife's hand replaces the template's own.
    if (const KnifeShopItem* knife = FindKnife(items); knife && handPlace)
        handPlace->ReplaceHand(knife->HandTemplate());
}

void DoughLevelStage::ChangeObjectsDrag() {
    _dragChange.Dispose();
    for (const Ref<Cuttable>& piece : CuttablesController::Cuttables()) {
        Rigidbody* body = piece ? piece->CachedRigidbody() : nullptr;
        if (!body) continue;
        _dragChange = StartRoutine(
            EaseDrag(body, objectsDrag.Random(), objectsAngularDrag.Random(), changeDragCurve, changeDragDuration));
    }
}

void DoughLevelStage::StartStateInternal(ILevelStage* prevStage, Callback onFinish) {
    // Input is cut off for the whole approach; the bag is registered again only in the innermost
    // callback below.
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    if (!doughBag || !doughContainer) {
        Log::Error("The dough stage has no bag or pan");
        // Finishing at once keeps the caller from waiting for a stage that cannot be played.
        onFinish();
        return;
    }
    ChangeObjectsDrag();
    TranslateCamera(prevStage == nullptr, {});
    // The callbacks below may run after the stage is gone, so they hold this reference instead of
    // `this` and test it first. Whatever has vanished, they still call `onFinish`, since the
    // caller waits for it.
    const Ref<DoughLevelStage> self = this;
    doughBag->MoveBagToDoughSpace([self, onFinish] {
        if (!self) return onFinish();
        // Playable once the camera has come to rest over the pan: a bag that followed the finger through a view
        // still flying in would run off with it.
        self->WhenViewSettles([self, onFinish] {
            if (!self || !self->doughBag || !self->doughContainer) return onFinish();
            // The food is in: what helped it in (a funnel) goes before the dough comes.
            self->doughContainer->SetState(TablewareContainerState::Free);
            self->doughContainer->StartInteract();
            // The pan is made ready before the bag, and the player gets hold of the bag last, so
            // that no press reaches it before both have started.
            self->doughBag->StartInteract();
            if (PlayerController* player = self->CachedPlayerController()) {
                player->AddListeners(std::vector<IInteractable*>{self->doughBag.Get()});
            }
            onFinish();
        });
    });
    // The bag may run empty when the level has already moved on. Without the test for the current
    // stage, that would start the stage after the next one and skip a station.
    _empty = doughBag->OnBecomeEmpty().Add(this, [this] {
        Level* level = CachedLevel();
        if (level && level->CurrentLevelStage().Value() == this) level->StartNextStage();
    });
    // Passes the bag's progress on as the stage's own, which is what the stage's display listens
    // to.
    _progress = doughBag->Progress().Subscribe(this, [this](const float& progress) { SetStageProgress(progress); });
}

void DoughLevelStage::FinishStateInternal(ILevelStage* nextStage, Callback onFinish) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    // Dropped before the hand-over, so that a bag running empty during it cannot ask for the next
    // stage again.
    _empty.Dispose();
    if (!doughContainer) {
        onFinish();
        return;
    }
    doughContainer->StopInteract();
    if (doughBag) doughBag->StopInteract();
    // What lies in the pan leaves with it, also a piece still sliding in that it never adopted; a piece that fell
    // beside the pan stays where it lies.
    for (const Ref<Cuttable>& piece : CuttablesController::Cuttables()) {
        // Must run before the hand-over: a piece moves with the pan only once it is a child of the
        // pan's node.
        if (piece && doughContainer->Contains(piece->Center()))
            piece->GetNode().SetParent(&doughContainer->GetNode(), true);
    }
    StageHandOver handOver{.carrier = doughContainer,
                           .curved = useBezier,
                           .curveFrom = doughTransform,
                           .curveVia = additionalTranslateTransform,
                           .settings = translateSettings};
    if (useBezier) {
        // After a curved flight the pan goes back to its place.
        const Ref<DoughLevelStage> self = this;
        // The qualified name is needed because inside this class a plain `DoughContainer` means
        // the getter of that name.
        const Ref<julienne::DoughContainer> pan = doughContainer;
        // `finish` comes first, so the next stage does not wait for the pan's way home. It may run
        // code that destroys the stage or the pan, hence both are tested after it and not before.
        handOver.poured = [self, pan](const Callback& finish) {
            finish();
            if (self && pan && self->doughTransform) {
                pan->TranslateTo(*self->doughTransform, TransformType::Default, self->translateSettings, {});
            }
        };
    }
    HandOverToNext(nextStage, std::move(handOver), std::move(onFinish));
}

}  // namespace julienne

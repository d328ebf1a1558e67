/*
 * Runs the waffle stage as a chain of callbacks: the camera moves, the bag arrives, piping goes on
 * until the bag reports itself empty, the lid shuts after a delay, and a bake timer starts the
 * next stage. `_state` records the step reached, and callbacks compare it before they act. Timers
 * and listeners sit in `_phase` and `_progress`, so the finish can drop them at any step. The
 * finish then brings the waffle to the same end whether or not the lid ever shut: shown, in an
 * open iron, and handed to the next stage.
 */
#include "pastry_and_decoration/waffle/WafflemakerLevelStage.h"

#include "camera/CameraTranslateSettings.h"
#include "economy/items/ShopItems.h"
#include "engine/core/Log.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "input/PlayerController.h"
#include "level/Level.h"
#include "level/bars/IngameProgressBars.h"
#include "level/hands/Hand.h"
#include "level/hands/HandPlace.h"
#include "level/rating/LevelStageRating.h"
#include "pastry_and_decoration/dough/DoughBag.h"
#include "pastry_and_decoration/grid/GridGenerator.h"
#include "pastry_and_decoration/waffle/Wafflemaker.h"
#include "pastry_and_decoration/waffle/WafflemakerController.h"
#include "pastry_and_decoration/waffle/WafflemakerRecipeStage.h"

namespace julienne {

namespace {

// Camera and bag callbacks are not kept in `_phase`, so clearing it does not stop them; they ask
// this instead, and do nothing once the stage has left these two states.
bool InPlay(const LevelStage& stage) {
    const LevelBehaviourState state = stage.CurrentState().Value();
    return state == LevelBehaviourState::Starting || state == LevelBehaviourState::Started;
}

}  // namespace

const IRecipeStage* WafflemakerLevelStage::RecipeStage() const { return _recipeStage.get(); }

void WafflemakerLevelStage::OnCreate() {
    LevelStage::OnCreate();
    if (wafflemaker) {
        KeepHome(wafflemakeTransform, wafflemaker->GetNode(), "WafflemakerHome");
    }
    if (ingameProgressBar) ingameProgressBar->Hide(true, true);
    if (doughBag) _bagStartPosition = doughBag->GetNode().Position();
    _state.Set(WafflemakerLevelStageState::None);
    SetRating(std::make_shared<LevelStageRating>(LevelStageType::Wafflemaker));
}

void WafflemakerLevelStage::OnDestroy() {
    _phase.Clear();
    _progress.Dispose();
    LevelStage::OnDestroy();
}

void WafflemakerLevelStage::Initialize(Level& level, std::shared_ptr<IRecipe> recipe,
                                       std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev,
                                       ILevelStage* next) {
    // `recipeStage` is copied here, not moved, because the cast below still needs it.
    LevelStage::Initialize(level, std::move(recipe), recipeStage, prev, next);
    _recipeStage = std::dynamic_pointer_cast<WafflemakerRecipeStage>(recipeStage);
    if (!_recipeStage) {
        Log::Error("The waffle iron got a recipe stage of another class");
        return;
    }
    // The recipe's default of 100 drops gives the bag a minimum of 70.
    if (doughBag) doughBag->SetMinDropsCount(_recipeStage->MinDropsCount());
    if (wafflemaker) wafflemaker->Initialize();
}

void WafflemakerLevelStage::Customize(const Customization& items) {
    // The equipped knife's hand replaces the template's own.
    if (const KnifeShopItem* knife = FindKnife(items); knife && handPlace)
        handPlace->ReplaceHand(knife->HandTemplate());
}

void WafflemakerLevelStage::StartStateInternal(ILevelStage* prevStage, Callback onFinish) {
    // Counted as started from the next frame; the phases run on by themselves.
    _phase.Add(Timer::NextFrame(this, onFinish));
    if (!wafflemaker || !doughBag) {
        Log::Error("The waffle stage has no iron or bag");
        // Waits a frame so that the next stage is not started from inside this stage's own start.
        _phase.Add(Timer::NextFrame(this, [this] { EndBakePhase(); }));
        return;
    }
    // With no stage before this one, the camera is placed immediately.
    StartDoughPhase(prevStage == nullptr);
}

void WafflemakerLevelStage::StartDoughPhase(bool immediately) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    // The stage may be gone when a camera or bag callback arrives, so each tests `self` first.
    const Ref<WafflemakerLevelStage> self = this;
    TranslateCamera(immediately, [self] {
        if (!self || !InPlay(*self) || !self->doughBag) return;
        self->_state.Set(WafflemakerLevelStageState::DoughBag);
        self->doughBag->MoveBagToDoughSpace([self] {
            if (!self) return;
            // The bag takes the finger once the camera has come to rest over the waffle maker.
            self->WhenViewSettles([self] {
                if (!self || !InPlay(*self) || !self->doughBag || !self->wafflemaker) return;
                // The view may settle after the piping phase has ended; without this test the bag
                // would take input again during baking.
                if (self->_state.Value() != WafflemakerLevelStageState::DoughBag) return;
                // The food is in: what helped it in goes before the batter comes.
                self->wafflemaker->SetState(TablewareContainerState::Free);
                self->wafflemaker->StartInteract();
                self->doughBag->StartInteract();
                if (PlayerController* player = self->CachedPlayerController()) {
                    player->AddListeners(std::vector<IInteractable*>{self->doughBag.Get()});
                }
            });
        });
    });
    // The state test lets the bake phase begin once: an empty signal that comes before the bag's
    // turn, or a second one after it, is ignored.
    _phase.Add(doughBag->OnBecomeEmpty().Add(this, [this] {
        if (_state.Value() != WafflemakerLevelStageState::DoughBag) return;
        _state.Set(WafflemakerLevelStageState::DoughBagFinished);
        StartBakePhase();
    }));
    _progress = doughBag->Progress().Subscribe(this, [this](const float& progress) { SetStageProgress(progress); });
}

void WafflemakerLevelStage::StartBakePhase() {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    if (wafflemaker) wafflemaker->StopInteract();
    if (doughBag) {
        doughBag->StopInteract();
        doughBag->MoveBagBack({});
    }
    if (bakeWaffleCameraTransform) {
        TranslateCamera(bakeWaffleCameraTransform->Position(), bakeWaffleCameraTransform->Rotation(),
                        bakeWaffleCameraTranslateSettings.get(), false, {});
    }
    // With a bake time of 5 seconds, the stage ends 5.5 seconds after the piping, plus the time
    // the lid takes to shut.
    _phase.Add(Timer::After(this, kCloseDelay, [this] {
        _state.Set(WafflemakerLevelStageState::BakeWaffle);
        auto* controller = wafflemaker ? wafflemaker->GetNode().Get<WafflemakerController>() : nullptr;
        if (!controller) {
            OnClosed();
            return;
        }
        // Listens before starting, since the controller may raise `onClosed` inside
        // `StartInteract`; added afterwards, the listener would miss it and the stage would hang.
        _phase.Add(controller->OnClosed().Add(this, [this] { OnClosed(); }));
        controller->StartInteract();
    }));
}

void WafflemakerLevelStage::OnClosed() {
    // Tells the finish that the lid has to be opened again and that the dough is already being
    // removed.
    _isClosed = true;
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    if (wafflemaker) {
        wafflemaker->PrepareWaffle();
        wafflemaker->RemoveDough(*this);
    }
    // The 5 seconds stand in when `Initialize` was given a recipe stage of another class.
    const float bake = _recipeStage ? _recipeStage->BakeWaffleDuration() : 5.0f;
    _phase.Add(Timer::After(this, bake, [this] { EndBakePhase(); }));
}

// Reached from the bake timer, or straight from the start when the iron or bag is missing.
void WafflemakerLevelStage::EndBakePhase() {
    _state.Set(WafflemakerLevelStageState::BakeWaffleFinished);
    Level* level = CachedLevel();
    // Advances the level from its current stage alone; otherwise a late call would skip a stage
    // that is already running.
    if (level && level->CurrentLevelStage().Value() == this) level->StartNextStage();
}

void WafflemakerLevelStage::FinishStateInternal(ILevelStage* nextStage, Callback onFinish) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    // Left early by the next button: no step of either phase may come later, and the waffle is served all the same.
    _phase.Clear();
    _progress.Dispose();
    if (doughBag) {
        doughBag->StopInteract();
        // Relies on the order of the enum: at `None` and `DoughBag` the bag has not been sent back
        // yet, while later states follow `StartBakePhase`, which does so itself.
        if (_state.Value() <= WafflemakerLevelStageState::DoughBag) doughBag->MoveBagBack({});
    }
    if (!wafflemaker) {
        onFinish();
        return;
    }
    wafflemaker->StopInteract();
    // On an early finish `OnClosed` has not run, so the waffle would still be hidden when it is
    // handed over.
    wafflemaker->PrepareWaffle();
    if (!_isClosed) {
        // `RemoveDough` is started by `OnClosed`; if the lid never shut, the raw dough surface is
        // switched off here instead.
        if (GridGenerator* grid = wafflemaker->Grid()) grid->GetNode().SetActive(false);
    }
    const Ref<WafflemakerLevelStage> self = this;
    // A caller that names no next stage gets the neighbour given at set-up.
    const Ref<ILevelStage> next = nextStage ? nextStage : NextStage();
    // A lid that never shut is open already.
    wafflemaker->Open(!_isClosed, [self, next, onFinish] {
        // Still reports the finish when the stage is gone, so that the caller is not left waiting.
        if (!self) return onFinish();
        // The next stage takes the waffle from the open maker.
        self->HandOverToNext(next.Get(), {.carrier = self->wafflemaker, .staysInPlace = true, .cameraToLoad = false},
                             onFinish);
    });
}

}  // namespace julienne

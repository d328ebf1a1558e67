/*
 * Carries a station through its life: entering, playing, leaving and handing its food to the next
 * station. StartStage and FinishStage set the state, block input and pass the station's own work
 * to StartStateInternal and FinishStateInternal; the callbacks given to those complete the change
 * and unblock input. The callbacks hold a Ref to the stage and check the state, so a late or
 * repeated one does nothing. Where a camera, a pose or a receiver is missing, the waiting callback
 * is still called, because the level's flow hangs on it.
 */
#include "level/stage/LevelStage.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "level/ILevelCamera.h"
#include "level/Level.h"
#include "level/LevelServices.h"
#include "level/rating/LevelStageRating.h"
#include "level/tableware/TablewareContainer.h"
#include "restaurant/recipes/IRecipeStage.h"

namespace julienne {

ITablewareContainer* LevelStage::TablewareContainer() const { return tablewareContainer.Get(); }

void LevelStage::SetTablewareContainer(ITablewareContainer* container) {
    // A container of another class becomes null here, and the stage then behaves as one without a
    // container.
    tablewareContainer = dynamic_cast<julienne::TablewareContainer*>(container);
}

// The neighbours are not kept here; StartStage records the ones it is given.
void LevelStage::Initialize(Level& level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                            ILevelStage* /*prev*/, ILevelStage* /*next*/) {
    _cachedLevel = &level;
    _cachedRecipe = std::move(recipe);
    _cachedBaseRecipeStage = std::move(recipeStage);
}

void LevelStage::BlockInput() {
    _isBlockingInput = true;
    if (auto& disable = LevelServices::Current().inputDisable) disable(*this);
}

void LevelStage::UnblockInput() {
    _isBlockingInput = false;
    if (auto& enable = LevelServices::Current().inputEnable) enable(*this);
}

void LevelStage::StartStage(ILevelStage* prevStage, ILevelStage* nextStage, Callback onFinishCallback) {
    // A start while the stage runs, or once it is marked finished, is ignored, and its callback is
    // not called.
    if (_isStarted || _isFinished) return;
    _isStarted = true;
    _prevLevelStage = prevStage;
    _nextLevelStage = nextStage;
    _currentState.Set(LevelBehaviourState::Starting);
    if (prevStage) {
        if (ITablewareContainer* previous = prevStage->TablewareContainer()) previous->RemoveTriggerEventsListeners();
    }
    if (julienne::TablewareContainer* own = tablewareContainer) {
        // Done before StartStateInternal, so that listeners added there are not removed again.
        own->RemoveTriggerEventsListeners();
        own->IgnoreCollisionForAllCookedObjects(false);
    }
    onStageEnter.Raise();
    BlockInput();
    const Ref<LevelStage> self = this;
    StartStateInternal(prevStage, [self, onFinishCallback] {
        // If FinishStage was called while the stage was still entering, the state is already
        // Finishing; this completion is then dropped together with the start callback.
        if (!self || self->_currentState.Value() != LevelBehaviourState::Starting) return;
        self->onStageEntered.Raise();
        self->_currentState.Set(LevelBehaviourState::Started);
        Call(onFinishCallback);
        // The callback may have destroyed the stage, so the Ref is checked again before members
        // are touched.
        if (!self) return;
        self->_isFinished = false;
        self->UnblockInput();
    });
}

void LevelStage::FinishStage(ILevelStage* nextStage, Callback onFinishCallback) {
    if (!_isStarted || _isFinished) return;
    _isFinished = true;
    // Runs before the state changes, so whoever reacts to Finishing already finds the penalty in
    // the rating and the level result.
    CheckUnsuitableIngredientsExistence();
    _currentState.Set(LevelBehaviourState::Finishing);
    onStageExit.Raise();
    if (!InterstitialPlace().empty()) {
        // Tied to the stage: a stage destroyed first shows none.
        Timer::After(this, interstitialDelay, [this] {
            // Asked again when the delay is over, since the place may have changed or become empty
            // by then.
            const std::string place = InterstitialPlace();
            if (!place.empty()) LevelServices::Current().ShowInterstitial(place);
        });
    }
    BlockInput();
    const Ref<LevelStage> self = this;
    FinishStateInternal(nextStage, [self, onFinishCallback] {
        // Passes only once: after the first completion the state is Finished, and a second call
        // returns here.
        if (!self || self->_currentState.Value() != LevelBehaviourState::Finishing) return;
        self->onStageExited.Raise();
        self->_currentState.Set(LevelBehaviourState::Finished);
        Call(onFinishCallback);
        if (!self) return;
        self->_isStarted = false;
        self->UnblockInput();
    });
}

void LevelStage::ClearStage() {
    const Ref<LevelStage> self = this;
    // The state returns to None only when the clearing work reports back, which may be later than
    // this call.
    ClearStateInternal([self] {
        if (self) self->_currentState.Set(LevelBehaviourState::None);
    });
}

void LevelStage::CheckUnsuitableIngredientsExistence() {
    if (unsuitableIngredientExistenceRatingType == LevelStageNegativeRatingType::None) return;
    julienne::TablewareContainer* container = tablewareContainer;
    if (!container) {
        Log::Error("Stage {} checks for unsuitable food but has no container", GetNode().Name());
        return;
    }
    std::vector<IngredientType> found;
    const ITablewareContainer::Bodies held = container->CookedObjects();
    for (const Ref<Rigidbody>& body : held) {
        if (!body) continue;
        const std::optional<IngredientType> type = LevelServices::Current().IngredientOf(body->GetNode());
        if (!type || std::ranges::find(unsuitableIngredients, *type) == unsuitableIngredients.end()) continue;
        // Each kind is listed once: five pieces of one unsuitable kind give one entry.
        if (std::ranges::find(found, *type) == found.end()) found.push_back(*type);
    }
    if (found.empty()) return;
    if (_rating) {
        _rating->UnsuitableIngredients.insert(_rating->UnsuitableIngredients.end(), found.begin(), found.end());
        // One negative type is recorded for the whole check, however many kinds were found.
        _rating->NegativeRatingTypes.push_back(unsuitableIngredientExistenceRatingType);
    }
    if (_cachedLevel && _cachedBaseRecipeStage) {
        // The penalty is taken once per check, not per kind or piece: a result of 0.9 with a
        // penalty of 0.2 becomes 0.7 even with three unsuitable kinds.
        _cachedLevel->SetLevelResult(_cachedLevel->LevelResult() -
                                     _cachedBaseRecipeStage->UnsuitableIngredientExistencePenalty());
    }
}

void LevelStage::TranslateCamera(bool immediately, Callback onFinishCallback) {
    ILevelCamera* camera = _cachedLevel ? _cachedLevel->CameraController() : nullptr;
    if (!camera || !defaultCameraTransform) {
        // An authoring fault: the camera stays where it is, but whoever waits for it must go on.
        Log::Error("Stage {} has no camera or camera pose", GetNode().Name());
        Call(onFinishCallback);
        return;
    }
    camera->TranslateTo(*defaultCameraTransform, cameraTranslateSettings.get(), immediately,
                        std::move(onFinishCallback));
}

void LevelStage::TranslateCameraToLoad(bool immediately, Callback onFinishCallback) {
    ILevelCamera* camera = _cachedLevel ? _cachedLevel->CameraController() : nullptr;
    if (!camera || !loadingCameraTransform) {
        Log::Error("Stage {} has no camera or loading pose", GetNode().Name());
        Call(onFinishCallback);
        return;
    }
    camera->TranslateTo(*loadingCameraTransform, cameraTranslateSettings.get(), immediately,
                        std::move(onFinishCallback));
}

void LevelStage::TranslateCamera(Vector3 position, Quaternion rotation, const CameraTranslateSettings* settings,
                                 bool immediately, Callback onFinishCallback) {
    ILevelCamera* camera = _cachedLevel ? _cachedLevel->CameraController() : nullptr;
    if (!camera) {
        Log::Error("Stage {} has no camera", GetNode().Name());
        Call(onFinishCallback);
        return;
    }
    camera->TranslateTo(position, rotation, settings, immediately, std::move(onFinishCallback));
}

// Moves the camera to the next stage, brings the carrier to its container and pours the food over,
// then calls onFinish. The camera and the carrier start together; only the pouring waits for the
// carrier to arrive.
void LevelStage::HandOverToNext(ILevelStage* nextStage, StageHandOver handOver, Callback onFinish) {
    ILevelStage* next = nextStage ? nextStage : NextStage();
    ITablewareContainer* receiver = next ? next->TablewareContainer() : nullptr;
    const Ref<julienne::TablewareContainer> carrier = handOver.carrier;
    if (!receiver || !carrier || (handOver.needsUnloadPose && !receiver->UnloadContainerTransform())) {
        // Nothing to hand over, or no one to take it: the level must go on all the same.
        onFinish();
        return;
    }
    if (handOver.cameraToLoad) {
        next->TranslateCameraToLoad(false, {});
    } else {
        next->TranslateCamera(false, {});
    }
    // The callbacks are copied because the move can outlast this call and its handOver. The
    // carrier is held as a Ref, so one destroyed on the way ends the hand-over without pouring.
    auto pour = [receiver, carrier, arrived = handOver.arrived, pours = handOver.pours, poured = handOver.poured,
                 onFinish] {
        Call(arrived);
        if (!pours || !carrier) return onFinish();
        receiver->PutObjectsFromTablewareContainer(*carrier, [poured, onFinish] {
            // A given poured step receives onFinish and has to call it itself; otherwise the level
            // would not go on.
            if (poured) return poured(onFinish);
            onFinish();
        });
    };
    if (handOver.staysInPlace) return pour();
    Node* spot = &UnloadSpot(*receiver, handOver.ownPose);
    // The helper node takes the spot's position but the carrier's present rotation, so the carrier
    // travels without turning. It is created once and placed anew for each hand-over.
    if (handOver.staysLevel) {
        if (!_handOverSpot) _handOverSpot = &GetNode().AddChild("HandOverSpot");
        _handOverSpot->SetPose(spot->Position(), carrier->GetNode().Rotation());
        spot = _handOverSpot.Get();
    }
    FlyTo(*carrier, *spot, handOver, std::move(pour));
}

// Tries the named pose under the receiver first, then its unload pose, then its own transform, so
// there is always a node to fly to.
Node& LevelStage::UnloadSpot(const ITablewareContainer& receiver, std::string_view ownPose) {
    if (!ownPose.empty()) {
        if (Node* own = receiver.CurrentTransform().Find(ownPose)) return *own;
    }
    if (Node* unload = receiver.UnloadContainerTransform()) return *unload;
    return receiver.CurrentTransform();
}

void LevelStage::FlyTo(julienne::TablewareContainer& carrier, Node& spot, const StageHandOver& handOver,
                       Callback arrived) {
    if (handOver.curved) {
        // A missing point of the curve is left out by the move.
        carrier.TranslateTo(std::vector<Node*>{handOver.curveFrom, handOver.curveVia, &spot}, TransformType::Unload,
                            handOver.settings, std::move(arrived));
        return;
    }
    carrier.TranslateTo(spot, TransformType::Unload, handOver.settings, std::move(arrived));
}

void LevelStage::KeepHome(Ref<Node>& home, const Node& carrier, const std::string& name) {
    // The node is created on the first call only; later calls overwrite its pose with the
    // carrier's current one.
    if (!home) home = &GetNode().AddChild(name);
    home->SetPose(carrier.Position(), carrier.Rotation());
}

// Sets the pose at once, without a move or a callback; with no camera or pose it leaves the view
// alone and logs nothing.
void LevelStage::SetInitialCameraTransform() {
    ILevelCamera* camera = _cachedLevel ? _cachedLevel->CameraController() : nullptr;
    if (camera && defaultCameraTransform) {
        camera->SetPose(defaultCameraTransform->Position(), defaultCameraTransform->Rotation());
    }
}

// Calls open once the main camera has kept its pose for kStillFrames frames in a row, or once
// kMostViewWait has passed, so that a camera that never rests cannot hold things up. Without a
// main camera, open runs within this call.
void LevelStage::WhenViewSettles(Callback open) {
    Camera* camera = Camera::Main();
    if (!camera) {
        open();
        return;
    }
    struct Watch {
        Ref<Camera> camera;
        Vector3 position;
        Quaternion rotation;
        float waited = 0;
        int stillFrames = 0;
        Subscription timer;
    };
    // Shared with the frame callback, which runs after this method has returned and needs the pose
    // and counts from frame to frame.
    auto watch = std::make_shared<Watch>();
    watch->camera = Ref<Camera>(camera);
    watch->position = camera->GetNode().Position();
    watch->rotation = camera->GetNode().Rotation();
    watch->timer = Timer::EveryFrame(this, [watch, open] {
        Camera* current = watch->camera.Get();
        watch->waited += Time::Delta();
        const bool still = current && current->GetNode().Position() == watch->position &&
                           current->GetNode().Rotation() == watch->rotation;
        // Any movement starts the count again: still, still, moved, still counts 1, 2, 0, 1.
        watch->stillFrames = still ? watch->stillFrames + 1 : 0;
        // A move begun in the same frame as the wait shows only a frame later.
        if (current && watch->stillFrames < kStillFrames && watch->waited < kMostViewWait) {
            // The pose is renewed each frame, so the next comparison is with the previous frame
            // and not with the start of the wait.
            watch->position = current->GetNode().Position();
            watch->rotation = current->GetNode().Rotation();
            return;
        }
        // Stopped before open is called, so that this watch cannot call it a second time.
        watch->timer.Dispose();
        open();
    });
    _viewWatches.Add(watch->timer);
}

}  // namespace julienne

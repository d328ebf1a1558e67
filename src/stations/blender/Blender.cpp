/*
 * Runs the blender jug: it shows the target bands as markers, shrinks pieces away while the blades
 * turn, and pours the result into another liquid container. StartBlend and StopBlend form a pair
 * that sets up and takes down the animations, swirl force, ingredient listener, sound and haptics;
 * the delayed parts are timers held in members, so one side can cancel what the other left
 * pending. Unloading is driven by events: the liquid controller reports the start and finish of
 * the pour, and a clip event sends the jug off through RemoveBack. Scene references can be unset
 * or die midway, so they are tested before use.
 */
#include "stations/blender/Blender.h"

#include <algorithm>
#include <cmath>

#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reactive/Timer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "foundation/audio/AudioManagerPro.h"
#include "foundation/audio/AudioObject.h"
#include "foundation/audio/VibrationManager.h"
#include "foundation/physics/TriggerHandler.h"
#include "foundation/scene/AnimationEventController.h"
#include "foundation/scene/ObjectScaler.h"
#include "foundation/tween/MTween.h"
#include "foundation/tween/MTweenAnimation.h"
#include "level/tableware/DragEasing.h"
#include "stations/liquid/LiquidController.h"

namespace julienne {
namespace {

void SetHeightScale(Node* node, float height) {
    if (!node) return;
    const Vector3 scale = node->LocalScale();
    node->SetLocalScale({scale.x, height, scale.z});
}

void PlayTween(MTween* tween, bool forward) {
    if (!tween) return;
    if (forward) {
        tween->PlayForward();
    } else {
        tween->PlayBackward();
    }
}

}  // namespace

Blender::Blender() = default;
Blender::~Blender() = default;

void Blender::OnCreate() {
    TablewareContainer::OnCreate();
    if (shopMarkersAnimation) shopMarkersAnimation->SetBeginState();
    if (changeColorTween) changeColorTween->SetBeginState();
    if (changePerfectColorTween) changePerfectColorTween->SetBeginState();
    BlendProgress.Set(0);
    SetState(TablewareContainerState::Free);
    if (TriggerHandler* zone = liquidTriggerHandler.Get()) {
        zone->onIngredientEnteredEvent.Add(this, [this](TriggerHandler&, Collider& other) {
            Rigidbody* body = other.AttachedRigidbody();
            if (!body || body->IsKinematic()) return;
            // A body with several colliders can enter more than once, so it is listed only if it
            // is not there yet.
            if (std::find(_pieces.begin(), _pieces.end(), body) == _pieces.end()) _pieces.emplace_back(body);
        });
        zone->onTriggerExitEvent.Add(this, [this](TriggerHandler&, Collider& other) {
            Rigidbody* body = other.AttachedRigidbody();
            // Entries whose body has died are swept out here too, whichever body is leaving.
            std::erase_if(_pieces, [body](const Ref<Rigidbody>& listed) { return !listed || listed.Get() == body; });
        });
    }
    if (AnimationEventController* events = animationEventController.Get()) {
        events->AnimationEvent.Add(this, [this](const std::string& name) {
            // The unload clip reports its end under this name, by way of OnClipEvent; renaming it
            // on one side alone would leave the jug standing after the pour.
            if (name == "UnloadAnimationFinish") RemoveBack();
        });
    }
}

void Blender::OnDestroy() {
    if (TriggerHandler* zone = liquidTriggerHandler.Get()) {
        zone->onIngredientEnteredEvent.Remove(this);
        zone->onTriggerExitEvent.Remove(this);
    }
    if (AnimationEventController* events = animationEventController.Get()) events->AnimationEvent.Remove(this);
    _listeners.Clear();
    // The object is doomed by now, so this ends the haptics without starting another delay timer.
    StopHaptic();
    _sound.reset();
    TablewareContainer::OnDestroy();
}

void Blender::SetPerfectSpaceFactor(MinMaxFloat band) {
    _perfectSpaceFactor = band;
    if (Node* marker = perfectSpace.Get()) {
        // The marker sits at the band's middle and is stretched to its height. A band of 0.4 to
        // 0.6 with a scale factor of 2 puts it at 1.0 with a height of 0.4.
        marker->SetLocalPosition({0, (band.min + band.max) * 0.5f * scaleFactor, 0});
        SetHeightScale(marker, (band.max - band.min) * scaleFactor);
    }
}

// Call this after SetPerfectSpaceFactor: the two outer markers are sized from the perfect band
// stored there, and setting that band later does not resize them.
void Blender::SetCorrectSpaceFactor(MinMaxFloat band) {
    correctSpaceFactor = band;
    if (Node* low = correctSpaceMin.Get()) low->SetLocalPosition({0, band.min * scaleFactor, 0});
    if (Node* high = correctSpaceMax.Get()) high->SetLocalPosition({0, band.max * scaleFactor, 0});
    const float perfectCentre = (_perfectSpaceFactor.min + _perfectSpaceFactor.max) * 0.5f * scaleFactor;
    const float perfectHalf = (_perfectSpaceFactor.max - _perfectSpaceFactor.min) * scaleFactor * 0.5f;
    // Each outer marker fills the gap between its edge of the correct band and the perfect band.
    // With a scale factor of 1, a perfect band of 0.4 to 0.6 and a correct band of 0.2 to 0.9, the
    // lower one is 0.5 - 0.2 - 0.1 = 0.2 high and the upper one 0.9 - 0.5 - 0.1 = 0.3.
    SetHeightScale(correctSpaceMinMarker, perfectCentre - band.min * scaleFactor - perfectHalf);
    SetHeightScale(correctSpaceMaxMarker, band.max * scaleFactor - perfectCentre - perfectHalf);
}

void Blender::PlayInCorrectSpaceAnimation() { PlayTween(changeColorTween, true); }
void Blender::PlayOutCorrectSpaceAnimation() { PlayTween(changeColorTween, false); }
void Blender::PlayInPerfectSpaceAnimation() { PlayTween(changePerfectColorTween, true); }
void Blender::PlayOutCPerfectSpaceAnimation() { PlayTween(changePerfectColorTween, false); }

void Blender::ShowMarkers(bool immediately) {
    if (MTweenAnimation* markers = shopMarkersAnimation.Get()) {
        if (immediately) {
            markers->SetEndState();
        } else {
            markers->PlayForwardFromStart();
        }
    }
}

void Blender::HideMarkers(bool immediately) {
    if (MTweenAnimation* markers = shopMarkersAnimation.Get()) {
        if (immediately) {
            markers->SetBeginState();
        } else {
            markers->PlayBackwardFromEnd();
        }
    }
}

void Blender::SetObjectsDrag() {
    // Each body's change is its own routine; a new call ends them all, and a body that dies is dropped by its own.
    _dragRoutines.Clear();
    for (const Ref<Cuttable>& piece : CuttablesController::Cuttables()) {
        Cuttable* live = piece.Get();
        Rigidbody* body = live ? live->Get<Rigidbody>() : nullptr;
        if (!body) continue;
        // Drag and angular drag are drawn anew for each body, so the pieces do not all slow down
        // alike.
        _dragRoutines.Add(StartRoutine(
            EaseDrag(body, objectsDrag.Random(), objectsAngularDrag.Random(), changeDragCurve, changeDragDuration)));
    }
}

// Moves the piece's look to a child node, so that the child can be shrunk and destroyed while the
// piece's own node and body remain. Returns null if there is no mesh to move, which is also the
// case once an earlier call has taken the renderer away.
Node* Blender::PrepareForBlending(Node& object) {
    MeshRenderer* renderer = object.Get<MeshRenderer>();
    if (!renderer || !renderer->mesh) return nullptr;
    Node& child = object.AddChild("Mesh");
    child.Add<MeshRenderer>([&](MeshRenderer& copy) {
        copy.mesh = renderer->mesh;
        copy.material = renderer->material;
        copy.properties = renderer->properties;
        copy.castShadows = renderer->castShadows;
    });
    renderer->DestroyComponent();
    return &child;
}

void Blender::OnIngredientEntered(Cuttable* piece) {
    if (!piece) return;
    Node& object = piece->GetNode();
    ObjectScaler& scaler = object.GetOrAdd<ObjectScaler>();
    if (Node* mesh = PrepareForBlending(object)) scaler.ScaleAndDestroy(*mesh, 0, 0.5f);
}

void Blender::StartBlend() {
    _blending = true;
    if (blendAnimation) blendAnimation->PlayForward();
    if (workAnimation) workAnimation->PlayForward();
    if (blendEffect) blendEffect->Play();
    if (julienne::LiquidController* liquid = liquidController.Get()) {
        _listeners.Add(liquid->onIngredientEntered.Add(this, [this](Cuttable* piece) { OnIngredientEntered(piece); }));
        // A piece that reached the liquid's zone before the blades started (pressed into the floor, where the zone
        // waits below an empty jug) never enters it again; it is blended with the rest.
        const CuttableList listed = liquid->Cuttables();
        // Walks a copy, so a change to the liquid's list while the pieces are being handled cannot
        // upset the loop.
        for (const Ref<Cuttable>& piece : listed) OnIngredientEntered(piece.Get());
    }
    // Taken once at the start: the swirl keeps turning about this point even if the jug moves.
    const Vector3 centre = blendTransform ? blendTransform->Position() : GetNode().Position();
    _swirl = Timer::EveryFrame(this, [this, centre] {
        julienne::LiquidController* liquid = liquidController.Get();
        if (!liquid) return;
        const float dt = Time::Delta();
        for (const Ref<Cuttable>& piece : liquid->Cuttables()) {
            Cuttable* live = piece.Get();
            Rigidbody* body = live ? live->Get<Rigidbody>() : nullptr;
            if (!body || body->IsKinematic()) continue;
            const Vector3 direction = (body->GetNode().Position() - centre).Normalized();
            // The cross product with up gives a horizontal push at right angles to the line from
            // the centre: a piece on the +x side is pushed towards +z. Multiplying by the mass
            // makes light and heavy pieces speed up alike.
            body->AddForce(Cross(direction, Vector3::Up()) * (body->Mass() * blendForce * dt));
        }
    });
    StartSound();
    StartHaptic();
}

void Blender::StopBlend() {
    _blending = false;
    if (blendAnimation) blendAnimation->Stop();
    if (blendEffect) blendEffect->Stop();
    if (julienne::LiquidController* liquid = liquidController.Get()) liquid->onIngredientEntered.RemoveAll();
    _listeners.Clear();
    if (MTweenAnimation* work = workAnimation.Get()) {
        const float length = work->Duration();
        // Folds the time into a single cycle before reversing, so that the blades do not unwind
        // every turn they made: 5.5 seconds into a clip of 2 seconds becomes 1.5. A clip of zero
        // length is set to 0, as fmod by zero gives no number.
        work->SetTime(length > 0 ? std::fmod(work->CurrentTime(), length) : 0);
        work->PlayBackward();
    }
    _swirl.Dispose();
    StopSound();
    StopHaptic();
}

void Blender::StartSound() {
    // A start cancels a stop still pending from an earlier release, and the other way round.
    _stopSound.Dispose();
    _soundStop.Dispose();
    // The sound is created when the delay ends, not before, so a release within the delay cancels
    // it and no whirr is heard.
    _soundStart = Timer::After(this, std::max(startBlendAudioInfo.startDelay, 0.0f), [this] {
        if (startBlendAudioInfo.audioName.empty()) return;
        AudioManagerPro* audio = AudioManagerPro::InstanceIfExist();
        std::unique_ptr<AudioObject> sound;
        if (!audio || !audio->TryCreateAudio(AudioCategoryType::Effects, startBlendAudioInfo.audioName, sound)) return;
        _sound.reset();
        _sound = std::move(sound);
        // The whirr is a loop that runs for as long as the blades turn, however long the player holds.
        if (AudioSource* source = _sound->AudioSource()) {
            source->SetLoop(true);
            source->Play();
        }
    });
}

void Blender::StopSound() {
    _soundStart.Dispose();
    // The whirr's end and the closing sound have separate delays, so the two can overlap. Dropping
    // the audio object is what ends the loop.
    _soundStop = Timer::After(this, std::max(startBlendAudioInfo.stopDelay, 0.0f), [this] { _sound.reset(); });
    _stopSound = Timer::After(this, std::max(stopBlendAudioInfo.startDelay, 0.0f), [this] {
        if (stopBlendAudioInfo.audioName.empty()) return;
        if (AudioManagerPro* audio = AudioManagerPro::InstanceIfExist()) {
            AudioSource* source = nullptr;
            audio->TryPlayAudio(AudioCategoryType::Effects, stopBlendAudioInfo.audioName, source);
        }
    });
}

void Blender::StartHaptic() {
    // Cancels a stop still waiting from the last release, which would otherwise cut off the new
    // repeat.
    _hapticStop.Dispose();
    _hapticStart = Timer::After(this, std::max(blendHapticInfo.startDelay, 0.0f), [this] {
        VibrationManager::PlayHaptic(blendHapticInfo.hapticType);
        _hapticRepeat.Dispose();
        // With an intermediate delay of zero there is just the one pulse above.
        if (blendHapticInfo.intermediateDelay > 0) {
            _hapticRepeat = Timer::Every(this, blendHapticInfo.intermediateDelay,
                                         [this] { VibrationManager::PlayHaptic(blendHapticInfo.hapticType); });
        }
    });
}

void Blender::StopHaptic() {
    _hapticStart.Dispose();
    // The repeat goes on for the stop delay after release. With no delay, or on an object being
    // destroyed, it ends at once.
    if (blendHapticInfo.stopDelay > 0 && !IsDoomed()) {
        _hapticStop = Timer::After(this, blendHapticInfo.stopDelay, [this] { _hapticRepeat.Dispose(); });
    } else {
        _hapticRepeat.Dispose();
    }
}

void Blender::UnloadCookedObjects(ITablewareContainer& tablewareContainer, Callback onFinishCallback) {
    // Kept for RemoveBack. The same callback is also run by the tween's end and by the liquid's
    // unload finish, so it has to tolerate being called more than once.
    _pourFinishCallback = onFinishCallback;
    if (MTween* tween = eventTween.Get()) {
        auto once = std::make_shared<Subscription>();
        *once = tween->onSetEndState.Add(this, [once, onFinishCallback] {
            once->Dispose();
            if (onFinishCallback) onFinishCallback();
        });
        _pourWaits.Add(Subscription(*once));
    }
    if (Animator* clips = animator.Get()) clips->SetTrigger("Unload");

    auto* receiver = dynamic_cast<ILiquidContainer*>(&tablewareContainer);
    julienne::LiquidController* liquid = liquidController.Get();
    // If the receiver holds no liquid, the tween and the clip still run, but nothing is poured and
    // the feedback below is not played.
    if (!receiver || !liquid) return;
    Ref<julienne::LiquidController> target = &receiver->GetLiquidController();
    // Clears the listeners of an earlier unload so that pours do not stack up. It also removes
    // listeners that others have added to these two events.
    liquid->onUnloadStart.RemoveAll();
    liquid->onUnloadFinish.RemoveAll();
    liquid->onUnloadStart.Add(this, [this, target] {
        julienne::LiquidController* from = liquidController.Get();
        julienne::LiquidController* to = target.Get();
        if (from) from->onUnloadStart.RemoveAll();
        if (!from || !to) return;
        to->SetColor(from->LiquidColor());
        to->SetTransparency(from->LiquidTransparency());
        to->SetParticleColor(to->LoadingLiquidEffect(), from->LiquidColor(), from->LiquidTransparency());
        // The middle of the correct band fills the receiver to the brim; a band at zero counts any fill as full.
        const float full = correctSpaceFactor.Lerp(correctSpaceTargerFillFactor);
        // If full is 0.6 and the jug holds 0.45, the share is 0.75, and a receiver with a maximum
        // of 0.8 ends up at 0.6. Anything above full is clamped to 1, so the receiver does not
        // overflow.
        const float share = full > 0 ? Clamp01(from->FillAmount() / full) : (from->FillAmount() > 0 ? 1.0f : 0.0f);
        const float fill = share * to->MaxFillAmount().max;
        _pourWaits.Add(Timer::After(this, std::max(unloadingLiquidDropDelay, 0.0f), [this, target, fill] {
            julienne::LiquidController* from = liquidController.Get();
            julienne::LiquidController* to = target.Get();
            if (!from || !to) return;
            // Read after the drop delay, so the receiver starts filling from zero when the stream
            // arrives, however far the jug has tipped by then.
            const float startAngle = from->RotateAngle(), endAngle = from->UnloadedAngle();
            // A jug that tipped past its pour angle within the delay has poured everything already.
            const bool poured = from->UnloadingFinished() || !(endAngle - startAngle > 0);
            to->PlayLoadingEffect();
            _pourFill =
                Timer::EveryFrame(this, [this, target, fill, startAngle, endAngle, poured, reached = 0.0f]() mutable {
                    julienne::LiquidController* from = liquidController.Get();
                    julienne::LiquidController* to = target.Get();
                    if (!from || !to) return;
                    // The pour follows the tilt: from 30 to 90 degrees, a jug at 60 has poured
                    // half. The poured flag also covers a zero span, which would otherwise be a
                    // division by zero.
                    const float share =
                        poured ? 1.0f : Clamp01((from->RotateAngle() - startAngle) / (endAngle - startAngle));
                    // What has run into the glass stays there while the jug rights itself.
                    reached = std::max(reached, share);
                    to->SetFillAmount(reached * fill);
                });
        }));
    });
    liquid->onUnloadFinish.Add(this, [this, target, onFinishCallback] {
        if (julienne::LiquidController* from = liquidController.Get()) from->onUnloadFinish.RemoveAll();
        if (onFinishCallback) onFinishCallback();
        // The stream is stopped with the same delay it started with, so the last drops have time
        // to land.
        _pourWaits.Add(Timer::After(this, std::max(unloadingLiquidDropDelay, 0.0f), [this, target] {
            if (julienne::LiquidController* to = target.Get()) to->StopLoadingEffect();
            // The fill update is kept past the moment the stream stops and is ended a frame later.
            _pourWaits.Add(Timer::NextFrame(this, [this] { _pourFill.Dispose(); }));
        }));
    });
    unloadFeedback.Play();
}

void Blender::RemoveBack() {
    if (_pourFinishCallback) _pourFinishCallback();
    // The target is relative to where the jug stands now, so a second call would move it on by
    // another offset.
    TranslateTo(GetNode().Position() + removeOffset, TransformType::Unload, removeTranslateSettings, {});
}

void Blender::OnClipEvent(const ClipEvent& event) {
    if (AnimationEventController* events = animationEventController.Get()) {
        // An event with no argument is passed on under its function name, so clips can use either
        // form to name it.
        events->FireEvent(event.argument.empty() ? event.function : event.argument);
    }
}

// Gives the effect the liquid's present colour and transparency; without a liquid it keeps its
// own.
void Blender::TintParticles(ParticleSystem& effect) const {
    if (julienne::LiquidController* liquid = liquidController.Get()) {
        liquid->SetParticleColor(&effect, liquid->LiquidColor(), liquid->LiquidTransparency());
    }
}

}  // namespace julienne

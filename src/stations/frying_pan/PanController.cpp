#include "stations/frying_pan/PanController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Json.h"
#include "foundation/scene/AnimationEventController.h"
#include "stations/frying_pan/Pan.h"
#include "stations/frying_pan/PanControllerStrategy1.h"
#include "stations/frying_pan/PanMotion.h"

namespace julienne {

void PanController::OnCreate() {
    _currentStrategy = Get<PanControllerStrategy1>();
    if (animationEventController) {
        animationEventController->AnimationEvent.Add(this, [this](const std::string& text) { OnAnimationEvent(text); });
    }
    StopAnimate();
}

Event<>& PanController::OnQuickTimeEventsCompleted() {
    return _currentStrategy ? _currentStrategy->OnQuickTimeEventsCompleted() : _noCompletion;
}

void PanController::StartInteract() {
    if (_currentStrategy) _currentStrategy->StartInteract();
}

void PanController::StopInteract() {
    if (_currentStrategy) _currentStrategy->StopInteract();
}

void PanController::PointerDown(Vector3 position) {
    if (_currentStrategy) _currentStrategy->PointerDown(position);
}

void PanController::Drag(Vector3 position) {
    if (_currentStrategy) _currentStrategy->Drag(position);
}

void PanController::PointerUp(Vector3 position) {
    if (_currentStrategy) _currentStrategy->PointerUp(position);
}

void PanController::PlayIdleAnimation() {
    _idle = true;
    if (animator) animator->SetBool(kPlayIdle, true);
    if (motion) motion->SetIdle(true);
}

void PanController::StopAnimate() {
    _idle = false;
    if (animator) animator->SetBool(kPlayIdle, false);
    if (motion) motion->SetIdle(false);
}

void PanController::Trigger(const char* name) {
    _lastAnimation = name;
    if (animator) animator->SetTrigger(name);
    if (motion) motion->Play(name);
}

void PanController::PlayTossAnimation() { Trigger(kPlayToss); }
void PanController::PlaySwipeRightAnimation() { Trigger(kPlaySwipeRight); }
void PanController::PlaySwipeLeftAnimation() { Trigger(kPlaySwipeLeft); }
void PanController::PlayErrorAnimation() { Trigger(kPlayError); }

void PanController::Toss(MinMaxFloat pushForce, MinMaxFloat pushTilt) {
    if (pan) pan->ApplyForceToObjects({}, pushForce, pushTilt);
}

void PanController::OnAnimationEvent(const std::string& text) {
    AnimationEventController::TossEventBody body;
    // Anything but a toss record, JSON or not, is some other clip's event.
    if (!Json::Read(text, body)) return;
    Toss(body.pushForce, body.pushTilt);
}

}  // namespace julienne

/*
 * Forwards the pan's input and its start and stop to whichever strategy is current, moves the pan
 * between poses and plays its animations. `OnCreate` picks a strategy, and each forwarding method
 * checks for null, so the controller does nothing without one. One-shot animations all pass
 * through `Trigger`, which tells the animator and the code-driven motion alike. The impulses on
 * the food take another path: an animation event's text is parsed by `OnAnimationEvent` and ends
 * in `Toss`, which acts on the pan.
 */
#include "stations/frying_pan/PanController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Json.h"
#include "foundation/scene/AnimationEventController.h"
#include "foundation/util/Bezier.h"
#include "stations/frying_pan/Pan.h"
#include "stations/frying_pan/PanControllerStrategy1.h"
#include "stations/frying_pan/PanMotion.h"
#include "stations/frying_pan/PanStrategyCommon.h"

namespace julienne {

void PanController::OnCreate() {
    _currentStrategy = Get<PanControllerStrategy1>();
    if (animationEventController) {
        animationEventController->AnimationEvent.Add(this, [this](const std::string& text) { OnAnimationEvent(text); });
    }
    // Puts the idle flag here, in the animator and in the motion into the same state before
    // anything plays.
    StopAnimate();
}

// Returns a reference, so there must be an event even without a strategy; `_noCompletion` fills
// that place. Listeners stay on the event of the strategy that was current at the call, so
// subscribe after choosing the strategy.
Event<>& PanController::OnQuickTimeEventsCompleted() {
    return _currentStrategy ? _currentStrategy->OnQuickTimeEventsCompleted() : _noCompletion;
}

void PanController::SetQuickTimeEvents(const std::vector<QuickTimeEventDesc>& descs) {
    // The cast gives null both for another kind of strategy and for no strategy, so one check
    // covers both cases.
    auto* gestures = dynamic_cast<PanControllerStrategy1*>(_currentStrategy);
    if (gestures) gestures->SetQuickTimeEvents(quickTimeEvents, descs, GetNode());
}

void PanController::TranslateTo(const Node& target, const TranslateSettings& settings, Callback onFinishCallback) {
    // A move that is cut short here never reaches the end of its routine, so its callback is not
    // called.
    StopAllRoutines();
    StartRoutine(TranslateRoutine({GetNode().Position(), target.Position()}, target.Rotation(), settings,
                                  std::move(onFinishCallback)));
}

void PanController::TranslateTo(const std::vector<Node*>& targets, const TranslateSettings& settings,
                                Callback onFinishCallback) {
    StopAllRoutines();
    std::vector<Vector3> points{GetNode().Position()};
    Quaternion rotation = GetNode().Rotation();
    for (const Node* target : targets) {
        // Null targets drop out of the path. If none are left, the object holds its pose for the
        // duration and the callback still runs.
        if (!target) continue;
        points.push_back(target->Position());
        rotation = target->Rotation();
    }
    StartRoutine(TranslateRoutine(std::move(points), rotation, settings, std::move(onFinishCallback)));
}

// The points and settings are taken by value because the routine outlives the call that starts it
// and reads them again after each frame's wait.
Routine PanController::TranslateRoutine(std::vector<Vector3> points, Quaternion endRotation, TranslateSettings settings,
                                        Callback onFinishCallback) {
    Node& node = GetNode();
    const Quaternion startRotation = node.Rotation();
    auto place = [&](float t) {
        // Clamping cuts off a curve that overshoots, so the object cannot pass either end of the
        // path.
        const float k = Clamp01(settings.curve.IsEmpty() ? t : settings.curve.Evaluate(t));
        // The last point stands when there is only one. With more than four points the curve uses
        // the first four, so it ends at the fourth.
        Vector3 position = points.back();
        if (points.size() == 2) {
            position = Lerp(points[0], points[1], k);
        } else if (points.size() == 3) {
            position = Bezier::GetPoint(points[0], points[1], points[2], k);
        } else if (points.size() >= 4) {
            position = Bezier::GetPoint(points[0], points[1], points[2], points[3], k);
        }
        node.SetPosition(position);
        // Blending two rotations can leave a quaternion that is not of unit length, hence the
        // normalising.
        node.SetRotation(Lerp(startRotation, endRotation, k).Normalized());
    };
    // With a duration of 0.5 and frames of 0.2 the poses are at 0, 0.4 and 0.8. A zero duration
    // skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < settings.duration; elapsed += Time::Delta()) {
        place(elapsed / settings.duration);
        co_await NextFrame{};
    }
    // The loop stops short of 1, so the end pose is set separately, before the callback can look
    // at it.
    place(1);
    if (onFinishCallback) onFinishCallback();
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

// The name is recorded even when neither an animator nor a motion is set.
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

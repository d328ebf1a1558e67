/*
 * Moves the pan's node in code: a clip routine drives it while one runs, and OnUpdate sways it or
 * eases it home the rest of the time. Both work from the rest pose read in OnCreate, so the node
 * must already stand in that pose then. `_clip` is the switch between them: Play puts a routine in
 * it, and OnUpdate returns early while it is active.
 */
#include "stations/frying_pan/PanMotion.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Node.h"
#include "foundation/scene/AnimationEventController.h"

namespace julienne {

void PanMotion::OnCreate() {
    _restPosition = GetNode().LocalPosition();
    _restRotation = GetNode().LocalRotation();
}

void PanMotion::OnUpdate() {
    if (_clip.IsActive()) return;
    // The idle sway: a slow small circle, which keeps the food moving.
    _idleTime = _idle ? _idleTime + Time::Delta() : 0;
    // With amount 0 the sway is the identity, so the same easing below levels the pan once the
    // idle ends.
    const float amount = _idle ? 1.0f : 0.0f;
    const Quaternion sway =
        Quaternion::Euler(2.0f * amount * std::sin(_idleTime * 5), 0, 2.0f * amount * std::cos(_idleTime * 5));
    GetNode().SetLocalRotation(Slerp(GetNode().LocalRotation(), _restRotation * sway, 10 * Time::Delta()));
    GetNode().SetLocalPosition(MoveTowards(GetNode().LocalPosition(), _restPosition, 10 * Time::Delta()));
}

void PanMotion::Play(const std::string& trigger) {
    if (trigger == "PlayToss") {
        RestartRoutine(_clip, Flick(1.4f, -18, 0, 0.5f, tossEvent));
    } else if (trigger == "PlaySwipeRight") {
        RestartRoutine(_clip, Flick(0.8f, -8, -16, 0.5f, swipeEvent));
    } else if (trigger == "PlaySwipeLeft") {
        RestartRoutine(_clip, Flick(0.8f, -8, 16, 0.5f, swipeEvent));
    } else if (trigger == "PlayError") {
        RestartRoutine(_clip, Shake(0.5f));
    }
}

// `event` is taken by value because the coroutine outlives the call and needs its own copy after
// each suspension.
Routine PanMotion::Flick(float lift, float pitch, float roll, float seconds, std::string event) {
    // Back and down to wind up, a sharp rise with the front up, the event at its top, then home.
    float elapsed = 0;
    bool fired = false;
    while (elapsed < seconds) {
        const float t = elapsed / seconds;
        // Half a sine over the first quarter: full at t = 0.125, back to 0 at 0.25, where the rise
        // takes over.
        const float windUp = t < 0.25f ? std::sin(t / 0.25f * 3.14159f) : 0.0f;
        const float rise = t < 0.25f ? 0.0f : std::sin((t - 0.25f) / 0.75f * 3.14159f);
        GetNode().SetLocalPosition(_restPosition + Vector3{0, lift * rise - 0.3f * windUp, 0.6f * rise});
        GetNode().SetLocalRotation(_restRotation * Quaternion::Euler(pitch * rise + 5 * windUp, 0, roll * rise));
        if (!fired && t >= 0.4f) {
            fired = true;
            if (animationEventController) animationEventController->FireEvent(event);
        }
        co_await NextFrame{};
        elapsed += Time::Delta();
    }
    // A long frame can jump from before 0.4 past the end of the loop; the event still goes out,
    // and only once.
    if (!fired && animationEventController) animationEventController->FireEvent(event);
    // The last pass of the loop stops short of t = 1, so the exact rest pose is set here.
    GetNode().SetLocalPosition(_restPosition);
    GetNode().SetLocalRotation(_restRotation);
}

Routine PanMotion::Shake(float seconds) {
    float elapsed = 0;
    while (elapsed < seconds) {
        // Fades evenly from 1 to 0: halfway through, the swing is at most 2 degrees instead of 4.
        const float fade = 1 - elapsed / seconds;
        GetNode().SetLocalRotation(_restRotation * Quaternion::Euler(0, 0, 4 * fade * std::sin(elapsed * 25)));
        co_await NextFrame{};
        elapsed += Time::Delta();
    }
    GetNode().SetLocalRotation(_restRotation);
}

}  // namespace julienne

/*
 * Squashes the face with a damped spring while the button is held. A press gives the spring speed,
 * OnUpdate steps it until it has settled, and Relax puts the scale back.
 */
#include "engine/canvas/Button.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Copy.h"

namespace julienne {
namespace {

constexpr Vector3 kPressedScale{0.96f, 0.88f, 1};
/// A spring, per second squared and per second. It is stable up to the longest step.
constexpr float kStiffness = 900;
constexpr float kDamping = 22;
constexpr float kLongestStepSeconds = 0.02f;
/// Lets even the shortest tap be seen.
constexpr float kPressSpeed = 20;
constexpr float kAtRest = 0.01f;

}  // namespace

void Button::OnPointerDown(const PointerEvent&) {
    _isHeld = _isMoving = true;
    _squashSpeed = kPressSpeed;
}

void Button::OnUpdate() {
    if (!_isMoving || !face) return;
    const float seconds = std::min(Time::UnscaledDelta(), kLongestStepSeconds);
    // A tap released before the first update still shows: in a 0.02 s step the speed becomes 20 -
    // 440 * 0.02 = 11.2 and the squash 0.224.
    _squashSpeed += (((_isHeld ? 1.0f : 0.0f) - _squash) * kStiffness - _squashSpeed * kDamping) * seconds;
    _squash += _squashSpeed * seconds;
    face->SetLocalScale(LerpUnclamped(Vector3::One(), kPressedScale, _squash));
    // Both must be small, because the squash alone is near 0 whenever it swings through rest.
    if (!_isHeld && std::abs(_squash) < kAtRest && std::abs(_squashSpeed * seconds) < kAtRest) Relax();
}

void Button::Relax() {
    if (_isMoving && face) face->SetLocalScale(1);
    _isMoving = false;
    _squash = _squashSpeed = 0;
}

void Button::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const Button&>(source);
    face = map(other.face);
    _interactable = other._interactable;
    // A copy made in mid-squash may have a squashed face; this makes its first update restore it.
    _isMoving = other._isMoving;
}

}  // namespace julienne

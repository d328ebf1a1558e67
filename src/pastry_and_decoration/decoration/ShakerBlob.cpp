/*
 * Turns a landing into a splash: a hit slows the body and starts a delayed freeze, and the first
 * one also spreads the blob to a random scale. Both effects are routines that check the blob again
 * after waiting, since it may be destroyed meanwhile.
 */
#include "pastry_and_decoration/decoration/ShakerBlob.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "foundation/util/TransfromExtension.h"

namespace julienne {

namespace {

Routine Freeze(Ref<ShakerBlob> blob, float delay) {
    co_await WaitSeconds{delay};
    if (!blob) co_return;
    if (blob->rigidBody) {
        blob->rigidBody->SetUseGravity(false);
        blob->rigidBody->SetKinematic(true);
    }
    if (blob->colliderRoot) blob->colliderRoot->SetActive(false);
}

Routine Spill(Ref<ShakerBlob> blob, ShakerBlob::Animation animation) {
    const Vector3 start = blob->GetNode().WorldScale();
    const Vector3 end = animation.scale.Random();
    const float delay = animation.delay.Random();
    if (delay > 0) co_await WaitSeconds{delay};
    const float target = animation.duration.Random();
    float elapsed = 0;
    while (elapsed < target) {
        // With a duration of 0.2 s and 0.05 s elapsed the curve is read at 0.25; a frame that
        // overshoots is clamped to 1, so the spread ends on the curve's last value.
        co_await NextFrame{};
        if (!blob) co_return;
        elapsed += Time::Delta();
        const float f = animation.curve.Evaluate(Clamp01(elapsed / target));
        TransfromExtension::SetGlobalScale(blob->GetNode(), LerpUnclamped(start, end, f));
    }
}

}  // namespace

// Replaces the base class's immediate freeze, so `freezeAfterCollision` has no say here.
void ShakerBlob::Collided(const Collision& /*collision*/) {
    if (disableColliderAfterCollision && colliderRoot) colliderRoot->SetActive(false);
    if (rigidBody) rigidBody->SetDrag(dragAfterCollision);
    // Each hit starts its own freeze; the spill happens once.
    _freezes.Add(StartRoutine(Freeze(Ref<ShakerBlob>(this), freezeAfterCollisioDelay)));
    if (_isSpilled || spillAnimations.empty()) return;
    _isSpilled = true;
    const auto& animation = spillAnimations[Random::Range(0, static_cast<int>(spillAnimations.size()))];
    RestartRoutine(_spill, Spill(Ref<ShakerBlob>(this), animation));
}

}  // namespace julienne

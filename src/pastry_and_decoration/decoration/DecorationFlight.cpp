/*
 * Moves a node along a curve, frame by frame, from the pose it has at the start to a given one.
 * All of it is one coroutine: it fixes the start pose and the inner curve points once, then writes
 * position, rotation and scale after each frame until the duration has passed.
 */
#include "pastry_and_decoration/decoration/DecorationFlight.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "foundation/util/Bezier.h"
#include "foundation/util/TransfromExtension.h"

namespace julienne {

Routine FlyDecoration(Ref<Node> node, Vector3 endPosition, Quaternion endRotation, Vector3 endScale,
                      DecorationFlyAnimation animation, Callback onEnd) {
    if (!node) co_return;
    const Vector3 startPosition = node->Position();
    const Quaternion startRotation = node->Rotation();
    const Vector3 startScale = node->WorldScale();
    // Inner points at the thirds make the cubic a straight line at even pace: from x 0 to 3 they
    // are 1 and 2, and f = 0.5 gives 1.5.
    Vector3 inner[2] = {Lerp(startPosition, endPosition, 1.0f / 3), Lerp(startPosition, endPosition, 2.0f / 3)};
    if (animation.intermediatePointDatas.size() == 2) {
        for (int i = 0; i < 2; ++i) {
            const auto& data = animation.intermediatePointDatas[i];
            inner[i] = Lerp(startPosition, endPosition, data.positionFactor);
            // The factor sets the place along the line; the height then replaces y outright.
            inner[i].y = data.height;
        }
    } else {
        Log::Error("A decoration flight needs exactly two curve points, not {}; flying straight",
                   animation.intermediatePointDatas.size());
    }
    float elapsed = 0;
    // A duration of zero or less skips the loop: the node stays put and `onEnd` runs at once.
    while (elapsed < animation.duration) {
        co_await NextFrame{};
        if (!node) co_return;
        elapsed += Time::Delta();
        // The last frame usually overshoots, such as 0.77 of 0.75 seconds; the clamp turns that
        // into exactly 1.
        const float f = animation.curve.Evaluate(Clamp01(elapsed / animation.duration));
        node->SetPosition(Bezier::GetPoint(startPosition, inner[0], inner[1], endPosition, f));
        node->SetRotation(LerpUnclamped(startRotation, endRotation, f));
        TransfromExtension::SetGlobalScale(*node, LerpUnclamped(startScale, endScale, f));
    }
    if (onEnd) onEnd();
}

}  // namespace julienne

/*
 * Runs a coroutine that interpolates the target's scale frame by frame and finally destroys the
 * component's own node, which need not be the target.
 */
#include "foundation/scene/ObjectScaler.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace julienne {

void ObjectScaler::ScaleAndDestroy(Node& target, float finishScale, float duration) {
    RestartRoutine(_routine, Scale(&target, finishScale, duration));
}

Routine ObjectScaler::Scale(Ref<Node> target, float finishScale, float duration) {
    const Vector3 startScale = target ? target->LocalScale() : Vector3::One();
    const Vector3 endScale = Vector3::One() * finishScale;
    float timer = 0;
    while (true) {
        timer += Time::Delta();
        // Tested before the division below, so a duration of 0 destroys the node without setting a
        // scale.
        if (timer >= duration) {
            GetNode().Destroy();
            co_return;
        }
        // The scaled node may go first; then only the clock runs on.
        if (Node* node = target.Get()) node->SetLocalScale(Lerp(startScale, endScale, timer / duration));
        co_await NextFrame{};
    }
}

}  // namespace julienne

/*
 * Drops a dish onto whatever stands below its new parent's middle by moving its node frame by
 * frame, without physics. The end height, place and turn are read once before the first step, so
 * the dish must already hang under its new parent, and tableware that moves meanwhile is not
 * followed.
 */
#include "pastry_and_decoration/dough/DishLanding.h"

#include <optional>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"

namespace julienne {

namespace {

bool IsWithin(const Node& node, const Node& root) {
    for (const Node* at = &node; at; at = at->Parent()) {
        if (at == &root) return true;
    }
    return false;
}

/// The first surface under `point` that is not part of the dish itself.
std::optional<Vector3> SurfaceUnder(const Node& dish, Vector3 point) {
    constexpr float kReach = 40;
    for (const RaycastHit& hit : Physics::RaycastAll(Ray(point, Vector3::Down()), kReach)) {
        // Triggers give nothing to rest on, and the dish's own colliders may lie under the point,
        // so both are passed over.
        if (hit.collider && !hit.collider->IsTrigger() && !IsWithin(hit.collider->GetNode(), dish)) return hit.point;
    }
    return std::nullopt;
}

}  // namespace

Routine LandDish(Ref<Node> dish) {
    if (!dish || dish->Get<Rigidbody>()) co_return;
    const Vector3 start = dish->Position();
    const Vector3 middle = dish->Parent() ? dish->Parent()->Position() : start;
    // The ray starts at the dish's own height; with no surface in reach below, the parent's height
    // serves instead.
    const std::optional<Vector3> surface = SurfaceUnder(*dish, {middle.x, start.y, middle.z});
    const Vector3 end{middle.x, surface ? surface->y : middle.y, middle.z};
    const Quaternion startTurn = dish->Rotation();
    const Quaternion endTurn = dish->Parent() ? dish->Parent()->Rotation() : startTurn;
    float timer = 0;
    while (true) {
        timer += Time::Delta();
        if (!dish) co_return;
        if (!(timer < kDishLandingSeconds)) break;
        const float t = timer / kDishLandingSeconds;
        // Across at once, down as if falling.
        const Vector3 across = LerpUnclamped(start, end, 1 - (1 - t) * (1 - t));
        // Halfway through the time, at t = 0.5, the dish is 0.75 of the way across but only 0.25
        // of the way down.
        dish->SetPosition({across.x, LerpUnclamped(start.y, end.y, t * t), across.z});
        dish->SetRotation(Slerp(startTurn, endTurn, t));
        co_await NextFrame{};
    }
    dish->SetPosition(end);
    dish->SetRotation(endTurn);
}

}  // namespace julienne

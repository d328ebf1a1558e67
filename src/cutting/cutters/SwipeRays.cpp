#include "cutting/cutters/SwipeRays.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace julienne {

std::vector<SwipeCutInfo> SwipeRays(const Camera& camera, Vector3 a, Vector3 b, int raycastCount) {
    std::vector<SwipeCutInfo> infos;
    const float near = camera.nearClip;
    const Vector3 swipe = camera.ScreenToWorldPoint({b.x, b.y, near}) - camera.ScreenToWorldPoint({a.x, a.y, near});
    for (int i = 0; i < raycastCount; ++i) {
        const Vector3 point = a + (b - a) * (static_cast<float>(i) / static_cast<float>(raycastCount));
        const Ray ray = camera.ScreenPointToRay({point.x, point.y});
        const std::optional<RaycastHit> hit = Physics::Raycast(ray);
        if (!hit || !hit->collider) continue;
        const Vector3 normal = Cross(swipe, ray.direction).Normalized();
        // A swipe of no length makes no plane.
        if (normal.SqrMagnitude() == 0) continue;
        if (Cuttable* cuttable = hit->collider->Get<Cuttable>()) infos.push_back({Plane(normal, hit->point), cuttable});
    }
    // One entry a food, the first ray's. The pass steps on after a removal, so an entry that
    // slides into the removed place is not compared; its second cut finds the food already cut.
    for (size_t i = 0; i < infos.size(); ++i)
        for (size_t j = i + 1; j < infos.size(); ++j)
            if (infos[j].cuttable.Get() == infos[i].cuttable.Get()) infos.erase(infos.begin() + static_cast<long>(j));
    return infos;
}

}  // namespace julienne

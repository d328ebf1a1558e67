#include "pastry_and_decoration/dough/DishLanding.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"

namespace julienne {

Routine LandDish(Ref<Node> dish) {
    if (!dish || dish->Get<Rigidbody>()) co_return;
    // From just under the dish's own underside, so that its own collider is not the surface found.
    constexpr float kBelow = 0.05f;
    constexpr float kReach = 30;
    const Vector3 start = dish->Position();
    const auto hit = Physics::Raycast(Ray(start - Vector3(0, kBelow, 0), Vector3::Down()), kReach);
    if (!hit) co_return;
    const Vector3 end{start.x, hit->point.y, start.z};
    float timer = 0;
    while (true) {
        timer += Time::Delta();
        if (!dish) co_return;
        if (!(timer < kDishLandingSeconds)) break;
        const float t = timer / kDishLandingSeconds;
        dish->SetPosition(LerpUnclamped(start, end, t * t));
        co_await NextFrame{};
    }
    dish->SetPosition(end);
}

}  // namespace julienne

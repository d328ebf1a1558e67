#pragma once

#include "engine/scene/Component.h"

namespace julienne {

class Rigidbody;

/// For trying the proportional-derivative drives by hand: pulls `body` to this node's pose every physics step.
class PDControllerTest final : public Component {
public:
    Ref<Rigidbody> body;
    float positionFrequency = 0;
    float positionDamping = 0;
    float angleFrequency = 0;
    float angleDamping = 0;

    void OnFixedUpdate() override;
};

}  // namespace julienne

#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/Copy.h"
#include "foundation/tween/MBTweenBase.h"

namespace julienne {

/// A local rotation from blending the two angle vectors as directions with lengths; the factor is clamped.
class MBTweenRotationEulers final : public MBTweenBase {
public:
    Vector3 startRotation;
    Vector3 endRotation;
    Ref<Node> target;

    void CopyFrom(const Component& source, const CopyMap& map) override {
        const auto& other = static_cast<const MBTweenRotationEulers&>(source);
        CopyBaseFrom(other);
        startRotation = other.startRotation;
        endRotation = other.endRotation;
        target = map(other.target);
    }

protected:
    void FindTargets() override {
        if (!target) target = &GetNode();
    }
    void UpdateTweenWithFactor(float factor) override {
        if (Node* node = target) node->SetLocalRotation(Quaternion::Euler(Slerp(startRotation, endRotation, factor)));
    }
};

}  // namespace julienne

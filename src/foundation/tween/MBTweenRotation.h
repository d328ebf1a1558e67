#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/Copy.h"
#include "foundation/tween/MBTweenBase.h"

namespace julienne {

/// A local rotation between two sets of Euler angles (degrees), the short way round; the factor is clamped.
class MBTweenRotation final : public MBTweenBase {
public:
    Vector3 startRotation;
    Vector3 endRotation;
    Ref<Node> target;

    void CopyFrom(const Component& source, const CopyMap& map) override {
        const auto& other = static_cast<const MBTweenRotation&>(source);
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
        if (Node* node = target) {
            node->SetLocalRotation(Lerp(Quaternion::Euler(startRotation), Quaternion::Euler(endRotation), factor));
        }
    }
};

}  // namespace julienne

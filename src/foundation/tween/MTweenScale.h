#pragma once

#include "foundation/tween/MTween.h"

namespace julienne {

/// Scales a node locally; the factor is not clamped, so curves may overshoot.
class MTweenScale final : public MTween {
public:
    Ref<Node> target;
    Vector3 startScale;
    Vector3 endScale;

    Node* Target() const { return target; }
    void CopyFrom(const Component& source, const CopyMap& map) override;

protected:
    void UpdateInternal(float t) override;
};

}  // namespace julienne

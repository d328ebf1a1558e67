#pragma once

#include "foundation/tween/MTween.h"

namespace julienne {

/// Moves a node. The factor is not clamped, so a curve past 1 overshoots the end.
class MTweenPosition final : public MTween {
public:
    julienne::Space space = julienne::Space::Self;
    Ref<Node> target;
    Vector3 startPosition;
    Vector3 endPosition;

    Node* Target() const { return target; }
    void CopyFrom(const Component& source, const CopyMap& map) override;

protected:
    void UpdateInternal(float t) override;
};

}  // namespace julienne

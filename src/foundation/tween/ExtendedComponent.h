#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Node.h"

namespace julienne {

/// A component that keeps the look-ups it needs often.
class ExtendedComponent : public Component {
public:
    Node& CachedTransform() const { return GetNode(); }
    /// Null when the node has no rectangle.
    RectTransform* CachedRectTransform() const {
        if (!_hasLookedForRect) {
            _rect = GetNode().Get<RectTransform>();
            _hasLookedForRect = true;
        }
        return _rect;
    }

private:
    mutable Ref<RectTransform> _rect;
    mutable bool _hasLookedForRect = false;
};

}  // namespace julienne

#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Node.h"

namespace julienne {

class Rigidbody;

/// A component that keeps the look-ups it needs often.
class ExtendedComponent : public Component {
public:
    Node& CachedTransform() const { return GetNode(); }
    /// The first rigid body on the node, else below it, else above it; null when there is none. Looked up once.
    virtual Rigidbody* CachedRigidbody();
    /// Null when the node has no rectangle.
    RectTransform* CachedRectTransform() const {
        if (!_hasLookedForRect) {
            _rect = GetNode().Get<RectTransform>();
            _hasLookedForRect = true;
        }
        return _rect;
    }

private:
    Ref<Rigidbody> _rigidbody;
    bool _hasLookedForRigidbody = false;
    mutable Ref<RectTransform> _rect;
    mutable bool _hasLookedForRect = false;
};

}  // namespace julienne

/*
 * Finds the rigid body nearest to hand and remembers the result.
 */
#include "foundation/tween/ExtendedComponent.h"

#include "engine/physics/Rigidbody.h"

namespace julienne {

Rigidbody* ExtendedComponent::CachedRigidbody() {
    if (!_hasLookedForRigidbody) {
        // Set even when nothing is found, so a body added later goes unnoticed.
        _hasLookedForRigidbody = true;
        Rigidbody* body = GetNode().Get<Rigidbody>();
        if (!body) body = GetNode().GetInChildren<Rigidbody>();
        if (!body) body = GetNode().GetInParent<Rigidbody>();
        _rigidbody = body;
    }
    return _rigidbody.Get();
}

}  // namespace julienne

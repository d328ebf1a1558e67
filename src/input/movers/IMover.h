#pragma once

#include "engine/math/Vector.h"
#include "input/IInteractable.h"

namespace julienne {

class Node;
struct RestrictiveArea;

/// A drag mover: moves a held tool under the finger. Positions given to the pointer calls are screen pixels.
class IMover {
public:
    virtual ~IMover() = default;

    virtual Node& SceneObject() const = 0;
    /// World points and vectors on the drag plane.
    virtual Vector3 StartDragPosition() const = 0;
    virtual Vector3 PreviousTouchPosition() const = 0;
    virtual Vector3 InputDelta() const = 0;
    virtual const struct RestrictiveArea& RestrictiveArea() const = 0;
    virtual void SetEnable(bool enable) = 0;
    virtual void PointerDown(Vector3 position) = 0;
    virtual void Drag(Vector3 position) = 0;
    virtual void PointerUp(Vector3 position) = 0;
};

/// A strategy that its holder drives.
class IABMover {
public:
    virtual ~IABMover() = default;

    /// One step of motion.
    virtual void Tick() = 0;
    virtual void SetUpdateRotation(bool needUpdate) = 0;
};

}  // namespace julienne

#pragma once

#include "engine/math/Vector.h"
#include "engine/reactive/Event.h"

namespace julienne {

/// A held decoration tool (a sauce bottle, a shaker), as its decoration drives it.
class IFoodDecorationContainer {
public:
    virtual ~IFoodDecorationContainer() = default;
    /// Raised once each, when the tool has put out its least amount, its greatest amount, and its first portion.
    virtual Event<>& OnMinProgressReached() = 0;
    virtual Event<>& OnMaxProgressReached() = 0;
    virtual Event<>& OnUsed() = 0;
    /// World axes, from the dish's object parent to the working point.
    virtual Vector3 DecorationCreationPositionOffset() const = 0;
    /// Euler degrees, world, while working.
    virtual Vector3 DecorationCreationRotation() const = 0;
    /// World scale while working.
    virtual Vector3 DecorationCreationScale() const = 0;
    /// Hands the tool to the finger's drags.
    virtual void StartInteract() = 0;
    /// Takes it back and stops any spawning.
    virtual void StopInteract() = 0;
};

}  // namespace julienne

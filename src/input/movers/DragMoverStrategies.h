#pragma once

#include "input/movers/MoverStrategy.h"

namespace julienne {

/// Moves the tool by the finger's displacement on the drag plane, once a frame, in world space.
class DefaultMover final : public MoverStrategy {
public:
    DefaultMover(Node& object, const MoverSettings& settings) : MoverStrategy(object, settings, true) {}

    void PointerDown(Vector3 position) override;
    void Drag(Vector3 position) override;
    void PointerUp(Vector3 position) override;
    void Tick() override;
};

/// Pulls the tool towards the drag-plane point under the finger, once a frame, in world space.
class NewMover final : public MoverStrategy {
public:
    NewMover(Node& object, const MoverSettings& settings) : MoverStrategy(object, settings, true) {}

    void PointerDown(Vector3 position) override;
    void Drag(Vector3 position) override;
    void PointerUp(Vector3 position) override;
    void Tick() override;

    bool IsPointerDown() const { return _isPointerDown; }

private:
    Vector3 _currentHitPosition;
    bool _isPointerDown = false;
};

}  // namespace julienne

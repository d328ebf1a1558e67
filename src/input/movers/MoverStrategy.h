#pragma once

#include <optional>

#include "engine/math/Geometry.h"
#include "engine/math/Quaternion.h"
#include "input/movers/IMover.h"
#include "input/movers/MoverSettings.h"

namespace julienne {

class CameraController;

/// What the drag strategies share: the drag plane, the eased velocity and the turn towards a heading. A strategy is
/// owned by its mover component and lives no longer than it.
class MoverStrategy : public IABMover, public IMover, public IJoystickInteractable {
public:
    /// `world`: moves the world pose (the per-frame movers); otherwise the local pose (the per-step ones).
    MoverStrategy(Node& object, const MoverSettings& settings, bool world);

    Node& SceneObject() const override { return *_object; }
    Vector3 StartDragPosition() const override { return _startDragPosition; }
    Vector3 PreviousTouchPosition() const override { return _previousTouchPosition; }
    Vector3 InputDelta() const override { return _inputDelta; }
    const struct RestrictiveArea& RestrictiveArea() const override { return _settings.restrictiveArea; }
    void SetEnable(bool) override {}
    void SetUpdateRotation(bool needUpdate) override { _needUpdateRotation = needUpdate; }
    void JoystickPointerDown(Vector3) override {}
    void JoystickPointerUp(Vector3) override {}
    void JoystickDrag(Vector2 joystick) override;

    Vector3 Velocity() const { return _newVel; }
    Quaternion NextRotation() const { return _nextRotation; }

protected:
    /// Where the camera's ray through a screen point meets the drag plane in front of the camera.
    std::optional<Vector3> HitOnPlane(Vector3 screenPosition) const;
    /// Where the line of sight from the camera to the object meets the drag plane.
    std::optional<Vector3> PlanePointUnderObject() const;
    /// Eases the velocity towards `targetVelocity`, moves, clamps and turns; then stops the tool once no new finger
    /// point has come since the last step. Steps of no time are skipped, as they carry no velocity.
    void Integrate(Vector3 targetVelocity, float dt);
    /// Aims along the screen's up direction on the floor, turned by `degrees` clockwise seen from above.
    void AimAt(float degrees);
    void StopMotion() {
        _newVel = {};
        _inputDelta = {};
    }

    Ref<Node> _object;
    const MoverSettings& _settings;
    bool _world;
    Ref<CameraController> _cameraController;

    Vector3 _lastPreviousTouchPosition;
    bool _needUpdateRotation = true;
    Vector3 _newVel;
    Vector3 _inputDelta;
    Vector3 _startDragPosition;
    Vector3 _previousTouchPosition;
    Plane _plane{Vector3::Up(), Vector3::Zero()};
    Quaternion _nextRotation = Quaternion::Identity();
};

}  // namespace julienne

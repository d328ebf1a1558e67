#pragma once

#include <functional>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Template.h"
#include "foundation/util/MinMax.h"
#include "input/IInteractable.h"
#include "level/tableware/TablewareContainer.h"

namespace julienne {

class Collider;
class Grill;
class Rigidbody;
class TriggerHandler;

NAMED_ENUM(PanState, Default = 0, Loading = 1, Grill = 2, Unloading = 3);

/// Objects shown while the pan is in one state.
struct PanStateInfo {
    PanState state = PanState::Default;
    std::vector<Ref<Node>> activateObjects;
};

/// The frying pan as a container: it tilts under the joystick while its food slides about, gives the food impulses
/// when a toss says so, browns it with its grill and pours it out for the next station. Its hollow body is moved by
/// its transform only; the food in it is dynamic and is carried by contact.
class Pan : public TablewareContainer, public IJoystickInteractable {
public:
    Ref<julienne::Grill> grill;
    /// The front point; with `panGrip` it gives the pan's forward direction.
    Ref<Node> panViewTransform;
    float maxTiltDegrees = 20;
    /// The inner trigger, switched off when pouring begins.
    Ref<TriggerHandler> panTrigger;
    /// The handle point, from which the food's distances are measured.
    Ref<Node> panGrip;
    /// Of tosses; the upper bound is used.
    MinMaxFloat torque{0, 1};
    /// World units. Food twice this far from the grip gets the whole upward share of a toss.
    float panRadius = 4;
    MinMaxFloat objectsDrag{0.2f, 0.4f};
    MinMaxFloat objectsAngularDrag{0.5f, 1};
    Curve changeDragCurve = Curve::Linear();
    float changeDragDuration = 0.5f;
    /// Radians a second that a tossed piece spins at most. The toss's twist is an impulse, which would spin a slim
    /// piece so fast that it turns through the floor within a step.
    float maxObjectsAngularVelocity = 20;
    std::vector<PanStateInfo> panStatesInfos;
    /// Counter-tilted while the pan tilts.
    Ref<Node> levelTransform;
    /// The part that tilts.
    Ref<Node> idleAnimationRotateRoot;
    /// The pour: a move of `idleAnimationRotateRoot` about its grip, seconds; the pour ends with it.
    float unloadDuration = 1.2f;
    float unloadTiltDegrees = 135;
    /// Played on each piece that falls out as the pan pours, from the pool "unloadParticles"; optional.
    Template unloadParticleSystem;
    /// Replaces the loose food that the frying changes the drag of and that pouring wakes: by default the live cut
    /// pieces, or the held food when there are none.
    static inline std::function<std::vector<Rigidbody*>()> looseFood;

    julienne::Grill* Grill() const { return grill; }
    bool CanPlayerRotate() const { return _canPlayerRotate; }
    void SetCanPlayerRotate(bool canRotate);
    bool CanRotate() const { return _canRotate; }
    Vector2 MoveDirection() const { return _moveDirection; }
    PanState CurrentState() const { return _currentState; }

    void StartInteract();
    void StopInteract();
    void StartGrill();
    void StopGrill();
    void SetState(PanState state);
    void SetObjectsDrag();
    /// Eases the tilt one physics step towards the joystick's direction; (0, 1, 0) levels it.
    void SetRotation(Vector3 direction);
    /// The tilt that a direction asks for, before easing.
    Quaternion TargetTilt(Vector3 direction) const;
    void ApplyForceToObjects(Vector3 force, MinMaxFloat pushForce, MinMaxFloat pushTilt);
    void TriggerSetActive(bool active);
    /// Lets go of the food: the inner trigger goes off, and every held piece moves to the "Obstacle" layer, under the
    /// level, and off the held list.
    void FreeObjects();

    // IJoystickInteractable
    void JoystickPointerDown(Vector3 position) override;
    void JoystickDrag(Vector2 joystick) override;
    void JoystickPointerUp(Vector3 joystick) override;

    void UnloadCookedObjects(ITablewareContainer& tablewareContainer, Callback onFinishCallback) override;
    /// Slides food left lying on the rim's unseen guard (poured in from above) down into the pan, so that the lid
    /// that closes over the pan for frying cannot push it out.
    void GatherStrays();

    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

private:
    std::vector<Rigidbody*> LooseFood();
    Routine UnloadRoutine(Callback onFinishCallback);
    Routine SlideInRoutine(Ref<Rigidbody> body, Vector3 to);
    void PlayUnloadParticles(Collider& other);

    bool _canRotate = true;
    bool _canPlayerRotate = false;
    Vector2 _lastOffset;
    Vector2 _moveDirection;
    PanState _currentState = PanState::Default;
    Subscriptions _dragRoutines;
    Subscriptions _slides;
    Quaternion _startRotation;
    Subscription _unload;
    Subscription _unloadExit;
};

}  // namespace julienne

/*
 * Finds the point in the game world that lies behind an interface element, then flies the object
 * there. SetCameras must come before SetTargetTransform, which sets the finish position that
 * Collect copies when it is called.
 */
#include "ui/counters/IngameToUICollectable.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Camera.h"

namespace julienne {

void IngameToUICollectable::SetCameras(Camera* gameCamera, Camera* uiCamera) {
    _cachedGameCamera = gameCamera;
    _cachedUIGameCamera = uiCamera;
}

void IngameToUICollectable::SetTargetTransform(const Node& uiElement) {
    if (!_cachedGameCamera || !_cachedUIGameCamera) return;
    // The viewport point ties the two cameras together: the element's place in the UI camera's
    // view is read back as a world point of the game camera.
    const Vector3 viewport = _cachedUIGameCamera->WorldToViewportPoint(uiElement.Position());
    const Vector3 eye = _cachedGameCamera->GetNode().Position();
    const Vector3 world = _cachedGameCamera->ViewportToWorldPoint(viewport);
    const float distance = Distance(world, eye);
    if (distance < 1e-5f) return;
    const Vector3 along = (world - eye) / distance;
    // Equals the eye plus `along` times distanceToCamera: with a distance of 10 and a
    // distanceToCamera of 4, the point moves back by 6.
    _finishPosition = world - along * (distance - _currentDesc.distanceToCamera);
}

void IngameToUICollectable::Collect(Callback onFinish) {
    if (!_objectTransform) return;
    struct Flight {
        float timer = 0, duration = 1, speed = 0, damping = 0;
        Vector3 startScale;
        bool waited = false;
        Subscription ticking;
    };
    auto flight = std::make_shared<Flight>();
    // Copies, so the callback does not use the collectable itself and a later SetTargetTransform
    // does not bend a running flight.
    const Ref<Node> object = _objectTransform;
    const ObjectDesc desc = _currentDesc;
    const Vector3 target = _finishPosition;
    // Its wait for the delay lasts one frame, as the flight is stepped by the frame loop and not by a routine.
    flight->ticking = Timer::EveryFrame(object, [flight, object, desc, target, onFinish] {
        if (!object) return;
        Node& node = *object;
        if (!flight->waited) {
            flight->waited = true;
            flight->duration = desc.collectDuration.Random();
            flight->speed = desc.velocity.Random();
            flight->damping = desc.velocityDamping.Random();
            flight->startScale = node.LocalScale();
            return;
        }
        const float dt = Time::Delta();
        flight->timer += dt;
        const float t = flight->duration > 0 ? Clamp01(flight->timer / flight->duration) : 1.0f;
        flight->speed = Lerp(flight->speed, 0.0f, dt * flight->damping);
        node.SetPosition(node.Position() + node.Up() * dt * flight->speed);
        // Starts from the current position, not the launch point, so the pull adds up from frame
        // to frame.
        node.SetPosition(Lerp(node.Position(), target, desc.collectVelocityCurve.Evaluate(t)));
        node.SetLocalScale(Lerp(flight->startScale, Vector3::Zero(), desc.scaleCurve.Evaluate(t)));
        if (t >= 1) {
            // Ends the ticking before the caller is told, so onFinish runs once.
            flight->ticking.Dispose();
            Call(onFinish);
        }
    });
}

}  // namespace julienne

/*
 * Moves the camera rig in two ways: timed coroutine moves to a fixed end pose, and a per-frame
 * follow that closes part of the gap to a target. The translate calls cancel the moves under way
 * and then run MovePose on this component's own node, while SetPreset runs it on
 * rootCameraTransform under a separate handle. Following keeps the target and the position it had
 * when following began, which serves as the height reference; OnLateUpdate feeds both to
 * FollowStep.
 */
#include "camera/CameraController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace julienne {
namespace {

const CameraTranslateSettings& OrDefault(const CameraTranslateSettings* settings) {
    static const CameraTranslateSettings defaults;
    return settings ? *settings : defaults;
}

/// Seconds for an amount at a speed. A speed that is not above 0 would give an endless or NaN move, so it arrives at
/// once instead.
float DurationOf(float amount, float speed) {
    // Written as a negated test so that a NaN speed is caught too. A distance of 18 at speed 90
    // takes 0.2 seconds.
    if (!(speed > 0.0f) || !std::isfinite(amount)) return 0.0f;
    return amount / speed;
}

// Bit flags, so Both must stay Position | Rotation: Has(Both, Rotation) is 3 & 2, which is not 0.
enum class Moves { Position = 1, Rotation = 2, Both = 3 };

bool Has(Moves moves, Moves part) { return (static_cast<int>(moves) & static_cast<int>(part)) != 0; }

/// Moves a node's world pose from where it stands to an end pose. The duration comes from the distance (or, for a
/// turn alone, the angle) and is fixed in the first step, which runs inside the starting call.
Routine MovePose(Ref<Node> node, Vector3 endPosition, Quaternion endRotation, Moves moves, float speed, Curve curve,
                 Callback onFinish) {
    // Each step blends from this captured pose, not from the current one, so other changes to the
    // node are overwritten while the move runs.
    const Vector3 startPosition = node->Position();
    const Quaternion startRotation = node->Rotation();
    // With Both the distance alone sets the time, so a turn on the spot has duration 0 and is
    // taken in one step.
    const float duration = moves == Moves::Rotation ? DurationOf(Angle(startRotation, endRotation), speed)
                                                    : DurationOf(Distance(startPosition, endPosition), speed);
    float timer = 0;
    for (;;) {
        timer += Time::Delta();
        // The node can go away between frames; the move then ends without calling onFinish.
        if (!node) co_return;
        const bool done = timer >= duration;
        // A duration of 0 is always done, so the division never sees it. A 0.25 s move at 0.125 s
        // a frame evaluates the curve at 0.5, then at 1.
        const float factor = Clamp01(curve.Evaluate(done ? 1.0f : timer / duration));
        if (Has(moves, Moves::Position)) node->SetPosition(Lerp(startPosition, endPosition, factor));
        if (Has(moves, Moves::Rotation)) node->SetRotation(Lerp(startRotation, endRotation, factor));
        if (done) break;
        co_await NextFrame{};
    }
    Call(onFinish);
}

}  // namespace

void CameraController::SetPreset(LevelStageType type, bool immediately) {
    const CameraPreset* preset = nullptr;
    for (const CameraPreset& candidate : presets) {
        if (candidate.type == type) {
            preset = &candidate;
            break;
        }
    }
    if (!preset || !preset->cameraTransform || !rootCameraTransform) return;
    // Dropped on the immediate path as well, or a running preset move would overwrite the new pose
    // on its next step.
    _changeCameraPresetRoutine.Dispose();
    const Node& pose = *preset->cameraTransform;
    if (immediately) {
        rootCameraTransform->SetPose(pose.Position(), pose.Rotation());
        return;
    }
    RestartRoutine(_changeCameraPresetRoutine, MovePose(rootCameraTransform, pose.Position(), pose.Rotation(),
                                                        Moves::Both, preset->velocity, preset->curve, {}));
}

void CameraController::TranslateTo(const Node& target, const CameraTranslateSettings* settings, bool immediately,
                                   Callback onFinishCallback) {
    StopAllMoves();
    const Vector3 position = target.Position();
    const Quaternion rotation = target.Rotation();
    if (immediately) {
        GetNode().SetPose(position, rotation);
        Call(onFinishCallback);
        return;
    }
    const CameraTranslateSettings& speeds = OrDefault(settings);
    // The position first: a move of no length calls back before the turn has begun.
    StartRoutine(MovePose(&GetNode(), position, rotation, Moves::Position, speeds.velocity, speeds.velocityCurve,
                          std::move(onFinishCallback)));
    StartRoutine(MovePose(&GetNode(), position, rotation, Moves::Rotation, speeds.angularVelocity,
                          speeds.angularVelocityCurve, {}));
}

void CameraController::TranslateTo(Vector3 finishPosition, Quaternion finishRotation,
                                   const CameraTranslateSettings* settings, bool immediately,
                                   Callback onFinishCallback) {
    StopAllMoves();
    if (immediately) {
        GetNode().SetPose(finishPosition, finishRotation);
        Call(onFinishCallback);
        return;
    }
    // May refer to the caller's object. MovePose takes its arguments by value, so the settings
    // need not outlive this call.
    const CameraTranslateSettings& speeds = OrDefault(settings);
    StartRoutine(MovePose(&GetNode(), finishPosition, finishRotation, Moves::Both, speeds.velocity,
                          speeds.velocityCurve, std::move(onFinishCallback)));
}

void CameraController::TranslateToTransform(const Node& target, const CameraTranslateSettings* settings,
                                            Callback onFinishCallback) {
    TranslateTo(target.Position(), target.Rotation(), settings, false, std::move(onFinishCallback));
}

void CameraController::SetPose(Vector3 position, Quaternion rotation) { GetNode().SetPose(position, rotation); }

void CameraController::StopAllMoves() {
    StopAllRoutines();
    _changeCameraPresetRoutine.Dispose();
}

void CameraController::StartFollowingTarget(Node* target) {
    _followingTarget = target;
    // Later heights are measured from this point, so a target that climbs does not lift the
    // camera.
    if (target) _startFollowingTargetPosition = target->Position();
}

void CameraController::SetTargetImmediately(Node* target) {
    _followingTarget = target;
    if (!target || !currentCamera) return;
    Vector3 placed = FollowStep(GetNode().Position(), target->Position(), 1, 1, 1, target->Position());
    // Replaces the height that FollowStep worked out; only its horizontal result is kept.
    placed.y = targetOffset.y;
    GetNode().SetPosition(placed);
}

Vector3 CameraController::FollowStep(Vector3 from, Vector3 targetPosition, float rightFactor, float forwardFactor,
                                     float upFactor, Vector3 verticalBase) const {
    const Node& lens = currentCamera->GetNode();
    // The gap is measured at the lens but taken off `from`, so the lens may sit at an offset from
    // the node being moved.
    const Vector3 error = lens.Position() - (targetPosition + targetOffset);
    const Vector3 right = lens.Right().WithY(0).Normalized();
    const Vector3 forward = lens.Forward().WithY(0).Normalized();
    const Vector3 up{0, Sign(lens.Up().y), 0};
    const Vector3 p1 = Lerp(from, from - right * Dot(error, right), rightFactor);
    const Vector3 p2 = Lerp(p1, p1 - forward * Dot(error, forward), forwardFactor);
    // Swaps the target's current height for the base. With lens y 12, offset y 10, target y 3 and
    // base y 2, error is -1 but vertical is 0.
    const Vector3 vertical = error + targetPosition - verticalBase;
    return Lerp(p2, p2 - up * Dot(vertical, up), upFactor);
}

void CameraController::OnLateUpdate() {
    if (!_followingTarget || !currentCamera || !rootCameraTransform) return;
    const float dt = Time::UnscaledDelta();
    const Vector3 moved =
        FollowStep(rootCameraTransform->Position(), _followingTarget->Position(), moveRightDamping * dt,
                   moveForwardDamping * dt, moveUpdDamping * dt, _startFollowingTargetPosition);
    rootCameraTransform->SetPosition(moved.WithY(std::max(moved.y, targetOffset.y)));
}

}  // namespace julienne

#pragma once

#include <vector>

#include "camera/CameraTranslateSettings.h"
#include "engine/core/Callback.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"
#include "level/ILevelCamera.h"
#include "level/stage/LevelStageType.h"

namespace julienne {

class Camera;
class Node;

/// The camera rig of the main scene. Its own node is moved by `TranslateTo`; the camera root by the stage presets and
/// the follow mode. Every move is timed by speed, and a move that needs no time ends, with its callback, inside the
/// starting call. A superseded move never calls back.
class CameraController final : public Component, public ILevelCamera {
public:
    struct CameraPreset {
        LevelStageType type = LevelStageType::None;
        /// The pose to take.
        Ref<Node> cameraTransform;
        /// World units per second.
        float velocity = 90;
        Curve curve;
    };

    Ref<Camera> currentCamera;
    /// Follow mode: where the camera sits relative to the target; its y is also the root's lowest height.
    Vector3 targetOffset;
    /// Follow mode catch-up rates, per second.
    float moveRightDamping = 1;
    float moveForwardDamping = 1;
    float moveUpdDamping = 20;
    Ref<Node> rootCameraTransform;
    std::vector<CameraPreset> presets;

    Camera* CurrentCamera() const { return currentCamera.Get(); }
    Node* FollowingTarget() const { return _followingTarget.Get(); }

    /// Moves the camera root to the first preset of that type; nothing when there is none.
    void SetPreset(LevelStageType type, bool immediately);
    /// Moves this node to the world pose of `target`, read now. Null settings take the defaults. The callback marks the
    /// arrival of the position; the rotation may still be turning.
    void TranslateTo(const Node& target, const CameraTranslateSettings* settings, bool immediately,
                     Callback onFinishCallback) override;
    /// One progress value drives position and rotation together.
    void TranslateTo(Vector3 finishPosition, Quaternion finishRotation, const CameraTranslateSettings* settings,
                     bool immediately, Callback onFinishCallback) override;
    /// Towards a node's pose read at the start, as the explicit form.
    void TranslateToTransform(const Node& target, const CameraTranslateSettings* settings, Callback onFinishCallback);
    /// Puts this node there at once, leaving moves under way alone and calling nobody.
    void SetPose(Vector3 position, Quaternion rotation) override;
    /// Ends every move where it is; no callback comes.
    void StopAllMoves();

    void StartFollowingTarget(Node* target);
    void SetTargetImmediately(Node* target);

    void OnLateUpdate() override;

private:
    /// The root's correction towards the target: one axis at a time, each by its own factor.
    Vector3 FollowStep(Vector3 from, Vector3 targetPosition, float rightFactor, float forwardFactor, float upFactor,
                       Vector3 verticalBase) const;

    Subscription _changeCameraPresetRoutine;
    Ref<Node> _followingTarget;
    Vector3 _startFollowingTargetPosition;
};

}  // namespace julienne

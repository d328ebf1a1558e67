#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "level/tableware/ITablewareContainer.h"

namespace julienne {

class Level;

/// The common part of every container: which food it holds, the handover between two containers and the anchored
/// moves. A station's container supplies how it tips its food out.
///
/// Held bodies are weak: food destroyed meanwhile reads as null in `CookedObjects` and is skipped.
class TablewareContainer : public Component, public ITablewareContainer {
public:
    std::vector<TablewareContainerStateInfo> tablewareContainerStateInfo;
    /// Required: the anchor of `Position` and `Rotation` outside moves.
    Ref<Node> defaultTransform;
    Ref<Node> unloadTransform;
    /// Parent of every held food object.
    Ref<Node> objectParentTransform;
    Ref<Node> unloadContainerTransform;
    std::shared_ptr<julienne::CameraTranslateSettings> cameraTranslateSettings;
    Ref<Node> unloadCameraTransform;
    Ref<Node> defaultCameraTransform;
    /// On a child whose node is switched on only while the container detects food.
    Ref<TriggerHandler> detectObjectsTriggerHandler;
    /// World units.
    Vector3 removeOffset;
    TranslateSettings removeTranslateSettings;
    Vector3 resultTransformPositionOffset;

    // ITransform
    Vector3 Position() const final;
    void SetPosition(Vector3 position) final;
    Quaternion Rotation() const final;
    void SetRotation(Quaternion rotation) final;

    // ITablewareContainer
    TriggerHandler* DetectObjectsTriggerHandler() const final { return detectObjectsTriggerHandler; }
    const std::vector<Ref<Collider>>& ContainerColliders() const final { return _containerColliders; }
    const julienne::CameraTranslateSettings* CameraTranslateSettings() const final {
        return cameraTranslateSettings.get();
    }
    Node& CurrentTransform() const final { return GetNode(); }
    Node* UnloadCameraTransform() const final { return unloadCameraTransform; }
    Node* DefaultCameraTransform() const final { return defaultCameraTransform; }
    Node* UnloadContainerTransform() const final { return unloadContainerTransform; }
    Bodies& CookedObjects() final { return _objects; }
    julienne::Tray* Tray() const final { return _tray; }
    void SetTray(julienne::Tray* tray) final { _tray = tray; }
    Vector3 RemoveOffset() const final { return removeOffset; }
    const TranslateSettings& RemoveTranslateSettings() const final { return removeTranslateSettings; }
    Vector3 ResultTransformPositionOffset() const final { return resultTransformPositionOffset; }

    void SetParent(Node* parent) final;
    void PutCookedObjectsInsideTrigger(Callback onFinishCallback) final;
    void SetState(TablewareContainerState state) final;
    void IgnoreCollisionForAllCookedObjects(bool ignore) final;
    void RemoveTriggerEventsListeners() final;
    void PutCookedObjectsInside(const std::vector<Rigidbody*>& objects) final;
    void RemoveCookedObjects() final { _objects.clear(); }
    void UnloadCookedObjects(ITablewareContainer& tablewareContainer, Callback onFinishCallback) override = 0;
    void PutObjectsFromTablewareContainer(ITablewareContainer& tablewareContainer, Callback onFinishCallback) override;
    void TranslateTo(const Node& toTransform, TransformType transformType, const TranslateSettings& settings,
                     Callback onFinishCallback) final;
    void TranslateTo(Vector3 toPosition, TransformType transformType, const TranslateSettings& settings,
                     Callback onFinishCallback) final;
    /// Along a Bezier path through the anchor and the first three transforms, ending in the last one's rotation. A
    /// single transform gives a straight line.
    void TranslateTo(const std::vector<Node*>& transitionTransforms, TransformType transformType,
                     const TranslateSettings& settings, Callback onFinishCallback) final;
    void Consume() override;
    void AttachTray() final;
    void DetachTray() final;

    Node* ObjectParentTransform() const { return objectParentTransform; }
    Node* DefaultTransform() const { return defaultTransform; }
    Node* UnloadTransform() const { return unloadTransform; }
    TablewareContainerState GetState() const { return _currentContainerState; }
    void SetAnchorTransform(TransformType transformType);
    /// The level whose row it stands in, if any.
    Level* CachedLevel() const { return _cachedLevel; }

    /// Subclasses call these first.
    void OnCreate() override;
    void OnDestroy() override;

protected:
    virtual Node* GetAnchorUnloadTransform() const { return unloadTransform; }

private:
    struct Move {
        std::vector<Vector3> path;
        Quaternion targetRotation;
        bool turns = true;
    };

    void StartMove(TransformType transformType, Move move, const TranslateSettings& settings,
                   Callback onFinishCallback);
    Routine MoveRoutine(Move move, TranslateSettings settings, Callback onFinishCallback);
    /// The adopting rule: a dynamic body not held yet moves under `objectParentTransform`.
    bool TryAdopt(Collider& collider);
    bool Holds(const Rigidbody* body) const;

    Ref<Level> _cachedLevel;
    Ref<Node> _anchorTransform;
    Bodies _objects;
    TablewareContainerState _currentContainerState = TablewareContainerState::None;
    std::vector<Ref<Collider>> _containerColliders;
    Ref<julienne::Tray> _tray;
    Subscription _triggerWait;
};

}  // namespace julienne

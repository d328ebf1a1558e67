#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "level/tableware/TablewareTypes.h"

namespace julienne {

class CameraTranslateSettings;
class Collider;
class Node;
class Rigidbody;
class TriggerHandler;

/// A pose read and written through a container's current anchor.
class ITransform {
public:
    virtual ~ITransform() = default;
    virtual Vector3 Position() const = 0;
    virtual void SetPosition(Vector3 position) = 0;
    virtual Quaternion Rotation() const = 0;
    virtual void SetRotation(Quaternion rotation) = 0;
};

/// A board, pan, bowl, glass, plate, tray or mould that holds food during a level.
class ITablewareContainer : public ITransform {
public:
    using Bodies = std::vector<Ref<Rigidbody>>;

    virtual TriggerHandler* DetectObjectsTriggerHandler() const = 0;
    /// Every collider of the container, gathered when it was made.
    virtual const std::vector<Ref<Collider>>& ContainerColliders() const = 0;
    virtual const julienne::CameraTranslateSettings* CameraTranslateSettings() const = 0;
    virtual Node& CurrentTransform() const = 0;
    virtual Node* UnloadCameraTransform() const = 0;
    virtual Node* DefaultCameraTransform() const = 0;
    /// Where a giving container's unload anchor must stand to tip its food into this one.
    virtual Node* UnloadContainerTransform() const = 0;
    /// The held bodies, live. An entry reads as null once its body is destroyed.
    virtual Bodies& CookedObjects() = 0;
    virtual julienne::Tray* Tray() const = 0;
    virtual void SetTray(julienne::Tray* tray) = 0;
    virtual Vector3 RemoveOffset() const = 0;
    virtual const TranslateSettings& RemoveTranslateSettings() const = 0;
    virtual Vector3 ResultTransformPositionOffset() const = 0;

    /// Keeps the world pose.
    virtual void SetParent(Node* parent) = 0;
    /// Adopts what lies in the detection volume over the next two physics steps, then calls back.
    virtual void PutCookedObjectsInsideTrigger(Callback onFinishCallback) = 0;
    virtual void SetState(TablewareContainerState state) = 0;
    virtual void IgnoreCollisionForAllCookedObjects(bool ignore) = 0;
    virtual void RemoveTriggerEventsListeners() = 0;
    virtual void PutCookedObjectsInside(const std::vector<Rigidbody*>& objects) = 0;
    /// Forgets the held bodies without moving them.
    virtual void RemoveCookedObjects() = 0;
    /// Tips the held food towards `tablewareContainer`.
    virtual void UnloadCookedObjects(ITablewareContainer& tablewareContainer, Callback onFinishCallback) = 0;
    /// Takes over the food of `tablewareContainer`; calls back once, when the giver is empty or says it is done.
    virtual void PutObjectsFromTablewareContainer(ITablewareContainer& tablewareContainer,
                                                  Callback onFinishCallback) = 0;
    virtual void TranslateTo(const Node& toTransform, TransformType transformType, const TranslateSettings& settings,
                             Callback onFinishCallback) = 0;
    virtual void TranslateTo(Vector3 toPosition, TransformType transformType, const TranslateSettings& settings,
                             Callback onFinishCallback) = 0;
    virtual void TranslateTo(const std::vector<Node*>& transitionTransforms, TransformType transformType,
                             const TranslateSettings& settings, Callback onFinishCallback) = 0;
    /// The food is eaten: it vanishes from view.
    virtual void Consume() = 0;
    virtual void AttachTray() = 0;
    virtual void DetachTray() = 0;
};

}  // namespace julienne

/*
 * Carries a held tool between its place and the dish, and passes pointer input to it and its
 * events back. StartDecoration waits a frame, records the tool's parent and pose, lets
 * PrepareForDecorationStart set up the working place and launches the flight. StopDecoration
 * cancels that, flies the tool to the recorded pose and only then gives it its old parent back.
 * _pendingStart holds the wait and _flight the running flight in either direction, so disposing
 * them is what keeps a start and a stop from overlapping.
 */
#include "pastry_and_decoration/decoration/BaseFoodDecorationWithContainer.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "level/stage/LevelStage.h"
#include "level/tableware/TablewareContainer.h"
#include "pastry_and_decoration/decoration/BaseFoodDecorationContainer.h"

namespace julienne {

void BaseFoodDecorationWithContainer::OnCreate() {
    BaseDecoration::OnCreate();
    _container = CreateContainer();
    if (!_container) {
        Log::Error("Decoration {} has no tool", GetNode().Name());
        return;
    }
    // The tool's amounts are this decoration's, through its role.
    IFoodDecorationContainer& tool = *_container;
    Ref<BaseFoodDecorationWithContainer> self(this);
    // Registered under this decoration so that OnDestroy can remove exactly these listeners.
    // RaiseOnce then drops the decoration's own listeners, so a tool that reports again reaches
    // none of them.
    tool.OnMinProgressReached().Add(*this, [self] {
        if (self) self->RaiseOnce(self->OnMinProgressReached());
    });
    tool.OnMaxProgressReached().Add(*this, [self] {
        if (self) self->RaiseOnce(self->OnMaxProgressReached());
    });
    tool.OnUsed().Add(*this, [self] {
        if (self) self->SetIsUsed(true);
    });
}

void BaseFoodDecorationWithContainer::OnDestroy() {
    BaseDecoration::OnDestroy();
    // The tool is a separate component and may already be gone, or may never have been made.
    if (IFoodDecorationContainer* tool = Container()) {
        tool->OnMinProgressReached().Remove(*this);
        tool->OnMaxProgressReached().Remove(*this);
        tool->OnUsed().Remove(*this);
    }
}

IDecorationPlateObject* BaseFoodDecorationWithContainer::DecorationPlateObject() const { return _container.Get(); }

void BaseFoodDecorationWithContainer::StartDecoration(Callback onFinish) {
    // Active counts from the request, a frame before the tool moves, whereas Inactive is set only
    // when the return has ended.
    SetCurrentState(FoodDecorationState::Active);
    LevelStage* stage = CachedLevelStage();
    TablewareContainer* dish = stage ? stage->tablewareContainer.Get() : nullptr;
    if (!dish || !_container) {
        Log::Error("Decoration {} cannot start without a dish container and a tool", GetNode().Name());
        if (onFinish) onFinish();
        return;
    }
    // The first start on a dish makes its cooked pieces kinematic, so that forces and collisions
    // no longer move them. Later starts find the state already set and skip the loop.
    if (dish->GetState() != TablewareContainerState::Decoration) {
        for (Ref<Rigidbody>& body : dish->CookedObjects()) {
            if (body) body->SetKinematic(true);
        }
        dish->SetState(TablewareContainerState::Decoration);
    }
    _flight.Dispose();
    Ref<BaseFoodDecorationWithContainer> self(this);
    Ref<TablewareContainer> dishRef(dish);
    _pendingStart = Timer::NextFrame(*this, [self, dishRef, onFinish = std::move(onFinish)] {
        if (!self) return;
        if (!self->_container || !dishRef) {
            // The dish went with its level in between: nothing flies, and the stage is not left waiting.
            if (onFinish) onFinish();
            return;
        }
        Node& tool = self->_container->GetNode();
        // Must be read before PrepareForDecorationStart, which can move the tool under another
        // parent, as MakeAnchor does. The return flight ends at these values.
        self->_initialParent = tool.Parent();
        self->_initialPosition = tool.Position();
        self->_initialRotation = tool.Rotation();
        self->_initialScale = tool.WorldScale();
        const Vector3 end = self->PrepareForDecorationStart(*dishRef);
        self->_container->StartInteract();
        self->RestartRoutine(
            self->_flight,
            FlyDecoration(Ref<Node>(&tool), end, Quaternion::Euler(self->_container->DecorationCreationRotation()),
                          self->_container->DecorationCreationScale(), self->flyAnimation, onFinish));
    });
}

void BaseFoodDecorationWithContainer::StopDecoration(Callback onFinish) {
    // Whatever start is still pending or flying is dropped with its "ready".
    _pendingStart.Dispose();
    _flight.Dispose();
    if (!_container) {
        SetCurrentState(FoodDecorationState::Inactive);
        if (onFinish) onFinish();
        return;
    }
    // Disables the mover and ends spawning before the return, so that input does not pull at the
    // tool while the flight moves it.
    _container->StopInteract();
    Ref<BaseFoodDecorationWithContainer> self(this);
    // Shared by the end of the return flight and the immediate path below, so both leave the same
    // state and parent.
    auto back = [self, onFinish = std::move(onFinish)] {
        if (!self) return;
        self->SetCurrentState(FoodDecorationState::Inactive);
        if (self->_container) self->_container->GetNode().SetParent(self->_initialParent.Get(), true);
        if (onFinish) onFinish();
    };
    if (!_initialParent) {
        // Never flew in: it is still on the plate.
        back();
        return;
    }
    RestartRoutine(_flight, FlyDecoration(Ref<Node>(&_container->GetNode()), _initialPosition, _initialRotation,
                                          _initialScale, returnAnimation, std::move(back)));
}

Node& BaseFoodDecorationWithContainer::MakeAnchor(TablewareContainer& dishContainer) {
    Node* objectParent = dishContainer.ObjectParentTransform();
    // A dish without an object parent is anchored at its own node instead.
    if (!objectParent) objectParent = &dishContainer.GetNode();
    Node& anchor = Node::Create("DecorationAnchor");
    anchor.SetPosition(objectParent->Position());
    anchor.SetParent(objectParent, true);
    // With the object parent at (2, 1, 0) and an offset of (0, 3, 0), the anchor ends at (2, 4,
    // 0). The tool is attached after this step, so moving the anchor does not carry it along.
    anchor.SetPosition(anchor.Position() + _container->DecorationCreationPositionOffset());
    _container->GetNode().SetParent(&anchor, true);
    return anchor;
}

void BaseFoodDecorationWithContainer::PointerDown(Vector3 position) {
    if (_container) _container->PointerDown(position);
}

void BaseFoodDecorationWithContainer::Drag(Vector3 position) {
    if (_container) _container->Drag(position);
}

void BaseFoodDecorationWithContainer::PointerUp(Vector3 position) {
    // Without a tool the release is ignored; otherwise the container takes it as a last drag and
    // stops spawning.
    if (_container) _container->PointerUp(position);
}

}  // namespace julienne

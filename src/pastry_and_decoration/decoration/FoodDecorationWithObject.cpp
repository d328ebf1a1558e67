/*
 * Flies a single piece, created along with the decoration, to a point on the dish, and reports the
 * decoration as used and complete on landing. Starting looks up the dish's target, schedules the
 * feedback and launches the flight; everything that depends on arrival sits in the landing
 * callback. The callbacks hold Refs because the decoration, the piece or the dish point may be
 * gone by the time they run.
 */
#include "pastry_and_decoration/decoration/FoodDecorationWithObject.h"

#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "level/stage/LevelStage.h"
#include "level/tableware/TablewareContainer.h"
#include "pastry_and_decoration/decoration/FoodDecorationObject.h"
#include "pastry_and_decoration/decoration/IObjectDecorable.h"

namespace julienne {

void FoodDecorationWithObject::OnCreate() {
    BaseDecoration::OnCreate();
    _foodDecorationObject = Instantiate<FoodDecorationObject>(decorationObjectTemplate, &GetNode());
}

IDecorationPlateObject* FoodDecorationWithObject::DecorationPlateObject() const { return _foodDecorationObject.Get(); }

void FoodDecorationWithObject::StartDecoration(Callback onFinish) {
    LevelStage* stage = CachedLevelStage();
    TablewareContainer* container = stage ? stage->tablewareContainer.Get() : nullptr;
    IObjectDecorable* target = nullptr;
    if (container) {
        // The container itself is tried first, then a component on its node, then its children, so
        // the nearest implementation wins.
        target = dynamic_cast<IObjectDecorable*>(container);
        if (!target) target = container->GetNode().Get<IObjectDecorable>();
        if (!target) target = container->GetNode().GetInChildren<IObjectDecorable>();
    }
    Node* point = target ? target->DecorationObjectTransform() : nullptr;
    const IFoodDecorationObject* object = _foodDecorationObject.Get();
    // With nowhere to fly or nothing to fly, onFinish still runs, at once, and the decoration is
    // not marked used.
    if (!point || !object) {
        if (onFinish) onFinish();
        return;
    }
    Ref<FoodDecorationWithObject> self(this);
    _feedback = Timer::After(*this, decorationFeedbackDelay, [self] {
        if (self && self->_foodDecorationObject) self->_foodDecorationObject->PlayDecorationFeedback();
    });
    Node& piece = object->Transform();
    piece.SetParent(&GetNode(), true);
    Ref<Node> pointRef(point);
    // The landing position is read once, here: a point at height 1 with an offset of 0.2 up gives
    // an end height of 1.2, even if the dish moves during the flight.
    const Vector3 end = point->Position() + object->TargetPositionOffset();
    const Quaternion endRotation = Quaternion::Euler(object->TargetRotation());
    auto landed = [self, pointRef, onFinish = std::move(onFinish)] {
        if (!self) return;
        // If the dish point is gone, the piece stays under this decoration, yet the steps below
        // still run.
        if (self->_foodDecorationObject && pointRef) self->_foodDecorationObject->Transform().SetParent(pointRef, true);
        // Set before the events, so their listeners already see the decoration as used.
        self->SetIsUsed(true);
        self->RaiseOnce(self->OnMinProgressReached());
        self->RaiseOnce(self->OnMaxProgressReached());
        if (onFinish) onFinish();
    };
    RestartRoutine(_flight, FlyDecoration(Ref<Node>(&piece), end, endRotation, object->TargetScale(), flyAnimation,
                                          std::move(landed)));
}

}  // namespace julienne

#pragma once

#include "input/IInteractable.h"
#include "pastry_and_decoration/decoration/BaseDecoration.h"
#include "pastry_and_decoration/decoration/BaseFoodDecorationContainer.h"
#include "pastry_and_decoration/decoration/DecorationFlight.h"
#include "pastry_and_decoration/decoration/IFoodDecorationWithContainer.h"

namespace julienne {

class TablewareContainer;

/// A decoration applied with a held tool. Started, the tool flies from the plate over the dish and the finger then
/// drives it; stopped, it flies back to its place on the plate. The tool's amounts drive this decoration's events.
class BaseFoodDecorationWithContainer : public BaseDecoration,
                                        public IFoodDecorationWithContainer,
                                        public IInteractable {
public:
    DecorationFlyAnimation flyAnimation;
    DecorationFlyAnimation returnAnimation;

    BaseFoodDecorationContainer* Container() const override { return _container; }
    IDecorationPlateObject* DecorationPlateObject() const override;
    /// Stops any stop under way: a start always wins over an earlier return.
    void StartDecoration(Callback onFinish) override;
    /// Cancels a start that has not reported yet; its callback never runs.
    void StopDecoration(Callback onFinish) override;

    void PointerDown(Vector3 position) override;
    void Drag(Vector3 position) override;
    void PointerUp(Vector3 position) override;

    void OnCreate() override;
    void OnDestroy() override;

protected:
    /// Makes the tool under this decoration.
    virtual BaseFoodDecorationContainer* CreateContainer() = 0;
    /// Sets up the working place over the dish and returns the world position the tool flies to.
    virtual Vector3 PrepareForDecorationStart(TablewareContainer& dishContainer) = 0;
    /// A new anchor at the dish's object parent, moved by the tool's offset, with the tool under it.
    Node& MakeAnchor(TablewareContainer& dishContainer);

private:
    Ref<BaseFoodDecorationContainer> _container;
    Ref<Node> _initialParent;
    Vector3 _initialPosition, _initialScale = Vector3::One();
    Quaternion _initialRotation;
    Subscription _pendingStart;
    Subscription _flight;
};

}  // namespace julienne

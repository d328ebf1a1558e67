#pragma once

#include "engine/scene/Component.h"
#include "input/IInteractable.h"

namespace julienne {

class Baker;
class Grill;
class IBakerControllerStrategy;

/// The oven as the player touches it: taps go to its timing strategy, and the first press switches its grill off.
class BakerController : public Component, public IInteractable {
public:
    Ref<julienne::Grill> grill;

    julienne::Baker* Baker() const { return _baker.Get(); }
    julienne::Grill* Grill() const { return grill.Get(); }
    IBakerControllerStrategy* Strategy() const { return _strategy.Get(); }

    void StartInteract();
    void StopInteract();
    void PointerDown(Vector3 position) override;
    void Drag(Vector3 position) override;
    void PointerUp(Vector3 position) override;

    void OnCreate() override;

private:
    Ref<julienne::Baker> _baker;
    Ref<IBakerControllerStrategy> _strategy;
};

}  // namespace julienne

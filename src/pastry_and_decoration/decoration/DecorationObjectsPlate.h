#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace julienne {

class IDecorationPlateObject;
class MTweenAnimation;

/// The plate beside the dish that shows the offer: the default decorations in a row over one area, the premium ones
/// over another with a glow while one is locked. Each object goes under a slot of its own.
class DecorationObjectsPlate : public Component {
public:
    /// Parent of the slots; the areas are in its local space.
    Ref<Node> objectsParent;
    /// Forward shows, backward hides. Optional: without it the plate shows and hides at once.
    Ref<MTweenAnimation> showAnimation;
    Bounds objectsAreaBounds;
    Bounds premiumObjectsAreaBounds;
    /// Optional.
    Ref<Node> premiumEffect;

    void AddPlateObjects(const std::vector<IDecorationPlateObject*>& objects) { Layout(objects, objectsAreaBounds); }
    void AddPremiumPlateObjects(const std::vector<IDecorationPlateObject*>& objects) {
        Layout(objects, premiumObjectsAreaBounds);
    }
    void SwitchPremiumEffect(bool active);
    /// `onFinish` (may be empty) runs when the animation ends.
    void Show(Callback onFinish);
    void Hide(Callback onFinish);

    void OnCreate() override;

private:
    /// Equal slots along x, each object centred in its own, at the area's centre height and depth.
    void Layout(const std::vector<IDecorationPlateObject*>& objects, const Bounds& area);
};

}  // namespace julienne

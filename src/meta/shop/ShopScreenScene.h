#pragma once

#include "economy/shop/ItemType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace julienne {

class Camera;
class ParticleSystem;

/// The root of a small lit scene that shows one shop item as a model, seen by its own camera.
class ShopScreenScene final : public Component {
public:
    julienne::ItemType itemType = julienne::ItemType::Knife;
    /// Optional; draws into the shop's render target.
    Ref<Camera> camera;
    /// Optional; cleared whenever the model changes.
    Ref<ParticleSystem> openPenEffect;
    /// Where the model stands.
    Ref<Node> objectTransform;
    Ref<Node> currentObject;
    /// The model placed by the editor's button.
    Template objectTemplate;
    /// Optional: what turns, at `turnSpeed` degrees a second about its up axis, so that the model shows every side.
    Ref<Node> turnTransform;
    float turnSpeed = 40;

    julienne::ItemType ItemType() const { return itemType; }
    Camera* CurrentCamera() const { return camera.Get(); }

    /// Shows a copy of `model` on the anchor instead of the model shown. `immediately` changes nothing.
    void SetPen(const Template& model, bool immediately = true);
    /// Destroys the model shown.
    void Clear();
    /// The editor's button: places `objectTemplate`.
    void CreateButton() { SetPen(objectTemplate); }

    void OnUpdate() override;

private:
    float _turned = 0;
};

}  // namespace julienne

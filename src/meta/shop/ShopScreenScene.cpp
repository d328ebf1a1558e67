#include "meta/shop/ShopScreenScene.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace julienne {

void ShopScreenScene::SetPen(const Template& model, bool /*immediately*/) {
    Clear();
    if (ParticleSystem* effect = openPenEffect.Get()) effect->Clear();
    // An item without a model (a coins pack) leaves the scene as it is.
    if (!model) return;
    Node* anchor = objectTransform ? objectTransform.Get() : &GetNode();
    Node* copy = Instantiate(model, anchor->Position(), anchor->Rotation(), anchor);
    if (!copy) return;
    // Seen only by the scene's own camera.
    copy->SetLayerRecursively(GetNode().Layer());
    currentObject = copy;
}

void ShopScreenScene::Clear() {
    if (Node* shown = currentObject.Get()) shown->Destroy();
    currentObject = nullptr;
}

void ShopScreenScene::OnUpdate() {
    if (turnSpeed == 0 || !turnTransform) return;
    _turned = std::fmod(_turned + turnSpeed * Time::Delta(), 360.0f);
    turnTransform->SetLocalEulerAngles({0, _turned, 0});
}

}  // namespace julienne

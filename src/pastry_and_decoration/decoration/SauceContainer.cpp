#include "pastry_and_decoration/decoration/SauceContainer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Copy.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineTubeRenderer.h"
#include "input/movers/Mover.h"
#include "pastry_and_decoration/decoration/SauceComponent.h"

namespace julienne {

void SauceContainer::OnCreate() {
    BaseFoodDecorationContainer::OnCreate();
    Ref<SauceContainer> self(this);
    _targetAreaWatch = _isInTargetArea.Subscribe(*this, [self](const bool&) {
        if (self && self->_currentSpline) self->NewLine();
    });
}

void SauceContainer::OnDestroy() {
    BaseFoodDecorationContainer::OnDestroy();
    _targetAreaWatch.Dispose();
}

void SauceContainer::Initialize(Node* dropsParent, Spline* sauceSpline, Node* moverAreaTransform,
                                Node* outDropsParent) {
    _dropsParentTransform = dropsParent;
    _sauceSpline = sauceSpline;
    _outDropsParentTransform = outDropsParent;
    if (mover) mover->restrictiveArea.SetAreaTransform(moverAreaTransform);
}

void SauceContainer::CheckMoverPosition() {
    const int layer = Layers::Find(layerName);
    if (layer < 0) {
        _isInTargetArea.Set(false);
        return;
    }
    // Unlimited in principle; the engine clamps the length.
    const Ray ray(Nozzle().Position(), Vector3::Down());
    _isInTargetArea.Set(Physics::Raycast(ray, 2147483648.0f, Layers::Bit(layer)).has_value());
}

void SauceContainer::NewLine() {
    if (!_sauceSpline) {
        _currentSpline = nullptr;
        return;
    }
    Node* parent = _isInTargetArea.Value() ? _dropsParentTransform.Get() : _outDropsParentTransform.Get();
    Node& line = Copy(_sauceSpline->GetNode(), parent, true);
    line.SetActive(true);
    LayerOverEarlierSauces(line);
    _currentSpline = line.Get<Spline>();
}

void SauceContainer::LayerOverEarlierSauces(Node& line) const {
    // A second sauce drawn along the first, as players like to do, would meet it surface to surface and the two
    // would flicker through each other in stripes: each sauce on the dish lies a little thicker over those put on
    // before it. Every decoration has an anchor of its own on the dish.
    constexpr float kGrowthPerSauce = 0.07f;
    constexpr int kMostLayers = 4;
    auto* tube = line.Get<SplineTubeRenderer>();
    const Node* anchor = _dropsParentTransform.Get();
    const Node* dish = anchor ? anchor->Parent() : nullptr;
    if (!tube || !dish || line.Parent() != anchor) return;
    int layers = 0;
    for (const Node* other : dish->Children()) {
        if (other != anchor && other->GetInChildren<SplineTubeRenderer>()) ++layers;
    }
    tube->radius *= 1 + kGrowthPerSauce * static_cast<float>(std::min(layers, kMostLayers));
}

void SauceContainer::StartSpawn() {
    NewLine();
    BaseFoodDecorationContainer::StartSpawn();
}

void SauceContainer::StopSpawn() {
    _currentSpline = nullptr;
    BaseFoodDecorationContainer::StopSpawn();
}

void SauceContainer::StopInteract() {
    BaseFoodDecorationContainer::StopInteract();
    _isInTargetArea.Set(false);
}

void SauceContainer::TrySpawnComponents() {
    if (static_cast<float>(_currentDropsCount) >= dropsCount.max) return;
    // An outside line goes by itself when its last drop does; a held squeeze then draws on in a new one.
    if (!_currentSpline) NewLine();
    if (!_currentSpline) return;
    SauceComponent* drop = Instantiate<SauceComponent>(sauceComponentTemplate, Nozzle().Position(),
                                                       Quaternion::Identity(), &_currentSpline->GetNode());
    if (!drop) {
        Log::Error("Sauce bottle {} has no drop template", GetNode().Name());
        return;
    }
    drop->Initialize(_isInTargetArea.Value(), _currentSpline);
    _currentSpline->Append(drop->SplineSegment());
    ++_currentDropsCount;
    RaiseOnce(OnUsed());
    if (dropsCount.min <= static_cast<float>(_currentDropsCount)) RaiseOnce(OnMinProgressReached());
    if (dropsCount.max <= static_cast<float>(_currentDropsCount)) {
        SetIsEmpty(true);
        RaiseOnce(OnMaxProgressReached());
    }
}

}  // namespace julienne

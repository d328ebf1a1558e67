/*
 * Mixes a liquid's colour from the pieces that enter its trigger, eases the renderers toward the
 * mix and works out from the container's tilt when it pours. Activate connects the trigger; each
 * new piece adds a colour record and its weighted volume, and new target values are computed from
 * all records. OnUpdate then moves the current values toward those targets. Pour detection runs
 * there too, ahead of the check for active mixing, so it also works while mixing is off, but it
 * needs the surface pivot.
 */
#include "stations/liquid/LiquidController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Copy.h"
#include "engine/scene/Node.h"
#include "foundation/physics/TriggerHandler.h"
#include "stations/liquid/Wobble.h"

namespace julienne {
namespace {

// Looked up once per process.
const PropertyId& TintColorId() {
    static const PropertyId id("_TintColor");
    return id;
}
const PropertyId& TransparencyId() {
    static const PropertyId id("_Transparency");
    return id;
}

}  // namespace

void LiquidController::OnCreate() {
    // The renderers are gathered once, so one added below this node later is not tinted.
    for (Renderer* renderer : GetNode().GetAllInChildren<Renderer>()) _renderers.emplace_back(renderer);
    // Current and target start equal, so damping shows no drift until a piece changes the target.
    _currentColor = _targetColor = defaultColor;
    _currentTransparency = _targetTransparency = defaultTransparency;
    if (TriggerHandler* zone = liquidTriggerHandler.Get()) zone->GetNode().SetActive(false);
}

void LiquidController::OnDestroy() {
    // A liquid that dies while mixing must not stay on the pieces' class-level events.
    StopListening();
    if (TriggerHandler* zone = liquidTriggerHandler.Get()) {
        zone->onIngredientEnteredEvent.RemoveAll();
        zone->onTriggerExitEvent.RemoveAll();
    }
    onIngredientEntered.RemoveAll();
}

void LiquidController::StopListening() { _listening.Clear(); }

// With a surface pivot, the value handed to the wobbles lasts only until the next OnUpdate, where
// each wobble measures its height from the pivot instead. The stored amount stays and places that
// pivot.
void LiquidController::SetFillAmount(float value) {
    _fillAmount = maxFillAmount.Clamp(value);
    for (const Ref<Wobble>& wobble : wobbles) {
        if (Wobble* live = wobble.Get()) live->SetFillAmount(_fillAmount);
    }
}

void LiquidController::WriteToRenderers(Color color, float transparency) {
    for (const Ref<Renderer>& renderer : _renderers) {
        Renderer* live = renderer.Get();
        if (!live) continue;
        _propertyBlock = live->properties;
        _propertyBlock.SetColor(TintColorId(), color);
        _propertyBlock.SetFloat(TransparencyId(), transparency);
        live->properties = _propertyBlock;
    }
}

// Leaves the damped and target colours alone, so while mixing is active the next OnUpdate writes
// the damped colour over this one.
void LiquidController::SetColor(Color color) {
    _color = color;
    for (const Ref<Renderer>& renderer : _renderers) {
        if (Renderer* live = renderer.Get()) {
            // Filling the block from the renderer first keeps its other overrides, such as the
            // transparency, when the block is written back.
            _propertyBlock = live->properties;
            _propertyBlock.SetColor(TintColorId(), color);
            live->properties = _propertyBlock;
        }
    }
}

void LiquidController::SetTransparency(float transparency) {
    _transparency = transparency;
    for (const Ref<Renderer>& renderer : _renderers) {
        if (Renderer* live = renderer.Get()) {
            _propertyBlock = live->properties;
            _propertyBlock.SetFloat(TransparencyId(), transparency);
            live->properties = _propertyBlock;
        }
    }
}

void LiquidController::SetParticleColor(ParticleSystem* effect, Color color, float transparency) {
    if (!effect) return;
    for (ParticleSystem* system : effect->GetNode().GetAllInChildren<ParticleSystem>()) {
        _particlePropertyBlock = system->properties;
        _particlePropertyBlock.SetColor(TintColorId(), {color.r, color.g, color.b, 1});
        _particlePropertyBlock.SetFloat(TransparencyId(), transparency);
        system->properties = _particlePropertyBlock;
    }
}

void LiquidController::Activate() {
    // A second call would otherwise connect the handlers and the destroy listener again.
    if (_active) return;
    _active = true;
    // Creation is heard and ignored; a piece that dies while listed leaves the list.
    _listening.Add(Cuttable::OnDestroyEvent.Add(this, [this](Cuttable* piece) { RemovePiece(piece); }));
    if (TriggerHandler* zone = liquidTriggerHandler.Get()) {
        zone->GetNode().SetActive(true);
        zone->onIngredientEnteredEvent.Add(this,
                                           [this](TriggerHandler&, Collider& other) { IngredientEntered(other); });
        zone->onTriggerExitEvent.Add(this, [this](TriggerHandler&, Collider& other) { IngredientExited(other); });
    }
}

// The listed pieces, colour records and summed volume are kept, so a later Activate goes on with
// the same mix.
void LiquidController::Deactivate() {
    if (!_active) return;
    _active = false;
    StopListening();
    if (TriggerHandler* zone = liquidTriggerHandler.Get()) {
        zone->onIngredientEnteredEvent.RemoveAll();
        zone->onTriggerExitEvent.RemoveAll();
        zone->GetNode().SetActive(false);
    }
}

void LiquidController::PlayLoadingEffect() {
    if (ParticleSystem* effect = loadingLiquidEffect.Get()) effect->Play();
}

void LiquidController::StopLoadingEffect() {
    if (ParticleSystem* effect = loadingLiquidEffect.Get()) effect->Stop();
}

Cuttable* LiquidController::PieceOf(Collider& other) {
    Rigidbody* body = other.AttachedRigidbody();
    // Pieces without a body, or with one moved by code rather than physics, do not count as
    // ingredients.
    if (!body || body->IsKinematic()) return nullptr;
    Cuttable* piece = other.GetNode().Get<Cuttable>();
    // The collider may sit on a child of the piece, in which case the piece is looked for on the
    // body's node.
    if (!piece) piece = body->GetNode().Get<Cuttable>();
    return piece;
}

void LiquidController::IngredientEntered(Collider& other) {
    Cuttable* piece = PieceOf(other);
    if (!piece) return;
    // A piece with several colliders can enter more than once; while it is listed it is mixed in
    // only once.
    if (std::find(_cuttables.begin(), _cuttables.end(), piece) != _cuttables.end()) return;
    _cuttables.emplace_back(piece);
    // Raised before the piece is added to the mix, so a handler that reads the target colour or
    // the volume still gets the values without it.
    onIngredientEntered.Raise(piece);
    const float volume = piece->Volume();
    // Volume times weight is the piece's share. The same product scales its colour and
    // transparency below, so the sums divide out to an average.
    _ingredientsVolume += volume * piece->LiquidWeight();
    _colorInfos.push_back({volume, piece->LiquidColor(), piece->LiquidTransparency(), piece->LiquidWeight()});
    CalculateResultColor();
    CalculateResultTransparency();
}

void LiquidController::IngredientExited(Collider& other) {
    if (Cuttable* piece = PieceOf(other)) RemovePiece(piece);
}

// Only the list changes: the colour and volume of a piece that left stay in the mix. Dead
// references are dropped in the same pass, which also covers a piece whose reference no longer
// resolves while it is being destroyed.
void LiquidController::RemovePiece(Cuttable* piece) {
    std::erase_if(_cuttables, [piece](const Ref<Cuttable>& listed) { return !listed || listed.Get() == piece; });
}

void LiquidController::CalculateResultColor() {
    // With nothing weighed in yet the mix has no colour: keep the one aimed at before.
    if (!(_ingredientsVolume > 0)) return;
    Color sum = Color::Clear();
    // A weighted average: red with volume 3 and blue with volume 1, both of weight 1, sum to (3,
    // 0, 1), and dividing by the total of 4 gives 0.75 red and 0.25 blue. A piece of weight 0 has
    // no influence.
    for (const LiquidColorInfo& info : _colorInfos) sum = sum + info.color * (info.volume * info.weight);
    SetColorInternal(sum * (1 / _ingredientsVolume));
}

void LiquidController::CalculateResultTransparency() {
    if (!(_ingredientsVolume > 0)) return;
    float sum = 0;
    // The same average for transparency: 0.2 with a share of 3 and 0.6 with a share of 1 give 1.2
    // / 4 = 0.3.
    for (const LiquidColorInfo& info : _colorInfos) sum += info.volume * info.transparency * info.weight;
    _targetTransparency = sum / _ingredientsVolume;
}

// The liquid itself eases to this target in OnUpdate, while the pouring stream takes the colour at
// once.
void LiquidController::SetColorInternal(Color color) {
    _targetColor = color;
    if (ParticleSystem* flow = liquidFlowEffect.Get()) SetParticleColor(flow, color, _targetTransparency);
}

void LiquidController::OnUpdate() {
    if (Node* pivot = rotateTransform.Get()) {
        // The pivot must be moved before the wobbles read it, or they would show the level of the
        // frame before.
        UpdateLiquid();
        for (const Ref<Wobble>& wobble : wobbles) {
            if (Wobble* live = wobble.Get()) live->SetLiquidTransform(*pivot);
        }
    }
    if (!_active) return;
    const float dt = Time::Delta();
    // One damping step per renderer, as the liquid has always looked.
    for (const Ref<Renderer>& renderer : _renderers) {
        // With a damping of 6 and a frame of 1/60 second each step closes a tenth of the gap. Two
        // renderers make two steps, so the first shows 10% and the second 19% of the way in that
        // frame.
        _currentColor = Lerp(_currentColor, _targetColor, changeColorDamping * dt);
        _currentTransparency = Lerp(_currentTransparency, _targetTransparency, changeTransparencyDamping * dt);
        if (Renderer* live = renderer.Get()) {
            _propertyBlock = live->properties;
            _propertyBlock.SetColor(TintColorId(), _currentColor);
            _propertyBlock.SetFloat(TransparencyId(), _currentTransparency);
            live->properties = _propertyBlock;
        }
    }
}

void LiquidController::UpdateLiquid() {
    Node* pivot = rotateTransform.Get();
    const Node* cylinder = cylinderTransform ? cylinderTransform.Get() : &GetNode();
    if (!pivot || !cylinder) return;
    const Vector3 worldUp = Vector3::Up();
    const Vector3 axis = cylinder->Up();
    const Vector3 bottom = cylinder->Position();
    // The horizontal axis about which the column tips; the next line turns it into the horizontal
    // direction the column leans toward.
    const Vector3 side = Cross(axis, worldUp).Normalized();
    const Vector3 lean = -Cross(side, worldUp).Normalized();
    const float tilt = Angle(axis, worldUp);
    _rotateAngle = tilt;
    // The lowest point of the rim: the lean direction is turned down by the tilt until it lies in
    // the plane of the opening, then scaled by the radius.
    const Vector3 rim = bottom + axis * cylinderHeight + (Quaternion::AngleAxis(-tilt, side) * lean) * cylinderRadius;
    const Vector3 surface = bottom + axis * _fillAmount;
    // Pouring begins when the rim drops below the surface point on the axis. With height 0.3,
    // radius 0.1 and fill 0.2 that happens just past 45 degrees; a fuller column pours sooner.
    if (rim.y < surface.y) {
        if (!_unloadingStarted) {
            _unloadingStarted = true;
            if (ParticleSystem* flow = liquidFlowEffect.Get()) flow->Play();
            onUnloadStart.Raise();
        }
        // Tested only while pouring. A container tipped far within one frame passes both blocks,
        // and the start event still comes before the finish event.
        if (!_unloadingFinished && tilt >= unloadedAngle) {
            _unloadingFinished = true;
            if (ParticleSystem* flow = liquidFlowEffect.Get()) flow->Stop();
            onUnloadFinish.Raise();
            for (const Ref<Wobble>& wobble : wobbles) {
                if (Wobble* live = wobble.Get()) live->GetNode().SetActive(false);
            }
        }
        // While pouring, the surface is held at the rim. The fill amount is not reduced, so a
        // container set upright again gets its old level back.
        pivot->SetPosition(rim);
        // A column parallel to world up leans nowhere, and a zero vector gives no direction to
        // look along.
        pivot->SetRotation(lean.SqrMagnitude() > 0 ? Quaternion::LookRotation(lean, worldUp) : Quaternion::Identity());
    } else {
        pivot->SetPosition(surface);
        pivot->SetRotation(Quaternion::Identity());
    }
}

// References go through the map and plain settings are copied as they are. The mix, the current
// fill and the pour flags are left out, so a new copy starts empty and can raise its own pour
// events.
void LiquidController::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const LiquidController&>(source);
    loadingLiquidEffect = map(other.loadingLiquidEffect);
    liquidFlowEffect = map(other.liquidFlowEffect);
    defaultColor = other.defaultColor;
    changeColorDamping = other.changeColorDamping;
    defaultTransparency = other.defaultTransparency;
    changeTransparencyDamping = other.changeTransparencyDamping;
    wobbles = map(other.wobbles);
    fillAmount = other.fillAmount;
    maxFillAmount = other.maxFillAmount;
    liquidTriggerHandler = map(other.liquidTriggerHandler);
    cylinderHeight = other.cylinderHeight;
    cylinderRadius = other.cylinderRadius;
    cylinderTransform = map(other.cylinderTransform);
    unloadedAngle = other.unloadedAngle;
    rotateTransform = map(other.rotateTransform);
}

}  // namespace julienne

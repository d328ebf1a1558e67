#include "cutting/cutters/TirggerCutter.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Copy.h"
#include "engine/scene/Node.h"
#include "level/Level.h"

namespace julienne {
namespace {

/// Pushes land this far below the centre of mass, so that the pieces topple outwards as well as slide.
constexpr float kPushDepth = 1.5f;

/// A random direction in the horizontal plane.
Vector3 Sideways() {
    Vector3 h = Random::OnUnitSphere();
    h.y = 0;
    return h.Normalized();
}

/// Where a push lands: below the centre of mass and off to one side, but within the piece. A fixed reach would
/// land far outside a small piece, whose little inertia then turns the push into hundreds of radians a second: such
/// a piece spins through the board and the counter.
Vector3 PushPoint(const Rigidbody& body, const Collider* collider, float sideways) {
    const Vector3 centre = body.WorldCenterOfMass();
    float depth = kPushDepth;
    if (collider) {
        const Bounds bounds = collider->WorldBounds();
        depth = std::clamp(centre.y - bounds.Min().y, 0.0f, kPushDepth);
        sideways = std::min(sideways, 0.5f * std::min(bounds.size.x, bounds.size.z));
    }
    return centre - Vector3::Up() * depth + Sideways() * sideways;
}

}  // namespace

void TirggerCutter::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const TirggerCutter&>(source);
    collider = map(other.collider);
    maxTargets = other.maxTargets;
    boardCollisionFeedback = other.boardCollisionFeedback;
    cutFeedback = other.cutFeedback;
}

void TirggerCutter::OnCreate() {
    SetBladeOn(false);
    LevelNode();
}

void TirggerCutter::OnDestroy() { _onCutObject.RemoveAll(); }

Node* TirggerCutter::LevelNode() {
    // Knives are also shown outside any level, in the shop's previews.
    if (!_cachedLevel) _cachedLevel = Node::FindInScene<Level>();
    return _cachedLevel ? &_cachedLevel->GetNode() : nullptr;
}

void TirggerCutter::SetBladeOn(bool on) {
    if (BoxCollider* blade = collider) blade->SetEnabled(on);
}

bool TirggerCutter::IsArmed() const {
    const BoxCollider* blade = collider;
    return blade && blade->Enabled();
}

void TirggerCutter::Cut(float force, float, CutFinishCallback onCutFinishCallback) {
    _cutForce = force;
    _onCutFinishCallback = std::move(onCutFinishCallback);
    SetBladeOn(true);
    boardCollisionFeedback.Play();
}

void TirggerCutter::Disarm() {
    SetBladeOn(false);
    _isCut = false;
    _cut = false;
    _cuttableList.clear();
    _targetCounter = 0;
}

void TirggerCutter::OnTriggerEnter(Collider& other) {
    if (_targetCounter >= maxTargets) return;
    Cuttable* cuttable = other.Get<Cuttable>();
    if (!cuttable || !cuttable->CanBeCutted()) return;
    _cuttableList.emplace_back(cuttable);
    ++_targetCounter;
    _isCut = true;
}

void TirggerCutter::OnTriggerStay(Collider&) {
    if (!_isCut) return;
    _isCut = false;
    SetBladeOn(false);
    _cut = true;
}

void TirggerCutter::OnUpdate() {
    if (!_cut || !_canCut) return;
    _cut = false;
    _canCut = false;
    const Node& blade = collider ? collider->GetNode() : GetNode();
    // Tilted a little about the blade's up axis, always towards its right, so that no two slices are quite alike.
    const Vector3 normal = (blade.Forward() + blade.Right() * Random::Range(0.0f, 0.2f)).Normalized();
    _cutPlane = Plane(normal, blade.Position());
    StartRoutine(Stroke(blade.Position(), normal, blade.Rotation()));
}

Routine TirggerCutter::Stroke(Vector3 planePosition, Vector3 planeNormal, Quaternion planeRotation) {
    // Food gathered later joins the list but not this stroke; the list may also be dropped by `Disarm`.
    const size_t count = _cuttableList.size();
    int cutCount = 0;
    CuttableList pieces;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) co_await NextFrame{};
        const Ref<Cuttable> target = i < _cuttableList.size() ? _cuttableList[i] : Ref<Cuttable>();
        // Gone, or cut already by an earlier entry of the same food.
        if (!target || !target->IsIntact()) continue;
        if (cutCount < maxTargets && CutOne(*target, planePosition, planeNormal, planeRotation, pieces)) {
            ++cutCount;
        } else {
            PushWhole(*target);
        }
    }
    // The frame after the last food; a stroke that holds none ends at once.
    if (count > 0) co_await NextFrame{};
    if (cutCount > 0) {
        OnCut.Raise(this);
        _onCutObject.Raise();
        cutFeedback.Play();
    }
    // A copy, since the callback may start the next stroke.
    if (CutFinishCallback callback = _onCutFinishCallback) callback(cutCount > 0, pieces);
    _cuttableList.clear();
    _targetCounter = 0;
    _canCut = true;
}

bool TirggerCutter::CutOne(Cuttable& cuttable, Vector3 planePosition, Vector3 planeNormal, Quaternion planeRotation,
                           CuttableList& pieces) {
    CuttableList made;
    if (!cuttable.TryCut(planePosition, planeNormal, planeRotation, _cutPlane, made)) return false;
    Node* level = LevelNode();
    float side = 1;
    for (const Ref<Cuttable>& piece : made) {
        if (!piece) continue;
        if (Rigidbody* body = piece->CachedRigidbody(); body && !body->IsKinematic()) {
            const Vector3 at = PushPoint(*body, piece->CachedCollider(), 1.5f);
            body->AddForceAtPosition(_cutPlane.normal * (side * _cutForce), at, ForceMode::Impulse);
        }
        side = -side;
        if (level) piece->GetNode().SetParent(level, true);
        pieces.push_back(piece);
    }
    return true;
}

void TirggerCutter::PushWhole(Cuttable& cuttable) const {
    Rigidbody* body = cuttable.CachedRigidbody();
    if (!body || body->IsKinematic()) return;
    const float side = _cutPlane.GetSide(cuttable.Center()) ? 1.0f : -1.0f;
    const Vector3 at = PushPoint(*body, cuttable.CachedCollider(), 1);
    body->AddForceAtPosition(_cutPlane.normal * (side * _cutForce), at, ForceMode::Impulse);
}

}  // namespace julienne

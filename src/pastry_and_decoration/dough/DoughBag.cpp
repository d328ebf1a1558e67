/*
 * Squeezes dough out of a bag on a repeating timer and reports how far the squeezing has come. A
 * press starts a pie or a waffle ticker, its ticks cast a ray down from the nozzle and may spawn a
 * drop, and the release disposes of the ticker. Both modes share one drop counter, which runs down
 * for pies and up for waffles, so the matching count setter has to be called before the press. The
 * bag's own trips to the pan and back run as a routine held in `_move`.
 */
#include "pastry_and_decoration/dough/DoughBag.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/math/Scalar.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "foundation/settings/GameSettings.h"
#include "input/movers/Mover.h"
#include "level/Level.h"
#include "pastry_and_decoration/dough/DoughDrop.h"
#include "pastry_and_decoration/waffle/Waffle.h"

namespace julienne {

namespace {

constexpr const char* kCakePanLayer = "CakePan";

}  // namespace

julienne::Mover* DoughBag::Mover() const { return _mover.Get(); }

void DoughBag::OnCreate() {
    _mover = Get<julienne::Mover>();
    if (_mover) {
        _mover->SetMover(GameSettings::Instance().doughBagMoveType);
        // The mover is off until `StartInteract` and goes off again in `StopInteract`.
        _mover->SetEnable(false);
    }
    // Read here, before the bag makes any move of its own, because `MoveBagBack` returns to this
    // point.
    _bagStartPosition = GetNode().Position();
}

void DoughBag::OnDestroy() {
    // The squeeze sound and its ticker must not outlive the bag.
    _spawnDropsDisposable.Dispose();
    _move.Dispose();
    doughSpawnFeedback.Stop();
    onBecomeEmpty.RemoveAll();
    _onMinProgressReached.RemoveAll();
}

Level* DoughBag::CachedLevel() {
    if (!_cachedLevel) {
        Level* level = GetNode().GetInParent<Level>();
        _cachedLevel = level ? level : Node::FindInScene<Level>();
    }
    return _cachedLevel.Get();
}

// A refill lets the bag report empty again, but the listeners were removed after the last raise,
// so whoever waits for the new fill has to subscribe anew.
void DoughBag::SetDropsCount(int count) {
    _currentDropsCount = _maxDropsCount = count;
    _reportedEmpty = false;
    _progress.Set(0);
}

void DoughBag::SetMinDropsCount(int count) {
    _currentDropsCount = 0;
    _minDropsCount = count;
    _reportedMin = false;
    _progress.Set(0);
}

void DoughBag::StartInteract() {
    if (_mover) _mover->SetEnable(true);
}

void DoughBag::StopInteract() {
    StopDropping();
    for (const Ref<DoughDrop>& drop : _doughDrops) {
        if (drop) drop->GetNode().Destroy();
    }
    _doughDrops.clear();
    if (_mover) _mover->SetEnable(false);
}

void DoughBag::SetEmpty() {
    onBecomeEmpty.Raise();
    onBecomeEmpty.RemoveAll();
}

void DoughBag::PointerDown(Vector3 position) {
    if (isWaffle) {
        StartWaffleDrops();
    } else {
        StartPieDrops();
    }
    if (_mover) _mover->PointerDown(position);
}

void DoughBag::Drag(Vector3 position) {
    if (_mover) _mover->Drag(position);
}

void DoughBag::PointerUp(Vector3 position) {
    StopDropping();
    // The mover is not told of the release: it comes to rest once the finger point stops changing.
    if (_mover) _mover->Drag(position);
}

void DoughBag::StopDropping() {
    if (dropsParticleSystem) dropsParticleSystem->Stop();
    _spawnDropsDisposable.Dispose();
    doughSpawnFeedback.Stop();
    // Cleared so that the next waffle tick over the waffle counts as a fresh arrival and starts
    // the stream and the sound again.
    _isOverWaffle = false;
}

void DoughBag::StartPieDrops() {
    if (dropsParticleSystem) dropsParticleSystem->Play();
    if (_currentDropsCount > 0) doughSpawnFeedback.Start();
    // A second press without a release replaces the ticker instead of leaving one that drops for ever.
    _spawnDropsDisposable.Replace(Timer::Every(this, spawnDropsDelay, [this] { PieTick(); }));
}

// Neither stream nor sound starts here: the press may begin beside the waffle, so `WaffleTick`
// starts them once the ray finds it.
void DoughBag::StartWaffleDrops() {
    _isOverWaffle = false;
    _spawnDropsDisposable.Replace(Timer::Every(this, spawnDropsDelay, [this] { WaffleTick(); }));
}

void DoughBag::PieTick() {
    if (_currentDropsCount <= 0) {
        // A bag filled with no drops is empty at its first tick.
        if (!_reportedEmpty) {
            _reportedEmpty = true;
            doughSpawnFeedback.Stop();
            SetEmpty();
        }
        return;
    }
    // With a fill of 4, the first tick leaves 3 and sets the progress to 0.25; the fourth leaves
    // 0, sets it to 1 and reports empty. The ticker runs on until the release, but its later ticks
    // return above.
    --_currentDropsCount;
    _progress.Set(
        _maxDropsCount > 0 ? 1.0f - static_cast<float>(_currentDropsCount) / static_cast<float>(_maxDropsCount) : 1.0f);
    if (dropsTransform) {
        const int layer = Layers::Find(kCakePanLayer);
        // If the layer does not exist the mask is empty, so no drop lands while the bag still runs
        // down.
        const LayerMask mask = layer < 0 ? LayerMask{0} : Layers::Bit(layer);
        const Ray ray(dropsTransform->Position(), Vector3::Down());
        // Missed drops are spent all the same.
        if (const auto hit = Physics::Raycast(ray, Physics::kMaxRayLength, mask)) SpawnDrop(hit->point);
    }
    if (_currentDropsCount == 0) {
        // Set before the raise: a listener that refills the bag clears the flag, and setting it
        // afterwards would silence the new fill's report.
        _reportedEmpty = true;
        doughSpawnFeedback.Stop();
        SetEmpty();
    }
}

void DoughBag::WaffleTick() {
    bool over = false;
    std::optional<RaycastHit> hit;
    if (dropsTransform) {
        // Food lying loose on the waffle does not keep the batter off it: the ray looks past moving bodies to the
        // first thing that stands still.
        for (const RaycastHit& each : Physics::RaycastAll(Ray(dropsTransform->Position(), Vector3::Down()))) {
            if (!each.collider) continue;
            // Looked up before the body test, so a waffle that is itself a moving body still
            // catches batter.
            const bool isWaffle = each.collider->GetNode().Get<Waffle>() != nullptr;
            if (!isWaffle && each.rigidbody && !each.rigidbody->IsKinematic()) continue;
            hit = each;
            over = isWaffle;
            break;
        }
    }
    if (over) {
        SpawnDrop(hit->point);
        // Stream and sound change only on the tick that crosses the waffle's edge; restarting them
        // at each drop would cut them short.
        if (!_isOverWaffle) {
            _isOverWaffle = true;
            if (dropsParticleSystem) dropsParticleSystem->Play();
            doughSpawnFeedback.Start();
        }
        ++_currentDropsCount;
        // With a minimum of 20, 5 landed drops give 0.25; drops beyond the minimum still count but
        // the progress stays at 1.
        _progress.Set(_minDropsCount > 0
                          ? Clamp01(static_cast<float>(_currentDropsCount) / static_cast<float>(_minDropsCount))
                          : 1.0f);
    } else if (_isOverWaffle) {
        _isOverWaffle = false;
        if (dropsParticleSystem) dropsParticleSystem->Stop();
        doughSpawnFeedback.Stop();
    }
    // Checked on every tick, over the waffle or not, so a minimum of 0 is reported at the first
    // one.
    if (_currentDropsCount >= _minDropsCount && !_reportedMin) {
        _reportedMin = true;
        _onMinProgressReached.Raise();
        _onMinProgressReached.RemoveAll();
    }
}

void DoughBag::SpawnDrop(Vector3 hitPoint) {
    if (!dropTemplate) return;
    const Vector2 scatter = Random::InsideUnitCircle() * kDropScatter;
    // The scatter is level and the lift is straight up: a hit at (3, 0, 2) with a random point of
    // (0.5, -0.5) puts the drop at (3.1, 1, 1.9).
    const Vector3 position = hitPoint + Vector3(scatter.x, 0, scatter.y) + Vector3(0, kDropHeight, 0);
    Level* level = CachedLevel();
    // Drops hang under the level where there is one, so they do not travel along with the dragged
    // bag.
    Node* parent = level ? &level->GetNode() : GetNode().Parent();
    const Quaternion rotation = dropsTransform ? dropsTransform->Rotation() : Quaternion::Identity();
    if (auto* drop = Instantiate<DoughDrop>(dropTemplate, position, rotation, parent)) {
        // Drops destroyed elsewhere leave empty references behind; clearing them here keeps the
        // list from growing with each squeeze.
        std::erase_if(_doughDrops, [](const Ref<DoughDrop>& d) { return !d; });
        _doughDrops.emplace_back(drop);
    }
}

void DoughBag::MoveBagToDoughSpace(Callback onFinishCallback) {
    if (!finishBagTransform) {
        Log::Error("The dough bag has no working place");
        // Called even without a place to go, so a caller waiting for the move is not left hanging.
        Call(onFinishCallback);
        return;
    }
    MoveTo(finishBagTransform->Position(), std::move(onFinishCallback));
}

void DoughBag::MoveBagBack(Callback onFinishCallback) { MoveTo(_bagStartPosition, std::move(onFinishCallback)); }

void DoughBag::MoveTo(Vector3 target, Callback onFinishCallback) {
    RestartRoutine(_move, MoveRoutine(target, std::move(onFinishCallback)));
}

Routine DoughBag::MoveRoutine(Vector3 target, Callback onFinishCallback) {
    const Vector3 start = GetNode().Position();
    // 15 units at a speed of 30 take 0.5 seconds. A speed of 0 or less gives no duration, so the
    // bag jumps to its end on the first step.
    const float duration = showBagMoveVelocity > 0 ? Distance(start, target) / showBagMoveVelocity : 0;
    float timer = 0;
    while (true) {
        timer += Time::Delta();
        if (!(timer < duration)) break;
        GetNode().SetPosition(
            LerpUnclamped(start, target, Clamp01(showBagMoveAnimationCurve.Evaluate(timer / duration))));
        co_await NextFrame{};
    }
    // The loop stops short of the full time, so the end is set here. The curve's value at 1
    // decides it: a curve that ends at 0.9 leaves the bag a tenth of the way short.
    GetNode().SetPosition(LerpUnclamped(start, target, Clamp01(showBagMoveAnimationCurve.Evaluate(1))));
    Call(onFinishCallback);
}

}  // namespace julienne

#pragma once

#include <functional>

#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "input/IInteractable.h"
#include "pastry_and_decoration/decoration/IFoodDecoration.h"
#include "pastry_and_decoration/decoration/IFoodDecorationContainer.h"

namespace julienne {

class Mover;
class ParticleSystem;

/// A held tool (a sauce bottle, a shaker): dragged over the dish by its mover, it puts out a portion at once when
/// the finger goes down and one every `componentsSpawnDelay` seconds while it stays down.
class BaseFoodDecorationContainer : public Component,
                                    public IFoodDecorationContainer,
                                    public IDecorationPlateObject,
                                    public IInteractable {
public:
    Ref<julienne::Mover> mover;
    /// World axes, from the dish's object parent to the working point.
    Vector3 decorationCreationPositionOffset;
    /// Euler degrees, world, while working.
    Vector3 decorationCreationRotation;
    Vector3 decorationCreationScale = Vector3::One();
    TransformData spawnTransformData;
    /// Played while squeezing; optional.
    Ref<ParticleSystem> effect;
    /// The squeeze pose: true forward, false back. Optional.
    std::function<void(bool forward)> squeezeAnimation;
    /// Seconds between portions.
    float componentsSpawnDelay = 0.1f;
    /// Repeating sound and haptic while squeezing: true starts, false stops. Optional.
    std::function<void(bool start)> componentsSpawnFeedback;

    Event<>& OnMinProgressReached() override { return _onMinProgressReached; }
    Event<>& OnMaxProgressReached() override { return _onMaxProgressReached; }
    Event<>& OnUsed() override { return _onUsed; }

    bool IsEmpty() const { return _isEmpty; }
    bool IsSpawnStarted() const { return _isSpawnStarted; }
    Vector3 DecorationCreationPositionOffset() const override { return decorationCreationPositionOffset; }
    Vector3 DecorationCreationRotation() const override { return decorationCreationRotation; }
    Vector3 DecorationCreationScale() const override { return decorationCreationScale; }
    void StartInteract() override;
    void StopInteract() override;
    /// One portion now and one each period until `StopSpawn`.
    virtual void StartSpawn();
    virtual void StopSpawn();

    Node& Transform() const override { return GetNode(); }
    const TransformData& SpawnTransformData() const override { return spawnTransformData; }
    void PointerDown(Vector3 position) override;
    void Drag(Vector3 position) override;
    void PointerUp(Vector3 position) override;

    void OnCreate() override;
    void OnDestroy() override;

protected:
    /// Puts out one portion.
    virtual void TrySpawnComponents() = 0;
    /// Reacts to where the tool is now.
    virtual void CheckMoverPosition() = 0;
    void SetIsEmpty(bool empty) { _isEmpty = empty; }
    /// Raises the event and drops its listeners.
    static void RaiseOnce(Event<>& event);

private:
    Event<> _onMinProgressReached, _onMaxProgressReached, _onUsed;
    Subscription _spawnTimer;
    bool _isSpawnStarted = false;
    bool _isEmpty = false;
};

}  // namespace julienne

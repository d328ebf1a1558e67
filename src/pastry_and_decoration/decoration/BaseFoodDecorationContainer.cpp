/*
 * Turns pointer input into a run of portions. PointerDown and Drag move the tool and start the
 * run, while PointerUp and StopInteract end it. StartSpawn and StopSpawn switch timer, feedback,
 * effect and squeeze pose together, and _isSpawnStarted keeps further drags from restarting them.
 * Subclasses decide what a portion is and what the tool's position means.
 */
#include "pastry_and_decoration/decoration/BaseFoodDecorationContainer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reactive/Timer.h"
#include "foundation/settings/GameSettings.h"
#include "input/movers/Mover.h"

namespace julienne {

void BaseFoodDecorationContainer::OnCreate() {
    if (squeezeAnimation) squeezeAnimation(false);
    if (mover) {
        mover->SetMover(GameSettings::Instance().sauceMoverType);
        mover->SetNeedUpdateRotation(false);
        mover->SetEnable(false);
    }
}

void BaseFoodDecorationContainer::OnDestroy() {
    _onMinProgressReached.RemoveAll();
    _onMaxProgressReached.RemoveAll();
    _onUsed.RemoveAll();
    _spawnTimer.Dispose();
    if (_isSpawnStarted && componentsSpawnFeedback) componentsSpawnFeedback(false);
}

void BaseFoodDecorationContainer::StartInteract() {
    if (mover) mover->SetEnable(true);
}

void BaseFoodDecorationContainer::StopInteract() {
    if (mover) mover->SetEnable(false);
    StopSpawn();
}

void BaseFoodDecorationContainer::PointerDown(Vector3 position) {
    if (mover) mover->PointerDown(position);
    // Comes before StartSpawn so that the subclass has reacted to the new position when the first
    // portion is put out.
    CheckMoverPosition();
    // A press also arrives as drags around the down; it starts one spawn only.
    if (!_isSpawnStarted) StartSpawn();
}

void BaseFoodDecorationContainer::Drag(Vector3 position) {
    if (mover) mover->Drag(position);
    CheckMoverPosition();
    if (!_isSpawnStarted) StartSpawn();
}

void BaseFoodDecorationContainer::PointerUp(Vector3 position) {
    // The release point is the last drag: the mover's own release would let the tool go.
    if (mover) mover->Drag(position);
    StopSpawn();
    CheckMoverPosition();
}

void BaseFoodDecorationContainer::StartSpawn() {
    // The first portion does not wait for the timer: with a delay of 0.1, holding for 0.35 seconds
    // gives portions at about 0, 0.1, 0.2 and 0.3.
    TrySpawnComponents();
    _spawnTimer.Dispose();
    Ref<BaseFoodDecorationContainer> self(this);
    _spawnTimer = Timer::Every(*this, componentsSpawnDelay, [self] {
        if (!self) return;
        // Comparing before and after stops the feedback only on the tick that empties the tool.
        // The timer itself runs on until StopSpawn.
        const bool wasEmpty = self->_isEmpty;
        self->TrySpawnComponents();
        if (self->_isEmpty && !wasEmpty && self->componentsSpawnFeedback) self->componentsSpawnFeedback(false);
    });
    // Tested after the first portion, which may already have emptied the tool; the effect and the
    // squeeze start even then.
    if (!_isEmpty && componentsSpawnFeedback) componentsSpawnFeedback(true);
    if (effect) effect->Play();
    if (squeezeAnimation) squeezeAnimation(true);
    _isSpawnStarted = true;
}

void BaseFoodDecorationContainer::StopSpawn() {
    _spawnTimer.Dispose();
    if (componentsSpawnFeedback) componentsSpawnFeedback(false);
    if (effect) effect->Stop();
    if (squeezeAnimation) squeezeAnimation(false);
    _isSpawnStarted = false;
}

void BaseFoodDecorationContainer::RaiseOnce(Event<>& event) {
    event.Raise();
    event.RemoveAll();
}

}  // namespace julienne

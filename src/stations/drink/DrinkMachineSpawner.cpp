/*
 * Gives a pour its sound and its visible effect. The base class guards start and stop with
 * `_spawning`, owns the looping sound and leaves the visuals to its subclasses: one colours and
 * plays a particle stream, the other drops cubes on a repeating timer. Thanks to the guard, the
 * subclass hooks are called in turn, a start and then a stop.
 */
#include "stations/drink/DrinkMachineSpawner.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "foundation/audio/AudioManagerPro.h"
#include "foundation/audio/AudioObject.h"
#include "stations/drink/DrinkMachineGlass.h"
#include "stations/liquid/LiquidController.h"

namespace julienne {

// Constructor and destructor are defined here because `unique_ptr` needs the complete
// `AudioObject` to delete it, and the header only declares that class.
DrinkMachineSpawner::DrinkMachineSpawner() = default;
DrinkMachineSpawner::~DrinkMachineSpawner() = default;

void DrinkMachineSpawner::StartSpawn(DrinkMachineGlass& glass, const Liquid& liquid) {
    if (_spawning) return;
    _spawning = true;
    // Sound is optional: without a manager or a name the visuals still start.
    if (AudioManagerPro* audio = AudioManagerPro::InstanceIfExist(); audio && !loopAudioName.empty()) {
        _sound.reset();
        if (audio->TryCreateAudio(AudioCategoryType::Effects, loopAudioName, _sound) && _sound->AudioSource()) {
            _sound->AudioSource()->SetLoop(true);
            _sound->AudioSource()->Play();
        }
    }
    StartSpawnInternal(glass, liquid);
}

void DrinkMachineSpawner::StopSpawn(DrinkMachineGlass& glass, const Liquid& liquid) {
    if (!_spawning) return;
    _spawning = false;
    _sound.reset();
    StopSpawnInternal(glass, liquid);
}

void DrinkMachineLiquidSpawner::StartSpawnInternal(DrinkMachineGlass& glass, const Liquid& liquid) {
    ParticleSystem* stream = effect;
    if (!stream) return;
    // The glass's controller does the tinting, before the stream plays; without a controller the
    // stream plays in the colours it already has.
    if (LiquidController* controller = glass.LiquidController()) {
        controller->SetParticleColor(stream, liquid.color, liquid.transparency);
    }
    stream->Play();
}

void DrinkMachineLiquidSpawner::StopSpawnInternal(DrinkMachineGlass& /*glass*/, const Liquid& /*liquid*/) {
    if (ParticleSystem* stream = effect) stream->Stop();
}

void DrinkMachineIceCubesSpawner::OnDestroy() { _repeat.Dispose(); }

void DrinkMachineIceCubesSpawner::StartSpawnInternal(DrinkMachineGlass& glass, const Liquid& /*liquid*/) {
    // The glass may be destroyed between two cubes; the timer's callback then spawns nothing.
    Ref<DrinkMachineGlass> target(&glass);
    // A zero or negative delay from the data would spawn every frame; one frame apart is the fastest that makes sense.
    _repeat = Timer::Every(this, std::max(spawnDropsDelay, 1.0f / 60), [this, target] {
        if (DrinkMachineGlass* glass = target.Get()) SpawnCube(*glass);
    });
}

void DrinkMachineIceCubesSpawner::StopSpawnInternal(DrinkMachineGlass& /*glass*/, const Liquid& /*liquid*/) {
    _repeat.Dispose();
}

void DrinkMachineIceCubesSpawner::SpawnCube(DrinkMachineGlass& glass) {
    // Without a spawn point the cubes start at the spawner's own node.
    const Node* from = spawnTransform ? spawnTransform.Get() : &GetNode();
    const Quaternion rotation =
        Quaternion::Euler({360 * Random::Value(), 360 * Random::Value(), 360 * Random::Value()});
    // The cube becomes a child of the glass and so travels with it. Stopping does not clear
    // `_cubes`, so the list grows over several presses.
    if (Node* cube = Instantiate(iceBlockTemplate, from->Position(), rotation, &glass.GetNode())) {
        _cubes.emplace_back(cube);
    }
}

}  // namespace julienne

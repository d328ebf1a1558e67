#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "stations/liquid/Liquid.h"

namespace julienne {

class AudioObject;
class DrinkMachineGlass;
class ParticleSystem;

/// What a tap shows while it pours: a stream or falling ice.
class DrinkMachineSpawner : public Component {
public:
    /// A looping sound played while spawning; empty for none.
    std::string loopAudioName;

    DrinkMachineSpawner();
    ~DrinkMachineSpawner() override;

    bool IsSpawning() const { return _spawning; }
    /// Nothing when already spawning.
    void StartSpawn(DrinkMachineGlass& glass, const Liquid& liquid);
    /// Nothing when not spawning.
    void StopSpawn(DrinkMachineGlass& glass, const Liquid& liquid);

protected:
    virtual void StartSpawnInternal(DrinkMachineGlass& glass, const Liquid& liquid) = 0;
    virtual void StopSpawnInternal(DrinkMachineGlass& glass, const Liquid& liquid) = 0;

private:
    bool _spawning = false;
    std::unique_ptr<AudioObject> _sound;
};

/// A stream of liquid in the tap's colour.
class DrinkMachineLiquidSpawner : public DrinkMachineSpawner {
public:
    Ref<ParticleSystem> effect;

protected:
    void StartSpawnInternal(DrinkMachineGlass& glass, const Liquid& liquid) override;
    void StopSpawnInternal(DrinkMachineGlass& glass, const Liquid& liquid) override;
};

/// Ice cubes that drop into the glass one after another and stay there.
class DrinkMachineIceCubesSpawner : public DrinkMachineSpawner {
public:
    Template iceBlockTemplate;
    /// Seconds between cubes; the first falls one delay after the start.
    float spawnDropsDelay = 0.1f;
    Ref<Node> spawnTransform;

    const std::vector<Ref<Node>>& Cubes() const { return _cubes; }

    void OnDestroy() override;

protected:
    void StartSpawnInternal(DrinkMachineGlass& glass, const Liquid& liquid) override;
    void StopSpawnInternal(DrinkMachineGlass& glass, const Liquid& liquid) override;

private:
    void SpawnCube(DrinkMachineGlass& glass);

    Subscription _repeat;
    std::vector<Ref<Node>> _cubes;
};

}  // namespace julienne

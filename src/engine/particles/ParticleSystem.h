#pragma once

#include <span>

#include "engine/math/Random.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/reactive/Event.h"
#include "engine/render/Renderer.h"

namespace julienne {

/// One live particle, in world space or, for a system in local space, in the node's.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color;
    float size = 1;
    float angle = 0;
    float spin = 0;
    /// The axis about which a mesh tumbles; it also sets the phase of the sway.
    Vector3 axis = Vector3::Up();
    float age = 0;
    float lifetime = 1;
};

/// A particle's hit on a collider, in world space.
struct ParticleCollision {
    Ref<Node> other;
    Vector3 point;
    Vector3 normal;
    Vector3 velocity;
};

/// Emits, moves and draws particles; it is its own renderer. The controls also reach the systems on nodes below it.
/// It has its own random stream, so effects never disturb the rules of the game. Deactivating it clears it.
/// All its particles are one draw: soft round drops, flat and blended, unless a material says otherwise. A renderer's
/// tint and transparency go through `properties`: "_Color" reaches the material, "_TintColor" multiplies each particle.
class ParticleSystem : public Renderer {
public:
    ParticleSettings settings;
    /// Raised once a frame for each node that particles hit.
    Event<Node&> onCollision;

    /// Starts a cycle, unless one is running. On an inactive node it does nothing.
    void Play();
    /// Ends the emission; live particles finish their lives.
    void Stop();
    /// Removes the live particles.
    void Clear();
    /// Whether it, or a system below it, is emitting or has live particles.
    bool IsAlive() const;
    bool IsEmitting() const { return _emitting; }
    /// Adds particles to this system alone, playing or not.
    void Emit(int count);

    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    int MaxParticles() const { return settings.maxParticles; }
    /// Copies as many live particles as fit, and says how many.
    int GetParticles(std::span<Particle> buffer) const;
    /// Overwrites the first live particles; the others stay as they are.
    void SetParticles(std::span<const Particle> particles);
    /// Refills `collisions` with this frame's hits on `other`, and says how many.
    int GetCollisionEvents(const Node& other, std::vector<ParticleCollision>& collisions) const;

    /// Advances this system alone. It runs by itself every frame.
    void Simulate(float seconds);

    /// Around the live particles, in world space.
    Bounds GetBounds() const override;
    void Collect(const View& view, std::vector<DrawItem>& items) const override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void CopyFrom(const Component& source, const CopyMap& map) override;

private:
    std::vector<ParticleSystem*> Family() const;
    void Begin();
    void RunEmission(float seconds);
    /// `age` is how long ago, within this frame, the particle was due.
    void Spawn(float age);
    void Move(Particle& particle, Vector3 gravity, float scale, float seconds);
    void Collide(Particle& particle, Vector3 from);
    void ReportCollisions();
    float Draw(FloatRange range) { return _random.Range(range.min, range.max); }

    std::vector<Particle> _particles;
    std::vector<ParticleCollision> _collisions;
    RandomStream _random;
    bool _emitting = false;
    /// Seconds into the cycle.
    float _time = 0;
    /// The fraction of a particle that the rate still owes.
    float _owed = 0;
};

}  // namespace julienne

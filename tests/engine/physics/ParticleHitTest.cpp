/*
 * Drops a burst of eight particles through a trigger box onto a solid slab, and checks both what
 * the collision event reports and where the particles end up. The event's listener collects the
 * names of the nodes hit while the simulation runs, and the particles are read back once at the
 * end.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using ParticleHitTest = EngineTest;

TEST_F(ParticleHitTest, ParticlesLandOnRealCollidersAndPassThroughTriggers) {
    // A slab whose top is y = 0, and a trigger above it that particles must ignore.
    Node& floor = Node::Create("floor");
    floor.SetPosition({0, -1, 0});
    floor.Add<BoxCollider>().SetSize({20, 2, 20});
    Node& sensor = Node::Create("sensor");
    sensor.SetPosition({0, 3, 0});
    sensor.Add<BoxCollider>([](BoxCollider& box) {
        box.SetSize({20, 1, 20});
        box.SetTrigger(true);
    });

    Node& effect = Node::Create("effect");
    effect.SetPosition({0, 6, 0});
    ParticleSystem& system = effect.Add<ParticleSystem>([](ParticleSystem& particles) {
        // Held back until the listener below is in place, so that no hit goes unheard.
        particles.settings.playOnEnable = false;
        particles.settings.bursts = {{0, 8}};
        // Longer than the wait of 2 s, so all eight are still alive to be counted.
        particles.settings.lifetime = 5;
        particles.settings.speed = 0;
        particles.settings.gravity = {0, -30, 0};
        // Both boxes are on this layer, so it is being a trigger, not the mask, that lets
        // particles through the sensor.
        particles.settings.collisionMask = Layers::Bit(Layers::kDefault);
        particles.settings.bounce = 0.3f;
    });
    std::vector<std::string> hits;
    system.onCollision.Add(&effect, [&](Node& other) { hits.push_back(other.Name()); });
    system.Play();
    Wait(2);

    ASSERT_FALSE(hits.empty());
    for (const std::string& name : hits) EXPECT_EQ(name, "floor");
    std::vector<Particle> particles(system.ParticleCount());
    system.GetParticles(particles);
    ASSERT_EQ(particles.size(), 8u);
    for (const Particle& particle : particles) EXPECT_GT(particle.position.y, -0.05f) << "none falls through";
}

}  // namespace
}  // namespace julienne

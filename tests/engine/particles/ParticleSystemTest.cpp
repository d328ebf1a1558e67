/*
 * Runs particle systems through their life: emission, ageing, motion, collisions, drawing, copying
 * and canvas order. Most tests take the settings from Burst, change a few, attach them with
 * AddSystem and call Play, since a burst does not start by itself. Time then moves by whole frames
 * with Step and Wait, or by exact amounts with Simulate where the expected number depends on the
 * step. Results are read from particle counts, from copies of the particles, or from the draw
 * items that a view collects.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/particles/ParticleColliders.h"
#include "engine/render/View.h"
#include "engine/scene/Copy.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

/// A still burst that lives half a second.
ParticleSettings Burst(int count) {
    ParticleSettings settings;
    settings.playOnEnable = false;
    // One burst at time 0, so the first step after Play emits all `count` particles.
    settings.bursts = {{0, count}};
    settings.lifetime = 0.5f;
    // Without a speed of their own, particles move only by what a test adds, such as gravity or a
    // moving node.
    settings.speed = 0;
    return settings;
}

class ParticleSystemTest : public EngineTest {
protected:
    // Takes the settings by value and moves them in, so a caller can go on using its own, as
    // RateAndMaximumCount does to derive a second set. The callback refers to this parameter and
    // so has to run before Add returns.
    ParticleSystem& AddSystem(Node& node, ParticleSettings settings) {
        return node.Add<ParticleSystem>([&](ParticleSystem& system) { system.settings = std::move(settings); });
    }

    // GetParticles fills the room it is given, so the vector gets its full size first. The result
    // is a copy: changes reach the system only through SetParticles.
    std::vector<Particle> Particles(const ParticleSystem& system) {
        std::vector<Particle> particles(system.ParticleCount());
        system.GetParticles(particles);
        return particles;
    }
};

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeAndTheSystemEnds) {
    Node& node = Node::Create("effect");
    ParticleSystem& system = AddSystem(node, Burst(12));
    Step();
    EXPECT_EQ(system.ParticleCount(), 0) << "it waits for Play";

    system.Play();
    Step();
    EXPECT_EQ(system.ParticleCount(), 12);
    EXPECT_TRUE(system.IsAlive());
    // Just past the 0.5 s lifetime. The particles are gone by now, but the end of the cycle is a
    // separate matter and is checked after a further wait.
    Wait(0.55f);
    EXPECT_EQ(system.ParticleCount(), 0);
    Wait(0.5f);
    EXPECT_FALSE(system.IsEmitting()) << "a cycle that does not loop ends";
    EXPECT_FALSE(system.IsAlive());

    system.Play();
    Step();
    EXPECT_EQ(system.ParticleCount(), 12) << "it can play again";
}

TEST_F(ParticleSystemTest, RateAndMaximumCount) {
    Node& node = Node::Create("effect");
    ParticleSettings settings = Burst(0);
    settings.rate = 30;
    // Longer than the test runs, so no particle dies and the count equals the number emitted: 30 a
    // second for 1 s, give or take one at the frame edges.
    settings.lifetime = 10;
    settings.duration = 2;
    ParticleSystem& system = AddSystem(node, settings);
    system.Play();
    Wait(1);
    EXPECT_NEAR(system.ParticleCount(), 30, 1);

    ParticleSettings many = settings;
    many.rate = 1000;
    many.maxParticles = 25;
    ParticleSystem& capped = AddSystem(Node::Create("capped"), many);
    capped.Play();
    // At 1000 a second this asks for about 500 particles; the maximum stops it at 25.
    Wait(0.5f);
    EXPECT_EQ(capped.ParticleCount(), 25);
    EXPECT_EQ(capped.MaxParticles(), 25);

    // A looping burst comes once a cycle, also when frames straddle the cycle's end.
    ParticleSettings looping = Burst(3);
    looping.loop = true;
    looping.duration = 0.25f;
    looping.lifetime = 10;
    ParticleSystem& repeated = AddSystem(Node::Create("repeated"), looping);
    repeated.Play();
    // Seven steps reach 0.7 s. Cycles start at 0, 0.25 and 0.5 s, the next only at 0.75 s, so
    // three bursts of 3 make 9. The start at 0.25 s falls inside the step from 0.2 to 0.3 s.
    for (int i = 0; i < 7; ++i) repeated.Simulate(0.1f);
    EXPECT_EQ(repeated.ParticleCount(), 9) << "at 0, 0.25 and 0.5 s";
}

TEST_F(ParticleSystemTest, StopEndsEmissionWhileParticlesFinish) {
    Node& node = Node::Create("effect");
    ParticleSettings settings = Burst(0);
    settings.loop = true;
    settings.rate = 20;
    ParticleSystem& system = AddSystem(node, settings);
    system.Play();
    Wait(0.5f);
    ASSERT_GT(system.ParticleCount(), 0);
    system.Stop();
    // Counted after Stop. The following step may still let old particles expire, so the count may
    // fall but must not rise.
    const int left = system.ParticleCount();
    Step();
    EXPECT_LE(system.ParticleCount(), left) << "no new particles";
    EXPECT_TRUE(system.IsAlive());
    // Longer than the 0.5 s lifetime, so even a particle emitted just before Stop has died.
    Wait(0.6f);
    EXPECT_FALSE(system.IsAlive()) << "a looping system dies once stopped";
}

TEST_F(ParticleSystemTest, ControlsReachNestedSystems) {
    Node& root = Node::Create("effect");
    Node& child = root.AddChild("sparks");
    ParticleSystem& parent = AddSystem(root, Burst(3));
    ParticleSettings longer = Burst(5);
    // Outlives the parent's 0.5 s, so that after the one-second wait only the nested system still
    // has particles.
    longer.lifetime = 2;
    ParticleSystem& nested = AddSystem(child, longer);

    parent.Play();
    Step();
    EXPECT_EQ(nested.ParticleCount(), 5);
    Wait(1);
    EXPECT_EQ(parent.ParticleCount(), 0);
    EXPECT_TRUE(parent.IsAlive()) << "alive while a nested system has particles";

    parent.Clear();
    EXPECT_EQ(nested.ParticleCount(), 0);
    // Clear has removed the particles of both systems; Stop also ends their emission, after which
    // neither gives the parent a reason to count as alive.
    parent.Stop();
    EXPECT_FALSE(parent.IsAlive());
}

TEST_F(ParticleSystemTest, ActivationPlaysAndDeactivationClears) {
    Node& node = Node::Create("effect");
    // Inactive before the system is added, so that playOnEnable cannot start it there and then.
    node.SetActive(false);
    ParticleSettings settings = Burst(4);
    settings.playOnEnable = true;
    ParticleSystem& system = AddSystem(node, settings);
    system.Play();
    Step();
    EXPECT_EQ(system.ParticleCount(), 0) << "an inactive node does not play";

    node.SetActive(true);
    Step();
    // 4 and not 8: the Play call made while the node was inactive was dropped, not kept for later.
    EXPECT_EQ(system.ParticleCount(), 4) << "play on activation";
    node.SetActive(false);
    // Read without a step in between, since deactivation has to clear the particles at once.
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindAndLocalOnesFollow) {
    for (const bool local : {false, true}) {
        Node& node = Node::Create("effect", nullptr);
        node.SetPosition({5, 0, 0});
        ParticleSettings settings = Burst(1);
        settings.localSpace = local;
        settings.lifetime = 5;
        ParticleSystem& system = AddSystem(node, settings);
        system.Play();
        Step();
        node.SetPosition({5, 10, 0});
        Step();
        const Particle particle = Particles(system).at(0);
        // A local particle keeps its position of y = 0 and the moved node's transform lifts it to
        // 10. A world particle is already in world space and stays at 0.
        const Vector3 world = local ? node.TransformPoint(particle.position) : particle.position;
        EXPECT_NEAR(world.y, local ? 10 : 0, 1e-4) << (local ? "local" : "world");
    }
}

TEST_F(ParticleSystemTest, GravityDragAndWriteBack) {
    Node& node = Node::Create("effect");
    ParticleSettings settings = Burst(1);
    settings.lifetime = 5;
    settings.gravity = {0, -10, 0};
    ParticleSystem& system = AddSystem(node, settings);
    system.Play();
    system.Simulate(0.01f);
    system.Simulate(1);
    Particle particle = Particles(system).at(0);
    // Gravity acts in the emitting step too: 10 * (0.01 + 1) = 10.1.
    EXPECT_NEAR(particle.velocity.y, -10.1f, 1e-3);
    EXPECT_LT(particle.position.y, -5);

    // Velocities read, changed and written back are what the next step uses.
    particle.velocity = {3, 0, 0};
    system.SetParticles(std::span(&particle, 1));
    // Gravity goes off so that the written velocity alone moves the particle: 3 units along x in
    // one second.
    system.settings.gravity = {};
    const Vector3 before = particle.position;
    system.Simulate(1);
    EXPECT_NEAR(Particles(system).at(0).position.x, before.x + 3, 1e-4);

    system.settings.drag = 2;
    system.Simulate(1);
    // Exponential decay at rate 2 leaves 3 * e^-2, about 0.41, after one second, which is under
    // the bound of 0.6.
    EXPECT_LT(Particles(system).at(0).velocity.x, 3 * 0.2f) << "drag takes speed away";
}

TEST_F(ParticleSystemTest, NodeScaleScalesTheEffect) {
    Node& node = Node::Create("effect");
    node.SetLocalScale(2);
    ParticleSettings settings = Burst(1);
    settings.speed = 1;
    // No spread sends the particle straight up, so its whole speed shows in y: 1 times the node's
    // scale of 2.
    settings.spread = 0;
    settings.size = 0.5f;
    settings.lifetime = 5;
    ParticleSystem& system = AddSystem(node, settings);
    system.Play();
    system.Simulate(0.5f);
    const Particle particle = Particles(system).at(0);
    EXPECT_NEAR(particle.size, 1, 1e-5);
    EXPECT_NEAR(particle.velocity.y, 2, 1e-4);
}

/// A floor at y = 0 that every particle hits. Like a physics engine's, it misses rays that start within its margin.
class Floor : public ParticleColliders {
public:
    // Systems can reach this floor only while the object lives: it installs itself here and the
    // destructor takes it out again.
    explicit Floor(Node& node) : _node(&node) { Install(*this); }
    ~Floor() override { Uninstall(*this); }

    std::optional<ParticleHit> Cast(Vector3 from, Vector3 to, LayerMask mask) const override {
        // Counted before any early return, so a ray that misses still shows that a system asked.
        ++casts;
        if (!(mask & Layers::Bit(Layers::kDefault)) || from.y < kMargin || to.y >= 0) return {};
        // The share of the way at which the ray meets y = 0: from 1 down to -0.5 it is 1 / 1.5,
        // about 0.67. The check above leaves from.y at least kMargin and to.y below 0, so the
        // divisor is positive.
        const float t = from.y / (from.y - to.y);
        return ParticleHit{_node, LerpUnclamped(from, to, t), Vector3::Up()};
    }

    static constexpr float kMargin = 0.04f;
    // Mutable because Cast is const.
    mutable int casts = 0;

private:
    Ref<Node> _node;
};

TEST_F(ParticleSystemTest, CollisionsAreRecordedReportedAndBounceOrKill) {
    Node& floorNode = Node::Create("floor");
    Floor floor(floorNode);
    for (const float bounce : {0.0f, 0.5f}) {
        Node& node = Node::Create("effect");
        node.SetPosition({0, 1, 0});
        ParticleSettings settings = Burst(6);
        // Long enough that age does not remove particles during the run, so a missing one was
        // killed by a hit.
        settings.lifetime = 5;
        settings.gravity = {0, -20, 0};
        settings.collisionMask = Layers::Bit(Layers::kDefault);
        settings.bounce = bounce;
        ParticleSystem& system = AddSystem(node, settings);
        int reports = 0;
        system.onCollision.Add(&node, [&](Node& other) {
            EXPECT_EQ(&other, &floorNode);
            ++reports;
        });
        system.Play();
        std::vector<ParticleCollision> hits;
        int recorded = 0;
        // Long enough for bouncing particles to come to rest on the floor.
        for (int frame = 0; frame < 120; ++frame) {
            Step();
            recorded += system.GetCollisionEvents(floorNode, hits);
            // Downward velocity shows that the event holds the speed before the bounce, not the
            // one after it.
            for (const ParticleCollision& hit : hits) EXPECT_LT(hit.velocity.y, 0);
        }
        EXPECT_GE(recorded, 6) << "bounce " << bounce;
        EXPECT_GE(reports, 1) << "one report a frame for the floor";
        // The loop has 120 frames, and particles that hit the floor in the same frame share one
        // report.
        EXPECT_LE(reports, 120);
        if (bounce == 0) {
            EXPECT_EQ(system.ParticleCount(), 0) << "without bounce a hit kills";
        } else {
            ASSERT_EQ(system.ParticleCount(), 6);
            for (const Particle& particle : Particles(system))
                EXPECT_GE(particle.position.y, 0) << "none falls through";
        }
        // Bouncing particles are still alive here. Left in place they would go on casting and
        // upset the count compared below, and their listener would write to `reports` after it has
        // gone out of scope.
        system.Clear();
    }

    // Local-space systems and those without a mask never ask.
    const int before = floor.casts;
    // The cast count is compared rather than hits, because particles starting at y = 0 lie within
    // the floor's margin and would miss it anyway.
    Node& quiet = Node::Create("quiet");
    ParticleSettings settings = Burst(3);
    settings.gravity = {0, -20, 0};
    AddSystem(quiet, settings).Play();
    Wait(0.3f);
    EXPECT_EQ(floor.casts, before);
}

TEST_F(ParticleSystemTest, DrawsOneBatchWithLookAndLifeApplied) {
    Node& node = Node::Create("effect");
    ParticleSettings settings = Burst(7);
    settings.alphaOverLife = Curve::Linear(0, 1, 1, 0);
    settings.colors = {Color::Hex(0xFF0000)};
    ParticleSystem& system = AddSystem(node, settings);
    system.properties.SetColor("_TintColor", Color(1, 1, 1, 0.5f));
    system.Play();
    system.Simulate(0.25f);

    View view;
    view.position = {0, 0, -10};
    std::vector<DrawItem> items;
    system.Collect(view, items);
    ASSERT_EQ(items.size(), 1u) << "one batch for the system";
    const Mesh& mesh = *items[0].mesh;
    EXPECT_EQ(mesh.VertexCount(), 4 * 7);
    EXPECT_EQ(mesh.TriangleCount(), 2 * 7);
    EXPECT_EQ(mesh.colors[0].r, 255);
    // The alpha curve gives 0.5 at 0.25 s of a 0.5 s life, and the tint halves it again: 0.25 *
    // 255 is about 64.
    EXPECT_NEAR(mesh.colors[0].a, 64, 2) << "half its life gone, and half transparent";
    EXPECT_TRUE(items[0].overrides.HasProperty("_TintColor")) << "the property block reaches the draw";

    // Tumbling meshes: a copy of the mesh for each particle.
    Mesh triangle;
    triangle.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    triangle.triangles = {0, 1, 2};
    system.settings.look = ParticleLook::Mesh;
    system.settings.mesh = Share(triangle);
    // Emptied before each Collect so that the size counts the items of that call alone.
    items.clear();
    system.Collect(view, items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].mesh->VertexCount(), 3 * 7);

    system.Clear();
    items.clear();
    system.Collect(view, items);
    EXPECT_TRUE(items.empty());
}

TEST_F(ParticleSystemTest, LooksFaceTheCameraLieFlatOrStretch) {
    Node& node = Node::Create("effect");
    ParticleSettings settings = Burst(1);
    settings.size = 1;
    settings.speed = 10;
    settings.spread = 0;
    settings.angle = 30;
    ParticleSystem& system = AddSystem(node, settings);
    system.Play();
    system.Simulate(0.01f);
    View view;
    view.position = {0, 0, -10};
    // Draws the same living particle in another look. The look is read when drawing, so nothing
    // has to be emitted again.
    auto quad = [&](ParticleLook look) {
        system.settings.look = look;
        std::vector<DrawItem> items;
        system.Collect(view, items);
        return items.at(0).mesh->vertices;
    };
    const std::vector<Vector3> billboard = quad(ParticleLook::Billboard);
    for (const Vector3 corner : billboard) EXPECT_NEAR(corner.z, billboard[0].z, 1e-5) << "faces the viewer";
    // The diagonal of a unit square, which the 30 degree turn leaves unchanged.
    EXPECT_NEAR(Distance(billboard[0], billboard[2]), std::sqrt(2.0f), 1e-4);
    const std::vector<Vector3> flat = quad(ParticleLook::Flat);
    for (const Vector3 corner : flat) EXPECT_NEAR(corner.y, flat[0].y, 1e-5) << "lies in the node's xz plane";
    // Moving up at 10 units a second, drawn out by 0.04 s of travel.
    const std::vector<Vector3> stretched = quad(ParticleLook::Stretched);
    // Corners 1 and 2 span the direction of travel, corners 0 and 1 the width. The width stays
    // exactly 1 along x, so the 30 degree angle does not turn a stretched particle.
    EXPECT_NEAR(stretched[2].y - stretched[1].y, 1 + 10 * settings.stretch, 1e-3);
    EXPECT_NEAR(stretched[1].x - stretched[0].x, 1, 1e-3);
}

TEST_F(ParticleSystemTest, ACopyPlaysOnItsOwn) {
    Node& node = Node::Create("effect");
    ParticleSettings settings = Burst(5);
    settings.shape = EmitterShape::Sphere;
    // Room for random start positions; from a single point both systems would emit at the same
    // place and the last check could not tell their streams apart.
    settings.radius = 2;
    ParticleSystem& system = AddSystem(node, settings);
    system.properties.SetColor("_Color", Color::Hex(0x35C8F0));
    ParticleSystem& copy = *Copy(node, nullptr).Get<ParticleSystem>();
    EXPECT_EQ(copy.settings.bursts.size(), 1u);
    EXPECT_EQ(copy.properties.GetColor("_Color"), system.properties.GetColor("_Color"));
    copy.Play();
    Step();
    EXPECT_EQ(copy.ParticleCount(), 5);
    EXPECT_EQ(system.ParticleCount(), 0);
    system.Play();
    Step();
    // Speed is 0, so the copy's extra frame of age cannot be what sets the positions apart.
    EXPECT_NE(Particles(system)[0].position, Particles(copy)[0].position) << "each has its own random stream";
}

TEST_F(ParticleSystemTest, OnACanvasTheyDrawInItsOrderAsOneBatch) {
    Node& canvasNode = Node::Create("hud");
    canvasNode.SetLayer(Layers::kUI);
    Canvas& canvas = canvasNode.Add<Canvas>();
    Node& hint = canvasNode.AddChild("hint");
    ParticleSystem& system = AddSystem(hint, Burst(20));
    system.Play();
    // Emits the burst first, as a system without particles gives the canvas nothing to draw.
    Step();

    View view;
    view.position = {0, 0, -100};
    DrawSequence sequence(view);
    canvas.Submit(sequence);
    ASSERT_EQ(sequence.Claimed().size(), 1u);
    EXPECT_EQ(sequence.Claimed()[0], &system) << "the canvas draws it, not the scene";
    ASSERT_EQ(sequence.Steps().size(), 1u);
    ASSERT_EQ(sequence.Steps()[0].items.size(), 1u) << "twenty particles, one draw";
    // Four corners for each of the 20 particles.
    EXPECT_EQ(sequence.Steps()[0].items[0].mesh->VertexCount(), 80);
}

}  // namespace
}  // namespace julienne

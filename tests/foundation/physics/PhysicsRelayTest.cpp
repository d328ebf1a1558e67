/*
 * Runs small physics and particle scenes and checks what the relay components pass on to their
 * listeners. World gravity is off, so a body moves by its given velocity, by contacts or by the
 * force area under test, and the moment of each contact can be worked out. Particles get their
 * floor from a stand-alone collider source that registers itself for as long as it lives. The
 * gravity component is updated by hand, which makes the time it sees exact.
 */
#include <gmock/gmock.h>

#include "engine/particles/ParticleColliders.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "foundation/physics/CollisionHandler.h"
#include "foundation/physics/CustomParticleSystemGravity.h"
#include "foundation/physics/ForceArea.h"
#include "foundation/physics/ParticleCollisionHandler.h"
#include "foundation/physics/TriggerHandler.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using testing::ElementsAre;

class PhysicsRelayTest : public EngineTest {
protected:
    // Without gravity a box keeps its height and speed, which the timings below depend on.
    void SetUp() override { Physics::SetGravity(Vector3::Zero()); }

    /// A unit box with a body, moving at a constant speed.
    Rigidbody& MovingBox(Vector3 position, Vector3 velocity, bool kinematic = false) {
        Node& node = Node::Create("Box").SetLocalPosition(position);
        node.Add<BoxCollider>();
        Rigidbody& body = node.Add<Rigidbody>();
        // A kinematic body is not moved by forces, which the force area test uses for its second
        // box.
        body.SetKinematic(kinematic);
        body.SetVelocity(velocity);
        return body;
    }

    BoxCollider& Volume(Vector3 position, Vector3 size) {
        Node& node = Node::Create("Volume").SetLocalPosition(position);
        BoxCollider& box = node.Add<BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(true);
        return box;
    }
};

TEST_F(PhysicsRelayTest, ATriggerReportsOneEnterAndOneExitForABodyPassingThrough) {
    // The handler sits on the same node as the trigger volume, and its events name the other
    // collider.
    TriggerHandler& handler = Volume({0, 0, 0}, {4, 4, 4}).GetNode().Add<TriggerHandler>();
    std::vector<std::string> heard;
    handler.onIngredientEnteredEvent.Add(kUnowned, [&](TriggerHandler& from, Collider& other) {
        EXPECT_EQ(&from, &handler);
        heard.push_back("enter " + other.GetNode().Name());
    });
    handler.onTriggerExitEvent.Add(
        kUnowned, [&](TriggerHandler&, Collider& other) { heard.push_back("exit " + other.GetNode().Name()); });
    // The volume reaches from -2 to 2 and the box is 0.5 to each side, so they overlap while its
    // centre is between -2.5 and 2.5. At 10 units a second that is from 0.55 to 1.05 s; the checks
    // come at 0.8 and 1.8 s.
    MovingBox({-8, 0, 0}, {10, 0, 0});
    Wait(0.8f);
    EXPECT_THAT(heard, ElementsAre("enter Box"));
    Wait(1);
    EXPECT_THAT(heard, ElementsAre("enter Box", "exit Box"));
}

TEST_F(PhysicsRelayTest, ACollisionHandlerRelaysEnterAndExit) {
    Node& wall = Node::Create("Wall").SetLocalPosition({0, 0, 0});
    wall.Add<BoxCollider>().SetSize({1, 10, 10});
    CollisionHandler& handler = wall.Add<CollisionHandler>();
    std::vector<std::string> heard;
    handler.onCollisionEnterEvent.Add(kUnowned, [&](CollisionHandler&, const Collision& collision) {
        heard.push_back("enter " + collision.collider->GetNode().Name());
    });
    handler.onCollisionExitEvent.Add(kUnowned, [&](CollisionHandler&, const Collision&) { heard.push_back("exit"); });
    // The near side of the wall is at -0.5, so the box touches it with its centre at -1, after 0.4
    // s.
    Rigidbody& box = MovingBox({-5, 0, 0}, {10, 0, 0});
    Wait(1);
    // It may have bounced off by itself already.
    box.SetVelocity({-10, 0, 0});
    Wait(0.5f);
    EXPECT_THAT(heard, ElementsAre("enter Box", "exit"));
}

TEST_F(PhysicsRelayTest, AForceAreaRestsABoxWithItsNearestFaceOnThePlane) {
    Node& area = Node::Create("Area");
    area.Add<BoxCollider>([](BoxCollider& box) {
        box.SetSize({20, 20, 20});
        box.SetTrigger(true);
    });
    // The plane is y = 0, facing up.
    Node& target = Node::Create("Target").SetLocalEulerAngles({-90, 0, 0});
    area.Add<ForceArea>([&](ForceArea& force) { force.toTransform = &target; });
    // The resting height below makes sense only if the plane faces up, so the test stops here
    // otherwise.
    ASSERT_NEAR(area.Get<ForceArea>()->CurrentPlane().normal.y, 1, 1e-5f);

    Rigidbody& loose = MovingBox({0, 3, 0}, {});
    Rigidbody& held = MovingBox({4, 3, 0}, {}, true);
    Wait(4);
    // The box is a unit high, so its centre rests 0.5 above the plane when its lower face touches
    // it.
    EXPECT_NEAR(loose.GetNode().Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(loose.Velocity().Magnitude(), 0, 0.1f);
    // The kinematic box lies inside the area too, yet it must stay exactly where it was put.
    EXPECT_EQ(held.GetNode().Position().y, 3);
}

TEST_F(PhysicsRelayTest, ParticleGravitySwapsItsLastTwoComponents) {
    Node& node = Node::Create("Sparks");
    ParticleSystem& system = node.Add<ParticleSystem>([](ParticleSystem& particles) {
        // Without a start speed or automatic play, any velocity found later comes from the gravity
        // component.
        particles.settings.playOnEnable = false;
        particles.settings.speed = 0;
        particles.settings.lifetime = 100;
        particles.settings.maxParticles = 4;
    });
    CustomParticleSystemGravity& gravity = node.Add<CustomParticleSystemGravity>();
    gravity.gravity = {0, 0, -9.81f};
    // Six are asked for, but the system holds at most 4, and that is the number the component must
    // report.
    system.Emit(6);
    // One second of (0, 0, -9.81) turns into a velocity of (0, -9.81, 0), as y and z change
    // places.
    gravity.CustomUpdate(1);
    EXPECT_EQ(gravity.NumParticlesAlive(), 4);
    std::vector<Particle> particles(4);
    ASSERT_EQ(system.GetParticles(particles), 4);
    for (const Particle& particle : particles) {
        EXPECT_NEAR(particle.velocity.y, -9.81f, 1e-4f);
        EXPECT_NEAR(particle.velocity.z, 0, 1e-4f);
    }
}

/// A floor at y = -3 that belongs to one node, as the physics world would report it.
class FloorColliders final : public ParticleColliders {
public:
    // Registration is tied to the object's lifetime, so it must outlive every particle step that
    // should meet the floor.
    explicit FloorColliders(Node& floor) : _floor(&floor) { Install(*this); }
    ~FloorColliders() override { Uninstall(*this); }

    std::optional<ParticleHit> Cast(Vector3 from, Vector3 to, LayerMask) const override {
        // Only a downward crossing counts, from -3 or above to below it. This also keeps the
        // divisor below greater than zero.
        if (from.y < -3 || to.y >= -3) return std::nullopt;
        // The share of the way at which the path meets the floor: from y = -2 to y = -4 it is 1 /
        // 2, which puts the hit at y = -3.
        const float t = (from.y + 3) / (from.y - to.y);
        return ParticleHit{_floor, from + (to - from) * t, Vector3::Up()};
    }

private:
    Ref<Node> _floor;
};

TEST_F(PhysicsRelayTest, ParticleHitsAreRelayedWithTheirRecords) {
    Node& wall = Node::Create("Wall");
    const FloorColliders floor(wall);
    Node& spray = Node::Create("Spray");
    auto& system = spray.Add<ParticleSystem>([](ParticleSystem& particles) {
        particles.settings.playOnEnable = false;
        particles.settings.speed = 0;
        particles.settings.lifetime = 5;
        // From rest, a fall of 3 units at 40 takes about 0.39 s, so the wait of one second
        // includes the first hit.
        particles.settings.gravity = {0, -40, 0};
        particles.settings.collisionMask = Layers::kAll;
        particles.settings.bounce = 0.5f;
    });
    auto& handler = spray.Add<ParticleCollisionHandler>();
    std::vector<std::string> heard;
    handler.onParticleCollision.Add(kUnowned, [&](ParticleCollisionHandler& from, Node& other,
                                                  const std::vector<ParticleCollision>& hits, int count) {
        EXPECT_EQ(&from, &handler);
        // The list may be longer than the number of hits, so a listener must go by the count and
        // not by the size.
        EXPECT_GE(static_cast<int>(hits.size()), count);
        if (count > 0) heard.push_back(other.Name());
    });
    system.Emit(3);
    Wait(1);
    // Reading the first entry needs a list that is not empty, hence the hard stop.
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "Wall");
}

TEST_F(PhysicsRelayTest, RefreshReachesEveryGravityBelow) {
    Node& root = Node::Create("Root");
    root.Add<ParticleSystem>().settings.maxParticles = 2;
    auto& top = root.Add<CustomParticleSystemGravity>();
    // A second component on the same node, so the refresh has to cope with several on one node as
    // well as with children.
    root.Add<CustomParticleSystemGravity>();
    Node& child = root.AddChild("Child");
    auto& childSystem = child.Add<ParticleSystem>();
    childSystem.settings.maxParticles = 3;
    auto& childGravity = child.Add<CustomParticleSystemGravity>();
    // The maximum is raised after the gravity component was added with 3 in force. Its buffer must
    // grow to take in all nine particles.
    childSystem.settings.maxParticles = 9;
    childSystem.settings.playOnEnable = false;
    childSystem.settings.speed = 0;
    childSystem.Emit(9);
    top.Refresh();
    // A step of zero seconds counts the particles without changing their speed.
    childGravity.CustomUpdate(0);
    EXPECT_EQ(childGravity.NumParticlesAlive(), 9) << "the buffer took the new maximum";
}

}  // namespace
}  // namespace julienne

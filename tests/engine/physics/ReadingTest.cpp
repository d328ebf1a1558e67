/*
 * Plays one scripted scene twice, once untouched and once with the bodies and colliders read
 * around every write and step, and compares the recorded poses bit by bit. Reading must not change
 * the simulation, for instance by bringing some state up to date earlier than a step would. Both
 * runs go through the same code and differ only in whether readAll returns at once.
 */
#include <cstring>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class ReadingTest : public EngineTest {
protected:
    /// The bits of every body's pose after each frame of a run that has everything a game does between steps: a pile
    /// settling to sleep, a tray carrying balls, a ball put elsewhere, a ball made mid-run and a child collider moved.
    /// With `read`, every reading of the bodies and colliders is taken after each of those writes.
    std::vector<float> Run(bool read) {
        Node& floor = Node::Create("Floor").SetLocalPosition({0, -2, 0});
        floor.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({100, 4, 100}); });
        Node& tray = Node::Create("Tray").SetLocalPosition({20, 3, 0});
        tray.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({8, 0.5f, 8}); });
        tray.Add<Rigidbody>([](Rigidbody& body) { body.SetKinematic(true); });
        std::vector<Rigidbody*> bodies;
        const auto ball = [&](Vector3 at, Node* parent) {
            Node& node = Node::Create("Ball", parent).SetPosition(at);
            node.Add<SphereCollider>([](SphereCollider& sphere) { sphere.SetRadius(0.5f); });
            bodies.push_back(&node.Add<Rigidbody>());
            return &node;
        };
        // Four layers of three: ball 5 has i % 3 = 2 and i / 3 = 1, so it starts at (1.9, 1.55,
        // 0.3). Neighbours in a layer start a little less than a diameter apart, so the pile has
        // overlaps to push out as it settles.
        for (int i = 0; i < 12; ++i)
            ball({(i % 3) * 0.9f + (i / 3) * 0.1f, 0.5f + (i / 3) * 1.05f, (i % 2) * 0.3f}, nullptr);
        // The tray's top is at 3.25 and these balls reach down to 3.5, so they drop a quarter of a
        // unit onto it. As its children they also have a parent that moves.
        for (int i = 0; i < 3; ++i) ball({19.0f + i, 4, 0.2f * i}, &tray);
        // A body of two balls, one on a child node that the game moves.
        Node* pair = ball({-6, 2, 0}, nullptr);
        Node& side = Node::Create("Side", pair).SetLocalPosition({1, 0, 0});
        side.Add<SphereCollider>([](SphereCollider& sphere) { sphere.SetRadius(0.5f); });

        std::vector<float> bits;
        const auto readAll = [&] {
            if (!read) return;
            for (Rigidbody* body : bodies) {
                // Being volatile, the sink keeps the compiler from dropping readings whose results
                // go unused.
                volatile float sink = body->Velocity().x + body->AngularVelocity().y +
                                      body->GetPointVelocity({0, 1, 0}).z + body->WorldCenterOfMass().x +
                                      body->CenterOfMass().y + body->InertiaTensor().z +
                                      body->InertiaTensorRotation().w + (body->IsSleeping() ? 1.0f : 0.0f) +
                                      static_cast<float>(body->Colliders().size());
                for (Collider* collider : body->GetNode().GetAllInChildren<Collider>()) {
                    sink = sink + collider->WorldBounds().center.x + collider->ClosestPoint({0, 9, 0}).y +
                           (collider->AttachedRigidbody() ? 1.0f : 0.0f);
                }
                (void)sink;
            }
            // These two are not in `bodies`, so their colliders are read separately.
            for (Collider* collider : {floor.Get<Collider>(), tray.Get<Collider>()}) {
                volatile float sink = collider->WorldBounds().center.y;
                (void)sink;
            }
        };
        for (int frame = 0; frame < 240; ++frame) {
            // Sways between x = 18 and 22. The place depends on the frame number alone, so both
            // runs get the same one.
            tray.SetPosition({20 + 2 * std::sin(frame * 0.05f), 3, 0});
            readAll();
            if (frame == 60) bodies[0]->GetNode().SetPosition({-3, 4, 2});
            // Adds to `bodies`, so from this frame on 17 poses are recorded instead of 16.
            if (frame == 90) ball({0.3f, 6, 0.1f}, nullptr);
            if (frame == 120) side.SetLocalPosition({0, 1, 0});
            readAll();
            Step();
            readAll();
            for (Rigidbody* body : bodies) {
                const Vector3 at = body->GetNode().Position();
                const Quaternion turn = body->GetNode().Rotation();
                // Seven floats a body: 90 frames of 16 bodies and 150 of 17 make 27930 values in a
                // run.
                bits.insert(bits.end(), {at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w});
            }
        }
        return bits;
    }
};

TEST_F(ReadingTest, ARunThatIsReadEveryStepStaysBitIdenticalToOneThatIsNever) {
    const std::vector<float> unread = Run(false);
    // The second run must start from a fresh engine, or what the first left behind would make them
    // differ.
    Restart();
    const std::vector<float> read = Run(true);
    // The loop below is bounded by one size and indexes both lists, so it needs them equal.
    ASSERT_EQ(read.size(), unread.size());
    // Comparing bytes is stricter than ==, which takes 0 and -0 as equal. The index found shows
    // where the runs part: value 10080, for example, is the first of frame 90.
    size_t first = 0;
    while (first < read.size() && std::memcmp(&read[first], &unread[first], sizeof(float)) == 0) ++first;
    EXPECT_EQ(first, read.size()) << "the runs part at value " << first << " of " << read.size();
}

}  // namespace
}  // namespace julienne

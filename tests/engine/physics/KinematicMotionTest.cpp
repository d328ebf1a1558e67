#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

/// Lifts its node at a steady speed, in the frame's updates or in the fixed steps.
/// Eases its node from where it starts to `to` in `seconds`, in the frame's updates.
struct Trip : Component {
    Vector3 from, to;
    float seconds = 0.5f, elapsed = 0;
    void OnStart() override { from = GetNode().Position(); }
    void OnUpdate() override {
        elapsed = std::min(elapsed + Time::Delta(), seconds);
        const float x = elapsed / seconds;
        GetNode().SetPosition(from + (to - from) * (x * x * (3 - 2 * x)));
    }
};

struct Lift : Component {
    float speed = 6;
    bool inFixedSteps = false;
    void Move() { GetNode().SetPosition(GetNode().Position() + Vector3{0, speed * Time::Delta(), 0}); }
    void OnUpdate() override {
        if (!inFixedSteps) Move();
    }
    void OnFixedUpdate() override {
        if (inFixedSteps) Move();
    }
};

class KinematicMotionTest : public EngineTest {};

// Frames of 1/60 s and steps of 1/50 s: a step follows the updates of one frame or of two. A platform lifted by its
// transform in the updates must carry what rests on it near its own speed, not kick it to 5/3 of it after two frames
// and let it fall behind to 1/3 after one; lifted in the fixed steps, at its speed exactly.
TEST_F(KinematicMotionTest, APlatformMovedByItsTransformLiftsWhatRestsOnItAtItsOwnSpeed) {
    for (const bool inFixedSteps : {false, true}) {
        for (const bool isBody : {false, true}) {
            Restart();
            Node& platform = Node::Create("Platform").SetLocalPosition({0, -0.5f, 0});
            platform.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({10, 1, 10}); });
            if (isBody) platform.Add<Rigidbody>([](Rigidbody& body) { body.SetKinematic(true); });
            Node& ball = Node::Create("Ball").SetLocalPosition({0, 0.5f, 0});
            ball.Add<SphereCollider>([](SphereCollider& sphere) { sphere.SetRadius(0.5f); });
            const Rigidbody& body = ball.Add<Rigidbody>();
            Wait(0.5f);
            auto& lift = platform.Add<Lift>([&](Lift& l) { l.inFixedSteps = inFixedSteps; });
            Wait(0.3f);
            float lowest = 1e9f, highest = -1e9f;
            for (int frame = 0; frame < 60; ++frame) {
                Step();
                lowest = std::min(lowest, body.Velocity().y);
                highest = std::max(highest, body.Velocity().y);
            }
            SCOPED_TRACE(testing::Message() << (inFixedSteps ? "fixed steps" : "updates") << (isBody ? ", body" : ""));
            EXPECT_GT(lowest, lift.speed * (inFixedSteps ? 0.99f : 0.6f));
            EXPECT_LT(highest, lift.speed * (inFixedSteps ? 1.01f : 1.2f));
            EXPECT_NEAR(ball.Position().y - platform.Position().y, 1.0f, 0.15f) << "rests on it";
        }
    }
}

// A tray moved by its transform carries the pieces in it, as a dish is carried to the counter: slowly at first, then
// dozens of units a step. Its walls and the pieces must move alike, or the walls strike the pieces and leave them
// behind.
TEST_F(KinematicMotionTest, PiecesCarriedInATrayThatIsMovedFastStayWhereTheyLie) {
    for (const float distance : {30.0f, 1400.0f}) {
        Restart();
        Node& tray = Node::Create("Tray");
        for (const auto& [at, size] : std::vector<std::pair<Vector3, Vector3>>{{{0, -0.5f, 0}, {10, 1, 10}},
                                                                               {{-5.5f, 1, 0}, {1, 3, 12}},
                                                                               {{5.5f, 1, 0}, {1, 3, 12}},
                                                                               {{0, 1, -5.5f}, {12, 3, 1}},
                                                                               {{0, 1, 5.5f}, {12, 3, 1}}}) {
            Node::Create("Wall", &tray).SetLocalPosition(at).Add<BoxCollider>([&](BoxCollider& box) {
                box.SetSize(size);
            });
        }
        Node& food = Node::Create("Food", &tray);
        std::vector<Node*> pieces;
        for (int i = 0; i < 6; ++i) {
            Node& piece =
                Node::Create("Piece", &food).SetLocalPosition({-3.0f + 1.2f * i, 0.5f, 2.0f - (i % 3) * 1.5f});
            piece.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({1, 1, 1}); });
            piece.Add<Rigidbody>();
            pieces.push_back(&piece);
        }
        Wait(1);
        std::vector<Vector3> before;
        for (Node* piece : pieces) before.push_back(piece->LocalPosition());
        tray.Add<Trip>([&](Trip& trip) { trip.to = {0, 0, distance}; });
        Wait(1.5f);
        SCOPED_TRACE(testing::Message() << distance << " units");
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_LT(Distance(pieces[i]->LocalPosition(), before[i]), 0.3f) << "piece " << i;
        }
    }
}

}  // namespace
}  // namespace julienne

/*
 * Builds small scenes of balls, boxes and a capsule and checks which colliders meet and which ones
 * queries find. The first test drops balls on one floor while the layer matrix and ignored pairs
 * change between drops, so its cases pass state on to each other. The second lines colliders up
 * along the x axis, then asks for them by ray, box and closest point without running a step. The
 * third swaps the mesh under a resting ball. Scenes come from the helpers of PhysicsTest, whose
 * Steps drives the simulation.
 */
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsFixture.h"

namespace julienne {
namespace {

class LayerAndQueryTest : public PhysicsTest {};

TEST_F(LayerAndQueryTest, TheMatrixAndIgnoredPairsDecideWhatMeetsAndBothCanBeUndone) {
    const int forward = Layers::Find("CuttableForward"), backward = Layers::Find("CuttableBackward");
    ASSERT_GE(forward, 0);
    ASSERT_GE(backward, 0);
    ASSERT_GE(Layers::Find("CakePan"), 0);
    ASSERT_GE(Layers::Find("FoodDecoration"), 0);
    Node& floor = Floor();
    floor.SetLayer(backward);
    // Set as (forward, backward) and read back the other way round: the matrix must hold for a
    // pair of layers in either order.
    Physics::IgnoreLayerCollision(forward, backward);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(backward, forward));

    // Each case drops a ball from 3 units and says whether the floor should stop it.
    struct Case {
        const char* name;
        std::function<void(Node& ball)> setUp;
        bool lands;
    };
    // The order matters, as the cases share the floor and the matrix. "matrix restored" lifts the
    // rule that "ignored layers" depends on, so it stays last.
    const Case cases[] = {
        {"ignored layers", [&](Node& ball) { ball.SetLayer(forward); }, false},
        {"other layer", [&](Node& ball) { ball.SetLayer(Layers::kDefault); }, true},
        {"ignored pair", [&](Node& ball) { Physics::IgnoreCollision(*ball.Get<Collider>(), *floor.Get<Collider>()); },
         false},
        {"pair ignored, then not",
         [&](Node& ball) {
             Physics::IgnoreCollision(*ball.Get<Collider>(), *floor.Get<Collider>());
             Physics::IgnoreCollision(*ball.Get<Collider>(), *floor.Get<Collider>(), false);
         },
         true},
        {"matrix restored",
         [&](Node& ball) {
             ball.SetLayer(forward);
             Physics::IgnoreLayerCollision(forward, backward, false);
         },
         true},
    };
    for (const Case& test : cases) {
        Node& ball = Ball(test.name, {0, 3, 0});
        test.setUp(ball);
        // A ball that lands rests with its centre near 0.5, one radius above the floor's top, and
        // one that is let through sinks below 0, so the sign of y tells the two apart.
        Steps(60);
        EXPECT_EQ(ball.Position().y > 0, test.lands) << test.name;
        // Each ball goes before the next one is dropped from the same point, so that no case lands
        // on an earlier ball.
        ball.Destroy();
        Step();
    }

    // A body at rest whose layer changes to an ignored one falls through at once.
    Physics::IgnoreLayerCollision(forward, backward);
    Node& resting = Ball("Resting", {0, 0.5f, 0});
    Steps(30);
    EXPECT_NEAR(resting.Position().y, 0.5f, 0.05f);
    // The two are already touching here, so the change has to end a contact that exists as well as
    // prevent new ones.
    resting.SetLayer(forward);
    Steps(30);
    EXPECT_LT(resting.Position().y, -1);
}

TEST_F(LayerAndQueryTest, RaysAndBoxesSeeWhatTheirMasksLetThrough) {
    // The boxes keep their default size of 1, so one at x = 10 has its near face at 9.5.
    const auto box = [&](const char* name, float x, const char* layer) -> Collider& {
        Node& node = Node::Create(name).SetLocalPosition({x, 0, 0});
        node.SetLayer(layer);
        return node.Add<BoxCollider>();
    };
    // Along the ray the order is Trigger at 5, Obstacle at 10, Container at 20, Hidden at 30 and
    // Cap at 40; the expected names below follow from it.
    Collider& obstacle = box("Obstacle", 10, "Obstacle");
    Collider& container = box("Container", 20, "Container");
    box("Hidden", 30, "Ignore Raycast");
    Node& trigger = TriggerBox("Trigger", {5, 0, 0}, {1, 1, 1});
    // A compound's child collider is the one hit.
    Node& body = Node::Create("Body").SetLocalPosition({40, 0, 0});
    body.Add<Rigidbody>([](Rigidbody& rigidbody) { rigidbody.SetKinematic(true); });
    auto& cap = Node::Create("Cap", &body).SetLocalPosition({0, 0, 0}).Add<CapsuleCollider>();
    // Makes the body a compound of two colliders, and sits 5 units up, clear of the ray.
    Node::Create("Other", &body).SetLocalPosition({0, 5, 0}).Add<SphereCollider>();

    const Ray ray({0, 0, 0}, {1, 0, 0});
    // Passes its arguments straight on, so whatever a call leaves out takes Raycast's own default.
    const auto first = [&](auto... arguments) {
        const std::optional<RaycastHit> hit = Physics::Raycast(ray, arguments...);
        return hit ? hit->collider->GetNode().Name() : std::string("none");
    };
    // Triggers count unless a query asks to ignore them.
    EXPECT_EQ(first(), "Trigger");
    EXPECT_EQ(first(Physics::kMaxRayLength, Physics::kDefaultRaycastLayers, QueryTriggers::Ignore), "Obstacle");
    EXPECT_EQ(first(Physics::kMaxRayLength, Layers::Mask({"Container"})), "Container");
    // The trigger's near face is at 4.5: a ray of 8 reaches it, one of 4 ends short.
    EXPECT_EQ(first(8.0f), "Trigger");
    EXPECT_EQ(first(4.0f), "none");
    // This length is one more than the largest 32-bit signed integer.
    EXPECT_EQ(first(2147483648.0f, Layers::Mask({"Obstacle", "Container"})), "Obstacle") << "any length";
    EXPECT_EQ(first(Physics::kMaxRayLength, Layers::Bit(Layers::kDefault), QueryTriggers::Ignore), "Cap");

    const std::optional<RaycastHit> hit = Physics::Raycast(ray, 100, Layers::Mask({"Obstacle"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), &obstacle);
    EXPECT_NEAR(hit->distance, 9.5f, 1e-3f);
    EXPECT_EQ(hit->point, Vector3(9.5f, 0, 0));
    EXPECT_EQ(hit->normal, Vector3(-1, 0, 0));

    std::vector<std::string> all;
    // The hits are compared in order, nearest first.
    for (const RaycastHit& each :
         Physics::RaycastAll(ray, 1000, Physics::kDefaultRaycastLayers, QueryTriggers::Ignore)) {
        all.push_back(each.collider->GetNode().Name());
    }
    EXPECT_EQ(all, (std::vector<std::string>{"Obstacle", "Container", "Cap"}));
    // With all layers and triggers let in, Trigger and Hidden join the three above.
    EXPECT_EQ(Physics::RaycastAll(ray, 1000, Layers::kAll).size(), 5u) << "Ignore Raycast, when asked for";

    // Queries see colliders where their nodes are now, between steps too.
    container.GetNode().SetLocalPosition({10, 0, 5});
    // The second argument holds half extents: z runs from 2.5 - 3 = -0.5 to 5.5, which takes in
    // the obstacle around z = 0 and the container just moved to z = 5. Read as a full size it
    // would span 1 to 4 and touch neither.
    const std::vector<Collider*> near = Physics::OverlapBox({10, 0, 2.5f}, {1, 1, 3});
    EXPECT_EQ(near, (std::vector<Collider*>{&obstacle, &container}));
    EXPECT_EQ(Physics::OverlapBox({10, 0, 2.5f}, {1, 1, 3}, {}, Layers::Mask({"Container"})),
              (std::vector<Collider*>{&container}));
    EXPECT_TRUE(Physics::OverlapBox({5, 0, 0}, {0.2f, 0.2f, 0.2f}, {}, Layers::kAll, QueryTriggers::Ignore).empty());
    EXPECT_EQ(Physics::OverlapBox({5, 0, 0}, {0.2f, 0.2f, 0.2f}).size(), 1u);

    // Closest points and bounds.
    EXPECT_EQ(obstacle.ClosestPoint({0, 0, 0}), Vector3(9.5f, 0, 0));
    EXPECT_EQ(obstacle.ClosestPoint({10.1f, 0.2f, 0}), Vector3(10.1f, 0.2f, 0)) << "inside";
    // The capsule reaches 1 above its centre. The sphere on Other is nearer to the point, but only
    // the collider that is asked answers, not its whole body.
    EXPECT_EQ(cap.ClosestPoint({40, 10, 0}), Vector3(40, 1, 0));
    const Bounds bounds = obstacle.WorldBounds();
    EXPECT_EQ(bounds.center, Vector3(10, 0, 0));
    EXPECT_EQ(bounds.size, Vector3(1, 1, 1));
    trigger.Get<Collider>()->SetEnabled(false);
    EXPECT_EQ(first(), "Obstacle");
}

TEST_F(LayerAndQueryTest, MeshCollidersHoldPiecesAndSwitchingTheirMeshTakesEffect) {
    // A wide, flat mesh of two triangles facing up.
    Mesh mesh;
    mesh.vertices = {{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}};
    // The winding gives the side: for 0, 1, 2, Cross(second - first, third - first) is (0, 400,
    // 0), which points up.
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    Node& ground = Node::Create("Ground");
    auto& collider = ground.Add<MeshCollider>([&](MeshCollider& meshCollider) { meshCollider.SetMesh(Share(mesh)); });
    Node& ball = Ball("Ball", {0, 2, 0});
    Steps(60);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.1f);
    for (Vector3& vertex : mesh.vertices) vertex.y = -3;
    collider.SetMesh(Share(mesh));
    Steps(60);
    // The new ground is at -3 and the radius is 0.5, so the ball comes to rest at -2.5. Had the
    // collider kept its first mesh, it would still lie at 0.5.
    EXPECT_NEAR(ball.Position().y, -2.5f, 0.1f);
    ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 0}, {0, -1, 0}), 100, Layers::kAll, QueryTriggers::Ignore));
}

}  // namespace
}  // namespace julienne

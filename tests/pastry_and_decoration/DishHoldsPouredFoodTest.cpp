#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "content/plating/PlatingTemplates.h"
#include "content/skins/SkinModels.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "level/tableware/TablewareContainer.h"
#include "support/EngineTest.h"
#include "support/Slices.h"

namespace julienne {
namespace {

struct Dish {
    const char* piece;
    float scale;
    /// The top of its floor and the inner face of its walls, in the piece's own units.
    float floorY;
    float radius;
    /// How the food comes: so many pieces from this height above the floor, at this speed downwards.
    int count;
    float height;
    float speed;
};

class DishHoldsPouredFoodTest : public EngineTest, public testing::WithParamInterface<std::uint32_t> {
protected:
    void SetUp() override { content::RegisterSkinModels(); }
};

// A board tips a heap of chunky slices through the bowl's funnel: they arrive close together at some 30 units a
// second, and the last ones land on the first. A pan pours its food onto a plate from just above. None may be driven
// into the floor and out under the wall.
TEST_P(DishHoldsPouredFoodTest, AHeapPouredInAtSpeedStaysOnTheFloorAndInsideTheWalls) {
    Node& counter = Node::Create("Counter").SetLocalPosition({0, -2, 0});
    counter.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({200, 4, 200}); });
    for (const Dish dish :
         {Dish{"BowlClassic", 1.8f, 0.5f, 3.4f, 40, 8, 24}, Dish{"PlateClassic", 1, 0.2f, 4.9f, 16, 5, 5}}) {
        SCOPED_TRACE(dish.piece);
        Node* root = Instantiate(Template::Named(dish.piece), {0, 0.45f, 0}, {});
        ASSERT_NE(root, nullptr);
        root->SetLocalScale(Vector3::One() * dish.scale);
        const float floorTop = 0.45f + dish.floorY * dish.scale;
        const float inside = dish.radius * dish.scale;

        // A slab of lettuce or a wedge of tomato: two to three and a half units long, about one thick.
        const SliceKind kind{{2, 0.8f, 1.4f}, {3.5f, 1.2f, 2.2f}, 0.1f, 0.7f, 4};
        Lcg random{GetParam()};
        std::vector<Slice> slices;
        for (int i = 0; i < dish.count; ++i) {
            const float spread = inside * 0.35f;
            const Vector3 from{random.Range(-spread, spread), floorTop + dish.height + 1.4f * i,
                               random.Range(-spread, spread)};
            slices.push_back(MakeSlice(random, from, kind));
            slices.back().body->SetVelocity({0, -dish.speed, 0});
        }
        Wait(4);
        for (const Slice& slice : slices) {
            const Vector3 at = slice.body->GetNode().Position();
            EXPECT_GT(slice.LowestY(), floorTop - 0.35f)
                << "sunk into the floor at " << at.x << ", " << at.y << ", " << at.z;
            EXPECT_LT(std::hypot(at.x, at.z), inside)
                << "out under the wall at " << at.x << ", " << at.y << ", " << at.z;
        }
        root->Destroy();
        for (const Slice& slice : slices) slice.body->GetNode().Destroy();
        Step();
    }
}

// While food comes in, the bowl's funnel and the plate's loading fence catch what lands by the rim or goes towards it:
// a piece that lands on the funnel just outside the bowl's walls slides in over them, and one that a pan's pour sends
// outwards over the plate's low rim stays on the plate.
TEST_P(DishHoldsPouredFoodTest, FoodThatComesInByTheRimEndsInside) {
    Node& counter = Node::Create("Counter").SetLocalPosition({0, -2, 0});
    counter.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({200, 4, 200}); });
    struct Rim {
        const char* piece;
        float scale;
        float radius;
        /// Where the pieces start, from the middle and over the counter, and how fast they go outwards.
        float from, height, outwards;
    };
    for (const Rim rim : {Rim{"BowlClassic", 1.8f, 3.4f, 4.2f, 9, 0}, Rim{"PlateClassic", 1, 4.9f, 3.6f, 3.5f, 6}}) {
        SCOPED_TRACE(rim.piece);
        Node* root = Instantiate(Template::Named(rim.piece), {0, 0.45f, 0}, {});
        ASSERT_NE(root, nullptr);
        root->SetLocalScale(Vector3::One() * rim.scale);
        root->Get<TablewareContainer>()->SetState(TablewareContainerState::Loading);
        const float inside = rim.radius * rim.scale;
        Lcg random{GetParam()};
        std::vector<Rigidbody*> pieces;
        for (int i = 0; i < 8; ++i) {
            const float angle = 0.785f * static_cast<float>(i) + random.Range(-0.2f, 0.2f);
            const Vector3 out{std::cos(angle), 0, std::sin(angle)};
            Node& node = Node::Create("Slice");
            node.SetPosition(out * (rim.from * rim.scale) + Vector3{0, rim.height, 0});
            node.SetRotation(Quaternion::Euler(random.Range(0, 360), random.Range(0, 360), random.Range(0, 360)));
            node.Add<BoxCollider>([&](BoxCollider& box) {
                box.SetSize({random.Range(1, 1.6f), random.Range(0.5f, 0.9f), random.Range(1, 1.6f)});
            });
            pieces.push_back(&node.Add<Rigidbody>([&](Rigidbody& body) { body.SetMass(random.Range(0.1f, 0.7f)); }));
            pieces.back()->SetVelocity(out * rim.outwards);
        }
        Wait(4);
        for (const Rigidbody* piece : pieces) {
            const Vector3 at = piece->GetNode().Position();
            EXPECT_LT(std::hypot(at.x, at.z), inside) << "outside at " << at.x << ", " << at.y << ", " << at.z;
        }
        root->Destroy();
        for (Rigidbody* piece : pieces) piece->GetNode().Destroy();
        Step();
    }
}

// The board's sweep sends its food towards the player as well as down: a piece comes into the bowl at thirty units a
// second with ten more outwards and lands at the foot of the wall, under the ones that follow it. It must stay in.
TEST_P(DishHoldsPouredFoodTest, FoodDrivenOutwardsAtTheFootOfTheWallStaysInside) {
    Node& counter = Node::Create("Counter").SetLocalPosition({0, -2, 0});
    counter.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({200, 4, 200}); });
    for (const Dish dish :
         {Dish{"BowlClassic", 1.8f, 0.5f, 3.4f, 100, 3.5f, 30}, Dish{"PlateClassic", 1, 0.2f, 4.9f, 60, 0.3f, 15}}) {
        SCOPED_TRACE(dish.piece);
        Node* root = Instantiate(Template::Named(dish.piece), {0, 0.45f, 0}, {});
        ASSERT_NE(root, nullptr);
        root->SetLocalScale(Vector3::One() * dish.scale);
        root->Get<TablewareContainer>()->SetState(TablewareContainerState::Loading);
        const float floorTop = 0.45f + dish.floorY * dish.scale;
        const float inside = dish.radius * dish.scale;
        // Cubes of cheese and rounds of carrot.
        const SliceKind kind{{0.9f, 0.5f, 0.9f}, {1.6f, 1.2f, 1.6f}, 0.1f, 0.6f, 2};
        Lcg random{GetParam()};
        std::vector<Slice> slices;
        for (int i = 0; i < dish.count; ++i) {
            // Towards one side of the wall, a few at a time.
            if (i % 5 == 0) Wait(0.05f);
            const float angle = -1.5708f + random.Range(-0.6f, 0.6f);
            const Vector3 out{std::cos(angle), 0, std::sin(angle)};
            const Vector3 from = out * (inside * random.Range(0.55f, 0.8f)) +
                                 Vector3{0, floorTop + dish.height + random.Range(0, 1.5f), 0};
            slices.push_back(MakeSlice(random, from, kind));
            slices.back().body->SetVelocity(out * 12 + Vector3{0, -dish.speed, 0});
        }
        Wait(3);
        for (const Slice& slice : slices) {
            const Vector3 at = slice.body->GetNode().Position();
            EXPECT_LT(std::hypot(at.x, at.z), inside)
                << "out through the wall at " << at.x << ", " << at.y << ", " << at.z;
            EXPECT_GT(slice.LowestY(), floorTop - 0.35f)
                << "sunk into the floor at " << at.x << ", " << at.y << ", " << at.z;
        }
        root->Destroy();
        for (const Slice& slice : slices) slice.body->GetNode().Destroy();
        Step();
    }
}

INSTANTIATE_TEST_SUITE_P(Heaps, DishHoldsPouredFoodTest, testing::Range(1u, 7u));

}  // namespace
}  // namespace julienne

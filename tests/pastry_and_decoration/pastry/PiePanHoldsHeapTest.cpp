#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/pastry/PastryTemplates.h"
#include "content/shell/Shell.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "level/hands/Hand.h"
#include "pastry_and_decoration/dough/DoughContainer.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

/// A small generator of its own, so that the layout does not depend on the game's.
struct Lcg {
    std::uint32_t state;
    float Range(float min, float max) {
        state = state * 1664525u + 1013904223u;
        return min + (max - min) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

/// The pan's floor top and the inner face of its walls, in the pan's units.
constexpr float kFloorTop = 0.3f;
constexpr float kInside = 4.25f;

class PiePanHoldsHeapTest : public EngineTest, public testing::WithParamInterface<std::uint32_t> {
protected:
    void SetUp() override {
        if (!Template::Named(content::kDefaultHand)) {
            Template::Register(content::kDefaultHand, [](Node& root) { root.Add<Hand>(); });
        }
        content::RegisterPastry();
    }
};

// A board tips a heap of slices along its whole edge into the funnel over the pie pan, the funnel goes before the
// dough is piped, and the oven makes what lies in the pan part of the pie. No piece may sink through the floor, slip
// out under a wall, stay behind on the funnel's foot outside the pan, or be left out of the pie.
TEST_P(PiePanHoldsHeapTest, AHeapTippedThroughTheFunnelEndsInThePanAndInThePie) {
    Node* root = Instantiate(Template::Named(content::kDoughStage), {}, {});
    ASSERT_NE(root, nullptr);
    auto* pan = root->GetInChildren<DoughContainer>();
    ASSERT_NE(pan, nullptr);
    pan->SetState(TablewareContainerState::Loading);

    Lcg random{GetParam()};
    std::vector<Rigidbody*> pieces;
    std::vector<std::vector<Vector3>> hulls;
    for (int i = 0; i < 36; ++i) {
        // The scraper sweeps the board's food off its edge a few pieces at a time.
        if (i % 6 == 0) Wait(0.25f);
        Node& node = Node::Create("Slice");
        // Along the board's near edge, which is as wide as the board, over the funnel's mouth.
        node.SetPosition({random.Range(-6.5f, 6.5f), 10 + 0.6f * static_cast<float>(i % 6), random.Range(-1, 3)});
        node.SetRotation(Quaternion::Euler(random.Range(0, 360), random.Range(0, 360), random.Range(0, 360)));
        // A wedge of apple or a round of banana: one and a half to two and a half units long, under one thick.
        const Vector3 size{random.Range(1.5f, 2.5f), random.Range(0.5f, 0.9f), random.Range(1.0f, 1.8f)};
        Mesh mesh;
        for (int p = 0; p < 24; ++p) {
            const Vector3 direction =
                Vector3{random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1)}.Normalized();
            mesh.vertices.push_back(direction * size * 0.5f);
        }
        hulls.push_back(mesh.vertices);
        node.Add<ConvexCollider>([&](ConvexCollider& hull) { hull.SetMesh(Share(std::move(mesh))); });
        pieces.push_back(&node.Add<Rigidbody>([&](Rigidbody& body) {
            body.SetMass(random.Range(0.1f, 0.5f));
            body.SetAngularDrag(2);
        }));
        // Swept off the tipped board towards the player.
        pieces.back()->SetVelocity({0, -6, -4});
    }
    Wait(4);
    pan->SetState(TablewareContainerState::Free);
    Wait(2);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Node& node = pieces[i]->GetNode();
        const Vector3 at = node.Position();
        float lowest = at.y;
        for (const Vector3& point : hulls[i]) lowest = std::min(lowest, node.TransformPoint(point).y);
        EXPECT_GT(lowest, kFloorTop - 0.35f) << "sunk into the floor at " << at.x << ", " << at.y << ", " << at.z;
        EXPECT_LT(std::hypot(at.x, at.z), kInside) << "outside the pan at " << at.x << ", " << at.y << ", " << at.z;
    }

    pan->PreparePie();
    Wait(0.2f);
    for (Rigidbody* piece : pieces) {
        const Vector3 at = piece->GetNode().Position();
        EXPECT_TRUE(piece->GetNode().IsChildOf(pan->Pie()))
            << "left out of the pie at " << at.x << ", " << at.y << ", " << at.z;
    }
    root->Destroy();
    for (Rigidbody* piece : pieces) piece->GetNode().Destroy();
    Step();
}

INSTANTIATE_TEST_SUITE_P(Heaps, PiePanHoldsHeapTest, testing::Range(1u, 7u));

}  // namespace
}  // namespace julienne

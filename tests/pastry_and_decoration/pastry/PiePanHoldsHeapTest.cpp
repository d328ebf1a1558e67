#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/pastry/PastryTemplates.h"
#include "content/shell/Shell.h"
#include "cutting/Cuttable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConvexCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "level/hands/Hand.h"
#include "pastry_and_decoration/dough/DoughContainer.h"
#include "pastry_and_decoration/pastry/PastryContent.h"
#include "support/EngineTest.h"
#include "support/Slices.h"

namespace julienne {
namespace {

/// The pan's floor top and the inner face of its walls, in the pan's units.
constexpr float kFloorTop = 0.3f;
constexpr float kInside = 4.25f;

class PiePanHoldsHeapTest : public EngineTest, public testing::WithParamInterface<std::uint32_t> {
protected:
    void SetUp() override { RegisterPastryWithHand(); }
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

    // A wedge of apple or a round of banana: one and a half to two and a half units long, under one thick.
    const SliceKind kind{{1.5f, 0.5f, 1.0f}, {2.5f, 0.9f, 1.8f}, 0.1f, 0.5f, 2};
    Lcg random{GetParam()};
    std::vector<Slice> slices;
    std::vector<Rigidbody*> pieces;
    for (int i = 0; i < 36; ++i) {
        // The scraper sweeps the board's food off its edge a few pieces at a time.
        if (i % 6 == 0) Wait(0.25f);
        // Along the board's near edge, which is as wide as the board, over the funnel's mouth.
        const Vector3 from{random.Range(-6.5f, 6.5f), 10 + 0.6f * static_cast<float>(i % 6), random.Range(-1, 3)};
        slices.push_back(MakeSlice(random, from, kind));
        pieces.push_back(slices.back().body);
        // Swept off the tipped board towards the player.
        pieces.back()->SetVelocity({0, -6, -4});
    }
    Wait(4);
    pan->SetState(TablewareContainerState::Free);
    Wait(2);
    for (const Slice& slice : slices) {
        const Vector3 at = slice.body->GetNode().Position();
        EXPECT_GT(slice.LowestY(), kFloorTop - 0.35f)
            << "sunk into the floor at " << at.x << ", " << at.y << ", " << at.z;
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

// The pie takes what lies in the pan, also a piece that a heap pressed down into the floor, below the detecting
// volume, and what is heaped over the walls; not a piece on the counter beside the pan, even where the square volume
// reaches out past the round walls.
TEST_F(PiePanHoldsHeapTest, ThePieTakesWhatLiesInThePanAndNotWhatLiesBesideIt) {
    Node* root = Instantiate(Template::Named(content::kDoughStage), {}, {});
    ASSERT_NE(root, nullptr);
    auto* pan = root->GetInChildren<DoughContainer>();
    ASSERT_NE(pan, nullptr);
    pan->SetState(TablewareContainerState::Free);
    const struct {
        const char* what;
        Vector3 at;
        bool inPie;
    } cases[] = {
        {"on the floor", {1, kFloorTop + 0.3f, -1}, true},
        {"pressed into the floor", {-1, kFloorTop - 1.2f, 1.5f}, true},
        {"heaped over the walls", {3.2f, 4, -3.2f}, true},
        {"on the counter by the volume's corner", {3.9f, 0.35f, 3.9f}, false},
        {"on the counter in front of the pan", {0, 0.35f, -6}, false},
    };
    std::vector<Rigidbody*> pieces;
    for (const auto& c : cases) {
        Node& node = Node::Create(c.what);
        node.SetPosition(pan->GetNode().TransformPoint(c.at));
        auto& box = node.Add<BoxCollider>([](BoxCollider& b) { b.SetSize({0.6f, 0.6f, 0.6f}); });
        pieces.push_back(&node.Add<Rigidbody>([](Rigidbody& b) { b.SetUseGravity(false); }));
        node.Add<Cuttable>();
        // It stays where the case puts it, whatever of the pan it overlaps.
        for (Collider* own : root->GetAllInChildren<Collider>(true)) Physics::IgnoreCollision(*own, box, true);
    }
    pan->PreparePie();
    Wait(0.2f);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i]->GetNode().IsChildOf(pan->Pie()), cases[i].inPie) << cases[i].what;
        EXPECT_EQ(pan->Contains(pieces[i]->WorldCenterOfMass()), cases[i].inPie) << cases[i].what;
    }
    root->Destroy();
    for (Rigidbody* piece : pieces) piece->GetNode().Destroy();
    Step();
}

INSTANTIATE_TEST_SUITE_P(Heaps, PiePanHoldsHeapTest, testing::Range(1u, 7u));

}  // namespace
}  // namespace julienne

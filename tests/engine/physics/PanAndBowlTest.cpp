#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"
#include "support/PanAndBowlScene.h"

namespace julienne {
namespace {

class PanAndBowlTest : public EngineTest, public testing::WithParamInterface<std::uint32_t> {};

// Over a dozen layouts of the pile: a single one can pass by luck.
TEST_P(PanAndBowlTest, TossedAndPouredPiecesStayInsideAndFallAsleepInTheBowl) {
    PanAndBowlScene scene(GetParam());
    std::vector<bool> wasInBowl(scene.pieces.size(), false);
    int throughPan = 0, throughBowl = 0, belowFloor = 0, landedInPan = 0;
    float tossHeight = 0;
    bool allAsleep = false;
    for (int frame = 0; frame < 60 * 25 && !allAsleep; ++frame) {
        Step();
        const double now = Time::Now();
        int inPan = 0;
        for (size_t i = 0; i < scene.pieces.size(); ++i) {
            const Rigidbody& piece = *scene.pieces[i];
            const Vector3 world = piece.WorldCenterOfMass();
            const Vector3 local = scene.pan->InverseTransformPoint(world);
            // Within the pan's walls until it tilts: above its floor, or through it.
            if (now < 6.2 && std::abs(local.x) < 8 && std::abs(local.z) < 8 && local.y < 7) {
                if (local.y > 0) ++inPan;
                if (local.y < -1.5f) ++throughPan;
                if (now > 1.8 && now < 2.6) tossHeight = std::max(tossHeight, local.y);
            }
            // Through it: the whole piece below its top.
            if (world.y < -1.0f) ++belowFloor;
            const bool inBowl = scene.IsInBowl(piece);
            const Vector3 fromBowl = world - PanAndBowlScene::kBowlCentre;
            if (wasInBowl[i] && !inBowl && fromBowl.y < PanAndBowlScene::kBowlHeight - 1) ++throughBowl;
            wasInBowl[i] = inBowl;
        }
        if (now > 1.0 && now < 1.5) landedInPan = std::max(landedInPan, inPan);
        allAsleep = now > 12 && std::ranges::all_of(scene.pieces, [](const Rigidbody* p) { return p->IsSleeping(); });
    }
    int inBowl = 0;
    for (const Rigidbody* piece : scene.pieces) inBowl += scene.IsInBowl(*piece);
    EXPECT_EQ(landedInPan, PanAndBowlScene::kPieces);
    // The toss throws pieces clear of the pile, which lies about 3 units deep. (They rose higher while the pan's speed
    // was taken over one step for a move that two frames had made.)
    EXPECT_GT(tossHeight, 3.5f);
    EXPECT_EQ(throughPan, 0);
    EXPECT_EQ(throughBowl, 0);
    EXPECT_EQ(belowFloor, 0);
    EXPECT_EQ(inBowl, PanAndBowlScene::kPieces);
    EXPECT_TRUE(allAsleep) << "at " << Time::Now() << " s";
}

INSTANTIATE_TEST_SUITE_P(Layouts, PanAndBowlTest, testing::Range(1u, 13u));

}  // namespace
}  // namespace julienne

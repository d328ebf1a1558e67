/*
 * Drives the browning and burning of grilled pieces in a stepped scene. Pieces enter or leave the
 * grill's trigger zone only when a test sets their position, and the tests then wait for the
 * grilling state to follow. Some tests let the zone start the browning, others call the piece or
 * the grill directly. Results are read in two places, the power stored in the piece and the floats
 * in its renderer's property overrides, because burning shows only in the latter.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Copy.h"
#include "engine/scene/Node.h"
#include "foundation/physics/TriggerHandler.h"
#include "stations/grill/Grill.h"
#include "stations/grill/Grillable.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class GrillTest : public EngineTest {
protected:
    /// A grill zone around the origin; off until started.
    Grill& MakeGrill() {
        Node& root = Node::Create("grill");
        Node& zone = root.AddChild("zone", {0, 0, 0});
        zone.Add<BoxCollider>([](BoxCollider& box) {
            // The zone reaches 3 units from its centre and a piece 0.5, so a piece at the origin
            // is well inside and one at 30 or more on an axis is well outside.
            box.SetSize({6, 6, 6});
            box.SetTrigger(true);
        });
        // The handler has to exist before the grill is added, since the grill's setup callback
        // stores its address.
        auto& trigger = zone.Add<TriggerHandler>();
        return root.Add<Grill>([&](Grill& grill) { grill.grillTrigger = &trigger; });
    }

    /// A kinematic piece at `position`, so that only the test moves it.
    Grillable& MakePiece(Vector3 position, const char* shader = "food") {
        Node& node = Node::Create("piece");
        node.SetPosition(position);
        MeshRenderer::AddTo(node, nullptr, Material::Create(shader));
        node.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({1, 1, 1}); });
        node.Add<Rigidbody>([](Rigidbody& body) { body.SetKinematic(true); });
        return node.Add<Grillable>();
    }

    static float Power(const Grillable& piece) {
        return piece.Get<MeshRenderer>()->properties.GetFloat(Grillable::GrillPowerId());
    }
    static float Burnt(const Grillable& piece) {
        return piece.Get<MeshRenderer>()->properties.GetFloat(Grillable::OverfriedPowerId());
    }
};

TEST_F(GrillTest, AFreshPieceBrownsAlongTheEaseInOneInFiveSecondsAndKeepsItsPowerOutsideTheZone) {
    Grill& grill = MakeGrill();
    Grillable& piece = MakePiece({0, 0, 0});
    Step();
    EXPECT_EQ(piece.CurrentGrillPower(), 0) << "the grill starts switched off";
    grill.StartGrill();
    ASSERT_TRUE(WaitUntil([&] { return piece.IsGrilling(); }, 1));
    ASSERT_EQ(grill.CurrentGrillables().size(), 1u);
    Wait(2.5f);
    // The curve climbs at 6x - 6x² = 1.5 here, or 0.3 a second over five seconds, so the tolerance
    // allows about 0.17 s of lag between entering the zone and the reading.
    EXPECT_NEAR(piece.CurrentGrillPower(), 0.5f, 0.05f) << "3x² - 2x³ at one half";
    EXPECT_FLOAT_EQ(Power(piece), piece.CurrentGrillPower()) << "written to the renderer's own overrides";
    EXPECT_FALSE(piece.Get<MeshRenderer>()->material->GetFloat(Grillable::GrillPowerId()) > 0)
        << "the shared material is untouched";

    // Out of the zone halfway: the browning stops where it is and the piece stays listed.
    piece.GetNode().SetPosition({30, 0, 0});
    ASSERT_TRUE(WaitUntil([&] { return !piece.IsGrilling(); }, 1));
    const float kept = piece.CurrentGrillPower();
    Wait(1);
    EXPECT_FLOAT_EQ(piece.CurrentGrillPower(), kept);
    EXPECT_EQ(grill.CurrentGrillables().size(), 1u);

    // Back in, it goes on from there and ends at exactly 1.
    piece.GetNode().SetPosition({0, 0, 0});
    ASSERT_TRUE(WaitUntil([&] { return piece.IsGrilling(); }, 1));
    // From about 0.5 the rest takes 5 · (1 - 0.5) = 2.5 s, so this wait runs past the end.
    Wait(3.5f);
    EXPECT_FLOAT_EQ(piece.CurrentGrillPower(), 1);
    EXPECT_FALSE(piece.IsGrilling());
    EXPECT_EQ(grill.CurrentGrillables().size(), 1u) << "listed once";
}

TEST_F(GrillTest, APieceCutFromABrownablePieceKeepsItsTimingAndPowerAndBrownsOnInTheZone) {
    Grill& grill = MakeGrill();
    Grillable& whole = MakePiece({40, 0, 0});
    // Set on the whole piece before the copy, so that the copy's value can only have come from it.
    whole.overfriedDuration = 0.7f;
    whole.SetGrill(0.25f);
    // Cutting copies the piece; the copy must still brown, from where the whole one was.
    Node& half = Copy(whole.GetNode(), nullptr, true);
    auto* piece = half.Get<Grillable>();
    ASSERT_NE(piece, nullptr);
    EXPECT_FLOAT_EQ(piece->overfriedDuration, 0.7f);
    EXPECT_FLOAT_EQ(piece->CurrentGrillPower(), 0.25f);
    grill.StartGrill();
    half.SetPosition({0, 0, 0});
    ASSERT_TRUE(WaitUntil([&] { return piece->IsGrilling(); }, 1));
    // Starting at 0.25, the copy needs 5 · 0.75 = 3.75 s, which leaves more than a second to
    // spare.
    Wait(5);
    EXPECT_FLOAT_EQ(piece->CurrentGrillPower(), 1);
    EXPECT_FLOAT_EQ(whole.CurrentGrillPower(), 0.25f) << "the whole piece stayed outside";
}

TEST_F(GrillTest, BrowningFromAPowerRunsTheShortenedTimeOnTheFullCurveThenStepsToOne) {
    Grillable& piece = MakePiece({40, 0, 0});
    Step();
    struct Case {
        float start;
        float runSeconds;
        float lastInRun;
    };
    // p0 + (1 - p0)·C(1 - p0): the curve's argument is still over the whole duration.
    for (const Case& c : {Case{0.5f, 2.5f, 0.75f}, Case{1.0f, 0, 1}, Case{0.2f, 4.0f, 0.2f + 0.8f * 0.896f}}) {
        piece.SetGrill(c.start);
        piece.StartGrill(5, Curve::EaseInOut());
        float last = c.start;
        float elapsed = 0;
        while (piece.IsGrilling() && elapsed < 10) {
            // Read before the step, so that `last` keeps the value from inside the run and not the
            // final 1. The limit of 10 s ends the loop if the piece never finishes.
            last = piece.CurrentGrillPower();
            Step();
            elapsed += kFrame;
        }
        EXPECT_NEAR(elapsed, c.runSeconds, 0.05f) << c.start;
        EXPECT_NEAR(last, c.lastInRun, 0.03f) << c.start;
        EXPECT_FLOAT_EQ(piece.CurrentGrillPower(), 1) << c.start;
    }
    // A zero duration browns at once rather than dividing by it.
    piece.SetGrill(0);
    piece.StartGrill(0, Curve::EaseInOut());
    EXPECT_FLOAT_EQ(piece.CurrentGrillPower(), 1);
}

TEST_F(GrillTest, TheGrillSetsAndBurnsEveryListedPieceAndSkipsTheGoneAndTheUnbrownable) {
    Grill& grill = MakeGrill();
    grill.PlayOverfried();  // nothing listed: nothing happens
    Grillable& a = MakePiece({50, 0, 0});
    Grillable& b = MakePiece({60, 0, 0});
    Grillable& gone = MakePiece({70, 0, 0});
    Node& plain = Node::Create("plain");
    MeshRenderer::AddTo(plain, nullptr, Material::Create("unlit"));
    EXPECT_TRUE(plain.Add<Grillable>().IsDoomed()) << "a material that cannot brown removes the component";
    Step();
    // The component is marked at once but leaves the node only with the step, so the check must
    // come after it.
    EXPECT_EQ(plain.Get<Grillable>(), nullptr);
    grill.AddGrillable(&a);
    grill.AddGrillable(&b);
    grill.AddGrillable(&a);
    grill.AddGrillable(&gone);
    EXPECT_EQ(grill.CurrentGrillables().size(), 3u);
    // Destroyed while still listed, so each of the grill's calls below has to pass over it.
    gone.GetNode().Destroy();
    Step();

    grill.SetGrillProgress(0.3f);
    EXPECT_FLOAT_EQ(Power(a), 0.3f);
    EXPECT_FLOAT_EQ(Power(b), 0.3f);
    grill.SetOverfriedProgress(0.2f);
    EXPECT_FLOAT_EQ(Burnt(b), 0.2f);
    EXPECT_FLOAT_EQ(a.CurrentGrillPower(), 0.3f) << "burning stores nothing";

    a.overfriedDuration = 1;
    b.overfriedDuration = 2;
    grill.PlayOverfried();
    // After 0.5 s piece a is halfway through its second and b only a quarter through its two. The
    // next wait brings the total to 2.5 s, past both.
    Wait(0.5f);
    EXPECT_GT(Burnt(a), Burnt(b)) << "each piece burns on its own timing";
    Wait(2);
    EXPECT_FLOAT_EQ(Burnt(a), 1);
    EXPECT_FLOAT_EQ(Burnt(b), 1);
    grill.StopGrill();
    EXPECT_FALSE(grill.IsOn());
}

}  // namespace
}  // namespace julienne

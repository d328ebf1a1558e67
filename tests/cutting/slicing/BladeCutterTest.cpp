#include <gtest/gtest.h>

#include <algorithm>

#include "content/cutting/IngredientTemplates.h"
#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "cutting/cutters/TirggerCutter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "level/Level.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class BladeCutterTest : public EngineTest {
protected:
    void SetUp() override {
        content::RegisterIngredients();
        level = &Node::Create("Level").Add<Level>();
        Node& board = Node::Create("Board", &level->GetNode());
        board.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({40, 1, 16}); });
        board.SetPosition({0, -0.5f, 0});
        // A blade across x, facing z, tall enough to reach the board.
        Node& blade = Node::Create("Blade");
        blade.SetPosition({0, 2, 0});
        blade.Add<Rigidbody>([](Rigidbody& body) { body.SetKinematic(true); });
        BoxCollider& trigger = blade.Add<BoxCollider>([](BoxCollider& box) {
            box.SetSize({40, 4, 0.2f});
            box.SetTrigger(true);
        });
        cutter = &blade.Add<TirggerCutter>([&](TirggerCutter& c) { c.collider = &trigger; });
        TirggerCutter::OnCut.Add(cutter, [this](TirggerCutter* by) { cuts += by == cutter; });
    }

    Cuttable& Food(IngredientType type, Vector3 position) {
        Cuttable* food = Instantiate<Cuttable>(content::IngredientTemplate(type), position, Quaternion::Identity(),
                                               &level->GetNode());
        return *food;
    }

    /// Runs a stroke and waits for its callback.
    bool Stroke(CuttableList& pieces, float force = 2, int frames = 60) {
        bool called = false, cutAny = false;
        cutter->Cut(force, 0, [&](bool any, const CuttableList& made) {
            called = true;
            cutAny = any;
            pieces = made;
        });
        for (int i = 0; i < frames && !called; ++i) Step();
        EXPECT_TRUE(called);
        return cutAny;
    }

    Level* level = nullptr;
    TirggerCutter* cutter = nullptr;
    int cuts = 0;
};

TEST_F(BladeCutterTest, AStrokeCutsWhatLiesUnderTheBladeAndDrivesTheHalvesApart) {
    Cuttable& tomato = Food(IngredientType::Tomato, {0, 1.3f, 0});
    Step(3);
    CuttableList pieces;
    ASSERT_TRUE(Stroke(pieces, 3));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(cuts, 1);
    EXPECT_FALSE(cutter->IsArmed());
    EXPECT_TRUE(cutter->CanCut());
    Step();
    for (const Ref<Cuttable>& piece : pieces) {
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->GetNode().Parent(), &level->GetNode());
    }
    // The first half lies on the side the normal points to (+z, tilted towards +x) and moves that way.
    EXPECT_GT(pieces[0]->CachedRigidbody()->Velocity().z, 0.1f);
    EXPECT_LT(pieces[1]->CachedRigidbody()->Velocity().z, -0.1f);
    (void)tomato;
    // A half can be cut again by the next stroke, with the blade brought over it.
    Wait(0.5f);
    cutter->GetNode().SetPosition({0, 2, pieces[0]->Center().z});
    CuttableList more;
    EXPECT_TRUE(Stroke(more));
    EXPECT_GE(more.size(), 2u);
}

// The push that drives the halves apart, or a whole food that may not be cut, also tips them, but within each piece:
// small food must not be spun up so fast that it turns through the board.
TEST_F(BladeCutterTest, SmallFoodIsTippedNotSpunUp) {
    for (const bool refused : {false, true}) {
        for (const float scale : {1.0f, 0.5f, 0.25f, 0.15f}) {
            if (!refused && scale < 0.5f) continue;  // too small to cut
            SCOPED_TRACE(testing::Message() << "scale " << scale << (refused ? " refused" : ""));
            Cuttable& food = Food(IngredientType::Tomato, {0, 1.3f * scale, 0.1f});
            food.GetNode().SetLocalScale(food.GetNode().LocalScale() * scale);
            if (refused) food.minSize = 100;
            Step(3);
            bool called = false;
            cutter->Cut(1, 0, [&](bool, const CuttableList&) { called = true; });
            float fastest = 0;
            for (int frame = 0; frame < 20; ++frame) {
                Step();
                for (const Ref<Cuttable>& piece : CuttablesController::Cuttables()) {
                    if (piece) fastest = std::max(fastest, piece->CachedRigidbody()->AngularVelocity().Magnitude());
                }
            }
            EXPECT_TRUE(called);
            EXPECT_LT(fastest, 40.0f) << "radians a second";
            for (const Ref<Cuttable>& piece : CuttablesController::Cuttables()) {
                if (piece) piece->GetNode().Destroy();
            }
            Step();
        }
    }
}

TEST_F(BladeCutterTest, TenOfTwelveAreCutOnePerFrame) {
    std::vector<Ref<Cuttable>> foods;
    // A floating grid near the blade's middle, where its small random tilt cannot make it miss.
    cutter->collider->SetSize({40, 12, 0.2f});
    for (int i = 0; i < 12; ++i) {
        foods.emplace_back(&Food(IngredientType::Radish, {-3.0f + 2 * (i % 4), 1.0f + 2 * (i / 4), 0}));
        foods.back()->CachedRigidbody()->SetUseGravity(false);
    }
    Step(3);
    CuttableList pieces;
    ASSERT_TRUE(Stroke(pieces));
    EXPECT_EQ(pieces.size(), 20u);
    int whole = 0;
    for (const Ref<Cuttable>& food : foods) whole += food && food->IsIntact();
    EXPECT_EQ(whole, 2);
}

TEST_F(BladeCutterTest, ARefusedCutPushesTheWholeFoodAndReportsNothing) {
    Cuttable& tomato = Food(IngredientType::Tomato, {0, 1.3f, 0.6f});
    tomato.minSize = 100;
    Step(3);
    CuttableList pieces;
    EXPECT_FALSE(Stroke(pieces, 3));
    EXPECT_TRUE(pieces.empty());
    EXPECT_EQ(cuts, 0);
    Step();
    EXPECT_TRUE(tomato.IsIntact());
    // Its centre is in front of the blade, so it goes forwards.
    EXPECT_GT(tomato.CachedRigidbody()->Velocity().z, 0.1f);
}

TEST_F(BladeCutterTest, ADisarmedBladeCutsNothingThatComesLater) {
    bool called = false;
    cutter->Cut(1, 0, [&](bool, const CuttableList&) { called = true; });
    Step(5);
    EXPECT_TRUE(cutter->IsArmed());
    cutter->Disarm();
    EXPECT_FALSE(cutter->IsArmed());
    Cuttable& late = Food(IngredientType::Tomato, {0, 1.3f, 0});
    Step(10);
    EXPECT_FALSE(called);
    EXPECT_TRUE(late.IsIntact());
    EXPECT_EQ(CuttablesController::Cuttables().size(), 1u);
}

}  // namespace
}  // namespace julienne

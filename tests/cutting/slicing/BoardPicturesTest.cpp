/*
 * Chops a tomato, a carrot and a cucumber on the board with a knife, checks the pieces and saves
 * pictures on the way. SetUp builds the scene and lets the foods settle. Each test then puts the
 * knife in Cut mode, switches off its Mover, lowers it and calls Stroke once per x position.
 * Stroke starts the cutter and steps frames until the cutter reports its pieces. Pieces stay in
 * the scene between strokes, so a later stroke cuts what the earlier ones left.
 */
#include <gtest/gtest.h>

#include "content/cutting/IngredientTemplates.h"
#include "content/cutting/KitchenTools.h"
#include "content/shell/Shell.h"
#include "content/skins/SkinModels.h"
#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "cutting/board/CuttingBoard.h"
#include "cutting/cutters/TirggerCutter.h"
#include "cutting/knife/Knife.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "input/movers/Mover.h"
#include "level/Level.h"
#include "level/hands/HandPlace.h"
#include "support/EngineTest.h"
#include "support/RenderScene.h"
#include "ui/ShellShots.h"

namespace julienne {
namespace {

/// The board on a counter with three foods lying across the knife's path, chopped stroke by stroke as a player does.
class BoardPicturesTest : public EngineTest {
protected:
    void SetUp() override {
        content::RegisterIngredients();
        content::RegisterKitchenTools();
        // Registers the hand only while no template has this name, so an earlier registration is
        // kept.
        if (!Template::Named(content::kDefaultHand)) Template::Register(content::kDefaultHand, content::BuildHand);
        const render_scene::Scene kitchen = render_scene::Kitchen({0, 25, -21});
        kitchen.floor->SetPosition({0, -0.9f, 0});
        kitchen.floor->Add<BoxCollider>([](BoxCollider& box) {
            // The box reaches from y = -1 to 0 in the floor's own space, so its top is level with
            // the floor node at -0.9.
            box.SetCenter({0, -0.5f, 0});
            box.SetSize({80, 1, 80});
        });
        level = &Node::Create("Level").Add<Level>();
        board = Instantiate<CuttingBoard>(Template::Named(content::kCuttingBoard), &level->GetNode());
        knife = Instantiate<Knife>(Template::Named(content::kDefaultKnife));
        board->SetKnife(knife);
        knife->HandPlace()->CreateHand(Template::Named(content::kDefaultHand));
        // Long foods lie across the knife's path.
        for (auto [type, z] : {std::pair{IngredientType::Tomato, -1.8f}, std::pair{IngredientType::Carrot, 0.9f},
                               std::pair{IngredientType::Cucumber, 3.5f}}) {
            Cuttable* food = Instantiate<Cuttable>(content::IngredientTemplate(type), {0, 2, z},
                                                   Quaternion::Euler({0, 90, 0}), &level->GetNode());
            foods.emplace_back(food);
        }
        // The foods start at y = 2 and get this time to come down and settle before the first
        // picture or stroke.
        Wait(1.5f);
    }

    /// One stroke with the knife at `z`, played until its callback.
    int Stroke(float x, bool shootMidway = false, const std::string& shot = {}) {
        Node& node = knife->GetNode();
        // Just x changes; the height that MoveDown gave the knife and its depth stay as they are.
        node.SetPosition({x, node.Position().y, node.Position().z});
        // -1 means that no callback has come, 0 that the stroke reported no pieces. Callers ask
        // for more than 0, so both count as no cut.
        int made = -1;
        knife->cutter->Cut(knife->CurrentRageSettings().pushForce, 0,
                           [&](bool, const CuttableList& pieces) { made = static_cast<int>(pieces.size()); });
        // The limit of 60 frames turns a cutter that never reports into a result of -1 instead of
        // an endless loop. The midway picture is taken after the third step, and only if the first
        // two brought no callback.
        for (int frame = 0; frame < 60 && made < 0; ++frame) {
            Step();
            if (shootMidway && frame == 2) SaveShot(shot);
        }
        Wait(0.35f);
        return made;
    }

    Level* level = nullptr;
    CuttingBoard* board = nullptr;
    Knife* knife = nullptr;
    CuttableList foods;
};

TEST_F(BoardPicturesTest, ChoppedFoodLiesInSlicesOnTheBoard) {
    for (const Ref<Cuttable>& food : foods) ASSERT_TRUE(food);
    SaveShot("cutting/board-before");
    knife->SetKnifeBehaviorType(Knife::KnifeBehaviorType::Cut);
    // The test moves the knife itself, in place of the finger's mover.
    knife->Get<Mover>()->SetEnable(false);
    knife->MoveDown();
    Wait(0.3f);
    int cuts = 0;
    // Stroke takes these as x positions, 0.8 apart.
    const float zs[] = {-2.1f, -1.3f, -0.5f, 0.3f, 1.1f, 1.9f};
    for (size_t i = 0; i < std::size(zs); ++i) {
        const int made = Stroke(zs[i], i == 2, "cutting/board-during");
        if (made > 0) ++cuts;
        std::printf("stroke %zu made %d\n", i, made);
    }
    knife->MoveUp();
    Wait(1.5f);
    SaveShot("cutting/board-after");
    EXPECT_GE(cuts, 4);
    // Every slice came to rest on the board.
    const std::vector<Ref<Cuttable>>& pieces = CuttablesController::Cuttables();
    // A split replaces one food by two and so adds one: starting from 3 foods, more than 10 pieces
    // takes at least 8 splits.
    EXPECT_GT(pieces.size(), 10u);
    int offBoard = 0;
    for (const Ref<Cuttable>& piece : pieces) {
        const Vector3 at = piece->Center();
        // Comparisons with NaN are false, so without this check a piece at a NaN position would
        // pass as lying on the board.
        ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
        offBoard += at.y < -0.2f || std::abs(at.x) > 8 || std::abs(at.z) > 5;
    }
    EXPECT_EQ(offBoard, 0);
}

TEST_F(BoardPicturesTest, AShopKnifeInItsOwnHandChopsAlike) {
    content::RegisterSkinModels();
    // Stroke works through the member, so it has to point at the new knife before the first
    // stroke.
    knife->GetNode().Destroy();
    knife = Instantiate<Knife>(Template::Named(content::KnifeTemplateName("Santoku")));
    ASSERT_NE(knife, nullptr);
    board->SetKnife(knife);
    Instantiate(Template::Named("Hand" + content::HandStyles()[1]), &knife->HandPlace()->GetNode());
    knife->SetKnifeBehaviorType(Knife::KnifeBehaviorType::Cut);
    knife->Get<Mover>()->SetEnable(false);
    knife->MoveDown();
    Wait(0.3f);
    int cuts = 0;
    // All three strokes must cut here, while the first test accepts four out of six.
    for (float x : {-1.2f, -0.2f, 0.8f}) cuts += Stroke(x) > 0;
    SaveShot("cutting/board-shop-knife");
    EXPECT_EQ(cuts, 3);
}

}  // namespace
}  // namespace julienne

/*
 * Plays the decoration stage with the authored tools in a small kitchen and saves a picture at
 * each step, then checks the stage templates of four dishes. The fixture builds on
 * `DecorationTest` and swaps in its own level through `levelName`, so `Play` and `Find` work
 * unchanged. The picture test works the tools by hand: it turns a tool's mover off, sends the
 * pointer events itself and moves the node frame by frame. The last test uses the plain
 * `DecorationTest` fixture and only builds templates, without playing a level.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "DecorationPictures.h"
#include "content/decoration/DecorationTemplates.h"
#include "content/shell/Shell.h"
#include "input/movers/Mover.h"
#include "support/RenderScene.h"
#include "ui/ShellShots.h"
#include "ui/StandInScreens.h"

namespace julienne {

using namespace render_scene;

/// The decoration stage over a real dish, with the authored tools, in a small kitchen; pictures go to the folder
/// that `JULIENNE_SHOTS` names.
class DecorationPicturesTest : public DecorationTest {
protected:
    void SetUp() override {
        // Has to run before the level is built, because it makes the controller that
        // `KitchenLevel` hands on.
        DecorationTest::SetUp();
        content::RegisterShell();
        RegisterStandInScreens();
        content::RegisterDecorations();
        Template::Register("KitchenDish", [](Node& root) {
            Node& dish = root.AddChild("dish");
            // A golden pancake stack to decorate.
            auto& container = AddPancakeDish(dish);
            dish.Add<Rigidbody>([](Rigidbody& body) { body.SetKinematic(true); });
            Node& view = root.AddChild("view", {0, 40, -30});
            root.Add<TestStage>([&](TestStage& stage) {
                stage.defaultCameraTransform = &view;
                stage.loadingCameraTransform = &view;
                stage.type = LevelStageType::PlateStage;
                stage.tablewareContainer = &container;
            });
        });
        Template::Register("KitchenDecoration", [](Node& root) {
            Node& view = root.AddChild("view", {0, 40, -30});
            root.Add<HotDishDecorationLevelStage>([&](HotDishDecorationLevelStage& stage) {
                stage.defaultCameraTransform = &view;
                stage.loadingCameraTransform = &view;
                UseAuthoredHotDishTools(stage);
            });
        });
        levelName = "KitchenLevel";
        Template::Register("KitchenLevel", [this](Node& root) {
            root.Add<Level>([this](Level& level) {
                level.stagesTemplate = {Template::Named("KitchenDish"), Template::Named("KitchenDecoration")};
                level.ratingController = controller;
            });
        });
    }
};

TEST_F(DecorationPicturesTest, OfferSauceAndSprinkles) {
    if (!std::getenv("JULIENNE_SHOTS")) GTEST_SKIP() << "set JULIENNE_SHOTS to a folder to draw the pictures";
    const Scene kitchen = Kitchen();
    kitchen.floor->SetActive(false);
    HotDishDecorationLevelStage& stage = Play();
    // The room is laid out around the dish, wherever the level put its stages.
    const Vector3 at = stage.tablewareContainer->GetNode().Position();
    // The plate lies in front of the dish.
    stage.Plate()->GetNode().SetPosition(at + Vector3{0, 0, -17});
    kitchen.camera->GetNode().SetPosition(at + Vector3{0, 60, -50}).LookAt(at + Vector3{0, 0, -7});
    AddModel("Counter", RoundedBox({120, 4, 90}, 0.8f, Color::Hex(0xE0A565)), at + Vector3{0, -2.1f, 0});
    AddModel("Wall", RoundedBox({160, 90, 2}, 0.5f, Color::Hex(0x9FE0C8)), at + Vector3{0, 30, 30});
    for (int i = -5; i <= 5; ++i) {
        // Eleven tiles run from x -70 to 70, 14 apart and 12 wide, which leaves gaps of 2. The
        // wall's face is at z 29 (30 less half its depth of 2), so tiles centred at 28.6 stand out
        // 0.7 from it.
        AddModel("Tile", RoundedBox({12, 0.6f, 0.6f}, 0.25f, Color::Hex(0xFFF4E0)), at + Vector3{i * 14.0f, 10, 28.6f});
    }

    Wait(0.5f);
    EXPECT_TRUE(SaveShot("offer_plate"));

    auto* sauce = Find<FoodDecorationWithSauce>(stage);
    ASSERT_NE(sauce, nullptr);
    stage.TryStartDecoration(sauce);
    Wait(0.4f);
    EXPECT_TRUE(SaveShot("bottle_flying_in"));
    Wait(0.6f);
    SauceContainer& bottle = *sauce->Bottle();
    bottle.mover->SetEnable(false);  // the test moves the bottle itself, as a finger would
    Node& tool = bottle.GetNode();
    // Read after the flight of 0.4 + 0.6 seconds and with the mover off, so the path below is
    // centred on the bottle's resting place.
    const Vector3 centre = tool.Position();
    bottle.PointerDown({});
    for (int i = 0; i <= 50; ++i) {
        const float t = i / 50.0f;
        // A wave across the food: x runs from -4 to 4 while z swings up to 3.2 each way, nearly
        // two full waves in 12 radians. Halfway, at i = 25, t is 0.5, which gives x 0 and z about
        // -0.9.
        tool.SetPosition(centre + Vector3{-4 + 8 * t, 0, 3.2f * std::sin(t * 12.0f)});
        // Drag comes after the move and before the step, so that each frame works with the new
        // place.
        bottle.Drag({});
        Step();
    }
    bottle.PointerUp({});
    Wait(1.2f);
    EXPECT_TRUE(SaveShot("sauce_line"));

    auto* shaker = Find<FoodDecorationWithParticles>(stage);
    ASSERT_NE(shaker, nullptr);
    // The test does not stop the sauce first; the shaker is started straight after it, and the
    // longer wait leaves time for the change of tools.
    stage.TryStartDecoration(shaker);
    Wait(1.8f);
    ParticlesShaker& tin = *shaker->Shaker();
    tin.mover->SetEnable(false);
    Node& shakerNode = tin.GetNode();
    const Vector3 over = shakerNode.Position();
    tin.PointerDown({});
    for (int i = 0; i <= 40; ++i) {
        // A circle of radius 3 at 0.3 radians a frame: 40 steps make 12 radians, almost two turns.
        // The picture at i = 20 comes near the end of the first turn.
        shakerNode.SetPosition(over + Vector3{3 * std::cos(i * 0.3f), 0, 3 * std::sin(i * 0.3f)});
        Step();
        if (i == 20) {
            EXPECT_TRUE(SaveShot("sprinkles_falling"));
        }
    }
    tin.PointerUp({});
    Wait(1.5f);
    EXPECT_TRUE(SaveShot("sprinkles_landed"));
    level->StartNextStage();
    Wait(2);
    EXPECT_TRUE(SaveShot("decorated_dish"));
    log.TakeErrors();
}

}  // namespace julienne

namespace julienne {

TEST_F(DecorationTest, EveryDishHasAStageTemplateWithItsToolsAndAPlate) {
    content::RegisterShell();
    RegisterStandInScreens();
    content::RegisterDecorations();
    content::RegisterDecorationStages();
    for (const char* name : {"HotDishDecoration", "SaladDecoration", "PieDecoration", "WaffleDecoration"}) {
        // Adds the dish's name to a failure inside the loop, which would otherwise read the same
        // for all four.
        SCOPED_TRACE(name);
        Node* root = Instantiate(Template::Named(name));
        ASSERT_NE(root, nullptr);
        auto* stage = root->Get<FoodDecorationLevelStage>();
        ASSERT_NE(stage, nullptr);
        // The template's name has to equal the enum name of its stage type, so renaming one means
        // renaming the other.
        EXPECT_EQ(EnumName(stage->StageType()), name);
        Node* plate = Instantiate(stage->plateTemplate);
        ASSERT_NE(plate, nullptr);
        EXPECT_NE(plate->GetInChildren<DecorationObjectsPlate>(true), nullptr);
    }
    auto* pie = Instantiate(Template::Named("PieDecoration"))->Get<PieDecorationLevelStage>();
    // Every value of the pie's decoration type has its tool.
    EXPECT_EQ(pie->decorationInfos.size(), 29u);
    for (const auto& info : pie->decorationInfos) {
        auto* decoration = Instantiate<BaseDecoration>(info.decorationTemplate);
        ASSERT_NE(decoration, nullptr) << info.decorationTemplate.Name();
        const bool visual =
            info.decorationTemplate.Name() == "Decoration.Berry" || info.decorationTemplate.Name() == "Decoration.Star";
        // Comparing the two booleans checks both ways: berry and star must give None, and each
        // other tool must give a real ingredient.
        EXPECT_EQ(decoration->GetIngredientType() == IngredientType::None, visual);
        EXPECT_NE(decoration->DecorationPlateObject(), nullptr);
    }
}

}  // namespace julienne

/*
 * Runs the game screen over a hot-dish decoration stage and checks what the player sees of its
 * title and hints. `SetUp` registers the authored tools and displays and a two-stage level;
 * `StartOnScreen` builds that level, feeds it to the game screen and steps into the decoration
 * stage. The tests then find the display in the scene and measure visibility with `SeenAlpha`,
 * since a hidden hint can still exist as a node. The last test saves pictures and runs only when
 * `JULIENNE_SHOTS` is set.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "DecorationPictures.h"
#include "camera/CameraController.h"
#include "content/decoration/DecorationTemplates.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "foundation/profile/StatisticsManager.h"
#include "pastry_and_decoration/decoration/UIDecorationLevelStages.h"
#include "support/RenderScene.h"
#include "ui/ShellFixture.h"
#include "ui/ShellShots.h"
#include "ui/game/GameScreen.h"
#include "ui/game/LevelScreenLinks.h"
#include "ui/screens/GUIManager.h"

namespace julienne {

using namespace render_scene;

/// The game screen over a decoration stage, with its display: title, hints, buttons.
class DecorationHudPicturesTest : public ShellTest {
protected:
    void SetUp() override {
        content::RegisterDecorations();
        content::RegisterDecorationDisplays();
        ShellTest::SetUp();
        controller = std::make_shared<LevelStageRatingController>();
        Template::Register("HudDish", [](Node& root) {
            Node& dish = root.AddChild("dish");
            auto& container = AddPancakeDish(dish);
            // The view looks at the dish: from 62 up and 58 back, a pitch of 47 degrees meets the
            // ground about 58 units ahead (62 / tan 47), close to the origin.
            Node& view = root.AddChild("view", {0, 62, -58}, {47, 0, 0});
            root.Add<TestStage>([&](TestStage& stage) {
                stage.defaultCameraTransform = &view;
                stage.loadingCameraTransform = &view;
                stage.type = LevelStageType::PlateStage;
                stage.tablewareContainer = &container;
            });
        });
        Template::Register("HudDecoration", [](Node& root) {
            root.Add<HotDishDecorationLevelStage>(
                [](HotDishDecorationLevelStage& stage) { UseAuthoredHotDishTools(stage); });
        });
        Template::Register("HudLevel", [this](Node& root) {
            root.Add<Level>([this](Level& level) {
                level.stagesTemplate = {Template::Named("HudDish"), Template::Named("HudDecoration")};
                level.ratingController = controller;
            });
        });
    }

    /// Builds the level, shows the game screen and plays into the decoration stage; null when it does not come.
    HotDishDecorationLevelStage* StartOnScreen() {
        LevelManager::Instance().levels = {Template::Named("HudLevel")};
        Level* level = nullptr;
        if (!LevelManager::Instance().TryBuildLevel({0, nullptr}, [&](Level& built) { level = &built; }))
            return nullptr;
        level->InitializeLevel(HotDishRecipe(std::make_shared<HotDishDecorationRecipeStage>()), cameraController,
                               player);
        // Set before the screen is shown, so that the screen finds this level. The handler is
        // called at once and the subscription is empty, as no later change will be sent. `level`
        // is captured by value because the function outlives this local.
        GameScreen::LevelSource() = [level](Owner, std::function<void(IGameScreenLevel*)> handler) {
            handler(&LevelScreenLink::Of(*level));
            return Subscription();
        };
        GUIManager::ShowScreen(ScreenType::GameScreen);
        Wait(0.5f);
        level->StartLevel();
        Wait(1);
        level->StartNextStage();
        return dynamic_cast<HotDishDecorationLevelStage*>(level->CurrentLevelStage().Value());
    }

    std::shared_ptr<LevelStageRatingController> controller;
};

/// How visible a node is through the groups on it and above it.
float SeenAlpha(const Node& node) {
    float alpha = 1;
    for (const Node* at = &node; at; at = at->Parent()) {
        // Alphas multiply down the tree: 0.8 on the node under a parent at 0.5 gives 0.4, and one
        // group at 0 hides everything below it. A node without a group counts as 1.
        if (const auto* group = at->Get<CanvasGroup>()) alpha *= group->Alpha();
    }
    return alpha;
}

/// In the first dressing only the tap hint shows until a tool is picked; then only the swipe hint.
TEST_F(DecorationHudPicturesTest, OnlyTheHintOfTheMomentShows) {
    // False makes this a first dressing; it is set before play starts so that the display finds it
    // when it opens.
    StatisticsManager::Instance()->WasDecorationTutorialShown().Set(false);
    HotDishDecorationLevelStage* stage = StartOnScreen();
    ASSERT_NE(stage, nullptr);
    Wait(1);
    auto* display = Node::FindInScene<UIHotDishDecorationLevelStage>();
    ASSERT_NE(display, nullptr);
    const Node* tap = display->GetNode().Find("TapHint");
    const Node* swipe = display->GetNode().Find("SwipeHint");
    ASSERT_TRUE(tap && swipe);
    // Each hint's line of text, however the hint nests its groups.
    const Text* tapText = tap->GetInChildren<Text>(true);
    const Text* swipeText = swipe->GetInChildren<Text>(true);
    ASSERT_TRUE(tapText && swipeText);
    // Measured from the text's own node, so that groups between the hint's root and the text count
    // too.
    const Node* tapBody = &tapText->GetNode();
    const Node* swipeBody = &swipeText->GetNode();
    EXPECT_GT(SeenAlpha(*tapBody), 0.9f);
    EXPECT_LT(SeenAlpha(*swipeBody), 0.01f) << "the swipe hint shows over the tap hint";
    stage->TryStartDecoration(stage->Decorations()[0]);
    Wait(1.2f);
    EXPECT_LT(SeenAlpha(*tapBody), 0.01f);
    EXPECT_GT(SeenAlpha(*swipeBody), 0.5f);
    log.TakeErrors();
}

/// The tool in the hand rises over the dish to the top of the screen, where the title stands: the title fades once a
/// tool is taken up, stays away when it is put back, and does not flash again as the stage ends.
TEST_F(DecorationHudPicturesTest, TheTitleMakesWayForTheToolInTheHand) {
    HotDishDecorationLevelStage* stage = StartOnScreen();
    ASSERT_NE(stage, nullptr);
    Wait(1);
    auto* display = Node::FindInScene<UIHotDishDecorationLevelStage>();
    ASSERT_NE(display, nullptr);
    const Text* title = nullptr;
    // The title is known only by its wording, so a change of that text ends the test at the assert
    // below.
    for (const Text* text : display->GetNode().GetAllInChildren<Text>(true))
        if (text->GetText() == "Decorate") title = text;
    ASSERT_NE(title, nullptr);
    EXPECT_GT(SeenAlpha(title->GetNode()), 0.9f);
    stage->TryStartDecoration(stage->Decorations()[0]);
    Wait(1.2f);
    EXPECT_LT(SeenAlpha(title->GetNode()), 0.01f);
    stage->TryStopCurrentDecoration();
    Wait(1);
    EXPECT_LT(SeenAlpha(title->GetNode()), 0.01f);
    display->Hide(false, {});
    // Looks at each of 30 frames and not just the last, because a short flash would be over by the
    // end. The frame number goes into the failure message.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        EXPECT_LT(SeenAlpha(title->GetNode()), 0.01f) << frame;
    }
    log.TakeErrors();
}

TEST_F(DecorationHudPicturesTest, TheDisplayOverTheOffer) {
    if (!std::getenv("JULIENNE_SHOTS")) GTEST_SKIP() << "set JULIENNE_SHOTS to a folder to draw the pictures";
    HotDishDecorationLevelStage* stage = StartOnScreen();
    ASSERT_NE(stage, nullptr);
    const Vector3 at = stage->tablewareContainer->GetNode().Position();
    stage->Plate()->GetNode().SetPosition(at + Vector3{0, 0, -17});
    // The height of -2.1 is half the counter's thickness of 4 plus a gap of 0.1, so the top of a
    // centred box lies just under the dish.
    AddModel("Counter", RoundedBox({160, 4, 120}, 0.8f, Color::Hex(0xE0A565)), at + Vector3{0, -2.1f, 0});
    AddModel("Wall", RoundedBox({220, 120, 2}, 0.5f, Color::Hex(0x9FE0C8)), at + Vector3{0, 40, 40});
    // The same offset and pitch as the `HudDish` view, but measured from where the dish is now.
    stage->TranslateCamera(at + Vector3{0, 62, -58}, Quaternion::Euler({47, 0, 0}), nullptr, true, {});
    Wait(2.5f);
    auto* display = Node::FindInScene<UIHotDishDecorationLevelStage>();
    ASSERT_NE(display, nullptr);
    // The test does not call `SetLevelStage` itself, so this shows that the display was bound
    // through the game screen.
    EXPECT_EQ(display->BoundStage(), stage);
    EXPECT_TRUE(SaveShot("hud_offer"));
    auto* sauce = dynamic_cast<FoodDecorationWithSauce*>(stage->Decorations()[0].Get());
    stage->TryStartDecoration(stage->Decorations()[0]);
    Wait(1.2f);
    EXPECT_TRUE(SaveShot("hud_tool_in_use"));
    (void)sauce;
    log.TakeErrors();
}

}  // namespace julienne

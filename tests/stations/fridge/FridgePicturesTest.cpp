/*
 * Saves four screenshots of the fridge stage and checks that each was written, not what it shows.
 * The one test builds and starts the level, shoots the open fridge, adds a canvas with the
 * display, then taps two boxes and shoots the pieces in flight and on the scales. A single camera
 * serves all the shots and is moved between them. Without JULIENNE_SHOTS in the environment the
 * test is skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/fridge/FridgeTemplates.h"
#include "content/ui/Ui.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "stations/fridge/FridgeFixture.h"
#include "stations/fridge/UIFridgeLevelStage.h"
#include "ui/ShellShots.h"
#include "ui/game/GameScreen.h"

namespace julienne {
namespace {

/// Pictures of the fridge stage for looking at, drawn when `JULIENNE_SHOTS` names a folder.
class FridgePicturesTest : public FridgeTestBase {
protected:
    Camera& Eye(Vector3 position, Vector3 lookAt) {
        Node& eye = Node::Create("Eye");
        eye.SetPosition(position).LookAt(lookAt);
        return eye.Add<Camera>([](Camera& camera) {
            camera.fieldOfView = 50;
            camera.background = Color::Hex(0x9FE0C8);
        });
    }
};

TEST_F(FridgePicturesTest, OpenFridgePickInFlightAndScales) {
    if (!std::getenv("JULIENNE_SHOTS")) GTEST_SKIP() << "no folder for pictures";
    Build();
    Start();
    Wait(1);
    const FridgeLevelStage::CameraPose pose =
        stage->fridgeOpeningTypeToCameraTransform.at(FridgeOpeningType::ThreeRows);
    Node& stageNode = stage->GetNode();
    // The pose is local to the stage, hence TransformPoint. The look-at target does not matter, as
    // the next line overwrites the rotation.
    Camera& eye = Eye(stageNode.TransformPoint(pose.position), {});
    eye.GetNode().SetRotation(pose.rotation);
    spawner->camera = &eye;
    ASSERT_TRUE(SaveShot("open_fridge"));

    Template::Register("FridgeDisplayForPictures", [](Node& root) {
        content::ui::Root(root);
        content::BuildFridgeDisplay(root);
    });
    Node& interfaceRoot = Node::Create("Interface");
    const content::ui::Rig rig = content::ui::AddRig(interfaceRoot);
    Node* hud = Instantiate(Template::Named("FridgeDisplayForPictures"), &rig.canvas.GetNode());
    auto& display = *hud->Get<UIFridgeLevelStage>();
    display.SetFridgeStage(*stage);
    // Changed before Show, so the larger rewards are in place when the ribbon appears.
    recipe->counts = {{1, 50}, {2, 100}, {3, 200}};
    display.Show(false, {});
    Wait(0.6f);
    ASSERT_TRUE(SaveShot("ribbon"));

    TapBox(FridgeContainerType::Tomato_1x1);
    TapBox(FridgeContainerType::Banana_2x1);
    // Short enough to catch the pieces in the air; the longer wait below lets them land and
    // settle.
    Wait(0.25f);
    Node& wide = eye.GetNode();
    const Vector3 scales = stage->GetKitchenScalesContainer()->GetNode().Position();
    const Vector3 drawer = stage->Fridge()->containersRoot->Position();
    // Looks at a point 15 above the middle of the line from scales to drawer, so both ends of the
    // flight can be in view.
    wide.SetPosition((scales + drawer) * 0.5f + Vector3{0, 70, -75})
        .LookAt((scales + drawer) * 0.5f + Vector3{0, 15, 0});
    ASSERT_TRUE(SaveShot("pick_in_flight"));

    Wait(1.5f);
    wide.SetPosition(scales + Vector3{0, 38, -34}).LookAt(scales + Vector3{0, 3, 0});
    ASSERT_TRUE(SaveShot("scales_with_food"));
}

}  // namespace
}  // namespace julienne

/*
 * Draws the shell over a small 3D kitchen and saves pictures of a message on the game screen, a
 * knife drag and the settings popup. The game screen gets its level from PlayingLevel through the
 * static LevelSource. The finger's path runs from Input through the player controller to HeldKnife
 * and on to the knife's Mover. The pictures are drawn only when JULIENNE_SHOTS is set.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/modelling/Props.h"
#include "content/shell/Shell.h"
#include "engine/input/Input.h"
#include "engine/reactive/Observable.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "input/PlayerController.h"
#include "input/movers/Mover.h"
#include "level/hands/HandPlace.h"
#include "support/RenderScene.h"
#include "ui/ShellFixture.h"
#include "ui/ShellShots.h"
#include "ui/game/GameScreen.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"

namespace julienne {
namespace {

using namespace render_scene;

/// A level that is in play and has no stage yet.
class PlayingLevel final : public Component, public IGameScreenLevel {
public:
    // Calls the handler inside the subscribing call and returns an empty Subscription, since the
    // stage stays null and there is no later change to report.
    Subscription SubscribeCurrentStage(Owner owner, std::function<void(IGameScreenStage*)> handler) const override {
        handler(nullptr);
        return {};
    }
    Subscription SubscribeState(Owner owner, std::function<void(int)> handler) const override {
        handler(kGamePlay);
        return {};
    }
    IGameScreenStage* CurrentStage() const override { return nullptr; }
    void StartNextStage() override {}
};

/// The knife as the board holds it: the pointer goes to its mover.
class HeldKnife final : public Component, public IInteractable {
public:
    // Finds the Mover on its own node at each event, so the Mover has to be added before the
    // pointer reaches this component.
    void PointerDown(Vector3 position) override { Get<Mover>()->PointerDown(position); }
    void Drag(Vector3 position) override { Get<Mover>()->Drag(position); }
    void PointerUp(Vector3 position) override { Get<Mover>()->PointerUp(position); }
};

/// A counter with a board, a tomato and the hand holding a knife above it, in front of a tiled wall.
Node& BuildKitchen() {
    AddModel("Counter", RoundedBox({70, 4, 44}, 0.8f, Color::Hex(0xE0A565)), {0, -3, 4});
    AddModel("Wall", RoundedBox({90, 60, 2}, 0.5f, Color::Hex(0x9FE0C8)), {0, 20, 27});
    // Seven tiles stand at x = -36 to 36 in steps of 12; being 10 wide, they leave gaps of 2.
    for (int i = -3; i <= 3; ++i) {
        AddModel("Tile", RoundedBox({10, 0.6f, 0.6f}, 0.25f, Color::Hex(0xFFF4E0)),
                 {static_cast<float>(i) * 12, 6, 25.8f});
    }
    AddModel("Board", RoundedBox({17, 1.2f, 12}, 0.5f, Color::Hex(0xF2C48D)), {0, -0.6f, 2});
    AddModel("Tomato", Sphere(2.4f, Color::Hex(0xFF5A4E)), {3.5f, 2.2f, 4});
    AddModel("Calyx", Sphere(0.7f, Color::Hex(0x4CC95B)), {3.5f, 4.5f, 4});

    Node& knife = Node::Create("Knife");
    knife.SetPosition({-2.5f, 5.5f, -3}).SetEulerAngles({0, 65, 0});
    knife.AddChild("Handle").Add<MeshRenderer>([](MeshRenderer& renderer) {
        renderer.mesh = content::Cached(
            "test/handle", [] { return content::Capsule(0.75f, 5).Rotate(0, 0, 90).Paint(Color::Hex(0x6B4A35)); });
    });
    Node& blade = knife.AddChild("Blade", {-7.5f, -1.1f, 0});
    MeshRenderer::AddTo(blade, RoundedBox({10, 2.8f, 0.2f}, 0.08f, Color::Hex(0xDDE6EE)), nullptr);
    knife.AddChild("HandPlace").Add<HandPlace>().CreateHand(Template::Named(content::kDefaultHand));
    return knife;
}

class ShellPicturesTest : public ShellTest {};

TEST_F(ShellPicturesTest, TheGameScreenAndTheSettingsPopupOverTheKitchen) {
    // SaveShot returns false without the folder, which would fail the checks on it, so the test
    // stops here before it builds the kitchen.
    if (!std::getenv("JULIENNE_SHOTS")) GTEST_SKIP() << "set JULIENNE_SHOTS to a folder to draw the pictures";
    Node& knife = BuildKitchen();
    Node& level = Node::Create("Level");
    PlayingLevel& playing = level.Add<PlayingLevel>();
    GameScreen::LevelSource() = [&playing](Owner, std::function<void(IGameScreenLevel*)> handler) {
        handler(&playing);
        return Subscription();
    };
    GUIManager::ShowScreen(ScreenType::GameScreen);
    Wait(0.6f);
    // The cast gives null for any other screen type, and the assertion then ends the test before
    // the pointer is used.
    auto* screen = dynamic_cast<GameScreen*>(gui->GetScreenManager()->ActualScreen());
    ASSERT_NE(screen, nullptr);
    screen->ShowPerfectQteMessage(15);
    Wait(0.45f);
    EXPECT_TRUE(SaveShot("game_screen_kitchen"));
    Wait(2);

    // The knife follows a finger across the board: it stays in the room, on its height, in its hand.
    Mover& mover = knife.Add<Mover>([](Mover& m) {
        m.velocityDamping = 30;
        m.rotationDamping = 0;
        m.restrictiveArea.useRoundArea = true;
        m.restrictiveArea.radius = 100;
    });
    mover.SetMover(MoverType::New);
    HeldKnife& held = knife.Add<HeldKnife>();
    // Registered before the press, so that the whole stroke, press included, can reach the knife.
    player->AddListeners(std::vector<IInteractable*>{&held});
    const Vector2 from{170, 330};
    Input::Press(0, from);
    Step();
    // One move a frame: at i = 20 the finger is at (270, 360), at i = 40 at (370, 390), which is
    // also where it is released.
    for (int i = 1; i <= 40; ++i) {
        Input::Move(0, from + Vector2{5.0f * i, 1.5f * i});
        Step();
        if (i == 20) {
            EXPECT_TRUE(SaveShot("touch_drag_middle"));
        }
    }
    Wait(0.5f);
    EXPECT_TRUE(SaveShot("touch_drag_end"));
    Input::Release(0, from + Vector2{200, 60});
    Step();

    GUIManager::ShowPopup(PopupType::Settings);
    Wait(0.6f);
    EXPECT_TRUE(SaveShot("settings_popup_kitchen"));
    // The static source holds a reference to this test's level, so it is emptied before that level
    // can go away.
    GameScreen::LevelSource() = {};
}

}  // namespace
}  // namespace julienne

/*
 * Builds the play shell for UI tests and lets them tap it by name. SetUp registers the templates
 * before Build uses them, and Build fills the pointers that FloorUnder and the tests then read.
 */
#include "ui/ShellFixture.h"

#include "content/shell/Shell.h"
#include "content/sounds/GameSounds.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "foundation/app/ApplicationManager.h"
#include "input/PlayerController.h"
#include "ui/StandInScreens.h"
#include "ui/screens/GUIManager.h"

namespace julienne {

void ShellTest::SetUp() {
    content::RegisterSounds();
    content::RegisterShell();
    // Comes after RegisterShell because it skips a name that already has a template, so the real
    // screens win.
    RegisterStandInScreens();
    Build();
}

void ShellTest::Build() {
    Node& scene = Node::Create("Scene");
    // It saves the preference store on pause and quit, as in the game.
    scene.AddChild("ApplicationManager").Add<ApplicationManager>();
    content::AddAudioManagers(scene);
    cameraController = &content::AddCameraRig(scene);
    const content::Shell shell = content::AddShell(scene);
    gui = &shell.gui;
    player = &shell.playerController;
    Step();
}

bool ShellTest::Tap(const std::string& name) {
    for (const PressableArea& area : EventSystem::PressableAreas()) {
        if (!area.node || area.node->Name() != name) continue;
        Input::Press(0, area.point);
        // Press and release fall in separate frames, so the finger is down for a whole frame
        // before it lifts.
        Step();
        Input::Release(0, area.point);
        Step();
        return true;
    }
    return false;
}

Vector3 ShellTest::FloorUnder(Vector2 screen) const {
    const Ray ray = cameraController->CurrentCamera()->ScreenPointToRay(screen);
    const std::optional<float> distance = Plane(Vector3::Up(), Vector3::Zero()).Raycast(ray);
    // A ray that misses the floor gives NaN, which compares equal to nothing.
    return distance ? ray.GetPoint(*distance) : Vector3{NAN, NAN, NAN};
}

}  // namespace julienne

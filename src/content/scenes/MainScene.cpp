#include "content/scenes/MainScene.h"

#include "content/shell/Shell.h"
#include "content/sounds/GameSounds.h"
#include "engine/scene/Template.h"
#include "foundation/app/ApplicationManager.h"
#include "foundation/scene/MaterialsManager.h"

namespace julienne::content {

void RegisterMainScene() {
    // Siblings are created in order, so each may use those above it.
    Template::Register("SampleScene", [](Node& scene) {
        // The managers come first: each registers as its class's one instance before anything asks for it.
        AddAudioManagers(scene);
        scene.AddChild("ApplicationManager").Add<ApplicationManager>();
        scene.AddChild("MaterialsManager").Add<MaterialsManager>();
        AddCameraRig(scene);
        AddShell(scene);
    });
}

}  // namespace julienne::content

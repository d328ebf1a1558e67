#pragma once

#include <string>

#include "camera/CameraController.h"
#include "engine/math/Vector.h"
#include "support/EngineTest.h"

namespace julienne {

class GUIManager;
class PlayerController;

/// The play shell in an empty scene: the interface with its managers, the player controller and the camera rig, as
/// the main scene has them, with the game's templates registered.
class ShellTest : public EngineTest {
protected:
    void SetUp() override;
    /// Puts the shell into the scene again after a restart.
    void Build();

    /// Taps the middle of a pressable area by its node's name; false when none is on screen.
    bool Tap(const std::string& name);
    /// Where a screen point's ray meets the floor (y = 0).
    Vector3 FloorUnder(Vector2 screen) const;

    GUIManager* gui = nullptr;
    PlayerController* player = nullptr;
    CameraController* cameraController = nullptr;
};

}  // namespace julienne

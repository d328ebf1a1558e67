#pragma once

#include <functional>
#include <string>

#include "level/stage/LevelStageType.h"

namespace julienne {
class CameraController;
class GUIManager;
class Node;
class PlayerController;
class UIProgressBar;
class UILevelStage;
}  // namespace julienne

/// The play shell: the interface's managers, the screens and popups they make, the shared counters, collect effects
/// and fades, the camera rig and the player's hand.
namespace julienne::content {

inline constexpr const char* kGameScreen = "Screen.Game";
inline constexpr const char* kSettingsPopup = "Popup.Settings";
inline constexpr const char* kDefaultHand = "Hand.Default";
inline constexpr const char* kCoinIcon = "CollectIcon.Coin";
inline constexpr const char* kGemIcon = "CollectIcon.Gem";
inline constexpr const char* kProgressMarker = "Bar.Marker";

void RegisterShell();

/// Builds a station's heads-up display into its box on the game screen (full-screen, authored hidden) and gives the
/// display. Stations register theirs before the first level; a type without one gets a display that only fades.
using StageDisplayBuilder = std::function<UILevelStage&(Node& box)>;
void RegisterStageDisplay(LevelStageType type, StageDisplayBuilder build);

/// What `AddShell` made.
struct Shell {
    GUIManager& gui;
    PlayerController& playerController;
};
/// The interface with its managers, and the player controller; the screens go below the canvas.
Shell AddShell(Node& scene);
/// The camera rig: the controller's node, below it the root that presets move, below that the kitchen camera.
CameraController& AddCameraRig(Node& scene);

// Template builders, one a file.
void BuildGameScreen(Node& root);
void BuildSettingsPopup(Node& root);
/// The main menu's settings button, which opens the settings popup; the order screen carries it.
void BuildSettingsButtonPanel(Node& screenRoot);
void BuildSharedObjects(Node& canvas, Node& screens);
void BuildHand(Node& root);
void RegisterBars();
/// The gesture prompts, "Prompt." and the gesture: SwipeUp, SwipeRight, SwipeLeft, SwipeDown, Tap.
void RegisterPrompts();
/// A fill bar in its groove, optionally with reward markers.
UIProgressBar& BuildFillBar(Node& parent, std::string name, bool staged);

}  // namespace julienne::content

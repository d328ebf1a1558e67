#pragma once

#include <functional>
#include <vector>

namespace julienne {
class CustomerScreen;
class Node;
}  // namespace julienne

namespace julienne::content {

/// The furnished room of upgradable objects, made by the restaurant at its hub spot.
inline constexpr const char* kHubScene = "Hub.Scene";
inline constexpr const char* kHubPopup = "Popup.Hub";
inline constexpr const char* kHubUpgradeButton = "Hub.UpgradeButton";

/// The hub room, its popup and the popup's upgrade button.
void RegisterHub();
/// Steps that build the room's models into the model cache, one part of the room each, so that the first visit does
/// not build them all in one frame. They change nothing else.
std::vector<std::function<void()>> HubModelPreparations();
/// Puts the hub button on the order screen.
void AddHubButtonPanel(Node& screenRoot, CustomerScreen& screen);

}  // namespace julienne::content

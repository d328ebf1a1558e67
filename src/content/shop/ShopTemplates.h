#pragma once

namespace julienne {
class Node;
}

// The shop: its popup and the parts it is made of, the preview scenes of its item types, the pictures of its items
// and the order screen's shop button.
namespace julienne::content {

inline constexpr const char* kShopPopup = "Popup.Shop";

/// Registers the popup, its sub-templates and the preview scenes, lets the cells show pictures of the items and lets
/// new levels take the equipped items.
void RegisterShop();

/// The shop button in a screen's lower left corner, once the shop is registered.
void BuildShopButtonPanel(Node& screenRoot);

/// The preview scenes "Shop.Scene.Knife", "Shop.Scene.TablewarePack" and "Shop.Scene.Coins".
void RegisterShopScenes();

/// Draws each item's picture from its preview model, once a run, and installs it as the cells' picture source.
void InstallShopIcons();

}  // namespace julienne::content

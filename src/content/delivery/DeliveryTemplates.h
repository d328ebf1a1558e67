#pragma once

namespace julienne::content {

inline constexpr const char* kContentUnlockScreen = "Screen.ContentUnlock";
/// The delivery room, built by the restaurant at its room spot.
inline constexpr const char* kContentRoom = "Delivery.Room";

/// The four deliverable stations with their boxes, the delivery room and the delivery screen.
void RegisterDelivery();

}  // namespace julienne::content

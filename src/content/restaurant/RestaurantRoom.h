#pragma once

#include <string>

namespace julienne::content {

/// The furnished dining room with its counter, the customer queue and the camera spots of the customer view.
inline const std::string kRestaurantRoomTemplate = "restaurant/Room";
/// Height of the counter top above the room's floor, in the room's units.
inline constexpr float kRestaurantCounterTop = 17;

void RegisterRestaurantRoom();

}  // namespace julienne::content

namespace julienne::content {

/// The order screen, shown while a customer orders.
void RegisterOrderScreen();

}  // namespace julienne::content

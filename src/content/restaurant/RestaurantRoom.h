#pragma once

#include <string>

namespace julienne::content {

/// The furnished dining room with its counter, the customer queue and the camera spots of the customer view.
inline const std::string kRestaurantRoomTemplate = "restaurant/Room";

void RegisterRestaurantRoom();

}  // namespace julienne::content

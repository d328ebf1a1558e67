#pragma once

namespace julienne::content {

inline constexpr const char* kRateUsPopup = "RateUsPopup";

/// The game's own rating popup: five stars, a rate button and a close button.
void RegisterRateUsPopup();

}  // namespace julienne::content

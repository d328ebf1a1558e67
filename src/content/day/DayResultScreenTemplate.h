#pragma once

namespace julienne::content {

inline constexpr const char* kDayResultScreen = "Screen.DayResult";

/// The day's result screen.
void RegisterDayResultScreen();

}  // namespace julienne::content

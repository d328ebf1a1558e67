#pragma once

namespace julienne::content {

inline constexpr const char* kResultScreen = "Screen.DefaultResult";
inline constexpr const char* kResultFeedbackItem = "Result.FeedbackItem";
inline constexpr const char* kResultLevelSlot = "Result.LevelSlot";
inline constexpr const char* kResultLevelSlotStation = "Result.LevelSlotStation";

/// The level result screen with both variants, and the templates of its rows.
void RegisterResultScreen();

}  // namespace julienne::content

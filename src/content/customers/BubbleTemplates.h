#pragma once

#include <string>

namespace julienne::content {

inline const std::string kOrderBubbleTemplate = "bubbles/Order";
inline const std::string kFeedbackBubbleTemplate = "bubbles/Feedback";
inline const std::string kCommentBubbleTemplate = "bubbles/Comment";
inline const std::string kPrizeBubbleTemplate = "bubbles/Prize";
inline const std::string kIngredientsBubbleTemplate = "bubbles/Ingredients";
inline const std::string kIngredientIconTemplate = "bubbles/IngredientIcon";
inline const std::string kReactionIconTemplate = "bubbles/ReactionIcon";

/// The speech bubbles, the ingredient icon, the reaction icon, and an icon for every food that has none yet.
void RegisterBubbles();

}  // namespace julienne::content

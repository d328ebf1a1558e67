#pragma once

namespace julienne::content {

inline constexpr const char* kRewardCustomerScreen = "Screen.RewardCustomer";
inline constexpr const char* kRewardCustomerCard = "RewardCustomer.Card";
inline constexpr const char* kRewardIngredientsScreen = "Screen.RewardIngredients";
inline constexpr const char* kRewardIngredientsCard = "RewardIngredients.Card";

/// The reward customer's screen and prize card, the ingredient seller's screen and offer card, and one fridge box
/// preview per food ("FridgeBoxPreview<Food>"), which the ingredient items show. Also tells the ingredient items how
/// their boxes are made and the reward screens which item art exists.
void RegisterRewardScreens();

}  // namespace julienne::content

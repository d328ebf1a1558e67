#pragma once

#include <string>

namespace julienne::content {

inline const std::string kCustomerTemplate = "customers/Customer";
inline const std::string kCustomerHeadTemplate = "customers/Head";
inline const std::string kRewardCustomerTemplate = "customers/RewardCustomer";

/// The template of a bare face of an emotion (1 Default, 2 Happy, 3 Sad, 4 Surprised) and of its parts.
std::string FaceTemplate(int emotion);
std::string FacePartTemplate(const std::string& part, int emotion);
/// A body, head or clothing part by name: "Torso", "Legs", "Shoes", "Sleeve", "Hand", "MaleHair", "Mustache",
/// "MaleClothes1".. "MaleClothes3", "FemaleHair1".. "FemaleHair3", "FemaleClothes1".. "FemaleClothes3".
std::string PartTemplate(const std::string& part);

/// The customers: bare body and head, faces, parts, the reward customer and the reaction effects.
void RegisterCustomers();

}  // namespace julienne::content

#pragma once

#include <string>

namespace julienne {
class Node;
}

namespace julienne::content {

/// The stage templates, named after their stage types.
inline constexpr const char* kDoughStage = "Dough";
inline constexpr const char* kBakerStage = "Baker";
inline constexpr const char* kWafflemakerStage = "Wafflemaker";
/// A drop of dough as the bag lets it fall.
inline constexpr const char* kDoughDrop = "DoughDrop";
/// The waffle of a form, and the iron's two halves for it: "Waffle.Heart", "WaffleForm.Heart.Bottom".
std::string WaffleTemplateName(const std::string& form);
std::string WaffleFormTemplateName(const std::string& form, bool top);

void BuildDoughStage(Node& root);
void BuildBakerStage(Node& root);
void BuildWafflemakerStage(Node& root);
/// Registers the three stages, their displays, the drop, the waffles and forms, and the recipe stages' classes.
void RegisterPastry();

}  // namespace julienne::content

#pragma once

#include <string>

namespace julienne::playtest {

/// Draws every model of a family side by side and saves the picture. False, with the reason, for an unknown family or
/// when nothing can be drawn.
bool SaveSheet(const std::string& family, const std::string& path, std::string& problem);

}  // namespace julienne::playtest

#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vector.h"

namespace julienne {
class Level;
}

namespace julienne::playtest {

/// The restaurant's current level, once the main scene has one.
Level* CurrentLevel();

/// The shown screen's type by member name, or null: the `screen` field of the state line.
nlohmann::json ScreenName();
/// The open popups' types by member name: the `popups` field.
nlohmann::json PopupNames();
/// One field of the state line, computed alone where that is cheaper than the whole line; null when there is none.
nlohmann::json StateField(const std::string& key);

/// The `state` line: what a test script may wait for. Fields that the running game does not have yet are null.
nlohmann::json StateReport();
/// Covers the pose of every node of the scene, so that two runs can be compared.
std::uint64_t SceneHash();
int NodeCount();

/// The node names of the buttons that a finger could press now, from back to front.
std::vector<std::string> ButtonNames();
/// Where to press a visible button, in screen pixels with y up.
std::optional<Vector2> ButtonPoint(const std::string& name);

}  // namespace julienne::playtest

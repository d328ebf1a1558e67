#pragma once

#include <string>

namespace julienne::playtest {

/// The `level N` command: on the order screen, sets the profile's level number to N (from 0) and brings that level's
/// customer, so that a script can play any recipe of the schedule. False with `problem` set elsewhere.
bool JumpToLevel(int levelNumber, std::string& problem);

}  // namespace julienne::playtest

#pragma once

#include <string>

namespace julienne {

/// Draws the current frame into `/work/notes/shots/shell/NAME.png`-like files when `JULIENNE_SHOTS` names a folder;
/// returns whether a picture was drawn at all (false without a renderer).
bool SaveShot(const std::string& name);

}  // namespace julienne

#pragma once

#include <string>

namespace julienne {

/// Draws the frame at each of the three checked screen sizes into `$JULIENNE_SHOTS/results/NAME_WxH.png`; does
/// nothing without that variable or without GL.
void SaveResultShots(const std::string& name);

}  // namespace julienne

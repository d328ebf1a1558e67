#pragma once

namespace julienne::content {

/// The level template, which names one stage template per station.
void RegisterLevels();

}  // namespace julienne::content

#pragma once

#include "engine/math/Color.h"

namespace julienne {

/// One liquid of the drink machine: the tap that pours it and how it looks.
struct Liquid {
    /// The drink-machine part type that pours it.
    int liquidID = 0;
    Color color;
    float transparency = 0;
};

}  // namespace julienne

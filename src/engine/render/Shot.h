#pragma once

#include <optional>

#include "engine/render/DrawSequence.h"
#include "engine/render/Lighting.h"

namespace julienne {

/// All that one camera sees at one moment. It is gathered without GL and can be drawn at any later time.
struct Shot {
    View view;
    Lighting lighting;
    /// Without one, the shot is drawn over what is there.
    std::optional<Color> background;
    /// The distance along the view around which shadows are drawn.
    float focusDistance = 50;
    std::vector<DrawItem> items;
    /// Drawn after the items, in order.
    std::vector<DrawSequence> sequences;
};

}  // namespace julienne

#pragma once

#include "engine/canvas/RectTransform.h"

namespace julienne {

/// Edges of a rectangle as insets, in UI units measured inward from its anchor rectangle. Each keeps the other
/// corner's coordinate as it is.
class RectTransformExtensions {
public:
    static void SetLeft(RectTransform& rect, float value) { rect.SetOffsetMin({value, rect.OffsetMin().y}); }
    static void SetRight(RectTransform& rect, float value) { rect.SetOffsetMax({-value, rect.OffsetMax().y}); }
    static void SetTop(RectTransform& rect, float value) { rect.SetOffsetMax({rect.OffsetMax().x, -value}); }
    static void SetBottom(RectTransform& rect, float value) { rect.SetOffsetMin({rect.OffsetMin().x, value}); }
};

}  // namespace julienne

#pragma once

#include "engine/math/Vector.h"

/// Where content sits in its box, as a fraction of the spare room. Also the usual anchors and pivots.
namespace julienne::Align {
inline constexpr Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vector2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vector2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace julienne::Align

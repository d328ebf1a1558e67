#pragma once

#include "content/foods/FoodDesign.h"
#include "content/modelling/Patterns.h"
#include "content/modelling/Shapes.h"

// Shapes and patterns that many foods share.
namespace julienne::content {

constexpr Color Hex(std::uint32_t rgb) { return Color::Hex(rgb); }

inline constexpr Color kLeafDark = Hex(0x2F9A38);
inline constexpr Color kLeafLight = Hex(0x74D348);
inline constexpr Color kStalkBrown = Hex(0x7A4A26);

/// A smooth body of revolution through (radius, y) points.
Model Turned(const Outline& profile, int segments = 20, int steps = 2);
/// Swells a body into rounded lobes around the y axis; `depth` is a share of its radius.
Model Lobed(const Model& body, int lobes, float depth);
/// A plump pointed leaf that grows up from the origin, flat side towards x, and curls towards +x.
Model Leaf(float length, float width, float curlDegrees, Color base = kLeafDark, Color tip = kLeafLight);
/// `count` copies of a leaf around the y axis, leaning outwards from `root`, which is (radius, y).
Model Whorl(const Model& leaf, int count, float leanDegrees, Vector2 root, float turnDegrees = 0);
/// A short curved stalk that stands on the y axis at `y`.
Model Stalk(float y, float length, float radius, Color color);

/// The direction of a point as a share of a full turn.
float Turn(Vector2 point);
/// Turns a point back into the one of `count` sectors that is centred on +x, so that one motif repeats all round.
Vector2 Wheel(Vector2 point, int count, float phase = 0);
/// How much an ellipse covers a point.
float Oval(Vector2 point, Vector2 centre, Vector2 radii, float softness = 0.25f);
/// How much a drop covers a point; its tip points towards -x.
float Pip(Vector2 point, Vector2 centre, Vector2 radii);
/// A point's offset from the middle of its cell in a brick pattern over a skin, in cells.
Vector2 Staggered(Vector2 uv, int columns, int rows);
/// Fine streaks that run outwards from the middle of a cut face, 0 to 1.
float Rays(Vector2 point, int count);

}  // namespace julienne::content

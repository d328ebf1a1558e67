#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace julienne::content {

/// A line in the plane: the profile of a lathe or the outline of an extrusion.
using Outline = std::vector<Vector2>;
/// A line in space, for sweeps.
using Path = std::vector<Vector3>;

/// A smooth open curve through the points, with `steps` segments between each two.
Outline Spline(const Outline& points, int steps = 4);
/// A smooth closed curve through the points.
Outline ClosedSpline(const Outline& points, int steps = 4);
/// A smooth open curve through points in space.
Path SplinePath(const Path& points, int steps = 4);

/// An open polyline with its inner corners rounded; `radius` is how far from a corner the rounding starts.
Outline Fillet(const Outline& points, float radius, int steps = 3);
/// A polygon with all its corners rounded.
Outline ClosedFillet(const Outline& points, float radius, int steps = 3);

/// An arc about `centre`, both ends included; angles run from +x towards +y.
Outline Arc(Vector2 centre, float radius, float fromDegrees, float toDegrees, int steps = 8);
Outline Circle(float radius, int segments = 24, Vector2 centre = {});
Outline RoundedRectangle(Vector2 size, float radius, int steps = 4);
/// A star with sharp corners, its first tip on +y; pass it through `ClosedFillet` or `ClosedSpline` for a flower.
Outline Star(int tips, float outerRadius, float innerRadius);
/// A heart about `width` wide, its point towards -y.
Outline Heart(float width);

}  // namespace julienne::content

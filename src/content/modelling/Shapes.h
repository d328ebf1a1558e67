#pragma once

#include "content/modelling/Model.h"
#include "content/modelling/Paths.h"

// The parts that models start from. They are white, smoothly shaded, closed unless their input is open, and centred on
// the origin with y as their axis unless their input says otherwise.
namespace julienne::content {

/// Spins a profile of (radius, y) points about the y axis. Walk it from the middle of the underside outwards, up the
/// outside and, for a vessel, down the inside. Corners sharper than 50 degrees stay hard. u runs around, v along.
Model Lathe(const Outline& profile, int segments = 24);

Model Sphere(float radius, int segments = 20);
Model Ellipsoid(Vector3 radii, int segments = 20);
/// `height` includes both rounded ends.
Model Capsule(float radius, float height, int segments = 16);
Model Cylinder(float radius, float height, float bevel = 0.1f, int segments = 24);
Model Cone(float bottomRadius, float topRadius, float height, float bevel = 0.1f, int segments = 24);
/// Lies flat; `radius` is measured to the middle of the tube.
Model Torus(float radius, float tubeRadius, int segments = 24, int sides = 10);
/// `steps` is the number of facets in each half of a rounded edge: 1 gives 108 triangles, 2 gives 300.
Model RoundedBox(Vector3 size, float radius, int steps = 2);
/// Twelve triangles with hard edges, for what is far away or mostly hidden.
Model Block(Vector3 size);
/// A flat rectangle of (x, z) size that faces up, with uvs from 0 to 1.
Model Panel(Vector2 size);

/// A tube with rounded ends along a path; `radius` is given the share of the length, 0 to 1. u runs around, v along.
Model Sweep(const Path& path, const std::function<float(float)>& radius, int sides = 10);
Model Sweep(const Path& path, float radius, int sides = 10);
/// A straight tube with rounded ends between two points.
Model Rod(Vector3 from, Vector3 to, float radius, int sides = 10);

/// A slab lying flat: the outline's (x, y) become (x, z). `Rotate(-90, 0, 0)` stands it up as drawn, facing -z. The
/// outline and the holes may run either way round. Keep `bevel` below the radius of their corners. The uvs span the
/// outline's bounds.
Model Extrude(const Outline& outline, float height, float bevel = 0.1f, const std::vector<Outline>& holes = {},
              int bevelSteps = 2);

/// The sheet `point(u, v)` for u and v from 0 to 1. It faces cross(d/dv, d/du), and edges that meet are shaded as one.
Model Surface(const std::function<Vector3(float u, float v)>& point, int columns, int rows);

/// One lump of a `Blob`.
struct Ball {
    Vector3 centre;
    float radius;
    Color color{1, 1, 1, 1};
};

/// Balls melted together over a distance of `blend`, their colours too. `cells` is the resolution of the longest side.
Model Blob(const std::vector<Ball>& balls, float blend, int cells = 20);
/// The surface on which a signed distance (negative inside) is zero. It must lie within `bounds`.
Model Implicit(const std::function<float(Vector3)>& distance, const Bounds& bounds, int cells = 20);
/// The union of two signed distances with a fillet of size `blend`; `-SmoothUnion(-a, b, blend)` carves b out of a.
float SmoothUnion(float a, float b, float blend);

}  // namespace julienne::content

#pragma once

#include <functional>
#include <vector>

#include "engine/render/Mesh.h"

namespace julienne::content {

/// A triangle model under construction. It is a value: every operation gives a changed copy, so one part can be placed
/// many times, and `+` merges parts into what becomes a single draw call. Shapes.h has the parts to start from.
class [[nodiscard]] Model {
public:
    struct Vertex {
        Vector3 position;
        Vector3 normal{};
        Vector2 uv{};
        Color color{1, 1, 1, 1};
    };

    std::vector<Vertex> vertices;
    /// Three per triangle; cross(second - first, third - first) points outwards.
    std::vector<int> indices;

    Model& operator+=(const Model& part);
    friend Model operator+(Model whole, const Model& part) { return std::move(whole += part); }

    Model Move(Vector3 offset) const;
    Model Move(float x, float y, float z) const { return Move(Vector3(x, y, z)); }
    /// Euler degrees about the origin, in the engine's order: z, x, y.
    Model Rotate(float x, float y, float z) const;
    /// Turns the model so that its y axis points along `direction`.
    Model Aim(Vector3 direction) const;
    /// Negative factors mirror; the surface keeps facing outwards.
    Model Scale(Vector3 factors) const;
    Model Scale(float x, float y, float z) const { return Scale(Vector3(x, y, z)); }
    Model Scale(float factor) const { return Scale(Vector3::One() * factor); }
    /// Moves the middle of the bounds to the origin.
    Model Centre() const;
    /// Moves the lowest point to y = 0.
    Model Ground() const;

    /// The model together with its mirror image across x = 0.
    Model MirrorX() const;
    /// `count` copies turned evenly about the y axis.
    Model Ring(int count) const;
    /// `count` copies, each `step` further than the last; the first stays in place.
    Model Repeat(int count, Vector3 step) const;

    /// Moves every point through a smooth function. Normals follow and hard edges stay hard.
    Model Deform(const std::function<Vector3(Vector3)>& move) const;
    /// Curls the y axis towards +x, by `degrees` over the model's height; y = 0 stays in place.
    Model Bend(float degrees) const;
    /// Scales x and z from `bottom` at the lowest point to `top` at the highest.
    Model Taper(float bottom, float top) const;
    /// Turns about the y axis, by `degrees` over the model's height.
    Model Twist(float degrees) const;
    /// Makes the surface lumpy: `amount` in units, `frequency` in lumps per unit.
    Model Roughen(float amount, float frequency, int seed = 0) const;
    /// Recomputes normals from the triangles; edges sharper than `creaseDegrees` stay hard.
    Model Smooth(float creaseDegrees = 180) const;
    /// Turns the surface inside out, for rooms and cavities.
    Model Invert() const;

    Model Paint(Color color) const;
    /// Colours each vertex; the pattern is only as fine as the triangles. Use a texture for anything finer.
    Model Paint(const std::function<Color(const Vertex&)>& color) const;
    /// Blends from `bottom` at the lowest point to `top` at the highest.
    Model Gradient(Color bottom, Color top) const;
    Model MapUv(const std::function<Vector2(const Vertex&)>& uv) const;
    /// Projects a repeating texture along each vertex's main axis, one repeat every `tileSize` units.
    Model BoxUv(float tileSize) const;

    Bounds GetBounds() const;
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    /// A new mesh with positions, normals, colours and uvs.
    MeshPtr ToMesh() const;
};

}  // namespace julienne::content

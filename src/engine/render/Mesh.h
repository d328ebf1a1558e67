#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace julienne {

/// Triangles kept in main memory, where the knife and the physics can read them. They reach the GPU when first drawn.
/// A triangle faces along Cross(second - first, third - first). Each optional channel is empty or as long as
/// `vertices`. Call `Changed` after filling or editing the arrays.
class Mesh {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Color32> colors;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uv;
    /// Three vertex indices a triangle.
    std::vector<int> triangles;

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }

    /// Measures the bounds again and tells renderers and colliders that their copies are stale.
    void Changed();
    const Bounds& GetBounds() const { return _bounds; }
    /// Differs after every `Changed`, also from that of any other mesh but a plain copy.
    std::uint64_t Version() const { return _version; }

    /// Area-weighted normals, smooth wherever triangles share a vertex.
    void RecalculateNormals();
    /// The enclosed volume of a closed mesh; negative when it is inside out.
    float Volume() const;

private:
    Bounds _bounds;
    std::uint64_t _version = 0;
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// Finishes a mesh and makes it shareable.
MeshPtr Share(Mesh mesh);

}  // namespace julienne

#pragma once

#include <GLES3/gl3.h>

#include <unordered_map>

#include "engine/render/Mesh.h"

namespace julienne {

/// The GPU's copies of meshes. Shared meshes are kept while they live and sent again after a change; meshes made for
/// one frame go through a buffer that is refilled for each draw.
class GlMeshes {
public:
    struct Buffers {
        GLuint vertexArray = 0;
        int indexCount = 0;
    };

    GlMeshes();
    GlMeshes(const GlMeshes&) = delete;
    ~GlMeshes();

    /// Uploads the mesh if the GPU has no current copy.
    Buffers Get(const MeshPtr& mesh);
    /// For a mesh of this frame only.
    Buffers Stream(const Mesh& mesh);
    /// Lets go of the copies of meshes that no one holds any more.
    void Prune();

private:
    struct Stored {
        std::weak_ptr<const Mesh> mesh;
        std::uint64_t version = 0;
        GLuint vertexArray = 0, vertices = 0, indices = 0;
        int indexCount = 0;
    };

    /// Returns the number of indices that it kept.
    static int Fill(const Mesh& mesh, GLuint vertexArray, GLuint vertices, GLuint indices, GLenum usage);

    std::unordered_map<const Mesh*, Stored> _stored;
    GLuint _streamArray = 0, _streamVertices = 0, _streamIndices = 0;
};

}  // namespace julienne

#pragma once

#include <GLES3/gl3.h>

#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"

namespace julienne {

/// The GPU's copies of meshes. Shared meshes are kept while they live and are drawn now and then, and sent again
/// after a change; meshes made for one frame go through a buffer that is refilled for each draw.
class GlMeshes {
public:
    struct Buffers {
        GLuint vertexArray = 0;
        int indexCount = 0;
        double usedAt = 0;
        std::int64_t bytes = 0;
    };

    GlMeshes();
    GlMeshes(const GlMeshes&) = delete;
    ~GlMeshes();

    /// The time that uses from now on are stamped with: the frame's, on the game's unscaled clock in seconds.
    void SetTime(double now) { _now = now; }
    /// Uploads the mesh if the GPU has no current copy.
    Buffers Get(const MeshPtr& mesh);
    /// For a mesh of this frame only.
    Buffers Stream(const Mesh& mesh);
    /// Lets go of the copies of meshes that no one holds any more, and of those last drawn at `unusedSince` or before,
    /// which are sent again when next drawn: about a millisecond a megabyte. Returns the bytes let go of.
    std::int64_t Prune(double unusedSince);
    void Count(GpuCopies& copies) const;

private:
    struct Stored {
        std::weak_ptr<const Mesh> mesh;
        std::uint64_t version = 0;
        GLuint vertexArray = 0, vertices = 0, indices = 0;
        int indexCount = 0;
        double usedAt = 0;
        std::int64_t bytes = 0;
    };

    /// Returns the number of indices that it kept.
    static int Fill(const Mesh& mesh, GLuint vertexArray, GLuint vertices, GLuint indices, GLenum usage);

    std::unordered_map<const Mesh*, Stored> _stored;
    GLuint _streamArray = 0, _streamVertices = 0, _streamIndices = 0;
    double _now = 0;
};

}  // namespace julienne

/*
 * Copies meshes into GL buffers and hands back the vertex array and index count to draw with. Get
 * keeps one copy per mesh address and refills it when the mesh or its version differs, while
 * Stream refills a single shared set on each call. Both go through Fill, which packs the vertices
 * into one interleaved layout. SetTime should come before the frame's Get calls, because their
 * stamps decide what Prune releases. The GL context must be current from construction to
 * destruction.
 */
#include "engine/render/gl/GlMeshes.h"

#include <cstddef>

namespace julienne {
namespace {

/// What the shaders' attributes read; see assets/shaders/common.glsl.
struct GpuVertex {
    // These bytes go to the GPU as they are, so a change of field or type must be matched in
    // DescribeLayout.
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Vector4 tangent;
    Color32 color;
};

// Records into the vertex array and the array buffer bound at the moment, so both must be bound
// first.
void DescribeLayout() {
    constexpr auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
    // With a buffer bound, GL takes this pointer as a byte offset into it.
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, tangent)));
    glEnableVertexAttribArray(4);
    // Normalised: a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(GpuVertex, color)));
}

}  // namespace

GlMeshes::GlMeshes() {
    glGenVertexArrays(1, &_streamArray);
    glGenBuffers(1, &_streamVertices);
    glGenBuffers(1, &_streamIndices);
    glBindVertexArray(_streamArray);
    glBindBuffer(GL_ARRAY_BUFFER, _streamVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _streamIndices);
    DescribeLayout();
    // Unbound so that a later index buffer binding cannot alter this array.
    glBindVertexArray(0);
}

GlMeshes::~GlMeshes() {
    for (auto& [key, stored] : _stored) {
        glDeleteVertexArrays(1, &stored.vertexArray);
        glDeleteBuffers(1, &stored.vertices);
        glDeleteBuffers(1, &stored.indices);
    }
    glDeleteVertexArrays(1, &_streamArray);
    glDeleteBuffers(1, &_streamVertices);
    glDeleteBuffers(1, &_streamIndices);
}

int GlMeshes::Fill(const Mesh& mesh, GLuint vertexArray, GLuint vertices, GLuint indices, GLenum usage) {
    const std::size_t count = mesh.vertices.size();
    std::vector<GpuVertex> packed(count);
    // An attribute counts only if it has exactly one entry per vertex; otherwise the defaults
    // below are used for the whole mesh.
    const bool hasNormals = mesh.normals.size() == count, hasUv = mesh.uv.size() == count;
    const bool hasTangents = mesh.tangents.size() == count, hasColors = mesh.colors.size() == count;
    for (std::size_t i = 0; i < count; ++i) {
        GpuVertex& vertex = packed[i];
        vertex.position = mesh.vertices[i];
        vertex.normal = hasNormals ? mesh.normals[i] : Vector3::Up();
        if (hasUv) vertex.uv = mesh.uv[i];
        if (hasTangents) vertex.tangent = mesh.tangents[i];
        vertex.color = hasColors ? mesh.colors[i] : Color32{};
    }
    // Indices outside the mesh would read beyond the buffer; they are dropped with their triangle.
    std::vector<GLuint> triangles;
    triangles.reserve(mesh.triangles.size());
    // Leftover indices are ignored: with 7 of them, i takes 0 and 3, and the last one is dropped.
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        const int limit = static_cast<int>(count);
        if (a < 0 || b < 0 || c < 0 || a >= limit || b >= limit || c >= limit) continue;
        triangles.insert(triangles.end(), {static_cast<GLuint>(a), static_cast<GLuint>(b), static_cast<GLuint>(c)});
    }
    // Comes before the index buffer is bound, because that binding is stored in the vertex array.
    // For a new mesh in Get, this is where the two are first joined. The array stays bound on
    // return, and the callers unbind it.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(GpuVertex)), packed.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(GLuint)), triangles.data(),
                 usage);
    return static_cast<int>(triangles.size());
}

// The mesh must not be null.
GlMeshes::Buffers GlMeshes::Get(const MeshPtr& mesh) {
    Stored& stored = _stored[mesh.get()];
    // Stamped even when nothing is uploaded, as drawing from a current copy is also a use.
    stored.usedAt = _now;
    // The address may belong to a new mesh once the old one has gone.
    const bool isSame = !stored.mesh.expired() && stored.mesh.lock() == mesh;
    if (isSame && stored.version == mesh->Version() && stored.vertexArray)
        return {stored.vertexArray, stored.indexCount};
    // A changed mesh, or a new one at an old address, reuses the GL objects and just refills them.
    if (!stored.vertexArray) {
        glGenVertexArrays(1, &stored.vertexArray);
        glGenBuffers(1, &stored.vertices);
        glGenBuffers(1, &stored.indices);
        glBindVertexArray(stored.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, stored.vertices);
        DescribeLayout();
    }
    // Held weakly, so the copy does not keep the mesh alive and Prune can tell when it has gone.
    stored.mesh = mesh;
    stored.version = mesh->Version();
    stored.indexCount = Fill(*mesh, stored.vertexArray, stored.vertices, stored.indices, GL_STATIC_DRAW);
    // Counts the indices that Fill kept: 4 vertices and 6 indices make four GpuVertex plus 24
    // bytes.
    stored.bytes = static_cast<std::int64_t>(mesh->vertices.size() * sizeof(GpuVertex)) +
                   std::int64_t{stored.indexCount} * static_cast<std::int64_t>(sizeof(GLuint));
    glBindVertexArray(0);
    return {stored.vertexArray, stored.indexCount};
}

// The next call overwrites these buffers, so draw the result before streaming another mesh.
GlMeshes::Buffers GlMeshes::Stream(const Mesh& mesh) {
    const int count = Fill(mesh, _streamArray, _streamVertices, _streamIndices, GL_STREAM_DRAW);
    glBindVertexArray(0);
    return {_streamArray, count};
}

std::int64_t GlMeshes::Prune(double unusedSince) {
    std::int64_t released = 0;
    for (auto at = _stored.begin(); at != _stored.end();) {
        // With unusedSince 10, a live mesh stamped 10.5 stays and one stamped 10 goes.
        if (!at->second.mesh.expired() && at->second.usedAt > unusedSince) {
            ++at;
            continue;
        }
        glDeleteVertexArrays(1, &at->second.vertexArray);
        glDeleteBuffers(1, &at->second.vertices);
        glDeleteBuffers(1, &at->second.indices);
        released += at->second.bytes;
        // Erasing yields the next entry, so the loop steps forward by itself only for entries it
        // keeps.
        at = _stored.erase(at);
    }
    return released;
}

// Adds to the totals passed in without resetting them. The stream buffers are not included, while
// copies of dead meshes count until they are pruned.
void GlMeshes::Count(GpuCopies& copies) const {
    for (const auto& [key, stored] : _stored) {
        ++copies.meshes;
        copies.meshBytes += stored.bytes;
    }
}

}  // namespace julienne

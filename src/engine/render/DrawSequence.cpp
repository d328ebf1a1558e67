/*
 * Builds an ordered list of steps, each holding either one batch of flat triangles or a run of
 * renderers' items. AddTriangles and AddQuads both go through AddVertices, which extends the open
 * batch or starts a new step, and then add indices to that batch. AddRenderer closes the batch, so
 * painting order follows the order of the calls.
 */
#include "engine/render/DrawSequence.h"

#include "engine/render/Renderer.h"
#include "engine/render/StandardMaterials.h"

namespace julienne {
namespace {

PropertyId MainTexture() {
    static const PropertyId id("_MainTex");
    return id;
}

DrawItem BatchItem(std::shared_ptr<Mesh> mesh, const FlatStyle& style) {
    DrawItem item;
    item.mesh = std::move(mesh);
    // The style's own material wins; failing that, distance fields get the text material and the
    // rest the flat one.
    item.material =
        style.material ? style.material : (style.distanceField ? StandardMaterials::Text() : StandardMaterials::Flat());
    if (style.texture) item.overrides.SetTexture(MainTexture(), style.texture);
    item.transient = true;
    return item;
}

}  // namespace

void DrawSequence::AddTriangles(std::span<const FlatVertex> vertices, std::span<const int> indices,
                                const FlatStyle& style) {
    if (vertices.empty() || indices.empty()) return;
    const int first = AddVertices(vertices, style);
    std::vector<int>& triangles = _batch->triangles;
    triangles.reserve(triangles.size() + indices.size());
    // Shifts the caller's indices past the vertices already in the batch: with 8 there, index 2
    // becomes 10.
    for (const int index : indices) triangles.push_back(first + index);
}

void DrawSequence::AddQuads(std::span<const FlatVertex> corners, const FlatStyle& style) {
    // Leftover corners are ignored: 10 corners make 2 quads.
    const int quads = static_cast<int>(corners.size() / 4);
    if (quads == 0) return;
    const int first = AddVertices(corners.first(static_cast<std::size_t>(quads) * 4), style);
    std::vector<int>& triangles = _batch->triangles;
    for (int quad = 0; quad < quads; ++quad) {
        const int at = first + quad * 4;
        // Splits the quad along the diagonal from its first corner to its third.
        triangles.insert(triangles.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
    }
}

void DrawSequence::AddRenderer(const Renderer& renderer) {
    if (!renderer.IsActiveAndEnabled()) return;
    _claimed.push_back(&renderer);
    // Flat triangles added later must start a new step even in the same style, or they would be
    // painted beneath this renderer.
    _batch = nullptr;
    if (_steps.empty() || _steps.back().flat) _steps.push_back({});
    const std::size_t before = _steps.back().items.size();
    renderer.Collect(_view, _steps.back().items);
    // Removes the step again if it was opened for this renderer and stayed empty. The renderer
    // remains claimed all the same.
    if (_steps.back().items.empty() && before == 0) _steps.pop_back();
}

int DrawSequence::AddVertices(std::span<const FlatVertex> vertices, const FlatStyle& style) {
    if (!_batch || !(style == _batchStyle)) {
        _batch = std::make_shared<Mesh>();
        _batchStyle = style;
        _steps.push_back({{BatchItem(_batch, style)}, true});
    }
    Mesh& mesh = *_batch;
    const int first = mesh.VertexCount();
    // While a batch is open, its item is the last one of the last step, since AddRenderer closes
    // the batch before it adds steps.
    DrawItem& item = _steps.back().items.back();
    for (const FlatVertex& vertex : vertices) {
        // Bounds start at the first vertex; default ones could take in a point that no triangle
        // touches.
        if (mesh.vertices.empty()) item.bounds = {vertex.position, {}};
        item.bounds.Encapsulate(vertex.position);
        mesh.vertices.push_back(vertex.position);
        mesh.uv.push_back(vertex.uv);
        mesh.colors.push_back(vertex.color);
        // The distance field's edge and blur ride in the tangent channel, which flat triangles have no use for.
        mesh.tangents.push_back({vertex.edge, vertex.softness, 0, 0});
    }
    return first;
}

}  // namespace julienne

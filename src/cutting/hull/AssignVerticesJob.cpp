/*
 * Splits vertex channels by the side of a plane in one pass over the positions, recording for each
 * vertex its side and its index within that half.
 */
#include "cutting/hull/AssignVerticesJob.h"

namespace julienne::Cleavix {

void AssignVerticesJob::Execute() {
    const size_t count = _vertices.size();
    outVertexAbovePlane.assign(count, false);
    outOldToNewVertexMap.assign(count, 0);
    // A channel shorter than the positions gives nothing for the missing indices, so an absent one
    // stays empty in both halves.
    const auto deal = [](const auto& values, size_t i, auto& into) {
        if (i < values.size()) into.push_back(values[i]);
    };
    for (size_t i = 0; i < count; ++i) {
        // A vertex exactly on the plane counts as above and goes to A.
        const bool above = Dot(_vertices[i] - pointOnPlane, planeNormal) >= 0;
        outVertexAbovePlane[i] = above;
        // Read before the position is added, so the size is the index the vertex is about to get.
        // For sides above, below, above the map becomes 0, 0, 1.
        outOldToNewVertexMap[i] = static_cast<int>((above ? _verticesA : _verticesB).size());
        deal(_vertices, i, above ? _verticesA : _verticesB);
        deal(_normales, i, above ? _normalesA : _normalesB);
        deal(_tangents, i, above ? _tangentsA : _tangentsB);
        deal(_uvs, i, above ? _uvsA : _uvsB);
    }
}

}  // namespace julienne::Cleavix

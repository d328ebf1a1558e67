#pragma once

#include <algorithm>
#include <map>
#include <numeric>

#include "engine/render/Mesh.h"

namespace julienne {

/// For each vertex, one representative of all the vertices at its position, give or take rounding.
inline std::vector<int> WeldedVertices(const Mesh& mesh) {
    constexpr float kTolerance = 3e-5f;
    const std::vector<Vector3>& at = mesh.vertices;
    std::vector<int> group(at.size());
    std::iota(group.begin(), group.end(), 0);
    std::vector<int> byX = group;
    std::ranges::sort(byX, {}, [&](int i) { return at[i].x; });
    const auto root = [&](int i) {
        while (group[i] != i) i = group[i] = group[group[i]];
        return i;
    };
    for (size_t a = 0; a < byX.size(); ++a) {
        for (size_t b = a + 1; b < byX.size() && at[byX[b]].x - at[byX[a]].x < kTolerance; ++b) {
            if (Distance(at[byX[a]], at[byX[b]]) < kTolerance) group[root(byX[a])] = root(byX[b]);
        }
    }
    for (size_t i = 0; i < group.size(); ++i) group[i] = root(static_cast<int>(i));
    return group;
}

/// Whether every edge is walked as often one way as the other.
inline bool IsClosed(const Mesh& mesh) {
    const std::vector<int> welded = WeldedVertices(mesh);
    std::map<std::pair<int, int>, int> balance;
    for (size_t i = 0; i < mesh.triangles.size(); ++i) {
        const int from = welded[mesh.triangles[i]], to = welded[mesh.triangles[i - i % 3 + (i + 1) % 3]];
        if (from != to) balance[std::minmax(from, to)] += from < to ? 1 : -1;
    }
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

inline bool IsFinite(const Mesh& mesh) {
    return std::ranges::all_of(mesh.vertices, &Vector3::IsFinite) &&
           std::ranges::all_of(mesh.normals, &Vector3::IsFinite) &&
           std::ranges::all_of(mesh.uv, [](Vector2 uv) { return Vector3(uv).IsFinite(); });
}

/// The area of the triangles that face away from their own normals. In a cap they are what spills over the outline.
inline float BackwardArea(const Mesh& mesh) {
    float area = 0;
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        const Vector3 face = Cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
        if (Dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0) area += face.Magnitude() / 2;
    }
    return area;
}

}  // namespace julienne

#include "engine/render/Mesh.h"

namespace julienne {

void Mesh::Changed() {
    static std::uint64_t lastVersion = 0;
    _version = ++lastVersion;

    Vector3 low = vertices.empty() ? Vector3{} : vertices.front();
    Vector3 high = low;
    for (const Vector3 vertex : vertices) {
        low = Min(low, vertex);
        high = Max(high, vertex);
    }
    _bounds = Bounds::FromMinMax(low, high);
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), {});
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3 first = vertices[triangles[i]];
        const Vector3 area = Cross(vertices[triangles[i + 1]] - first, vertices[triangles[i + 2]] - first);
        for (size_t corner = i; corner < i + 3; ++corner) normals[triangles[corner]] += area;
    }
    for (Vector3& normal : normals) {
        // Not Normalized(): the areas of tiny triangles lie below its threshold.
        const float length = normal.Magnitude();
        normal = length > 0.0f ? normal / length : Vector3::Up();
    }
}

float Mesh::Volume() const {
    double sum = 0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3 origin = vertices.front();
        sum += Dot(vertices[triangles[i]] - origin,
                   Cross(vertices[triangles[i + 1]] - origin, vertices[triangles[i + 2]] - origin));
    }
    return static_cast<float>(sum / 6);
}

MeshPtr Share(Mesh mesh) {
    mesh.Changed();
    // Arrays filled a vertex at a time hold up to twice their size, and a shared mesh may be kept for the whole run.
    mesh.vertices.shrink_to_fit();
    mesh.normals.shrink_to_fit();
    mesh.colors.shrink_to_fit();
    mesh.tangents.shrink_to_fit();
    mesh.uv.shrink_to_fit();
    mesh.triangles.shrink_to_fit();
    return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace julienne

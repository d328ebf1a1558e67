/*
 * Builds smooth meshes from one shared sphere grid and puts them on nodes for a simple scene.
 * `Sphere` and `RoundedBox` differ only in the function that maps a unit direction to a surface
 * point; the grid, normals, uv and triangles come from `Rounded`. `Kitchen` makes a camera and a
 * floor and returns pointers to them, and further models are added with `AddModel`.
 */
#include "support/RenderScene.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace julienne::render_scene {
namespace {

/// A sphere whose points are pushed out to `shape`, with the sphere's own normals, which suits rounded shapes.
MeshPtr Rounded(int rings, Color color, const std::function<Vector3(Vector3)>& shape) {
    Mesh mesh;
    const int segments = rings * 2;
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = kPi * static_cast<float>(ring) / static_cast<float>(rings);
        // Runs one past the last segment: the seam's vertices are doubled, as the same point needs
        // u = 0 on one side and u = 1 on the other.
        for (int segment = 0; segment <= segments; ++segment) {
            const float around = 2 * kPi * static_cast<float>(segment) / static_cast<float>(segments);
            const Vector3 direction{std::sin(polar) * std::cos(around), std::cos(polar),
                                    std::sin(polar) * std::sin(around)};
            mesh.vertices.push_back(shape(direction));
            mesh.normals.push_back(direction);
            mesh.uv.push_back({static_cast<float>(segment) / segments, 1 - static_cast<float>(ring) / rings});
            mesh.colors.push_back(color);
        }
    }
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            // A ring holds `segments + 1` vertices, so `b` lies directly below `a` on the next
            // ring. With 24 rings a row is 49 long, and ring 1 starts at 49.
            const int a = ring * (segments + 1) + segment, b = a + segments + 1;
            // Outward along Cross(second - first, third - first).
            mesh.triangles.insert(mesh.triangles.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    return Share(std::move(mesh));
}

}  // namespace

MeshPtr Sphere(float radius, Color color, int rings) {
    return Rounded(rings, color, [radius](Vector3 direction) { return direction * radius; });
}

MeshPtr RoundedBox(Vector3 size, float radius, Color color, int rings) {
    // A radius above half the size would turn the inner box inside out, and `std::clamp` needs its
    // low bound not above its high one. Such an axis shrinks to 0 and the shape is then `radius`
    // thick there.
    const Vector3 inner = Max(size * 0.5f - Vector3{radius, radius, radius}, {});
    return Rounded(rings, color, [inner, radius](Vector3 direction) {
        // The inner box's nearest point along the direction, pushed out by the rounding.
        const float reach = 1e4f;
        const Vector3 far = direction * reach;
        const Vector3 core{std::clamp(far.x, -inner.x, inner.x), std::clamp(far.y, -inner.y, inner.y),
                           std::clamp(far.z, -inner.z, inner.z)};
        return core + direction * radius;
    });
}

MeshPtr Floor(float size, Color color) {
    Mesh mesh;
    const float half = size / 2;
    mesh.vertices = {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}};
    mesh.normals.assign(4, Vector3::Up());
    mesh.colors.assign(4, color);
    mesh.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Wound by the same rule as `Rounded`: the cross product of the first triangle's edges points
    // up, like the normals.
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    return Share(std::move(mesh));
}

Scene Kitchen(Vector3 cameraPosition) {
    Scene scene;
    Node& eye = Node::Create("Camera");
    // The position is set first, because the direction to the target depends on it.
    eye.SetPosition(cameraPosition).LookAt({0, 2, 0});
    scene.camera = &eye.Add<Camera>([](Camera& camera) {
        camera.fieldOfView = 40;
        camera.background = Color::Hex(0x9FE0C8);
    });
    scene.floor = &AddModel("Floor", Floor(80, Color::Hex(0xFFF4E0)), {}).GetNode();
    return scene;
}

MeshRenderer& AddModel(const std::string& name, MeshPtr mesh, Vector3 position, MaterialPtr material) {
    Node& node = Node::Create(name);
    node.SetPosition(position);
    return MeshRenderer::AddTo(node, std::move(mesh), std::move(material));
}

}  // namespace julienne::render_scene

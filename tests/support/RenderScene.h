#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace julienne {

/// Smooth shapes and a small lit kitchen scene, shared by the renderer's tests and benchmarks.
namespace render_scene {

/// Centred on the origin, with smooth normals and one colour.
MeshPtr Sphere(float radius, Color color, int rings = 24);
/// A box whose edges are rounded by `radius`.
MeshPtr RoundedBox(Vector3 size, float radius, Color color, int rings = 16);
/// A flat square in the xz plane, facing up.
MeshPtr Floor(float size, Color color);

struct Scene {
    Camera* camera = nullptr;
    Node* floor = nullptr;
};

/// A camera above and in front of the origin, looking down at it, and a floor at y = 0.
Scene Kitchen(Vector3 cameraPosition = {0, 22, -30});
/// A lit model on a node of its own.
MeshRenderer& AddModel(const std::string& name, MeshPtr mesh, Vector3 position, MaterialPtr material = nullptr);

}  // namespace render_scene
}  // namespace julienne

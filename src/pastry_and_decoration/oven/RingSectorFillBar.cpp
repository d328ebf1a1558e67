#include "pastry_and_decoration/oven/RingSectorFillBar.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace julienne {

void RingSectorFillBar::OnCreate() {
    if (_fill < 0) UpdateFill(0, true);
}

void RingSectorFillBar::UpdateFill(float factor, bool /*immediately*/) {
    const float fill = std::clamp(factor, 0.0f, 1.0f);
    if (fill == _fill) return;
    _fill = fill;
    MeshRenderer* renderer = Get<MeshRenderer>();
    if (!renderer) return;
    Mesh mesh;
    const int steps = std::max(1, static_cast<int>(std::ceil(static_cast<float>(segments) * fill)));
    if (fill > 0) {
        for (int i = 0; i <= steps; ++i) {
            // The same turn as the hand's: a rotation about x from the top.
            const Quaternion turn = Quaternion::Euler({360.0f * fill * static_cast<float>(i) / steps, 0, 0});
            mesh.vertices.push_back(turn * Vector3(0, innerRadius, 0));
            mesh.vertices.push_back(turn * Vector3(0, outerRadius, 0));
            mesh.normals.push_back(Vector3::Right());
            mesh.normals.push_back(Vector3::Right());
        }
        for (int i = 0; i < steps; ++i) {
            const int a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
            // Both faces, so the sector shows whichever way the hand turns on the screen.
            mesh.triangles.insert(mesh.triangles.end(), {a, b, c, c, b, d, a, c, b, c, d, b});
        }
    }
    mesh.Changed();
    renderer->mesh = Share(std::move(mesh));
}

}  // namespace julienne

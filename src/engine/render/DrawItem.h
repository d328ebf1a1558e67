#pragma once

#include "engine/math/Matrix4.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace julienne {

/// One mesh as it is to be drawn. It owns all it needs, so it may outlive the renderer that made it.
struct DrawItem {
    MeshPtr mesh;
    std::shared_ptr<const Material> material;
    PropertyBlock overrides;
    Matrix4 toWorld;
    /// In world space.
    Bounds bounds;
    int sortingOrder = 0;
    bool castShadows = false;
    bool receiveShadows = false;
    /// The mesh was made for this frame only, so the GPU keeps no copy.
    bool transient = false;
};

}  // namespace julienne

#pragma once

#include "content/foods/FoodTable.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Texture.h"

namespace julienne {
class FleshUvMapper;
}

namespace julienne::content {

/// A food's design made into one closed mesh and one texture, which holds the skin and the cut faces. The mesh is
/// centred on the middle of its bounds. Long foods lie along z, stalk towards +z; round ones stand; slabs lie flat.
class FoodModel {
public:
    /// Built once a process.
    static const FoodModel& Of(const Food& food);

    explicit FoodModel(const FoodDesign& design);

    void Configure(FleshUvMapper& mapper) const;
    /// What a cut leaves behind a plane, with its cut face; null when that is nothing.
    MeshPtr Slice(Vector3 point, Vector3 normal) const;

    MeshPtr mesh;
    TexturePtr texture;
    /// From its base to its stalk.
    Vector3 axis;
    /// What its icon shows, and in which pose.
    MeshPtr iconMesh;
    Quaternion iconRotation;

private:
    MeshPtr _body;
    float _alongCosine;
    float _coreDepth;
};

}  // namespace julienne::content

#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace julienne::Cleavix {

class ColorMapper;
class IHull;
class UvMapper;

/// The two halves of a split, either of which may be empty.
struct SplitResult {
    /// The half on the side that the plane's normal points to.
    std::unique_ptr<IHull> resultA;
    std::unique_ptr<IHull> resultB;
    /// The middle of the cap; zero when there is none.
    Vector3 center;
};

/// The cut-ready form of a mesh.
class IHull {
public:
    virtual ~IHull() = default;

    virtual bool IsEmpty() const = 0;
    /// A new mesh, or null for a rejected half.
    virtual MeshPtr GetMesh() const = 0;
    /// The normal may have any length; zero means up. Either mapper may be null.
    virtual SplitResult Split(Vector3 localPointOnPlane, Vector3 localPlaneNormal, bool fillCut,
                              const UvMapper* uvMapper, const ColorMapper* colorMapper) = 0;
};

}  // namespace julienne::Cleavix

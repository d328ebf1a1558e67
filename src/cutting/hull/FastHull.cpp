/*
 * Cuts a mesh into two new hulls by running a `MeshSplitter` over it. The splitter reads this
 * hull's mesh and fills two fresh ones; vertices are dealt first, then triangles, then the cap if
 * one is wanted, and the thickness check comes last.
 */
#include "cutting/hull/FastHull.h"

#include "cutting/hull/MeshSplitter.h"
#include "cutting/hull/Triangulator.h"
#include "engine/core/Service.h"

namespace julienne::Cleavix {

ValidityLimits& FastHull::Limits() { return Service<ValidityLimits>(); }

bool FastHull::IsEmpty() const { return !_isValid || _mesh.vertices.size() < 3 || _mesh.triangles.size() < 3; }

MeshPtr FastHull::GetMesh() const { return _isValid ? Share(_mesh) : nullptr; }

SplitResult FastHull::Split(Vector3 localPointOnPlane, Vector3 localPlaneNormal, bool fillCut, const UvMapper* uvMapper,
                            const ColorMapper* colorMapper) {
    Mesh a, b;
    MeshSplitter splitter(HullView::Of(_mesh), localPointOnPlane, localPlaneNormal, HullLists::Of(a), HullLists::Of(b));
    splitter.AssignVertices();
    splitter.AssignTriangles();
    // Stays zero when no cap is filled.
    Vector3 center;
    if (fillCut && splitter.HasMappers(uvMapper, colorMapper)) {
        CutOutline outline;
        center = splitter.FillCutEdges(uvMapper, colorMapper, &Triangulator::FillCap, outline);
    }
    // Read at each split, so changed limits apply from the next cut on, also to hulls made
    // earlier.
    const ValidityLimits& limits = Limits();
    const MeshSplitter::Validity validity =
        splitter.ValidateOutput(limits.smallestValidLength, limits.smallestValidRatio);
    // The splitter works on the lists of `a` and `b`, so they are moved out only after its last
    // call. A half that fails the check is still returned, but reports itself empty and gives no
    // mesh.
    return {std::make_unique<FastHull>(std::move(a), validity.a), std::make_unique<FastHull>(std::move(b), validity.b),
            center};
}

}  // namespace julienne::Cleavix

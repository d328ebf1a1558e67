/*
 * Cuts a mesh in the same steps as `FastHull`, with a vertex job run beforehand on copies of the
 * mesh's channels. The halves themselves come from `MeshSplitter`, and the limits are the
 * constants of this class.
 */
#include "cutting/hull/FastHullJob.h"

#include "cutting/hull/AssignVerticesJob.h"
#include "cutting/hull/MeshSplitter.h"
#include "cutting/hull/Triangulator.h"

namespace julienne::Cleavix {

bool FastHullJob::IsEmpty() const { return !_isValid || _mesh.vertices.size() < 3 || _mesh.triangles.size() < 3; }

MeshPtr FastHullJob::GetMesh() const { return _isValid ? Share(_mesh) : nullptr; }

// The job owns copies of its input, so the hull's mesh is not touched. Its lists start empty, so
// `Copy`, which appends, leaves them equal to the channels.
void FastHullJob::RunAssignVerticesJob(Vector3 pointOnPlane, Vector3 planeNormal) const {
    AssignVerticesJob job{.pointOnPlane = pointOnPlane, .planeNormal = planeNormal};
    Copy(_mesh.vertices, job._vertices);
    Copy(_mesh.normals, job._normales);
    Copy(_mesh.tangents, job._tangents);
    Copy(_mesh.uv, job._uvs);
    job.Execute();
    // The job's lists go with it when it leaves scope.
}

SplitResult FastHullJob::Split(Vector3 localPointOnPlane, Vector3 localPlaneNormal, bool fillCut,
                               const UvMapper* uvMapper, const ColorMapper* colorMapper) {
    Mesh a, b;
    MeshSplitter splitter(HullView::Of(_mesh), localPointOnPlane, localPlaneNormal, HullLists::Of(a), HullLists::Of(b));
    // A zero normal would give a side test of 0 for every vertex and put them all above, so the
    // job gets the up axis instead.
    RunAssignVerticesJob(localPointOnPlane, localPlaneNormal == Vector3::Zero() ? Vector3::Up() : localPlaneNormal);
    splitter.AssignVertices();
    splitter.AssignTriangles();
    if (fillCut && splitter.HasMappers(uvMapper, colorMapper)) {
        CutOutline outline;
        splitter.FillCutEdges(uvMapper, colorMapper, &Triangulator::FillCap, outline);
    }
    // Checked after the cap is filled and before the meshes are moved into the halves. Each half
    // keeps its own flag, so one may be rejected while the other stays usable.
    const MeshSplitter::Validity validity = splitter.ValidateOutput(smallestValidLength, smallestValidRatio);
    return {std::make_unique<FastHullJob>(std::move(a), validity.a),
            std::make_unique<FastHullJob>(std::move(b), validity.b), Vector3::Zero()};
}

}  // namespace julienne::Cleavix

#pragma once

#include <optional>

#include "cutting/hull/ITriangulator.h"
#include "engine/math/Vector.h"

namespace julienne::Cleavix {

/// Closes a cut by ear clipping. Outlines run counter-clockwise about the plane normal and holes the other way; a hole
/// is bridged into the outline around it, and whatever cannot be clipped is fanned.
class Triangulator : public ITriangulator {
public:
    /// `edges` holds a start and an end point index per edge, loop after loop.
    Triangulator(std::vector<Vector3> points, std::vector<int> edges, Vector3 planeNormal);

    Triangulation Fill() override;

    /// A diagnostic: logs an error for each corner of the unfinished loops whose flag is out of date.
    void ValidateConcavities() const;

private:
    /// An edge of a loop, and whether the corner at its end is concave.
    struct Entry {
        /// Position in `_edges` of the edge's start.
        int edge;
        bool isConcave;
    };
    using Loop = std::vector<Entry>;

    struct LoopLocation {
        int loopIndex;
        int location;
    };

    void FindLoops();
    void FindConcavities();
    /// Returns the index of the loop to clip next.
    int ClipEars(int loopIndex);
    bool IsTriangleOverlappingLoop(int first, int second, int third, const Loop& loop) const;
    std::optional<LoopLocation> FindClosestPointInTriangle(int first, int second, int third, const Loop& loop) const;
    /// Returns the index that the swallowed hole had, if there was one in the triangle.
    std::optional<int> MergeLoops(int first, int second, int third, Loop& loop);
    void InsertLoop(int insertLocation, Loop& loop, int otherAnchorLocation, const Loop& otherLoop);
    void FillTriangle(int zero, int first, int second, int third, Loop& loop);
    void RemoveDuplicateEdges();
    Triangulation SetOutput();

    void UpdateConcavity(int index, Loop& loop) const;
    bool IsCornerConcave(int index, const Loop& loop) const;
    bool IsHole(const Loop& loop) const;
    bool IsLinePairConcave(Vector3 line0, Vector3 line1) const;
    /// Returns the new edge's position.
    int AddEdge(int start, int end);
    int Start(Entry entry) const { return _edges[entry.edge]; }
    int End(Entry entry) const { return _edges[entry.edge + 1]; }

    std::vector<Vector3> _points;
    std::vector<int> _edges;
    std::vector<int> _triangles;
    std::vector<int> _triangleEdges;
    std::vector<Loop> _loops;
    /// Positions of the second copy of each bridge, which the output leaves out.
    std::vector<int> _duplicateEdges;
    Vector3 _planeNormal;
    int _originalEdgeCount;
};

}  // namespace julienne::Cleavix

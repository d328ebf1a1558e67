#pragma once

#include <memory>
#include <optional>
#include <span>

#include "cutting/hull/HullListPools.h"
#include "cutting/hull/ITriangulator.h"
#include "engine/math/Vector.h"

namespace julienne::Cleavix {

struct CutOutline;

/// Closes a cut by ear clipping. Outlines run counter-clockwise about the plane normal and holes the other way; a hole
/// is bridged into the outline around it, and whatever cannot be clipped is fanned.
class Triangulator : public ITriangulator {
public:
    /// `edges` holds a start and an end point index per edge, loop after loop.
    Triangulator(std::vector<Vector3> points, std::vector<int> edges, Vector3 planeNormal);
    /// Works in lists taken from `pools` and gives them back at `Release`, or when it is destroyed.
    Triangulator(std::shared_ptr<HullListPools> pools, std::span<const Vector3> points, std::span<const int> edges,
                 Vector3 planeNormal);
    ~Triangulator() override { Release(); }
    Triangulator(const Triangulator&) = delete;
    Triangulator& operator=(const Triangulator&) = delete;

    Triangulation Fill() override;
    /// Returns the working lists to their pools, if they came from pools; only once.
    void Release();

    /// The cap triangles of a cut's outline, facing along the normal.
    static std::vector<int> FillCap(const CutOutline& outline, Vector3 planeNormal);

    /// A diagnostic: logs an error for each corner of the unfinished loops whose flag is out of date.
    void ValidateConcavities() const;

private:
    using Entry = LoopEntry;
    using Loop = std::vector<Entry>;

    struct LoopLocation {
        int loopIndex;
        int location;
    };

    void FindLoops();
    void FindConcavities();
    void PrepareDuplicateEdges() { _duplicateEdges.clear(); }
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
    Loop NewLoop() { return _pools ? _pools->loops.Pop() : Loop(); }
    void RemoveLoop(int loopIndex);

    /// Null when the lists are the triangulator's own.
    std::shared_ptr<HullListPools> _pools;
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

#pragma once

#include <memory>
#include <optional>
#include <span>

#include "cutting/hull/ITriangulator.h"
#include "cutting/hull/PooledLists.h"
#include "engine/math/Vector.h"

namespace julienne::Cleavix {

struct CutOutline;

/// Closes a cut by ear clipping. Outlines run counter-clockwise about the plane normal and holes the other way; a hole
/// is bridged into the outline around it, and whatever cannot be clipped is fanned.
class Triangulator : public ITriangulator {
public:
    /// Copies the outline. `edges` holds a start and an end point index per edge, loop after loop.
    Triangulator(std::span<const Vector3> points, std::span<const int> edges, Vector3 planeNormal)
        : Triangulator(Sources{}, points, edges, planeNormal) {}
    /// Works in lists taken from the scene's type pools and gives them back at `Release`, or when it is destroyed.
    static std::unique_ptr<Triangulator> Pooled(std::span<const Vector3> points, std::span<const int> edges,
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

    /// An edge of a loop: its position in `_edges`, and whether the corner at its end is concave.
    struct Entry {
        int edge;
        bool isConcave;
    };

private:
    using Loop = std::vector<Entry>;
    using LoopList = PooledList<Entry>;

    /// Where the working lists come from.
    struct Sources {
        Pool<PoolableVector3List>* vector3 = nullptr;
        Pool<PoolableIntList>* ints = nullptr;
        Pool<PoolableList<Entry>>* loops = nullptr;
    };

    Triangulator(Sources sources, std::span<const Vector3> points, std::span<const int> edges, Vector3 planeNormal);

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
    LoopList NewLoop() { return PopList(_sources.loops); }
    void RemoveLoop(int loopIndex);

    Sources _sources;
    bool _isPooled;
    bool _isReleased = false;
    /// The lists, which belong to no pool unless the triangulator is pooled.
    PooledList<Vector3> _pointsList = PopList(_sources.vector3);
    PooledList<int> _edgesList = PopList(_sources.ints);
    PooledList<int> _trianglesList = PopList(_sources.ints);
    PooledList<int> _triangleEdgesList = PopList(_sources.ints);
    PooledList<int> _duplicateEdgesList = PopList(_sources.ints);
    std::vector<Vector3>& _points = *_pointsList;
    std::vector<int>& _edges = *_edgesList;
    std::vector<int>& _triangles = *_trianglesList;
    std::vector<int>& _triangleEdges = *_triangleEdgesList;
    std::vector<LoopList> _loops;
    /// Positions of the second copy of each bridge, which the output leaves out.
    std::vector<int>& _duplicateEdges = *_duplicateEdgesList;
    Vector3 _planeNormal;
    int _originalEdgeCount;
};

}  // namespace julienne::Cleavix

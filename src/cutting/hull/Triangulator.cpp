/*
 * Turns the closed loops of a cut's outline into triangles by clipping one convex corner at a
 * time. A loop is a list of entries pointing into one flat edge list, two point indices per edge;
 * new edges are appended there, so earlier positions stay valid while clipping. `Fill` chains the
 * edges into loops, flags concave corners, clips and bridges, fans what is left, and drops doubled
 * bridge edges before positions become edge numbers. Clipping relies on the stored concavity
 * flags, so a step that reshapes a loop must refresh the corners it touched.
 */
#include "cutting/hull/Triangulator.h"

#include <utility>

#include "cutting/hull/CutOutline.h"
#include "cutting/hull/Tools.h"
#include "engine/core/Log.h"

namespace julienne::Cleavix {
namespace {

template <class List>
int Count(const List& list) {
    return static_cast<int>(list.size());
}

}  // namespace

// The list members are created by initialisers that read `_sources`, so it must stay declared
// ahead of them. One available pool is enough to count as pooled. `_originalEdgeCount` counts
// indices rather than edges: an outline of 4 edges gives 8.
Triangulator::Triangulator(Sources sources, std::span<const Vector3> points, std::span<const int> edges,
                           Vector3 planeNormal)
    : _sources(sources),
      _isPooled(sources.vector3 || sources.ints || sources.loops),
      _planeNormal(planeNormal),
      _originalEdgeCount(static_cast<int>(edges.size())) {
    _points.assign(points.begin(), points.end());
    _edges.assign(edges.begin(), edges.end());
}

std::unique_ptr<Triangulator> Triangulator::Pooled(std::span<const Vector3> points, std::span<const int> edges,
                                                   Vector3 planeNormal) {
    const Sources sources{ListPoolOf<Vector3>(), ListPoolOf<int>(), ListPoolOf<Entry>()};
    return std::unique_ptr<Triangulator>(new Triangulator(sources, points, edges, planeNormal));
}

// Loops leave from the back, so no erase shifts the others. The list references must not be used
// afterwards, since the lists are back with their pools.
void Triangulator::Release() {
    if (!_isPooled || std::exchange(_isReleased, true)) return;
    while (!_loops.empty()) RemoveLoop(Count(_loops) - 1);
    _pointsList->ReturnToPool();
    for (PooledList<int>* list : {&_edgesList, &_trianglesList, &_triangleEdgesList, &_duplicateEdgesList}) {
        (*list)->ReturnToPool();
    }
}

std::vector<int> Triangulator::FillCap(const CutOutline& outline, Vector3 planeNormal) {
    return Triangulator(outline.points, outline.edges, planeNormal).Fill().newTriangles;
}

// The fan at the end keeps the start of entry 1 as its common corner and removes one entry per
// triangle, so a leftover loop of five edges gives three triangles.
Triangulation Triangulator::Fill() {
    FindLoops();
    FindConcavities();
    PrepareDuplicateEdges();
    for (int loopIndex = 0; loopIndex < Count(_loops);) loopIndex = ClipEars(loopIndex);

    // Loops without an ear are fanned, so that the surface is closed whatever their shape.
    for (const LoopList& loop : _loops) {
        while (Count(*loop) > 2) FillTriangle(0, 1, 2, 3 % Count(*loop), *loop);
    }
    RemoveDuplicateEdges();
    return SetOutput();
}

void Triangulator::ValidateConcavities() const {
    for (const LoopList& list : _loops) {
        const Loop& loop = *list;
        const auto corner = [&](int i) { return _points[Start(loop[i % Count(loop)])]; };
        for (int i = 0; i < Count(loop); ++i) {
            const bool isConcave = IsLinePairConcave(corner(i + 1) - corner(i), corner(i + 2) - corner(i + 1));
            if (loop[i].isConcave != isConcave) Log::Error("Concavity not valid!");
        }
    }
}

// A loop ends when an edge returns to the loop's first point: edges 0 1, 1 2, 2 0, 3 4, 4 5, 5 3
// give two loops with positions 0, 2, 4 and 6, 8, 10. A broken chain is only logged, and a last
// loop that never closes is dropped.
void Triangulator::FindLoops() {
    LoopList loop = NewLoop();
    for (int edge = 0; edge + 1 < Count(_edges); edge += 2) {
        if (!loop->empty() && _edges[edge] != _edges[edge - 1]) Log::Error("The edges do not form an edge loop!");
        loop->push_back({edge, false});
        if (End(loop->back()) == Start(loop->front())) _loops.push_back(std::exchange(loop, NewLoop()));
    }
    loop->ReturnToPool();
}

void Triangulator::FindConcavities() {
    for (const LoopList& list : _loops) {
        Loop& loop = *list;
        const auto corner = [&](int i) { return _points[Start(loop[i % Count(loop)])]; };
        for (int i = 0; i < Count(loop); ++i) {
            // Entry i carries the flag of the corner at its end, which is corner i + 1, hence the
            // lines on either side of that corner.
            loop[i].isConcave = IsLinePairConcave(corner(i + 1) - corner(i), corner(i + 2) - corner(i + 1));
        }
    }
}

// The tip of the candidate ear is the start of `second`, whose flag sits on `first`. A finished
// loop is removed and its index returned, because the next loop has moved there; a loop without an
// ear stays for the fan and the index moves on.
int Triangulator::ClipEars(int loopIndex) {
    int first = 0;
    int failures = 0;
    while (Count(*_loops[loopIndex]) >= 3) {
        Loop& loop = *_loops[loopIndex];
        const int count = Count(loop), second = (first + 1) % count, third = (first + 2) % count;
        if (loop[first].isConcave || IsTriangleOverlappingLoop(first, second, third, loop)) {
            ++first;
            if (++failures >= count) return loopIndex + 1;
        } else {
            if (const std::optional<int> swallowed = MergeLoops(first, second, third, loop)) {
                // Removing a hole stored before this loop moves the loop down one place: with the
                // hole at 0 and the outline at 1, clipping continues at 0.
                if (*swallowed < loopIndex) --loopIndex;
            } else {
                FillTriangle((first + count - 1) % count, first, second, third, loop);
            }
            failures = 0;
        }
        // Wrapping also restarts the failure count, so giving up takes a whole pass from entry 0
        // without an ear.
        if (first >= Count(*_loops[loopIndex])) first = failures = 0;
    }
    RemoveLoop(loopIndex);
    return loopIndex;
}

// Only concave corners are tested, since a loop that reaches into an ear does so with at least one
// of them. Corners are compared by point index because a bridged loop visits its bridge points
// twice, and the inside test would count the ear's own corners.
bool Triangulator::IsTriangleOverlappingLoop(int first, int second, int third, const Loop& loop) const {
    const int a = Start(loop[first]), b = Start(loop[second]), c = Start(loop[third]);
    for (Entry entry : loop) {
        if (!entry.isConcave) continue;
        const int corner = End(entry);
        if (corner == a || corner == b || corner == c) continue;
        if (Tools::IsPointInsideTriangle(_points[corner], _points[a], _points[b], _points[c], _planeNormal))
            return true;
    }
    return false;
}

std::optional<Triangulator::LoopLocation> Triangulator::FindClosestPointInTriangle(int first, int second, int third,
                                                                                   const Loop& loop) const {
    const Vector3 a = _points[Start(loop[first])], b = _points[Start(loop[second])], c = _points[Start(loop[third])];
    // Points from the line a-b into the triangle. Its length scales all distances alike, which is
    // harmless as they are only compared with each other.
    const Vector3 side = Cross(_planeNormal, b - a);
    std::optional<LoopLocation> closest;
    float closestDistance = 0;
    for (int loopIndex = 0; loopIndex < Count(_loops); ++loopIndex) {
        const Loop& other = *_loops[loopIndex];
        if (&other == &loop) continue;
        for (int i = 0; i < Count(other); ++i) {
            const Vector3 corner = _points[End(other[i])];
            if (!other[i].isConcave || !Tools::IsPointInsideTriangle(corner, a, b, c, _planeNormal)) continue;
            // Parts of one mesh may overlap, as a stalk does its fruit; each then gets a cap of its own.
            if (!IsHole(other)) break;
            const float distance = Dot(corner - a, side);
            if (closest && distance >= closestDistance) continue;
            // The flag belongs to the end of entry i, so the entry that starts at this corner is
            // the next one.
            closest = {loopIndex, (i + 1) % Count(other)};
            closestDistance = distance;
        }
    }
    return closest;
}

std::optional<int> Triangulator::MergeLoops(int first, int second, int third, Loop& loop) {
    const std::optional<LoopLocation> hole = FindClosestPointInTriangle(first, second, third, loop);
    if (!hole) return std::nullopt;
    // The hole's entries must be copied before its list goes back to the pool.
    InsertLoop(first, loop, hole->location, *_loops[hole->loopIndex]);
    RemoveLoop(hole->loopIndex);
    return hole->loopIndex;
}

// The loop walks over the bridge, once around the hole from the anchor, and back to where it left.
// It grows by the hole's entries plus two.
void Triangulator::InsertLoop(int insertLocation, Loop& loop, int otherAnchorLocation, const Loop& otherLoop) {
    const int outer = Start(loop[insertLocation]), inner = Start(otherLoop[otherAnchorLocation]);
    const int bridgeBack = AddEdge(inner, outer);
    const int bridgeIn = AddEdge(outer, inner);
    _duplicateEdges.push_back(bridgeIn);

    const LoopList detour = NewLoop();
    detour->push_back({bridgeIn, false});
    detour->insert(detour->end(), otherLoop.begin() + otherAnchorLocation, otherLoop.end());
    detour->insert(detour->end(), otherLoop.begin(), otherLoop.begin() + otherAnchorLocation);
    detour->push_back({bridgeBack, false});
    loop.insert(loop.begin() + insertLocation, detour->begin(), detour->end());
    detour->ReturnToPool();

    const int holeEnd = insertLocation + Count(otherLoop);
    // Only the corners at the two bridge ends have new neighbours. Inserting a hole of 4 at entry
    // 2 of a loop of 6 gives 12 entries, of which 1, 2, 6 and 7 are refreshed.
    for (int index : {(insertLocation + Count(loop) - 1) % Count(loop), insertLocation, holeEnd, holeEnd + 1}) {
        UpdateConcavity(index, loop);
    }
}

void Triangulator::FillTriangle(int zero, int first, int second, int third, Loop& loop) {
    const int p0 = Start(loop[zero]), p1 = Start(loop[first]), p2 = Start(loop[second]), p3 = Start(loop[third]);
    const int p4 = End(loop[third]);
    // In the last triangle the third edge already closes the loop, so no new edge is made.
    const int closingEdge = Count(loop) == 3 ? loop[third].edge : AddEdge(p1, p3);
    _triangles.insert(_triangles.end(), {p1, p2, p3});
    _triangleEdges.insert(_triangleEdges.end(), {loop[first].edge, loop[second].edge, closingEdge});

    const Vector3 closingLine = _points[p3] - _points[p1];
    // Cutting off p2 changes the angles at p1 and p3 only. Both flags are written before the
    // erase, which shifts the entries behind `first`.
    loop[zero].isConcave = IsLinePairConcave(_points[p1] - _points[p0], closingLine);
    loop[second] = {closingEdge, IsLinePairConcave(closingLine, _points[p4] - _points[p3])};
    loop.erase(loop.begin() + first);
}

void Triangulator::RemoveDuplicateEdges() {
    for (size_t i = 0; i < _duplicateEdges.size(); ++i) {
        const int duplicate = _duplicateEdges[i];
        _edges.erase(_edges.begin() + duplicate, _edges.begin() + duplicate + 2);
        // The twin sits just before the duplicate, so its users move onto the twin.
        for (int& edge : _triangleEdges) edge -= edge >= duplicate ? 2 : 0;
        // Positions still to be erased shift as well: after removing 12, a duplicate at 20 is
        // found at 18.
        for (size_t later = i + 1; later < _duplicateEdges.size(); ++later) {
            if (_duplicateEdges[later] >= duplicate) _duplicateEdges[later] -= 2;
        }
    }
}

Triangulation Triangulator::SetOutput() {
    // Positions count indices, two per edge, so 14 becomes edge 7.
    for (int& edge : _triangleEdges) edge /= 2;
    Triangulation output{{_edges.begin() + _originalEdgeCount, _edges.end()}, {}, {}};
    // Pooled lists stay with the triangulator, to go back to their pools.
    if (_isPooled) {
        output.newTriangles = _triangles;
        output.newTriangleEdges = _triangleEdges;
    } else {
        output.newTriangles = std::move(_triangles);
        output.newTriangleEdges = std::move(_triangleEdges);
    }
    return output;
}

void Triangulator::RemoveLoop(int loopIndex) {
    _loops[loopIndex]->ReturnToPool();
    _loops.erase(_loops.begin() + loopIndex);
}

void Triangulator::UpdateConcavity(int index, Loop& loop) const {
    loop[index].isConcave = IsCornerConcave(index, loop);
}

bool Triangulator::IsCornerConcave(int index, const Loop& loop) const {
    const auto line = [&](Entry entry) { return _points[End(entry)] - _points[Start(entry)]; };
    return IsLinePairConcave(line(loop[index]), line(loop[(index + 1) % Count(loop)]));
}

// Sums the cross products around the loop, which gives twice its area along the normal. A unit
// square running clockwise gives -2 and is a hole; a loop without area is not.
bool Triangulator::IsHole(const Loop& loop) const {
    const Vector3 origin = _points[Start(loop.front())];
    Vector3 area;
    for (Entry entry : loop) area += Cross(_points[Start(entry)] - origin, _points[End(entry)] - origin);
    return Dot(area, _planeNormal) < 0;
}

// With the normal along +z and `line0` along +x, the cross product points to -y, so a right turn
// is concave. A straight corner gives 0 and may be clipped.
bool Triangulator::IsLinePairConcave(Vector3 line0, Vector3 line1) const {
    return Dot(line1, Cross(line0, _planeNormal)) > 0;
}

int Triangulator::AddEdge(int start, int end) {
    _edges.insert(_edges.end(), {start, end});
    return Count(_edges) - 2;
}

}  // namespace julienne::Cleavix

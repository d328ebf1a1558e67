/*
 * Orders the loose edges of a cut into closed loops and stores them as points with index pairs.
 * `Chain` walks the list once, asking `FindNextEdge` for the successor of each edge and swapping
 * it into the next place, and passes each finished run to `AddLoop`.
 */
#include "cutting/hull/CutOutline.h"

#include <span>

namespace julienne::Cleavix {
namespace {

float GetSqrMagnitude(Vector3 first, Vector3 second) { return (first - second).SqrMagnitude(); }

/// Which edge follows `current`: one not yet chained or, winning ties, the first of its own loop.
size_t FindNextEdge(const std::vector<CutEdge>& edges, size_t loopStart, size_t current) {
    // The loop's own start is the first candidate and only a strictly smaller distance replaces
    // it, so a loop closes as soon as it can. The search ends early at distance 0, since nothing
    // can be nearer.
    const Vector3 end = edges[current].end;
    size_t nearest = loopStart;
    float best = GetSqrMagnitude(end, edges[loopStart].start);
    for (size_t other = current + 1; other < edges.size() && best > 0; ++other) {
        const float distance = GetSqrMagnitude(end, edges[other].start);
        if (distance < best) {
            best = distance;
            nearest = other;
        }
    }
    return nearest;
}

// `loop` must not be empty. Only the start of each edge is stored, so a small gap between
// neighbours disappears.
void AddLoop(CutOutline& outline, std::span<const CutEdge> loop) {
    const int first = static_cast<int>(outline.points.size());
    for (const CutEdge& edge : loop) {
        const int index = static_cast<int>(outline.points.size());
        outline.points.push_back(edge.start);
        outline.edges.push_back(index);
        outline.edges.push_back(index + 1);
    }
    // The last edge would point one past the loop, so it is turned back to the first point. Three
    // edges added after four existing points give 4,5, 5,6, 6,4.
    outline.edges.back() = first;
}

}  // namespace

void CutOutline::Chain(std::vector<CutEdge>& cutEdges, CutOutline& outline) {
    outline.points.reserve(outline.points.size() + cutEdges.size());
    outline.edges.reserve(outline.edges.size() + 2 * cutEdges.size());
    size_t start = 0;
    for (size_t current = 0; current < cutEdges.size(); ++current) {
        const size_t nearest = FindNextEdge(cutEdges, start, current);
        // A loop needs at least two edges. The last edge of the list has no others left to
        // compare, so a longer chain closes there whatever the gap, while a single edge left over
        // is dropped.
        if (current > start && nearest == start) {
            AddLoop(outline, std::span(cutEdges).subspan(start, current + 1 - start));
            start = current + 1;
        } else if (current + 1 < cutEdges.size()) {
            // With edges P-Q, R-P, Q-R, the first step swaps the last two, giving P-Q, Q-R, R-P,
            // which then closes at P.
            std::swap(cutEdges[current + 1], cutEdges[nearest]);
        }
    }
}

CutOutline CutOutline::Chain(std::vector<CutEdge> cutEdges) {
    CutOutline outline;
    Chain(cutEdges, outline);
    return outline;
}

Vector3 CutOutline::Center() const {
    Vector3 sum;
    for (Vector3 point : points) sum += point;
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

}  // namespace julienne::Cleavix

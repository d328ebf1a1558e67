#pragma once

#include "cutting/hull/Triangulator.h"

namespace julienne::Cleavix {

/// The triangulator on lists lent by the scene's type pools, for the pooled hull. It fills exactly as `Triangulator`
/// does.
class TriangulatorTest : public ITriangulator {
public:
    /// Copies the outline into pooled lists. `edges` holds a start and an end point index per edge.
    void Initialize(std::span<const Vector3> points, std::span<const int> edges, Vector3 planeNormal) {
        _triangulator = Triangulator::Pooled(points, edges, planeNormal);
    }
    /// Nothing before `Initialize`.
    Triangulation Fill() override { return _triangulator ? _triangulator->Fill() : Triangulation{}; }
    /// Gives the lists back; `Initialize` may follow.
    void Release() { _triangulator.reset(); }

private:
    std::unique_ptr<Triangulator> _triangulator;
};

}  // namespace julienne::Cleavix

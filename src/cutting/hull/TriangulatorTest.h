#pragma once

#include <optional>

#include "cutting/hull/Triangulator.h"

namespace julienne::Cleavix {

/// The triangulator on lists lent by the typed pools, for the pooled hull. It fills exactly as `Triangulator` does.
class TriangulatorTest : public ITriangulator {
public:
    explicit TriangulatorTest(std::shared_ptr<HullListPools> pools = HullListPools::Shared())
        : _pools(std::move(pools)) {}

    /// Copies the outline into pooled lists. `edges` holds a start and an end point index per edge.
    void Initialize(std::span<const Vector3> points, std::span<const int> edges, Vector3 planeNormal) {
        _triangulator.emplace(_pools, points, edges, planeNormal);
    }
    /// Nothing before `Initialize`.
    Triangulation Fill() override { return _triangulator ? _triangulator->Fill() : Triangulation{}; }
    /// Gives the lists back; `Initialize` may follow.
    void Release() { _triangulator.reset(); }

private:
    std::shared_ptr<HullListPools> _pools;
    std::optional<Triangulator> _triangulator;
};

}  // namespace julienne::Cleavix

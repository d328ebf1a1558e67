#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace julienne::Cleavix {

/// Spare lists of one element type. A list comes out empty and keeps the capacity that it grew to while in use, so
/// that repeated cuts stop allocating.
template <class T>
class ListPool {
public:
    /// An empty list; a new one when none is spare.
    std::vector<T> Pop() {
        if (_spare.empty()) return {};
        std::vector<T> list = std::move(_spare.back());
        _spare.pop_back();
        return list;
    }

    /// Empties `list` and keeps its storage. `list` is left empty and without storage.
    void Push(std::vector<T>& list) {
        list.clear();
        _spare.push_back(std::move(list));
        list = {};
    }

    int SpareCount() const { return static_cast<int>(_spare.size()); }

private:
    std::vector<std::vector<T>> _spare;
};

/// An edge of a triangulator's loop: its position in the edge list, and whether the corner at its end is concave.
struct LoopEntry {
    int edge;
    bool isConcave;
};

/// The typed pools that the pooled hull and triangulator take their working lists from. Each user holds the pools it
/// took, so they outlive every list that is out.
struct HullListPools {
    ListPool<Vector3> vector3;
    ListPool<Vector2> vector2;
    ListPool<Vector4> vector4;
    ListPool<Color32> color32;
    ListPool<int> ints;
    /// The triangulator's loops, an edge and its corner's flag together.
    ListPool<LoopEntry> loops;

    /// The pools of the run, made on first use.
    static std::shared_ptr<HullListPools> Shared();
};

}  // namespace julienne::Cleavix

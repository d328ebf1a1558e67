#pragma once

namespace julienne {

class Node;

class PoolExtension {
public:
    PoolExtension() = delete;
    /// Gives the node back to its pool through its poolable component, or destroys it when it has none.
    static void ReturnToPoolOrDestroy(Node& node);
};

}  // namespace julienne

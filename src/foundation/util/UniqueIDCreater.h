#pragma once

#include <vector>

namespace julienne {

/// Random identifiers that are unique among those registered in this run. It draws from the shared generator.
class UniqueIDCreater {
public:
    UniqueIDCreater() = delete;

    /// A new identifier in 0..9,999,999, registered before it is returned.
    static int GetNewID();
    /// False, and an error in the log, when the identifier is registered already.
    static bool AddID(int id);
    static void Clear();
};

/// Random identifiers in 0..999,999 that avoid the ones it holds; it registers nothing by itself.
class IDRandomizer {
public:
    int GetFreeID() const;
    void AddID(int id);
    void RemoveID(int id);

    std::vector<int> preparedIds;
};

}  // namespace julienne

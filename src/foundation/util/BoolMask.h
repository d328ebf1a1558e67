#pragma once

#include <vector>

#include "engine/core/Enum.h"

namespace julienne {

class Archive;

/// A symmetric square table of flags, stored as its upper triangle row by row: cell (x, y) and cell (y, x) are one.
/// Indexes or sizes out of range are logged as errors naming the argument, and change nothing.
class BoolMask {
public:
    BoolMask() = default;
    explicit BoolMask(int length);
    /// Sized by the number of the enumeration's members.
    template <NamedEnum E>
    static BoolMask For() {
        return BoolMask(static_cast<int>(EnumTable::Of<E>().Members().size()));
    }

    /// False for a cell out of range.
    bool Item(int x, int y) const;
    void SetItem(int x, int y, bool value);

    int Length() const { return _length; }
    /// Growing keeps every cell and adds false ones; shrinking keeps the cells whose row and column remain.
    void SetLength(int value);
    /// With `valueKeep` the cells keep their rows and columns and new ones get `valueDefault`; without it the stored
    /// cells stay in place, so their meaning shifts, and new ones are false.
    void Resize(int newLength, bool valueDefault, bool valueKeep);

    static int GetArrayIndex(int x, int y, int length);
    static int GetArrayLength(int length) { return length * (length + 1) / 2; }

    const std::vector<bool>& Data() const { return _data; }
    void Fields(Archive& archive);

private:
    bool IsInRange(int x, int y) const;

    int _length = 0;
    std::vector<bool> _data;
};

}  // namespace julienne

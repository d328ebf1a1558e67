/*
 * Stores flags for unordered pairs in one flat array. Item and SetItem check both indexes, then
 * map the pair to its cell through GetArrayIndex. The array must hold exactly
 * GetArrayLength(_length) cells, so resizing and reading from an archive change or check size and
 * length together.
 */
#include "foundation/util/BoolMask.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/serialization/Archive.h"

namespace julienne {

BoolMask::BoolMask(int length) {
    if (length < 0) {
        Log::Error("BoolMask: length {} is negative", length);
        return;
    }
    SetLength(length);
}

int BoolMask::GetArrayIndex(int x, int y, int length) {
    const int lo = std::min(x, y), hi = std::max(x, y);
    // Rows shrink by one cell each. For length 4, row 0 fills cells 0 to 3 and row 1 starts at 4,
    // so (2, 1) becomes lo 1, hi 2 and cell 2 + 4 - 1 = 5.
    return hi + length * lo - lo * (lo + 1) / 2;
}

bool BoolMask::IsInRange(int x, int y) const {
    if (x < 0 || x >= _length) {
        Log::Error("BoolMask: x {} is out of range 0..{}", x, _length);
        return false;
    }
    if (y < 0 || y >= _length) {
        Log::Error("BoolMask: y {} is out of range 0..{}", y, _length);
        return false;
    }
    return true;
}

bool BoolMask::Item(int x, int y) const { return IsInRange(x, y) && _data[GetArrayIndex(x, y, _length)]; }

void BoolMask::SetItem(int x, int y, bool value) {
    if (IsInRange(x, y)) _data[GetArrayIndex(x, y, _length)] = value;
}

void BoolMask::SetLength(int value) {
    if (value == _length) return;
    if (value < 0) return Log::Error("BoolMask: Length {} is negative", value);
    if (!_data.empty()) return Resize(value, false, true);
    if (value > 0) {
        _data.assign(GetArrayLength(value), false);
        _length = value;
    }
}

void BoolMask::Resize(int newLength, bool valueDefault, bool valueKeep) {
    if (newLength < 0) return Log::Error("BoolMask: newLength {} is negative", newLength);
    const size_t newSize = GetArrayLength(newLength);
    // Different lengths never need the same number of cells, so an equal size means an equal
    // length.
    if (newSize == _data.size()) return;
    if (!valueKeep) {
        _data.resize(newSize, false);
        _length = newLength;
        return;
    }
    const int oldLength = _length;
    if (oldLength < newLength) {
        // Backwards, so that each old cell is read before its place is written.
        _data.resize(newSize, false);
        for (int i = newLength - 1; i >= 0; --i) {
            for (int j = newLength - 1; j >= i; --j) {
                const bool kept = i < oldLength && j < oldLength;
                _data[GetArrayIndex(i, j, newLength)] = kept ? _data[GetArrayIndex(i, j, oldLength)] : valueDefault;
            }
        }
    } else {
        // Shrinking runs forwards because cells move down: from length 3 to 2, cell (1, 1) goes
        // from 3 to 2. The array is cut only afterwards, since cells beyond the new size are still
        // read.
        for (int i = 0; i < newLength; ++i) {
            for (int j = i; j < newLength; ++j)
                _data[GetArrayIndex(i, j, newLength)] = _data[GetArrayIndex(i, j, oldLength)];
        }
        _data.resize(newSize);
    }
    _length = newLength;
}

void BoolMask::Fields(Archive& archive) {
    archive("length", _length)("data", _data);
    // A stored table whose size disagrees with its length would read out of range.
    if (archive.IsReading() &&
        (_length < 0 || _data.size() != static_cast<size_t>(GetArrayLength(std::max(0, _length))))) {
        archive.Fail(fmt::format("a mask of length {} needs {} cells", _length, GetArrayLength(std::max(0, _length))));
        // After a failed read the mask is left empty, so length and cells agree again.
        _length = 0;
        _data.clear();
    }
}

}  // namespace julienne

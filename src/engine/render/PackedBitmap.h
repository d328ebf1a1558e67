#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Bitmap.h"

namespace julienne {

/// A bitmap packed small without loss, for pictures that are kept but seldom read. Art and painted pictures, with their
/// flat colours and smooth gradients, pack to between a twentieth and a sixth of their size, and a picture of a
/// megabyte packs or unpacks in about a millisecond.
class PackedBitmap {
public:
    PackedBitmap() = default;
    explicit PackedBitmap(const Bitmap& bitmap);

    bool IsEmpty() const { return _bytes.empty(); }
    /// The bitmap as it was; empty if the packed bytes do not unpack to it.
    Bitmap Unpack() const;
    std::size_t PackedBytes() const { return _bytes.size(); }

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _bytes;
};

}  // namespace julienne

#include "engine/render/PackedBitmap.h"

#include <zstd.h>

#include <memory>

namespace julienne {
namespace {

/// The fastest level: pictures still pack well, and packing runs in the frame that first draws them.
constexpr int kLevel = 1;

struct ContextDeleter {
    void operator()(ZSTD_CCtx* context) const { ZSTD_freeCCtx(context); }
    void operator()(ZSTD_DCtx* context) const { ZSTD_freeDCtx(context); }
};

// A context a thread, kept: making one costs more than packing a small picture.
ZSTD_CCtx* PackingContext() {
    thread_local const std::unique_ptr<ZSTD_CCtx, ContextDeleter> context(ZSTD_createCCtx());
    return context.get();
}

ZSTD_DCtx* UnpackingContext() {
    thread_local const std::unique_ptr<ZSTD_DCtx, ContextDeleter> context(ZSTD_createDCtx());
    return context.get();
}

}  // namespace

PackedBitmap::PackedBitmap(const Bitmap& bitmap) {
    if (bitmap.IsEmpty() || !PackingContext()) return;
    const std::size_t size = bitmap.pixels.size() * sizeof(Color32);
    // Packed into room for the worst case, then copied to its own size, so that nothing spare is kept.
    thread_local std::vector<std::uint8_t> room;
    room.resize(ZSTD_compressBound(size));
    const std::size_t packed =
        ZSTD_compressCCtx(PackingContext(), room.data(), room.size(), bitmap.pixels.data(), size, kLevel);
    if (ZSTD_isError(packed)) return;
    _bytes.assign(room.begin(), room.begin() + static_cast<std::ptrdiff_t>(packed));
    _width = bitmap.width;
    _height = bitmap.height;
}

Bitmap PackedBitmap::Unpack() const {
    if (IsEmpty() || !UnpackingContext()) return {};
    Bitmap bitmap(_width, _height);
    const std::size_t size = bitmap.pixels.size() * sizeof(Color32);
    const std::size_t unpacked =
        ZSTD_decompressDCtx(UnpackingContext(), bitmap.pixels.data(), size, _bytes.data(), _bytes.size());
    if (ZSTD_isError(unpacked) || unpacked != size) return {};
    return bitmap;
}

}  // namespace julienne

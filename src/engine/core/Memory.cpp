#include "engine/core/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <utility>

namespace julienne {
namespace {

bool asked = false;

/// Blocks from this size on are mapped on their own and go back to the system when freed. glibc would raise the
/// size after each such free, up to 32 MB, and leave textures and mesh buffers to fragment its heap.
constexpr int kOwnMappingBytes = 256 * 1024;

}  // namespace

void Memory::Configure() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

void Memory::ReturnFreedAtFrameEnd() { asked = true; }

void Memory::EndFrame() {
    if (!std::exchange(asked, false)) return;
    ReturnFreed();
}

void Memory::ReturnFreed() {
#if defined(__GLIBC__)
    // glibc keeps the free pages inside its heap for later; after a level's change they come to tens of megabytes.
    malloc_trim(0);
#endif
}

}  // namespace julienne

#include "engine/core/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Time.h"

namespace julienne {
namespace {

bool asked = false;
/// Frames that an asked trim has waited for a light one.
int waited = 0;

/// A trim waits for a frame whose own work stayed under this: the frame that asks for it is a heavy one, a level's
/// change, and would pay for both. It waits no longer than `kLongestWait` frames, half a second.
constexpr double kLightFrameSeconds = 0.002;
constexpr int kLongestWait = 30;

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

bool Memory::IsReturnPending() { return asked; }

void Memory::EndFrame() {
    if (!asked) return;
    if (Time::FrameWorkSeconds() > kLightFrameSeconds && ++waited < kLongestWait) return;
    ReturnFreed();
}

void Memory::ReturnFreed() {
    asked = false;
    waited = 0;
#if defined(__GLIBC__)
    // glibc keeps the free pages inside its heap for later; after a level's change they come to tens of megabytes.
    malloc_trim(0);
#endif
}

}  // namespace julienne

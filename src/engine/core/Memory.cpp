#include "engine/core/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <utility>

namespace julienne {
namespace {

bool asked = false;

}  // namespace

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

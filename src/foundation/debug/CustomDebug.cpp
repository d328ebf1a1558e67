#include "foundation/debug/CustomDebug.h"

#include "engine/platform/Application.h"
#include "foundation/debug/CustomGUI.h"

namespace julienne {

namespace {

// A build configured with this symbol (say `-DCMAKE_CXX_FLAGS=-DDEBUG_TARGET`) is a debug build.
#ifdef DEBUG_TARGET
constexpr bool kIsDebugTarget = true;
#else
constexpr bool kIsDebugTarget = false;
#endif

}  // namespace

bool CustomDebug::Enable() {
    return kIsDebugTarget || Application::Current().isDebugBuild || CustomGUI::NeedShowDebugForced();
}

}  // namespace julienne

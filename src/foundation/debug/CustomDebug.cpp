#include "foundation/debug/CustomDebug.h"

#include "engine/platform/Application.h"
#include "foundation/debug/CustomGUI.h"

namespace julienne {

bool CustomDebug::Enable() { return Application::Current().isDebugBuild || CustomGUI::NeedShowDebugForced(); }

}  // namespace julienne

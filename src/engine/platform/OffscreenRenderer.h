#pragma once

#include "engine/render/RenderSystem.h"

namespace julienne {

/// The process's renderer for pictures taken without a window, made on first use. Null, with an error in the log, when
/// there is no GL.
RenderSystem* OffscreenRenderer();

}  // namespace julienne

#pragma once

#include "foundation/app/TimeScaleController.h"

namespace julienne {

/// Asks for a time-scale change as the pan's games do: forced, priority 0. Nothing without an application manager.
void ChangePanTimeScale(const TimeScaleDesc& desc);

}  // namespace julienne

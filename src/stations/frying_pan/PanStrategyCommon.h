#pragma once

#include <deque>
#include <vector>

#include "foundation/app/TimeScaleController.h"
#include "level/qte/QuickTimeEvent.h"

namespace julienne {

/// Asks for a time-scale change as the pan's games do: forced, priority 0. Nothing without an application manager.
void ChangePanTimeScale(const TimeScaleDesc& desc);

/// A new event of the first template of `type`, under `parent`; null when no template has that gesture.
QuickTimeEvent* MakeQuickTimeEvent(const std::vector<Ref<QuickTimeEvent>>& templates, QuickTimeEventType type,
                                   Node& parent);

/// One pair per descriptor, in order: its gesture's event (null when no template has that gesture) under `parent`,
/// and a new timing bar on its preset.
std::deque<QuickTimeEventsPair> MakeQuickTimeEventsPairs(const std::vector<Ref<QuickTimeEvent>>& templates,
                                                         const std::vector<QuickTimeEventsPairDesc>& descs,
                                                         Node& parent);

}  // namespace julienne

/*
 * Defines three network states with the fixed numbers 0 to 2.
 */
#pragma once

#include "engine/core/Enum.h"

namespace julienne {

NAMED_ENUM(NetworkReachability, NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2);

}  // namespace julienne

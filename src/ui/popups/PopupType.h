/*
 * Numbers the popup kinds, by which PopupManager matches requests to templates.
 */
#pragma once

#include "engine/core/Enum.h"

namespace julienne {

NAMED_ENUM(PopupType, None = 0, Shop = 1, Settings = 2, SurpriseBox = 3, Hub = 4);

}  // namespace julienne

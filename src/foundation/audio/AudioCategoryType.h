#pragma once

#include "engine/core/Enum.h"

namespace julienne {

/// The four kinds of sound; each has its own mixer group, limit and pool, and its name identifies that pool.
NAMED_ENUM(AudioCategoryType, Master = 0, Music = 1, UI = 2, Effects = 3);

}  // namespace julienne

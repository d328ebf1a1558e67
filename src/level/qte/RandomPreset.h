#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/math/Random.h"

namespace julienne {

/// One of a timing asset's presets, chosen at random; null when it has none.
template <class Preset>
std::shared_ptr<const Preset> RandomPreset(const std::vector<std::shared_ptr<Preset>>& presets) {
    if (presets.empty()) return nullptr;
    const int count = static_cast<int>(presets.size());
    return presets[static_cast<std::size_t>(std::clamp(Random::Range(0, count), 0, count - 1))];
}

}  // namespace julienne

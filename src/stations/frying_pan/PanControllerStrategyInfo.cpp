#include "stations/frying_pan/PanControllerStrategyInfo.h"

#include <algorithm>
#include <cstdint>

#include "engine/math/Random.h"

namespace julienne {

bool PanControllerStrategyInfo::TryGetDesc(int number, std::optional<PanControllerStrategy5TimerDesc>& desc) {
    desc.reset();
    if (!descInfos || descInfos->empty()) return false;
    auto& tiers = *descInfos;
    // Missing tiers, which only a remote record can hold, go last and are never chosen.
    std::ranges::stable_sort(tiers, [](const auto& a, const auto& b) {
        if (!a || !b) return a.has_value() && !b.has_value();
        return a->startNumber < b->startNumber;
    });
    const PanControllerStrategyDescInfo* chosen = tiers.front() ? &*tiers.front() : nullptr;
    if (!chosen) return true;
    for (std::size_t i = 1; i < tiers.size(); ++i) {
        const auto& tier = tiers[i];
        if (tier && tier->startNumber <= number && tier->startNumber >= chosen->startNumber) chosen = &*tier;
    }
    if (chosen->descs && !chosen->descs->empty()) {
        const int count = static_cast<int>(chosen->descs->size());
        desc = (*chosen->descs)[static_cast<std::size_t>(std::clamp(Random::Range(0, count), 0, count - 1))];
    }
    return true;
}

void PanControllerStrategyInfo::SeedFor(int number) const {
    // A remote seed near the int limit must not overflow: the sum wraps.
    const auto sum = static_cast<std::uint32_t>(seed) + static_cast<std::uint32_t>(number);
    Random::Seed(static_cast<int>(sum));
}

}  // namespace julienne

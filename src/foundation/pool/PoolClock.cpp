#include "foundation/pool/PoolClock.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "foundation/pool/PoolSettings.h"

namespace julienne {

double PoolClock::Now() { return Time::SinceSceneLoad(); }

void PoolClock::Start(const PoolSettings& settings) { _lastTime = Now() + Random::Range(0.0f, settings.Speed()); }

int PoolClock::TakePeriods(const PoolSettings& settings) {
    _deltaTime += Now() - _lastTime;
    _lastTime = Now();
    if (settings.Speed() <= 0) {
        _deltaTime = 0;
        return 0;
    }
    // Truncated towards zero, also below zero (after a scene load), where it pulls the gathered time back up.
    const double periods = _deltaTime / settings.Speed();
    // Huge gaps would overflow the count; no pool holds that many objects anyway.
    const int whole = static_cast<int>(std::clamp(periods, -1e6, 1e6));
    _deltaTime -= whole;
    return whole > 0 ? whole : 0;
}

void PoolClock::Log(const PoolSettings& settings, std::string_view identifier, int count, std::string_view message) {
    if (settings.Debug()) Log::Info("[{}] ({} items) {}", identifier, count, message);
}

}  // namespace julienne

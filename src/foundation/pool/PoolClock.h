#pragma once

#include <string_view>

namespace julienne {

class PoolSettings;

/// The timing and log lines that every kind of pool shares. Pool time is scaled time since the scene was loaded.
class PoolClock {
public:
    static double Now();

    /// Starts a pool a random share of one `speed` late, so that pools made together do not act in the same frame.
    void Start(const PoolSettings& settings);
    /// Gathers the time since the last call and gives the whole periods in it. Each period uses up one second of the
    /// gathered time, whatever the speed; with speed 0 nothing gathers.
    int TakePeriods(const PoolSettings& settings);

    double LastTime() const { return _lastTime; }
    double DeltaTime() const { return _deltaTime; }

    /// "[identifier] (count items) message" at information level, only with the settings' debug switch.
    static void Log(const PoolSettings& settings, std::string_view identifier, int count, std::string_view message);

private:
    double _lastTime = 0;
    double _deltaTime = 0;
};

}  // namespace julienne

#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector.h"

namespace julienne {

class FileSystem;

/// Everything that the game takes from, or asks of, the machine. A run on a `HeadlessPlatform` repeats exactly.
class Platform {
public:
    /// The running engine's platform.
    static Platform& Current();
    virtual ~Platform() = default;

    /// Pixels of the area that the game draws into, without any side bars.
    virtual Vector2 ScreenSize() const = 0;
    /// The calendar time, in ticks of 100 ns since the start of the year 1.
    virtual std::int64_t DateTicks() const = 0;
    /// A seed that differs from call to call.
    virtual int Entropy() = 0;

    /// Where the profile is kept.
    virtual std::string DataFolder() const = 0;
    virtual std::string AssetFolder() const;
    virtual FileSystem& Files();

    virtual bool IsNetworkReachable() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    /// `strength` is 0..1. Does nothing without a device that can.
    virtual void Vibrate(float strength, float seconds) = 0;
    /// Whether sound should go to the speakers.
    virtual bool WantsSound() const = 0;
};

}  // namespace julienne

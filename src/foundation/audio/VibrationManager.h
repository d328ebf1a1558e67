#pragma once

#include "foundation/audio/HapticType.h"
#include "foundation/prefs/PrefsProperty.h"

namespace julienne {

/// The vibration switch, and the only way to the device's haptics.
class VibrationManager {
public:
    VibrationManager() = delete;

    static constexpr const char* kVibrationEnabledKey = "is_vibration_enabled";

    /// Read from the store on first use in a run; persists when set.
    static BoolPrefsProperty& IsVibrationEnabled();
    /// Does nothing while the switch is off, and for None.
    static void PlayHaptic(HapticType type);
};

}  // namespace julienne

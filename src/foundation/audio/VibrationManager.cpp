/*
 * Gates haptic pulses behind a stored preference and maps the game's haptic types to the engine's
 * pulses.
 */
#include "foundation/audio/VibrationManager.h"

#include "engine/audio/Haptics.h"
#include "engine/core/Service.h"

namespace julienne {

namespace {

// Keeps the preference in a service, so every caller shares one property object.
struct Switch {
    std::unique_ptr<BoolPrefsProperty> property;
};

}  // namespace

BoolPrefsProperty& VibrationManager::IsVibrationEnabled() {
    std::unique_ptr<BoolPrefsProperty>& property = Service<Switch>().property;
    // Vibration counts as on when nothing has been stored yet.
    if (!property) property = std::make_unique<BoolPrefsProperty>(kVibrationEnabledKey, true);
    return *property;
}

void VibrationManager::PlayHaptic(HapticType type) {
    // Read again for each pulse, so switching vibration off also silences a `PeriodicFeedback`
    // cycle that is already repeating.
    if (!IsVibrationEnabled().Value()) return;
    switch (type) {
        case HapticType::None: return;
        case HapticType::Warning: return Haptics::Play(HapticPulse::Warning);
        case HapticType::Error: return Haptics::Play(HapticPulse::Error);
        case HapticType::Success: return Haptics::Play(HapticPulse::Success);
        case HapticType::Light: return Haptics::Play(HapticPulse::Light);
        case HapticType::Medium: return Haptics::Play(HapticPulse::Medium);
        case HapticType::Heavy: return Haptics::Play(HapticPulse::Heavy);
        case HapticType::SelectionChange: return Haptics::Play(HapticPulse::Selection);
    }
}

}  // namespace julienne

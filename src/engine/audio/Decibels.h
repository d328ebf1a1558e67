#pragma once

#include <cmath>

namespace julienne {

/// Mixer levels are decibels; at or below this the sound is off, not merely quiet.
inline constexpr float kSilentDecibels = -80;

/// The linear gain of a level in decibels: 0 dB is 1, -6 dB about a half, `kSilentDecibels` and below exactly 0.
inline float DecibelsToGain(float decibels) {
    if (!(decibels > kSilentDecibels)) return 0;
    return std::pow(10.0f, decibels / 20);
}

/// The level of a linear gain, never below `kSilentDecibels`.
inline float GainToDecibels(float gain) {
    if (!(gain > 0)) return kSilentDecibels;
    const float decibels = 20 * std::log10(gain);
    return decibels < kSilentDecibels ? kSilentDecibels : decibels;
}

}  // namespace julienne

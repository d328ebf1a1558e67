#pragma once

#include <span>

namespace julienne {

/// Kinds of touch feedback, from a faint tick to a triple buzz.
enum class HapticPulse { Selection, Light, Medium, Heavy, Success, Warning, Error };

/// Rumbles the device where it can, through the platform; elsewhere nothing happens. Game code uses this, never SDL.
class Haptics {
public:
    /// One buzz of a pattern: strength 0..1, then seconds of rumble, then seconds of rest before the next buzz.
    struct Buzz {
        float strength;
        float seconds;
        float restSeconds;
    };

    /// The first buzz comes inside this call, the others on later frames, whoever asked.
    static void Play(HapticPulse pulse);
    static std::span<const Buzz> Pattern(HapticPulse pulse);
};

}  // namespace julienne

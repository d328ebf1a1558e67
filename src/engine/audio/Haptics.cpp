/*
 * Plays a pulse as a chain of buzzes: PlayFrom sends one to the platform, then sets a per-frame
 * timer that waits out the buzz and its rest, ends itself and calls PlayFrom for the next index.
 * The patterns are constant tables, looked up again at each step.
 */
#include "engine/audio/Haptics.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/reactive/Timer.h"

namespace julienne {

namespace {

constexpr Haptics::Buzz kSelection[] = {{0.25f, 0.012f, 0}};
constexpr Haptics::Buzz kLight[] = {{0.35f, 0.02f, 0}};
constexpr Haptics::Buzz kMedium[] = {{0.6f, 0.03f, 0}};
constexpr Haptics::Buzz kHeavy[] = {{1.0f, 0.05f, 0}};
constexpr Haptics::Buzz kSuccess[] = {{0.45f, 0.03f, 0.07f}, {0.8f, 0.04f, 0}};
constexpr Haptics::Buzz kWarning[] = {{0.7f, 0.04f, 0.1f}, {0.7f, 0.04f, 0}};
constexpr Haptics::Buzz kError[] = {{0.9f, 0.04f, 0.06f}, {0.9f, 0.04f, 0.06f}, {0.9f, 0.05f, 0}};

void PlayFrom(HapticPulse pulse, size_t index) {
    const std::span<const Haptics::Buzz> pattern = Haptics::Pattern(pulse);
    if (index >= pattern.size()) return;
    const Haptics::Buzz& buzz = pattern[index];
    Platform::Current().Vibrate(buzz.strength, buzz.seconds);
    // The last buzz sets no timer, so its rest is never waited for.
    if (index + 1 >= pattern.size()) return;
    // Nobody owns a pattern: once begun, it plays out, on the real clock, so that a paused game does not hold it.
    auto subscription = std::make_shared<Subscription>();
    *subscription =
        Timer::EveryFrame(kUnowned, [pulse, index, subscription, left = buzz.seconds + buzz.restSeconds]() mutable {
            // The second buzz of Success is due after 0.03 + 0.07 = 0.1 s. With 0.04 s frames that
            // is the third tick, and the 0.02 s over is not carried on.
            left -= Time::UnscaledDelta();
            if (left > 0) return;
            subscription->Dispose();
            PlayFrom(pulse, index + 1);
        });
}

}  // namespace

std::span<const Haptics::Buzz> Haptics::Pattern(HapticPulse pulse) {
    switch (pulse) {
        case HapticPulse::Selection: return kSelection;
        case HapticPulse::Light: return kLight;
        case HapticPulse::Medium: return kMedium;
        case HapticPulse::Heavy: return kHeavy;
        case HapticPulse::Success: return kSuccess;
        case HapticPulse::Warning: return kWarning;
        case HapticPulse::Error: return kError;
    }
    // A value outside the enum gives an empty pattern, which PlayFrom ends at once.
    return {};
}

void Haptics::Play(HapticPulse pulse) { PlayFrom(pulse, 0); }

}  // namespace julienne

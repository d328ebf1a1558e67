#pragma once

#include <cstdint>

namespace julienne {

/// The game's clocks, in seconds. They stand still during a frame.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    /// A longer frame counts as this long, so that a stall never piles up fixed steps.
    static constexpr float kMaxFrame = 0.1f;

    /// Scaled length of this frame, which may be 0; `kFixedStep` inside a fixed step.
    static float Delta();
    static float UnscaledDelta();
    /// Scaled time since launch.
    static double Now();
    static double UnscaledNow();
    static double SinceSceneLoad();
    static std::int64_t Frame();
    static std::int64_t FixedSteps();
    static bool InFixedStep();
    /// How far the frame has run past the last fixed step, as a share of a step.
    static float FixedStepFraction();

    /// Wall-clock time since this frame began, which runs on during it: how much of the frame its work has taken.
    static double FrameWorkSeconds();

    static float Scale();
    /// Takes effect from the next frame. Negative values and NaN count as 0.
    static void SetScale(float scale);
    /// While held, scaled time stands still whatever the scale (as when something covers the whole game); the
    /// unscaled clocks run on. Takes effect from the next frame; the scale is kept.
    static void SetHeld(bool held);
    static bool IsHeld();

    // For the engine's loop.
    static void BeginFrame(float realSeconds);
    /// Enters the next fixed step if one is due, else leaves the last one.
    static bool NextFixedStep();
    static void MarkSceneLoad();
};

}  // namespace julienne

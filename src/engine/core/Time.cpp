/*
 * Advances the scaled and unscaled clocks once a frame and deals the scaled time out in fixed
 * steps. The loop calls BeginFrame first, then NextFixedStep until it returns false; what is left
 * over stays in `unsimulated` for later frames. The state is a service, so it starts afresh with
 * each run.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Service.h"

namespace julienne {

namespace {

constexpr float kMaxScale = 100.0f;

struct Clocks {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    double sceneLoadedAt = 0;
    double unsimulated = 0;
    std::int64_t frame = 0;
    std::int64_t fixedSteps = 0;
    bool inFixedStep = false;
    bool isHeld = false;
    std::chrono::steady_clock::time_point frameBegan;
};

Clocks& State() { return Service<Clocks>(); }

}  // namespace

float Time::Delta() { return State().inFixedStep ? kFixedStep : State().delta; }
float Time::UnscaledDelta() { return State().unscaledDelta; }
double Time::Now() { return State().now; }
double Time::UnscaledNow() { return State().unscaledNow; }
double Time::SinceSceneLoad() { return State().now - State().sceneLoadedAt; }
std::int64_t Time::Frame() { return State().frame; }
std::int64_t Time::FixedSteps() { return State().fixedSteps; }
bool Time::InFixedStep() { return State().inFixedStep; }
float Time::FixedStepFraction() { return static_cast<float>(State().unsimulated / kFixedStep); }
float Time::Scale() { return State().scale; }
// NaN fails the comparison and so becomes 0, as negative values do.
void Time::SetScale(float scale) { State().scale = scale > 0.0f ? std::min(scale, kMaxScale) : 0.0f; }
void Time::SetHeld(bool held) { State().isHeld = held; }
bool Time::IsHeld() { return State().isHeld; }

void Time::BeginFrame(float realSeconds) {
    Clocks& clocks = State();
    // The limit applies before the scale: a stall of half a second at scale 2 gives 0.1 unscaled
    // and 0.2 scaled.
    clocks.unscaledDelta = std::clamp(realSeconds, 0.0f, kMaxFrame);
    clocks.delta = clocks.isHeld ? 0.0f : clocks.unscaledDelta * clocks.scale;
    clocks.unscaledNow += clocks.unscaledDelta;
    clocks.now += clocks.delta;
    clocks.unsimulated += clocks.delta;
    ++clocks.frame;
    clocks.frameBegan = std::chrono::steady_clock::now();
}

double Time::FrameWorkSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - State().frameBegan).count();
}

// With 0.05 s waiting, two calls return true and the third false, leaving 0.01 s, a fraction of
// one half. Stopping early would leave `inFixedStep` set, and Delta would go on reporting the
// fixed step.
bool Time::NextFixedStep() {
    Clocks& clocks = State();
    clocks.inFixedStep = clocks.unsimulated >= kFixedStep;
    if (clocks.inFixedStep) {
        clocks.unsimulated -= kFixedStep;
        ++clocks.fixedSteps;
    }
    return clocks.inFixedStep;
}

void Time::MarkSceneLoad() { State().sceneLoadedAt = State().now; }

}  // namespace julienne

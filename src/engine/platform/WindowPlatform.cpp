/*
 * Drives the engine from an SDL window. Each pass of the loop measures the viewport, turns queued
 * events into Input calls and pauses, steps the engine by the wall time since the last pass,
 * draws, swaps and sleeps until the next frame is due. The measured _drawableSize and _viewport
 * are shared state: pointer positions and ScreenSize are computed from them, so measuring comes
 * before events and before the game starts. The remaining methods answer the engine from the
 * environment, the clock and the network interfaces.
 */
#include "engine/platform/WindowPlatform.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"

namespace julienne {

namespace {

using Clock = std::chrono::steady_clock;

// Finger ids are masked to non-negative numbers in HandleFinger, so -1 never collides with a
// touch.
constexpr int kMouseFinger = -1;
/// Width over height; the interface is sound between the two.
constexpr float kWidestAspect = 3.0f / 4;
constexpr float kNarrowestAspect = 9.0f / 21;

/// The device's own motor, if it has one. It stays open for the life of the process.
SDL_Haptic* RumbleDevice() {
    // The search runs on the first call and its result is kept, null included, so a machine
    // without a motor is not probed at each vibration.
    static SDL_Haptic* const device = []() -> SDL_Haptic* {
        SDL_Haptic* first =
            SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
        return first && SDL_HapticRumbleInit(first) == 0 ? first : nullptr;
    }();
    return device;
}

}  // namespace

WindowPlatform::WindowPlatform(std::unique_ptr<GlWindow> window, std::string folderName)
    : _window(std::move(window)), _folderName(std::move(folderName)) {
    _window->SetIcon(AssetFolder() + "/art/julienne.svg");
}

void WindowPlatform::Run(const Callback& startGame) {
    RenderSystem renderer;
    Engine engine(*this);
    // The game's first act may already ask for ScreenSize, which reads _viewport.
    MeasureViewport();
    startGame();

    // With JULIENNE_FRAME_REPORT=SECONDS, the log tells the frame rate and the cost of drawing that often.
    const char* reportText = SDL_getenv("JULIENNE_FRAME_REPORT");
    const float reportSeconds = reportText ? static_cast<float>(std::atof(reportText)) : 0.0f;
    Clock::time_point reportStart = Clock::now();
    int reportFrames = 0;
    float reportDrawSeconds = 0, reportWorstSeconds = 0;

    // Taken after startGame, so that the time spent there does not count towards the first step.
    Clock::time_point lastFrame = Clock::now();
    for (bool isRunning = true; isRunning;) {
        MeasureViewport();
        // Handle sits on the right of &=, so it still runs for the rest of the queue after a quit;
        // the pass then finishes before the loop ends.
        for (SDL_Event event; SDL_PollEvent(&event);) isRunning &= Handle(event, engine);

        const Clock::time_point now = Clock::now();
        // exchange hands back the previous frame's time while storing this one, so the steps add
        // up to the wall time without gaps, sleep included.
        engine.Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        renderer.Draw(_viewport.width, _viewport.height);
        renderer.Present(_viewport);
        SDL_GL_SwapWindow(_window->Handle());
        if (reportSeconds > 0) {
            const Clock::time_point drawn = Clock::now();
            const float frameSeconds = std::chrono::duration<float>(drawn - now).count();
            ++reportFrames;
            reportDrawSeconds += frameSeconds;
            reportWorstSeconds = std::max(reportWorstSeconds, frameSeconds);
            const float elapsed = std::chrono::duration<float>(drawn - reportStart).count();
            if (elapsed >= reportSeconds) {
                Log::Info(
                    "{:.1f} frames a second; a frame's work (step, drawing, showing) {:.1f} ms on average, {:.1f} "
                    "ms at worst, at {}x{}",
                    static_cast<float>(reportFrames) / elapsed, 1000 * reportDrawSeconds / reportFrames,
                    1000 * reportWorstSeconds, _viewport.width, _viewport.height);
                reportStart = drawn;
                reportFrames = 0;
                reportDrawSeconds = reportWorstSeconds = 0;
            }
        }

        // A little short of the frame, so that a display of the same rate sets the pace.
        constexpr int kPausedFrameRate = 10;
        const int frameRate =
            engine.IsPaused() ? kPausedFrameRate : std::max(1, Application::Current().targetFrameRate);
        // At a target of 60 this wakes 16,333 microseconds after the frame began, against 16,667
        // for a full frame; paused, it is 98,000. The max above keeps the divisor from being zero.
        std::this_thread::sleep_until(now + std::chrono::microseconds(980'000 / frameRate));
    }
    engine.Quit();
}

bool WindowPlatform::Handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
        case SDL_WINDOWEVENT: HandleWindow(event, engine); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_FINGERDOWN:
            // Whoever touches the window is back, even if no window manager says so.
            engine.SetPaused(false);
            [[fallthrough]];
        // Both handlers see the event, and each ignores types that are not its own.
        default: HandleMouse(event); HandleFinger(event);
    }
    // SDL turns SIGINT and SIGTERM into this event too.
    return event.type != SDL_QUIT;
}

void WindowPlatform::HandleWindow(const SDL_Event& event, Engine& engine) {
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetPaused(true);
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetPaused(false);
}

void WindowPlatform::HandleMouse(const SDL_Event& event) {
    // Mouse events count in window units, which can differ from drawable pixels on a dense
    // display, so they are first made into fractions, as touches already are.
    const auto position = [this](int x, int y) {
        int width = 1, height = 1;
        SDL_GetWindowSize(_window->Handle(), &width, &height);
        return ToScreen(
            {static_cast<float>(x) / static_cast<float>(width), static_cast<float>(y) / static_cast<float>(height)});
    };
    const SDL_MouseButtonEvent& button = event.button;
    if (event.type == SDL_MOUSEMOTION) {
        Input::Move(kMouseFinger, position(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEBUTTONDOWN) {
        if (button.button == SDL_BUTTON_LEFT) Input::Press(kMouseFinger, position(button.x, button.y));
        if (button.button == SDL_BUTTON_RIGHT) Input::RightClick();
    } else if (event.type == SDL_MOUSEBUTTONUP && button.button == SDL_BUTTON_LEFT) {
        Input::Release(kMouseFinger, position(button.x, button.y));
    }
}

void WindowPlatform::HandleFinger(const SDL_Event& event) {
    const auto report = [&](void (*tell)(int, Vector2)) {
        tell(static_cast<int>(event.tfinger.fingerId & 0x7FFFFFFF), ToScreen({event.tfinger.x, event.tfinger.y}));
    };
    if (event.type == SDL_FINGERDOWN) report(Input::Press);
    if (event.type == SDL_FINGERMOTION) report(Input::Move);
    if (event.type == SDL_FINGERUP) report(Input::Release);
}

void WindowPlatform::MeasureViewport() {
    int width = 1, height = 1;
    SDL_GL_GetDrawableSize(_window->Handle(), &width, &height);
    _drawableSize = {static_cast<float>(width), static_cast<float>(height)};
    _viewport = {0, 0, std::max(width, 1), std::max(height, 1)};
    if (!Application::Current().portraitOnly) return;
    // In a 1920x1080 drawable the width becomes 1080 * 3/4 = 810, and the height limit of 4480 is
    // clamped to 1080, leaving bars of 555 at each side. A 1080x2640 one keeps its width, and its
    // height becomes 2520 with bars of 60 above and below.
    _viewport.width = ClampInt(RoundToInt(_drawableSize.y * kWidestAspect), 1, _viewport.width);
    _viewport.height = ClampInt(RoundToInt(_drawableSize.x / kNarrowestAspect), 1, _viewport.height);
    _viewport.x = (width - _viewport.width) / 2;
    _viewport.y = (height - _viewport.height) / 2;
}

Vector2 WindowPlatform::ToScreen(Vector2 fraction) const {
    // Flips y to run upwards and moves the origin to the viewport's lower left corner; a touch in
    // a side bar comes out negative or beyond ScreenSize.
    return Vector2{fraction.x, 1.0f - fraction.y} * _drawableSize -
           Vector2{static_cast<float>(_viewport.x), static_cast<float>(_viewport.y)};
}

Vector2 WindowPlatform::ScreenSize() const {
    return {static_cast<float>(_viewport.width), static_cast<float>(_viewport.height)};
}

std::int64_t WindowPlatform::DateTicks() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    constexpr std::int64_t kStartOf1970 = 621'355'968'000'000'000;
    return kStartOf1970 +
           std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int WindowPlatform::Entropy() { return static_cast<int>(std::random_device()()); }

std::string WindowPlatform::DataFolder() const {
    const char* dataHome = SDL_getenv("XDG_DATA_HOME");
    // A relative or empty value is passed over in favour of HOME; without HOME the folder lies
    // below the working directory.
    if (dataHome && dataHome[0] == '/') return fmt::format("{}/{}", dataHome, _folderName);
    const char* home = SDL_getenv("HOME");
    return fmt::format("{}/.local/share/{}", home ? home : ".", _folderName);
}

bool WindowPlatform::IsNetworkReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> interfaces(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // Running set and loopback clear: the machine has a link, which does not prove that a
        // server answers.
        if ((entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) return true;
    }
    return false;
}

void WindowPlatform::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("{} cannot be opened: {}", url, SDL_GetError());
}

void WindowPlatform::Vibrate(float strength, float seconds) {
    if (SDL_Haptic* device = RumbleDevice())
        SDL_HapticRumblePlay(device, Clamp01(strength), RoundToInt(seconds * 1000));
}

}  // namespace julienne

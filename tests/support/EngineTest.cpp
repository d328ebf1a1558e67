/*
 * Routes the log into a test's own lists and advances the engine in fixed frames of `kFrame`, so
 * waits are counts of frames and not wall-clock time.
 */
#include "support/EngineTest.h"

namespace julienne {

LogCapture::LogCapture() {
    _previous = Log::SetSink([this](LogLevel level, std::string_view line) {
        (level == LogLevel::Error ? errors : (level == LogLevel::Warning ? warnings : infos)).emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(_previous);
    for (const std::string& error : errors) ADD_FAILURE() << "unexpected error in the log: " << error;
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step(kFrame);
}

void EngineTest::Wait(float seconds) { Step(RoundToInt(seconds / kFrame)); }

bool EngineTest::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked once more after the last frame: 30 seconds allow 1800 steps and
    // 1801 checks.
    for (int frames = RoundToInt(seconds / kFrame); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void EngineTest::Restart() {
    engine->Quit();
    // Destroys the old engine before the new one is built on the same platform; assigning alone
    // would let the two overlap.
    engine.reset();
    engine = std::make_unique<Engine>(platform);
}

}  // namespace julienne

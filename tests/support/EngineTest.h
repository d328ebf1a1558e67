#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/HeadlessPlatform.h"

namespace julienne {

/// Collects the log for as long as it lives. An error that no test takes out with `TakeErrors` fails the test.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    ~LogCapture();

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    std::vector<std::string> infos, warnings, errors;

private:
    Log::Sink _previous;
};

/// A fresh engine with an empty scene, the real assets and a temporary data folder.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Plays until the condition holds, and says whether it did in time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = 30);
    /// Quits and starts a new engine on the same data folder.
    void Restart();

    LogCapture log;
    HeadlessPlatform platform;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(platform);
};

}  // namespace julienne

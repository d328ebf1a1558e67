/*
 * Adds up the time handed to LoopUpdate and raises OnFinished as periods complete. The control
 * methods set the flags that decide whether an update counts, and Start and Stop also zero the
 * clock. The end of a period does not stop the timer.
 */
#include "foundation/scene/LoopTimer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/math/Scalar.h"

namespace julienne {

std::unique_ptr<LoopTimer> LoopTimer::Create(float maxTime, bool isLoop) {
    if (maxTime < 0) {
        Log::Error("Create Timer ERROR : maxTime < 0!!!");
        return nullptr;
    }
    return std::make_unique<LoopTimer>(maxTime, isLoop);
}

void LoopTimer::Start() {
    if (_isStarted) return;
    _isFinished = false;
    _isStarted = true;
    _isPaused = false;
    _currentTimer = 0;
}

void LoopTimer::Pause() {
    if (_isStarted && !_isFinished) _isPaused = true;
}

void LoopTimer::Resume() {
    if (_isStarted && !_isFinished) _isPaused = false;
}

void LoopTimer::Stop() {
    if (!_isStarted || _isFinished) return;
    _isFinished = true;
    _isStarted = false;
    _isPaused = false;
    _currentTimer = 0;
}

void LoopTimer::LoopUpdate(float deltaTime) {
    if (!_isStarted || _isPaused || _isFinished) return;
    _currentTimer += deltaTime;
    // A period of no length would end endlessly often.
    if (!(_maxTime > 0)) return;
    if (_currentTimer <= _maxTime * static_cast<float>(_loopCount + 1)) return;
    // Halves go to the even count.
    const int newCount = static_cast<int>(std::nearbyint(_currentTimer / _maxTime));
    // With a period of 2 and no loops counted, a clock of 6.1 gives 3.05, rounded to 3, so three
    // events.
    const int finished = newCount - _loopCount;
    // Stored before the events, so listeners already read the new LoopCount.
    _loopCount = newCount;
    for (int i = 0; i < finished; ++i) OnFinished.Raise(*this);
}

float LoopTimer::CurrentT() const { return _maxTime > 0 ? Clamp01(_currentTimer / _maxTime) : 0; }

float LoopTimer::LoopCurrentT() const {
    if (!(_maxTime > 0)) return 0;
    // fmod keeps the sign of the clock, so a negative remainder is moved up by one period.
    float wrapped = std::fmod(_currentTimer, _maxTime);
    if (wrapped < 0) wrapped += _maxTime;
    return Clamp01(wrapped / _maxTime);
}

std::string LoopTimer::GetTimeHHMMSS(float seconds) {
    // Clamping before the cast keeps huge values within int; negative ones become 0. For example,
    // 3725 seconds gives "01:02:05".
    const auto part = [](float value) { return static_cast<int>(std::clamp(std::floor(value), 0.0f, 60.0f)); };
    const int hours = part(seconds / 3600);
    const int minutes = part(std::fmod(seconds / 60, 60.0f));
    const int rest = part(std::fmod(seconds, 60.0f));
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
}

}  // namespace julienne

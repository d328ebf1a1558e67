#pragma once

#include <memory>
#include <string>

#include "engine/reactive/Event.h"

namespace julienne {

/// A stopwatch that counts how many whole periods have passed, fed by its owner's updates. It runs on until stopped,
/// whether or not it loops.
class LoopTimer : public Object {
public:
    Event<LoopTimer&> OnFinished;

    /// None, with an error in the log, for a negative `maxTime`.
    static std::unique_ptr<LoopTimer> Create(float maxTime, bool isLoop);
    LoopTimer(float maxTime, bool isLoop) : _maxTime(maxTime), _isLoop(isLoop) {}

    void Start();
    void Pause();
    void Resume();
    void Stop();
    /// Raises `OnFinished` once for each period that ends in this update.
    void LoopUpdate(float deltaTime);

    /// "HH:MM:SS", each part clamped to 0..60.
    static std::string GetTimeHHMMSS(float seconds);

    bool IsLoop() const { return _isLoop; }
    void SetIsLoop(bool isLoop) { _isLoop = isLoop; }
    float MaxTime() const { return _maxTime; }
    /// Negative values are ignored.
    void SetMaxTime(float maxTime) {
        if (maxTime >= 0) _maxTime = maxTime;
    }
    /// 0..1 over the first period.
    float CurrentT() const;
    /// 0..1 within the current period.
    float LoopCurrentT() const;
    float CurrentTime() const { return _currentTimer; }
    bool IsStarted() const { return _isStarted; }
    bool IsPaused() const { return _isPaused; }
    bool IsFinished() const { return _isFinished; }
    int LoopCount() const { return _loopCount; }

private:
    float _maxTime;
    float _currentTimer = 0;
    bool _isStarted = false;
    bool _isPaused = false;
    bool _isFinished = true;
    bool _isLoop;
    int _loopCount = 0;
};

}  // namespace julienne

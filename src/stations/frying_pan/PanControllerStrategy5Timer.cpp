/*
 * Simulates the heat and decides the result. Each held or released frame eases the speed, moves
 * and clamps the heat, publishes it, sorts it into a zone and adds the frame to that zone's clock.
 * The first clock to reach its condition fixes the result, after which further frames are ignored.
 * Initialize must come first, since without a descriptor the frame calls return at once.
 */
#include "stations/frying_pan/PanControllerStrategy5Timer.h"

#include <algorithm>

#include "engine/math/Scalar.h"

namespace julienne {

void PanControllerStrategy5Timer::Initialize(const PanControllerStrategy5TimerDesc& desc) {
    _desc = desc;
    // Heat that cannot rise would leave a game that no hold ever ends: such a table rises at the usual pace.
    const PanControllerStrategy5TimerDesc usual;
    // The negated comparison also catches NaN, which a plain test for zero or less would let
    // through.
    if (!(_desc->increaseProgressSpeed > 0)) _desc->increaseProgressSpeed = usual.increaseProgressSpeed;
    if (!(_desc->increaseSpeedDamping > 0)) _desc->increaseSpeedDamping = usual.increaseSpeedDamping;
    _generalDuration.Set(desc.generalDuration);
    _correctTimeDelay.Set(desc.correctTimeDelay);
    _correctTimeDuration.Set(desc.correctTimeDuration);
    _relativeProgress.Set(0);
    _relativeCurvedProgress.Set(0);
    _currentState.Set(State::None);
    _currentCompleteState.Set(CompleteState::None);
    _isCompleted = false;
}

float PanControllerStrategy5Timer::Relative(float value) const {
    if (!_desc || !(_desc->generalDuration > 0)) return 0;
    return value / _desc->generalDuration;
}

float PanControllerStrategy5Timer::RelativeCorrectSpaceDelay() const {
    return _desc ? Relative(_desc->correctTimeDelay) : 0;
}
float PanControllerStrategy5Timer::RelativeCorrectSpace() const {
    // The end of a zone is its delay plus its duration: by default (1 + 1) / 3, about 0.67.
    return _desc ? Relative(_desc->correctTimeDelay + _desc->correctTimeDuration) : 0;
}
float PanControllerStrategy5Timer::RelativePerfectSpaceDelay() const {
    return _desc ? Relative(_desc->perfectTimeDelay) : 0;
}
float PanControllerStrategy5Timer::RelativePerfectSpace() const {
    return _desc ? Relative(_desc->perfectTimeDelay + _desc->perfectTimeDuration) : 0;
}

void PanControllerStrategy5Timer::IncreaseProgress(float dt) {
    if (_isCompleted || !_desc) return;
    // The speed closes a share of the gap to its target each frame. With damping 10 and a dt of
    // 0.02 the share is 0.2, so from rest it goes 0, 0.2, 0.36 towards 1.
    _currentSpeed = Lerp(_currentSpeed, _desc->increaseProgressSpeed, _desc->increaseSpeedDamping * dt);
    ChangeProgress(dt);
}

void PanControllerStrategy5Timer::DecreaseProgress(float dt) {
    if (_isCompleted || !_desc) return;
    // The target is negative, but the speed carries over from the hold: 0.36 first drops to about
    // 0.09, so the heat still rises briefly after release.
    _currentSpeed = Lerp(_currentSpeed, -_desc->decreaseProgressSpeed, _desc->decreaseSpeedDamping * dt);
    ChangeProgress(dt);
}

void PanControllerStrategy5Timer::ChangeProgress(float dt) {
    // A negative full scale would give std::clamp an upper bound below its lower one, which is
    // undefined behaviour.
    const float top = std::max(_desc->generalDuration, 0.0f);
    _progress = std::clamp(_progress + _currentSpeed * dt, 0.0f, top);
    const float relative = Relative(_progress);
    _relativeProgress.Set(relative);
    _relativeCurvedProgress.Set(relative);
    // The order matters: CheckState reads the progress published above, and UpdateProgress reads
    // the state that CheckState sets.
    CheckState();
    UpdateProgress(dt);
}

void PanControllerStrategy5Timer::CheckState() {
    if (!_desc) return;
    const float p = _relativeCurvedProgress.Value();
    const float correctFrom = RelativeCorrectSpaceDelay();
    if (p < correctFrom) {
        _currentState.Set(State::Idle);
    } else if (RelativePerfectSpaceDelay() < p && p < RelativePerfectSpace()) {
        _currentState.Set(State::InPerfectSpace);
    } else if (correctFrom < p && p < RelativeCorrectSpace()) {
        _currentState.Set(State::InCorrectSpace);
    } else {
        // With a non-positive full scale the heat and all bounds are 0, so no comparison above
        // holds and the heat lands here.
        _currentState.Set(State::OutCorrectSpace);
    }
}

// Each zone has its own clock, which keeps its time when the heat leaves: 0.6 s, a break and
// another 0.4 s meet a condition of 1 s. Idle time is not counted.
void PanControllerStrategy5Timer::UpdateProgress(float dt) {
    if (!_desc || _isCompleted) return;
    float* timer = nullptr;
    float condition = 0;
    CompleteState result = CompleteState::None;
    switch (_currentState.Value()) {
        case State::InCorrectSpace:
            timer = &_correctSpaceTimer;
            condition = _desc->correctConditionDuration;
            result = CompleteState::CorrectComplete;
            break;
        case State::OutCorrectSpace:
            timer = &_outCorrectSpaceTimer;
            condition = _desc->incorrectConditionDuration;
            result = CompleteState::IncorrectComplete;
            break;
        case State::InPerfectSpace:
            timer = &_perfectSpaceTimer;
            condition = _desc->perfectConditionDuration;
            result = CompleteState::PerfectComplete;
            break;
        default: return;
    }
    *timer += dt;
    if (*timer >= condition) {
        // Set before the result is published, so a listener that calls back in finds the game
        // already completed. A condition of zero or less is met on the first frame in its zone.
        _isCompleted = true;
        _currentCompleteState.Set(result);
    }
}

}  // namespace julienne

#pragma once

#include <optional>

#include "engine/core/Enum.h"
#include "engine/reactive/Observable.h"
#include "stations/frying_pan/PanControllerStrategyInfo.h"

namespace julienne {

/// The heat of one hold-to-heat game: it rises while the player holds and falls when they let go, is sorted into
/// zones and ends as soon as the time spent in one zone reaches that zone's condition. Heat and zone bounds are in
/// seconds of heat, 0..`generalDuration`; the relative values divide by it.
///
/// Remote tables may hold zero or negative values: a non-positive full scale reads as relative 0 everywhere (the
/// heat then counts as too hot), so no value is NaN and a held game still ends; heat that would not rise while held
/// rises at the default pace.
class PanControllerStrategy5Timer {
public:
    enum class State : int { None = 0, Idle = 1, InCorrectSpace = 2, OutCorrectSpace = 3, InPerfectSpace = 4 };
    enum class CompleteState : int { None = 0, CorrectComplete = 1, IncorrectComplete = 2, PerfectComplete = 3 };

    void Initialize(const PanControllerStrategy5TimerDesc& desc);
    bool IsInitialized() const { return _desc.has_value(); }
    const PanControllerStrategy5TimerDesc& Desc() const { return *_desc; }

    /// One frame while held or released; `dt` in seconds.
    void IncreaseProgress(float dt);
    void DecreaseProgress(float dt);
    void CheckState();
    void UpdateProgress(float dt);

    const Observable<float>& GeneralDuration() const { return _generalDuration; }
    const Observable<float>& CorrectTimeDelay() const { return _correctTimeDelay; }
    const Observable<float>& CorrectTimeDuration() const { return _correctTimeDuration; }
    const Observable<float>& RelativeProgress() const { return _relativeProgress; }
    const Observable<float>& RelativeCurvedProgress() const { return _relativeCurvedProgress; }
    const Observable<State>& CurrentState() const { return _currentState; }
    const Observable<CompleteState>& CurrentCompleteState() const { return _currentCompleteState; }
    bool IsCompleted() const { return _isCompleted; }
    float Progress() const { return _progress; }
    float CurrentSpeed() const { return _currentSpeed; }

    float RelativeCorrectSpaceDelay() const;
    float RelativeCorrectSpace() const;
    float RelativePerfectSpaceDelay() const;
    float RelativePerfectSpace() const;

private:
    void ChangeProgress(float dt);
    /// `value` over the full scale; 0 when the scale is not positive.
    float Relative(float value) const;

    std::optional<PanControllerStrategy5TimerDesc> _desc;
    float _progress = 0;
    float _currentSpeed = 0;
    bool _isCompleted = false;
    float _correctSpaceTimer = 0;
    float _perfectSpaceTimer = 0;
    float _outCorrectSpaceTimer = 0;
    Observable<float> _generalDuration{0};
    Observable<float> _correctTimeDelay{0};
    Observable<float> _correctTimeDuration{0};
    Observable<float> _relativeProgress{0};
    Observable<float> _relativeCurvedProgress{0};
    Observable<State> _currentState{State::None};
    Observable<CompleteState> _currentCompleteState{CompleteState::None};
};

}  // namespace julienne

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "level/qte/MultiReleaseInTimeEvent.h"
#include "level/qte/QuickTimeEvent.h"
#include "level/qte/ReleaseInTimeEvent.h"
#include "playtest/Driver.h"
#include "playtest/bot/players/FryingPanPlayer.h"
#include "stations/frying_pan/PanController.h"
#include "stations/frying_pan/PanControllerStrategy1.h"
#include "stations/frying_pan/PanControllerStrategy3.h"
#include "stations/frying_pan/PanControllerStrategy4.h"
#include "stations/frying_pan/PanControllerStrategy5.h"
#include "stations/frying_pan/PanControllerStrategy5Timer.h"

namespace julienne::playtest {

namespace {

/// Where the finger holds; the pan takes a hold anywhere on the table.
constexpr Vector2 kHoldPoint{0.5f, 0.6f};
/// The heat keeps rising for a moment after the finger lifts: release this many seconds of the current speed early.
constexpr float kLookAhead = 0.25f;
constexpr float kGiveUpSeconds = 60;

PanController* ActivePanController() {
    for (PanController* controller : Node::FindAllInScene<PanController>()) {
        if (controller->GetNode().ActiveInHierarchy()) return controller;
    }
    return nullptr;
}

/// The end of a swipe from the hold point, and the opposite one, which a sloppy player makes.
Vector2 SwipeEnd(QuickTimeEventType type, bool wrongWay) {
    Vector2 direction;
    switch (type) {
        case QuickTimeEventType::SwipeUp: direction = {0, -1}; break;
        case QuickTimeEventType::SwipeDown: direction = {0, 1}; break;
        case QuickTimeEventType::SwipeRight: direction = {1, 0}; break;
        default: direction = {-1, 0}; break;
    }
    if (wrongWay) direction = direction * -1.0f;
    return kHoldPoint + direction * 0.3f;
}

/// Plays whichever game the pan runs. Hold to heat: a perfect player keeps the heat in the middle of the perfect zone
/// by holding below it and letting go above it; a sloppy one holds until the game ends, which overheats. Gestures: a
/// perfect player makes each one asked for while it runs; a sloppy one swipes the wrong way and lets taps pass.
/// Timing bars: a perfect player taps inside each window; a sloppy one taps early and then lets the windows pass.
class FryingPanPlayer final : public StagePlayer {
public:
    bool Play(BotTurn& turn, std::string& problem) override {
        Driver& driver = turn.Touch();
        const bool perfect = turn.Skill() != BotSkill::Sloppy;
        const int frames = static_cast<int>(kGiveUpSeconds / Driver::kFrame);
        for (int frame = 0; frame < frames && !turn.IsOver(); ++frame) {
            PanController* controller = ActivePanController();
            IPanControllerStrategy* game = controller ? controller->CurrentPanControllerStrategy() : nullptr;
            if (auto* heat = dynamic_cast<PanControllerStrategy5*>(game)) {
                PlayHeat(turn, *heat);
            } else if (auto* gestures = dynamic_cast<PanControllerStrategy1*>(game)) {
                PlayGestures(turn, *gestures, perfect);
            } else if (auto* pairs = dynamic_cast<PanControllerStrategy3*>(game)) {
                PlayPairs(turn, *pairs, perfect);
            } else if (auto* windows = dynamic_cast<PanControllerStrategy4*>(game)) {
                PlayWindows(turn, *windows, perfect);
            } else {
                Release(driver);
                driver.Step();
            }
        }
        Release(driver);
        if (!turn.IsOver()) {
            problem = _played ? "the pan was still in play" : "no pan game started";
            return false;
        }
        return true;
    }

private:
    void Release(Driver& driver) {
        if (_holding) driver.Up();
        _holding = false;
    }

    void PlayHeat(BotTurn& turn, PanControllerStrategy5& game) {
        Driver& driver = turn.Touch();
        const auto& timer = game.PanControllerStrategy5Timer();
        if (!timer || !timer->IsInitialized() || timer->IsCompleted() || !game.GetNode().ActiveInHierarchy()) {
            Release(driver);
            driver.Step();
            return;
        }
        _played = true;
        const bool hold = FryingPanHolds(*timer, turn.Skill());
        if (timer->RelativeProgress().Value() > timer->RelativeCorrectSpaceDelay()) turn.MiddleShot();
        if (hold && !_holding) {
            driver.Down(kHoldPoint);
        } else if (!hold && _holding) {
            driver.Up();
        } else {
            driver.Step();
        }
        _holding = hold;
    }

    void PlayGestures(BotTurn& turn, PanControllerStrategy1& game, bool perfect) {
        Driver& driver = turn.Touch();
        QuickTimeEvent* event = game.CurrentQuickTimeEvent();
        if (!event || !event->IsRunning() || event == _answered) {
            driver.Step();
            return;
        }
        _played = true;
        _answered = event;
        turn.MiddleShot();
        const QuickTimeEventType type = event->EventType();
        if (type == QuickTimeEventType::Tap) {
            if (perfect) driver.Tap(kHoldPoint);
            return;
        }
        driver.Down(kHoldPoint);
        driver.MoveTo(SwipeEnd(type, !perfect), 0.12f);
        driver.Up();
    }

    void PlayPairs(BotTurn& turn, PanControllerStrategy3& game, bool perfect) {
        Driver& driver = turn.Touch();
        const std::shared_ptr<ReleaseInTimeEvent>& event = game.CurrentReleaseInTimeEvent().Value();
        if (!event) {
            driver.Step();
            return;
        }
        _played = true;
        using State = ReleaseInTimeEvent::State;
        const State state = event->CurrentState.Value();
        const bool pastThreshold = event->RelativeProgress.Value() > event->GetReleaseInTimeEventDesc().minThreshold;
        const bool inWindow = state == State::InCorrectTime || state == State::PerfectTime;
        if (pastThreshold && (perfect ? inWindow : state == State::OutCorrectTime)) {
            turn.MiddleShot();
            driver.Tap(kHoldPoint);
        } else {
            driver.Step();
        }
    }

    void PlayWindows(BotTurn& turn, PanControllerStrategy4& game, bool perfect) {
        Driver& driver = turn.Touch();
        const std::shared_ptr<MultiReleaseInTimeEvent>& event = game.CurrentReleaseInTimeEvent().Value();
        if (!event) {
            driver.Step();
            return;
        }
        _played = true;
        // The windows are read off the bar's preset as a player reads them off the bar: the event's own lookup draws
        // from the shared generator, and asking it every frame would change the game's later draws.
        const MultiReleaseInTimeEventDesc& desc = event->GetMultiReleaseInTimeEventDesc();
        const float at = event->RelativeCurvedProgress.Value();
        int inside = -1;
        float into = 0;
        for (size_t i = 0; desc.generalDuration > 0 && i < desc.events.size(); ++i) {
            const float from = desc.events[i].correctTimeDelay / desc.generalDuration;
            const float to =
                (desc.events[i].correctTimeDelay + desc.events[i].correctTimeDuration) / desc.generalDuration;
            if (from <= at && at <= to) {
                inside = static_cast<int>(i);
                into = to > from ? (at - from) / (to - from) : 1.0f;
                break;
            }
        }
        if (perfect) {
            // A quarter into the window, not on its edge.
            if (inside >= 0 && inside != _lastWindow && into >= 0.25f) {
                _lastWindow = inside;
                turn.MiddleShot();
                driver.Tap(kHoldPoint);
                return;
            }
        } else if (!_tappedEarly && at > 0 && inside < 0) {
            _tappedEarly = true;
            turn.MiddleShot();
            driver.Tap(kHoldPoint);
            return;
        }
        driver.Step();
    }

    bool _holding = false;
    bool _played = false;
    QuickTimeEvent* _answered = nullptr;
    int _lastWindow = -1;
    bool _tappedEarly = false;
};

}  // namespace

bool FryingPanHolds(const PanControllerStrategy5Timer& timer, BotSkill skill) {
    if (skill == BotSkill::Sloppy) return true;
    const float scale = timer.GeneralDuration().Value();
    if (!(scale > 0)) return false;
    const float target = (timer.RelativePerfectSpaceDelay() + timer.RelativePerfectSpace()) / 2;
    return timer.RelativeProgress().Value() + timer.CurrentSpeed() * kLookAhead / scale < target;
}

void RegisterFryingPanPlayer() {
    PlayerRegistry::Add(LevelStageType::FryingPanStage, [] { return std::make_unique<FryingPanPlayer>(); });
}

}  // namespace julienne::playtest

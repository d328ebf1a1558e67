/*
 * Connects the pan's panel to whichever game the pan controller runs. SetLevelStage finds the
 * stage and hands it to Bind, which tells the game by dynamic cast, picks its words, bars and
 * messages, and subscribes to its events. Listeners on the game go into `_bindings`, those on the
 * current timing bar into `_timingGroup`, and the stage's general progress into `_progress`.
 * ShowInternal and HideInternal play the timelines around this and leave `_bindings` alone.
 */
#include "stations/frying_pan/UIFryingPanLevelStage.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "foundation/tween/MTweenAnimation.h"
#include "input/joystick/GameInputEvents.h"
#include "level/bars/IFillBar.h"
#include "stations/frying_pan/FryingPanLevelStage.h"
#include "stations/frying_pan/FryingPanRecipeStage.h"
#include "stations/frying_pan/PanController.h"
#include "stations/frying_pan/PanControllerStrategy1.h"
#include "stations/frying_pan/PanControllerStrategy3.h"
#include "stations/frying_pan/PanControllerStrategy4.h"
#include "stations/frying_pan/PanControllerStrategy5.h"
#include "ui/game/GameScreen.h"
#include "ui/game/IGameScreenLevel.h"

namespace julienne {

namespace {

// This helper and the two below accept null, so a panel that lacks a timeline or a bar still
// works.
void End(MTweenAnimation* animation) {
    if (animation) animation->SetEndState();
}
void FromStart(MTweenAnimation* animation) {
    if (animation) animation->PlayForwardFromStart();
}
void Fill(IFillBar* bar, float value) {
    if (bar) bar->UpdateFill(value, true);
}

}  // namespace

// Puts the hide timelines straight at their end, so the panel starts out hidden without playing
// anything.
void UIFryingPanLevelStage::OnCreate() {
    End(progressBarHideAnimation);
    End(hideTitle);
    End(tapToPlayHideAnimation);
}

// The listeners capture `this`, so they are ended here, before the panel is gone.
void UIFryingPanLevelStage::OnDestroy() {
    _progress.Dispose();
    _timingGroup.Clear();
    _bindings.Clear();
    _firstPress.Dispose();
}

void UIFryingPanLevelStage::SetLevelStage(IGameScreenStage& stage) {
    // The game screen's stage is a link on the stage's node.
    auto* link = dynamic_cast<Component*>(&stage);
    // If the stage is not a component, Bind gets null: the panel then has no game to listen to but
    // still follows the stage's progress.
    Bind(link ? link->Get<FryingPanLevelStage>() : nullptr, stage);
}

void UIFryingPanLevelStage::Bind(FryingPanLevelStage* stage, IGameScreenStage& screenStage) {
    Fill(progressBar, 0);
    End(progressBarHideAnimation);
    End(hideTitle);
    _stage = stage;
    PanController* controller = stage ? stage->PanController() : nullptr;
    GameScreen* screen = CachedGameScreen();
    IPanControllerStrategy* current = controller ? controller->CurrentPanControllerStrategy() : nullptr;
    if (tapToPlayText) {
        if (dynamic_cast<PanControllerStrategy1*>(current)) {
            tapToPlayText->SetText("Swipe or tap as shown");
        } else if (dynamic_cast<PanControllerStrategy3*>(current) || dynamic_cast<PanControllerStrategy4*>(current)) {
            tapToPlayText->SetText("Tap in the green");
        } else {
            // Also reached when no game is running, since a dynamic cast of null gives null in
            // both tests above.
            tapToPlayText->SetText("Hold to heat");
        }
    }
    if (auto* one = dynamic_cast<PanControllerStrategy1*>(current)) {
        FromStart(progressBarShowAnimation);
        // This game's events are all known up front, so their listeners are added in one go. An
        // entry's event may be null.
        for (const QuickTimeEventInfo& info : one->FryingPanQuickTimeEventDescs()) {
            if (info.quickTimeEvent) AddHintListeners(*info.quickTimeEvent);
        }
    } else if (auto* three = dynamic_cast<PanControllerStrategy3*>(current)) {
        // The hold game, a kind of the pairs game, is shown by the panel's own bar and its fill.
        const bool hold = dynamic_cast<PanControllerStrategy2*>(current) != nullptr;
        // Here the events come one at a time, so each gets its hint listeners when it becomes the
        // current one.
        _bindings.Add(
            three->CurrentQuickTimeEventInfo().OnChange(this, [this](const std::shared_ptr<QuickTimeEventInfo>& info) {
                if (!info) return;
                FromStart(progressBarHideAnimation);
                if (info->quickTimeEvent) AddHintListeners(*info->quickTimeEvent);
            }));
        _bindings.Add(three->CurrentReleaseInTimeEvent().OnChange(
            this, [this, hold](const std::shared_ptr<ReleaseInTimeEvent>& event) {
                // Lets go of the previous bar first; otherwise its progress would go on moving the
                // fill or the cursor. A null event therefore just ends the tracking.
                _timingGroup.Clear();
                if (!event) return;
                FromStart(progressBarShowAnimation);
                if (hold) {
                    const ReleaseInTimeEventDesc& desc = event->GetReleaseInTimeEventDesc();
                    // A preset without a length has no windows to mark.
                    const float length = desc.generalDuration > 0 ? desc.generalDuration : 1.0f;
                    Fill(beforeCorrectSpace, desc.correctTimeDelay / length);
                    // Measured from the start of the bar to the end of the window, not by the
                    // window's own length: with a delay of 1, a duration of 0.5 and a length of 2,
                    // the two fills are 0.5 and 0.75.
                    Fill(correctSpace, (desc.correctTimeDelay + desc.correctTimeDuration) / length);
                    _timingGroup.Add(event->RelativeProgress.Subscribe(
                        this, [this](const float& progress) { Fill(progressBar, progress); }));
                    return;
                }
                Fill(beforeCorrectSpace, event->RelativeCurvedCorrectTimeDelay());
                Fill(correctSpace, event->RelativeCurvedCorrectTimeDuration());
                // Copied once per timing bar, so a changed width counts from the next bar on.
                const float w = progressBarWidth;
                _timingGroup.Add(event->RelativeCurvedProgress.Subscribe(this, [this, w](const float& p) {
                    // Progress 0 to 1 is spread around the centre: with a width of 10, 0 gives x =
                    // -5, 0.5 gives 0 and 1 gives 5.
                    if (cursor) cursor->SetLocalPosition({w * p - w / 2, 0, 0});
                }));
            }));
    } else if (auto* four = dynamic_cast<PanControllerStrategy4*>(current)) {
        _bindings.Add(four->OnActionEvent().Add(this, [screen](PanControllerStrategy4::QTEResult result, bool missed) {
            if (!screen) return;
            // Tested before the result, so a miss shows the pan's own message whatever `result`
            // says. A result other than Fail or Success shows nothing.
            if (missed) {
                screen->ShowFryingPanFailMessage();
            } else if (result == PanControllerStrategy4::QTEResult::Fail) {
                screen->ShowFailMessage();
            } else if (result == PanControllerStrategy4::QTEResult::Success) {
                screen->ShowSuccessMessage();
            }
        }));
    } else if (auto* five = dynamic_cast<PanControllerStrategy5*>(current);
               five && five->PanControllerStrategy5Timer()) {
        // `stage` can't be null here, because `five` came from its controller. The reward is read
        // once and stays the same for the whole binding.
        const int reward = stage->CachedRecipeStage() ? stage->CachedRecipeStage()->PerfectQteReward() : 0;
        using CompleteState = PanControllerStrategy5Timer::CompleteState;
        _bindings.Add(five->PanControllerStrategy5Timer()->CurrentCompleteState().OnChange(
            this, [screen, reward](const CompleteState& state) {
                if (!screen) return;
                switch (state) {
                    case CompleteState::CorrectComplete: screen->ShowCorrectQteMessage(); break;
                    case CompleteState::IncorrectComplete: screen->ShowFryingPanFailMessage(); break;
                    case CompleteState::PerfectComplete: screen->ShowPerfectQteMessage(reward); break;
                    // The remaining states are not an outcome and show no message.
                    default: break;
                }
            }));
    }
    // Set up for every game, and even without one. HideInternal ends it, so the bar follows the
    // stage again only after another Bind.
    _progress = screenStage.SubscribeProgress(this, [this](float progress) { Fill(progressBar, progress); });
}

// Null for a gesture without a hint and for an effect that isn't assigned, so callers check the
// result.
ParticleSystem* UIFryingPanLevelStage::HintOf(QuickTimeEventType type) const {
    switch (type) {
        case QuickTimeEventType::SwipeUp: return swipeUpQuickTimeEvent;
        case QuickTimeEventType::SwipeRight: return swipeRightQuickTimeEvent;
        case QuickTimeEventType::SwipeLeft: return swipeLeftQuickTimeEvent;
        case QuickTimeEventType::SwipeDown: return swipeDownQuickTimeEvent;
        case QuickTimeEventType::Tap: return tapQuickTimeEvent;
        default: return nullptr;
    }
}

// Ties one gesture's hint to its event: the start plays it, and completion or failure stops it and
// shows the message. The callbacks keep only the type, not a reference to the event, and look the
// effect up when they run.
void UIFryingPanLevelStage::AddHintListeners(QuickTimeEvent& event) {
    const QuickTimeEventType type = event.EventType();
    _bindings.Add(event.OnStartEvent().Add(this, [this, type] {
        if (ParticleSystem* hint = HintOf(type)) hint->Play();
    }));
    _bindings.Add(event.OnCompleteEvent().Add(this, [this, type] {
        if (GameScreen* screen = CachedGameScreen()) screen->ShowSuccessMessage();
        if (ParticleSystem* hint = HintOf(type)) hint->Stop();
    }));
    _bindings.Add(event.OnFailEvent().Add(this, [this, type] {
        if (GameScreen* screen = CachedGameScreen()) screen->ShowFailMessage();
        if (ParticleSystem* hint = HintOf(type)) hint->Stop();
    }));
}

void UIFryingPanLevelStage::ShowInternal(bool /*immediately*/) {
    // Brings the hint to its hidden state before the show timeline runs.
    End(tapToPlayHideAnimation);
    FromStart(tapToPlayShowAnimation);
    _firstPress = GameInputEvents::OnJoystickDownEvent().Add(this, [this](auto&&...) {
        // The handler ends its own subscription, so only the first press after each show plays the
        // hide timeline.
        _firstPress.Dispose();
        FromStart(tapToPlayHideAnimation);
    });
    FromStart(showTitle);
}

void UIFryingPanLevelStage::HideInternal(bool immediately) {
    // Ended before the timelines, so the bar keeps its last fill while it disappears.
    _progress.Dispose();
    if (immediately) {
        End(progressBarHideAnimation);
        End(hideTitle);
    } else {
        if (progressBarHideAnimation) progressBarHideAnimation->PlayForward();
        FromStart(hideTitle);
    }
}

}  // namespace julienne

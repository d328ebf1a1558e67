/*
 * Turns touches into heat and heat into what the player sees and hears. Pointer events choose
 * whether a per-frame stream raises or lowers the timer's heat; the timer answers through its
 * state, handled by OnState, and its result, handled by OnComplete, which ends the game after a
 * delay. Initialize has to supply the timer and StartInteract has to run before touches have an
 * effect. The two looping sounds exist between StartInteract and StopInteract.
 */
#include "stations/frying_pan/PanControllerStrategy5.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "foundation/audio/AudioManagerPro.h"
#include "foundation/audio/AudioObject.h"
#include "stations/frying_pan/Pan.h"
#include "stations/frying_pan/PanController.h"
#include "stations/frying_pan/PanControllerStrategy5ProgressBar.h"

namespace julienne {

using State = PanControllerStrategy5Timer::State;
using CompleteState = PanControllerStrategy5Timer::CompleteState;

void PanControllerStrategy5::SetProgressBar(PanControllerStrategy5ProgressBar* bar) { _progressBar = bar; }

PanControllerStrategy5::PanControllerStrategy5() = default;
PanControllerStrategy5::~PanControllerStrategy5() = default;

void PanControllerStrategy5::OnCreate() { _panController = Get<PanController>(); }

void PanControllerStrategy5::OnDestroy() {
    onQuickTimeEventsCompleted.RemoveAll();
    _timerListeners.Clear();
    DisposeAudio(_defaultAudio);
    DisposeAudio(_higherAudio);
}

// Fills an empty slot only, so a repeated start keeps the sound it has. Without an audio manager,
// or when creation fails, the slot stays null and the game runs silently.
void PanControllerStrategy5::CreateAudio(const AudioInfo& info, std::unique_ptr<AudioObject>& audio) {
    if (audio) return;
    AudioManagerPro* manager = AudioManagerPro::InstanceIfExist();
    if (!manager || !manager->TryCreateAudio(AudioCategoryType::Effects, info.audioName, audio) || !audio) return;
    if (julienne::AudioSource* source = audio->AudioSource()) {
        source->SetVolume(info.volume);
        // The pitch is drawn once per creation, so with the default range of 0.95 to 1.05 the
        // sizzle varies a little from game to game.
        source->SetPitch(info.pitch.Random());
        source->SetLoop(true);
    }
}

void PanControllerStrategy5::DisposeAudio(std::unique_ptr<AudioObject>& audio) {
    if (audio) audio->Dispose();
    audio.reset();
}

// Accepts a null sound, so OnState need not check whether creation worked. A loop that is already
// playing is left alone, since playing it again on each zone change could break the sound.
void PanControllerStrategy5::Play(AudioObject* audio, bool play) {
    julienne::AudioSource* source = audio ? audio->AudioSource() : nullptr;
    if (!source) return;
    if (play && !source->IsPlaying()) source->Play();
    if (!play) source->Stop();
}

void PanControllerStrategy5::Initialize(std::shared_ptr<julienne::PanControllerStrategy5Timer> timer) {
    // The old timer's listeners go before the pointer is replaced, so a former timer can no longer
    // drive this pan. A null timer leaves the strategy detached, and pointer events then do
    // nothing.
    _timerListeners.Clear();
    _timer = std::move(timer);
    if (!_timer) return;
    _timerListeners.Add(_timer->CurrentState().OnChange(this, [this](const State& state) { OnState(state); }));
    _timerListeners.Add(
        _timer->CurrentCompleteState().OnChange(this, [this](const CompleteState& state) { OnComplete(state); }));
}

// Starting does not move the heat: any earlier stream is dropped, and the next pointer event
// creates a new one.
void PanControllerStrategy5::StartInteract() {
    _isInteracted = true;
    _frameStream.Dispose();
    if (Pan* pan = _panController ? _panController->CurrentPan() : nullptr) pan->StartInteract();
    CreateAudio(defaultGrillAudioInfo, _defaultAudio);
    CreateAudio(higherGrillAudioInfo, _higherAudio);
}

// Clearing the flag makes later pointer events return early, and dropping the stream freezes the
// heat where it is.
void PanControllerStrategy5::StopInteract() {
    _isInteracted = false;
    _frameStream.Dispose();
    DisposeAudio(_defaultAudio);
    DisposeAudio(_higherAudio);
}

void PanControllerStrategy5::PointerDown(Vector3 /*position*/) {
    if (!_isInteracted || !_timer) return;
    // PointerDown and PointerUp share one handle, so the rising stream takes the place of the
    // falling one and the other way round. The stream may go on after the result, because a
    // completed timer ignores these calls.
    _frameStream = Timer::EveryFrame(this, [this] { _timer->IncreaseProgress(Time::Delta()); });
}

void PanControllerStrategy5::Drag(Vector3 /*position*/) {}

void PanControllerStrategy5::PointerUp(Vector3 /*position*/) {
    if (!_isInteracted || !_timer) return;
    _frameStream = Timer::EveryFrame(this, [this] { _timer->DecreaseProgress(Time::Delta()); });
}

// Applies the effects of entering a zone. The pan is looked up on each change because the
// controller may have none.
void PanControllerStrategy5::OnState(State state) {
    Pan* pan = _panController ? _panController->CurrentPan() : nullptr;
    switch (state) {
        case State::Idle:
            if (_panController) _panController->StopAnimate();
            if (pan) pan->StopGrill();
            Play(_defaultAudio.get(), false);
            break;
        case State::InCorrectSpace:
            if (pan) pan->StartGrill();
            if (_panController) _panController->PlayIdleAnimation();
            if (defaultGrillEffect) defaultGrillEffect->Play();
            if (higherGrillEffect) higherGrillEffect->Stop();
            Play(_defaultAudio.get(), true);
            Play(_higherAudio.get(), false);
            break;
        // The default sound is not stopped here, so a loop that was playing goes on beneath the
        // higher one.
        case State::OutCorrectSpace:
            if (defaultGrillEffect) defaultGrillEffect->Stop();
            if (higherGrillEffect) higherGrillEffect->Play();
            Play(_higherAudio.get(), true);
            break;
        // The perfect zone has no case of its own: grill, sounds and animation stay as the
        // previous zone set them.
        default: break;
    }
}

void PanControllerStrategy5::OnComplete(CompleteState state) {
    // Resetting the timer sets its result back to None, which is not an end of the game.
    if (state == CompleteState::None) return;
    if (_panController) {
        if (state == CompleteState::IncorrectComplete) {
            _panController->PlayErrorAnimation();
        } else {
            // Correct and perfect results share this draw: 0 tosses, 1 swipes left and any other
            // value swipes right.
            switch (Random::Range(0, 3)) {
                case 0: _panController->PlayTossAnimation(); break;
                case 1: _panController->PlaySwipeLeftAnimation(); break;
                default: _panController->PlaySwipeRightAnimation(); break;
            }
        }
    }
    // The one-second wait leaves time for the result animation, and completion is raised even
    // without a controller.
    _completion = Timer::After(this, 1, [this] { onQuickTimeEventsCompleted.Raise(); });
}

}  // namespace julienne

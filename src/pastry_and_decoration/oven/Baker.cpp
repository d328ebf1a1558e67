/*
 * Moves a pan in and out of the oven, plays its door and runs the work sound. Door and pan moves
 * report through a callback, which is called at once when the animation or target place is absent,
 * so a chain of steps goes on without it. StartWork and StopWork share one timer, so the later
 * call replaces whatever the earlier one still had pending.
 */
#include "pastry_and_decoration/oven/Baker.h"

#include "engine/audio/AudioSource.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "foundation/audio/AudioManagerPro.h"
#include "foundation/audio/AudioObject.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"

namespace julienne {

void Baker::OnCreate() {
    TablewareContainer::OnCreate();
    // The oven stands open.
    if (openAnimation) openAnimation->SetEndState();
}

void Baker::OnDestroy() {
    // A pooled loop must not play on after its oven.
    _workTimer.Dispose();
    DropWorkSound();
    TablewareContainer::OnDestroy();
}

void Baker::Open(Callback onFinishCallback) { PlayDoor(openAnimation, openFeedback, std::move(onFinishCallback)); }

void Baker::Close(Callback onFinishCallback) { PlayDoor(closeAnimation, closeFeedback, std::move(onFinishCallback)); }

void Baker::PlayDoor(MTweenAnimation* animation, const Feedback& feedback, Callback onFinishCallback) {
    feedback.Play();
    if (!animation) {
        Call(onFinishCallback);
        return;
    }
    // The callback is hooked up before the play starts, so that even an animation that ends at
    // once reports its end.
    OnNextEnd(*animation, this, std::move(onFinishCallback));
    animation->PlayForwardFromStart();
}

void Baker::PutTablewareContainerInside(ITablewareContainer& tablewareContainer, Callback onFinishCallback) {
    if (!bakeTransform) {
        Call(onFinishCallback);
        return;
    }
    tablewareContainer.TranslateTo(*bakeTransform, TransformType::Current, bakeTranslateSettings,
                                   std::move(onFinishCallback));
}

void Baker::TakeTablewareContainerOut(ITablewareContainer& tablewareContainer, Callback onFinishCallback) {
    Node* out = UnloadContainerTransform();
    if (!out) {
        Call(onFinishCallback);
        return;
    }
    tablewareContainer.TranslateTo(*out, TransformType::Unload, bakeTranslateSettings, std::move(onFinishCallback));
}

void Baker::PutObjectsFromTablewareContainer(ITablewareContainer& tablewareContainer, Callback onFinishCallback) {
    // The oven may be gone by the time the pan arrives; the caller is then still answered, only
    // without a door to close.
    const Ref<Baker> self = this;
    PutTablewareContainerInside(tablewareContainer, [self, onFinishCallback] {
        if (!self) return Call(onFinishCallback);
        self->Close(onFinishCallback);
    });
}

void Baker::UnloadCookedObjects(ITablewareContainer& /*tablewareContainer*/, Callback onFinishCallback) {
    Call(onFinishCallback);
}

// The fade drives the sound's source, so it is cancelled before the sound is let go. With no sound
// this does nothing more.
void Baker::DropWorkSound() {
    _workFade.Cancel();
    if (_workSound) _workSound->Dispose();
    _workSound.reset();
}

void Baker::StartWork() {
    _workTimer.Dispose();
    _workTimer = Timer::After(this, workAudioInfo.startDelay, [this] {
        AudioManagerPro* audio = AudioManagerPro::Instance();
        std::unique_ptr<AudioObject> sound;
        if (!audio || !audio->TryCreateAudio(AudioCategoryType::Effects, workAudioInfo.audioName, sound) || !sound)
            return;
        DropWorkSound();
        _workSound = std::move(sound);
        AudioSource* source = _workSound->AudioSource();
        // The loop starts silent, so nothing is heard at full volume before the fade-in takes
        // hold; with no fade-in time the volume is set in one step.
        if (!source) return;
        source->SetVolume(0);
        source->SetLoop(true);
        source->Play();
        if (workAudioInfo.startDuration > 0) {
            _workFade.Start(*source, workAudioInfo.volume, workAudioInfo.startDuration, workAudioInfo.startCurve);
        } else {
            source->SetVolume(workAudioInfo.volume);
        }
    });
}

// A stop that comes before the start delay has run out cancels the start: with a startDelay of 1
// and a stop after 0.5 seconds no sound is made, and the new timer finds nothing to fade.
void Baker::StopWork() {
    _workTimer.Dispose();
    _workTimer = Timer::After(this, workAudioInfo.stopDelay, [this] {
        if (!_workSound) return;
        // A fade-in may still be raising the volume; it ends here before the fade-out takes over
        // the same source.
        _workFade.Cancel();
        AudioSource* source = _workSound->AudioSource();
        if (source && workAudioInfo.stopDuration > 0) {
            // The fade belongs to the oven: it dies with it, and the sound with it.
            _workFade.Start(*source, 0, workAudioInfo.stopDuration, workAudioInfo.stopCurve,
                            [this] { _workSound.reset(); });
            return;
        }
        DropWorkSound();
    });
}

}  // namespace julienne

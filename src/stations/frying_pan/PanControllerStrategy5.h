#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "foundation/util/MinMax.h"
#include "stations/frying_pan/IPanControllerStrategy.h"
#include "stations/frying_pan/PanControllerStrategy5Timer.h"

namespace julienne {

class AudioObject;
class PanController;
class PanControllerStrategy5ProgressBar;
class ParticleSystem;

/// The pan's hold-to-heat game: the heat rises while a finger is down and falls when it lifts; the heat timer's
/// zones switch the grill, the sizzle effects and the idle animation, and its result ends the game a second later.
class PanControllerStrategy5 : public Component, public IPanControllerStrategy {
public:
    /// A looping sound of the game.
    struct AudioInfo {
        std::string audioName;
        float volume = 1;
        MinMaxFloat pitch{1, 1};
    };

    Event<> onQuickTimeEventsCompleted;
    Ref<ParticleSystem> defaultGrillEffect;
    Ref<ParticleSystem> higherGrillEffect;
    AudioInfo defaultGrillAudioInfo{"sizzle", 0.6f, {0.95f, 1.05f}};
    AudioInfo higherGrillAudioInfo{"sizzle", 1, {1.3f, 1.4f}};

    Event<>& OnQuickTimeEventsCompleted() override { return onQuickTimeEventsCompleted; }
    const std::shared_ptr<julienne::PanControllerStrategy5Timer>& PanControllerStrategy5Timer() const { return _timer; }
    void SetProgressBar(PanControllerStrategy5ProgressBar* bar);
    bool IsInteracted() const { return _isInteracted; }
    /// Null until the game starts and after it stops, or when the sound cannot be made.
    AudioObject* DefaultGrillAudio() const { return _defaultAudio.get(); }
    AudioObject* HigherGrillAudio() const { return _higherAudio.get(); }

    /// Follows the timer's zones and result for the strategy's lifetime.
    void Initialize(std::shared_ptr<julienne::PanControllerStrategy5Timer> timer);

    void StartInteract() override;
    void StopInteract() override;
    void PointerDown(Vector3 position) override;
    void Drag(Vector3 position) override;
    void PointerUp(Vector3 position) override;

    PanControllerStrategy5();
    ~PanControllerStrategy5() override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnState(PanControllerStrategy5Timer::State state);
    void OnComplete(PanControllerStrategy5Timer::CompleteState state);
    static void CreateAudio(const AudioInfo& info, std::unique_ptr<AudioObject>& audio);
    static void DisposeAudio(std::unique_ptr<AudioObject>& audio);
    static void Play(AudioObject* audio, bool play);

    Ref<PanController> _panController;
    Ref<PanControllerStrategy5ProgressBar> _progressBar;
    std::shared_ptr<julienne::PanControllerStrategy5Timer> _timer;
    Subscription _frameStream;
    Subscription _completion;
    Subscriptions _timerListeners;
    bool _isInteracted = false;
    std::unique_ptr<AudioObject> _defaultAudio;
    std::unique_ptr<AudioObject> _higherAudio;
};

}  // namespace julienne

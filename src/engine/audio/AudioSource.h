#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace julienne {

class AudioClip;
class MixerGroup;

/// Plays a clip through a mixer group. Settings made in the frame of `Play` all apply to the start, because voices
/// start when the frame ends. The source counts as playing from `Play` on, also in silence without a sound device,
/// where its position runs on with the real clock. Switching the source or its node off stops it.
class AudioSource final : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    /// Stops the source when the clip changes.
    void SetClip(std::shared_ptr<AudioClip> clip);
    /// 0..1, linear.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// A factor of speed and frequency, clamped to `kMinPitch`..`kMaxPitch`.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    /// Null routes to the master group. The mixer's groups live for the run.
    MixerGroup* OutputGroup() const { return _group; }
    void SetOutputGroup(MixerGroup* group) { _group = group; }

    /// Starts the clip from `Time`, or from the start when it is playing already.
    void Play();
    /// Stops and rewinds.
    void Stop();
    /// Keeps the position.
    void Pause();
    void UnPause();
    /// Playing, not paused and not finished.
    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }

    /// The position in the clip, in seconds.
    float Time() const { return _time; }
    /// Positions beyond the clip's ends wrap around its length.
    void SetTime(float seconds);

    static constexpr float kMinPitch = 1.0f / 64;
    static constexpr float kMaxPitch = 8;

    void OnDisable() override;
    void OnDestroy() override;
    /// Takes the clip and settings; the copy starts stopped at the start.
    void CopyFrom(const Component& source, const CopyMap& map) override;

private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };

    std::shared_ptr<AudioClip> _clip;
    MixerGroup* _group = nullptr;
    float _volume = 1;
    float _pitch = 1;
    float _time = 0;
    State _state = State::Stopped;
    bool _loop = false;
    /// Requests for the frame's end.
    bool _isStartDue = false;
    bool _isSeekDue = false;
    /// Index of the device's voice plus one; 0 for none.
    int _voice = 0;
};

}  // namespace julienne

/*
 * Keeps what a source should sound like and turns each call into state and request flags, without
 * touching the sound device. Play enters the source in the audio system's list, and the system's
 * EndFrame acts on the flags and writes the position back. Stop is the common way out, shared by
 * clip changes, disabling and destruction.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace julienne {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) return;
    Stop();
    _clip = std::move(clip);
}

// NaN is caught first because clamp would let it through.
void AudioSource::SetVolume(float volume) { _volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetPitch(float pitch) { _pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch); }

void AudioSource::Play() {
    if (!_clip || !IsActiveAndEnabled()) return;
    // A stopped source keeps the position given by SetTime; a playing or paused one rewinds.
    if (_state != State::Stopped) _time = 0;
    _state = State::Playing;
    _isStartDue = true;
    AudioSystem::Current().Track(*this);
}

void AudioSource::Stop() {
    _state = State::Stopped;
    _time = 0;
    _isStartDue = _isSeekDue = false;
}

void AudioSource::Pause() {
    if (_state == State::Playing) _state = State::Paused;
}

void AudioSource::UnPause() {
    if (_state == State::Paused) _state = State::Playing;
}

void AudioSource::SetTime(float seconds) {
    const float length = _clip ? _clip->Length() : 0;
    if (!(length > 0) || std::isnan(seconds)) {
        _time = 0;
    } else {
        _time = std::fmod(seconds, length);
        // fmod keeps the sign: -1 s in a 4 s clip gives -1, then 3.
        if (_time < 0) _time += length;
    }
    _isSeekDue = true;
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::CopyFrom(const Component& source, const CopyMap&) {
    const auto& other = static_cast<const AudioSource&>(source);
    _clip = other._clip;
    _group = other._group;
    _volume = other._volume;
    _pitch = other._pitch;
    _loop = other._loop;
}

void AudioSource::OnDestroy() {
    Stop();
    if (AudioSystem* system = AudioSystem::IfExists()) system->Forget(*this);
}

}  // namespace julienne

/*
 * Matches the sources' wishes to OpenAL voices once a frame. EndFrame passes each tracked source
 * to Sync, which starts, restarts, seeks, pauses or releases its voice and reads back state and
 * position. Without a device, or while a clip is still loading, Simulate moves the position
 * instead. A source knows its voice by number and the voice its source by Ref, so both ends must
 * be cleared together. Clips cache their buffer along with the number of the device it was made
 * on, which outdates it once that device closes.
 */
#include "engine/audio/AudioSystem.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <dlfcn.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/platform/Platform.h"

namespace julienne {

namespace {

AudioSystem* current = nullptr;
// Counts up for the whole process and is never reset, so the first device is 1 and a buffer cached
// for it cannot pass for one of device 2.
int lastDeviceNumber = 0;

void Unheard(const char*, int, const char*, int, const char*, ...) {}

/// ALSA prints its own complaints on a machine without a sound card, before OpenAL moves on to the next back end. The
/// library is loaded here only to be told to keep quiet; OpenAL loads the same copy.
void QuietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static const bool once = [] {
        if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL)) {
            if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
                setHandler(&Unheard);
        }
        return true;
    }();
    (void)once;
}

}  // namespace

struct AudioSystem::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    /// Tells this device's buffers from those of a device that has been closed.
    int number = 0;
    bool isLoopback = false;
    // The live buffers made on this device, so that CloseDevice can delete those whose clips are
    // still alive.
    std::vector<ALuint> buffers;
};

AudioSystem& AudioSystem::Current() { return Service<AudioSystem>(); }

AudioSystem* AudioSystem::IfExists() { return current; }

AudioSystem::AudioSystem() { current = this; }

// The device is closed while `current` still points here, so a ReleaseBuffer call made as the
// voices let go of their clips still finds its device.
AudioSystem::~AudioSystem() {
    CloseDevice();
    if (current == this) current = nullptr;
}

// A device that is already open, loopback included, is kept and `name` is ignored. A new one is
// stored only once its context is current, so after a failure sources run on in Simulate.
bool AudioSystem::OpenDevice(const char* name) {
    _hasTriedDevice = true;
    if (_device) return true;
    // The library would print its own lines about each missing back end; our one warning says it all.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    QuietenAlsa();
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(name);
    if (device->device) {
        const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
        device->context = alcCreateContext(device->device, attributes);
    }
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        if (device->context) alcDestroyContext(device->context);
        if (device->device) alcCloseDevice(device->device);
        if (!std::exchange(_hasWarned, true)) Log::Warning("no sound device; the game plays on in silence");
        return false;
    }
    _device = std::move(device);
    return StartDevice();
}

bool AudioSystem::OpenLoopback(int sampleRate) {
    _hasTriedDevice = true;
    // Unlike OpenDevice this replaces an open device. Playing sources lose their voices but keep
    // state and position, and the next Sync starts them again from there.
    CloseDevice();
    auto device = std::make_unique<Device>();
    device->device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device->device) {
        Log::Error("OpenAL Soft gives no loopback device");
        return false;
    }
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    device->context = alcCreateContext(device->device, attributes);
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        Log::Error("the loopback device refuses stereo floats at {} Hz", sampleRate);
        if (device->context) alcDestroyContext(device->context);
        alcCloseDevice(device->device);
        return false;
    }
    device->isLoopback = true;
    _device = std::move(device);
    _loopbackRate = sampleRate;
    return StartDevice();
}

bool AudioSystem::StartDevice() {
    _device->number = ++lastDeviceNumber;
    // Sounds are not placed in space: the listener stays at the origin and sources sit on it.
    alListener3f(AL_POSITION, 0, 0, 0);
    alListenerf(AL_GAIN, 1);
    alDistanceModel(AL_NONE);
    return true;
}

// Sources keep their state and position; only their voice number is cleared. The order matters:
// OpenAL refuses to delete a buffer that a source still uses, and the AL calls need the context,
// so voices go first, then buffers, then context and device.
void AudioSystem::CloseDevice() {
    if (!_device) return;
    for (Voice& voice : _voices) {
        if (voice.source) alDeleteSources(1, &voice.source);
        if (AudioSource* owner = voice.owner.Get()) owner->_voice = 0;
    }
    _voices.clear();
    _freeVoices.clear();
    if (!_device->buffers.empty())
        alDeleteBuffers(static_cast<ALsizei>(_device->buffers.size()), _device->buffers.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_device->context);
    alcCloseDevice(_device->device);
    _device.reset();
    _loopbackRate = 0;
}

bool AudioSystem::HasDevice() const { return _device != nullptr; }

std::vector<float> AudioSystem::Render(int frames) {
    if (!_device || !_device->isLoopback || frames <= 0) return {};
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    alcRenderSamplesSOFT(_device->device, samples.data(), frames);
    return samples;
}

// Freed slots stay in `_voices`: three slots with one free count as two voices.
int AudioSystem::VoiceCount() const { return static_cast<int>(_voices.size() - _freeVoices.size()); }

void AudioSystem::Track(AudioSource& source) {
    for (const Ref<AudioSource>& tracked : _sources) {
        if (tracked.Get() == &source) return;
    }
    _sources.emplace_back(&source);
}

// Releases the voice at once instead of at the frame's end, since a destroyed source will not be
// there for Sync.
void AudioSystem::Forget(AudioSource& source) {
    ReleaseVoice(source);
    std::erase_if(_sources, [&](const Ref<AudioSource>& tracked) { return tracked.Get() == &source; });
}

void AudioSystem::ReleaseBuffer(unsigned buffer, int device) {
    // Buffer names may repeat from one device to the next, so without the number check a clip that
    // outlives its device could delete another clip's buffer.
    if (!buffer || !current || !current->_device || current->_device->number != device) return;
    std::erase(current->_device->buffers, buffer);
    alDeleteBuffers(1, &buffer);
}

void AudioSystem::EndFrame(float realSeconds) {
    // Tried once only: a failed OpenDevice or an earlier loopback leaves the flag set, so later
    // frames do not try again.
    if (!_hasTriedDevice) {
        _hasTriedDevice = true;
        if (Platform::Current().WantsSound()) OpenDevice();
    }
    // A copy: nothing here adds sources, but a source may be dropped.
    const std::vector<Ref<AudioSource>> sources = _sources;
    for (const Ref<AudioSource>& source : sources) {
        if (AudioSource* live = source.Get()) Sync(*live, realSeconds);
    }
    // A source is dropped only once its voice is gone too. Paused ones stay, and a later Play
    // tracks a dropped one again.
    std::erase_if(_sources, [](const Ref<AudioSource>& source) {
        return !source || (source->_state == AudioSource::State::Stopped && source->_voice == 0);
    });
}

void AudioSystem::SetPaused(bool paused) {
    if (!_device || _device->isLoopback) return;
    if (paused) {
        alcDevicePauseSOFT(_device->device);
    } else {
        alcDeviceResumeSOFT(_device->device);
    }
}

void AudioSystem::Simulate(AudioSource& source, float realSeconds) {
    source._isSeekDue = false;
    if (source._state != AudioSource::State::Playing) return;
    // A voice that starts this frame starts where it was put.
    if (std::exchange(source._isStartDue, false)) return;
    const float length = source._clip ? source._clip->Length() : 0;
    source._time += realSeconds * source._pitch;
    // With a 2 s clip at 1.9 s, a frame of 0.1 s at pitch 2 gives 2.1: a looping source goes on at
    // 0.1, any other stops. A clip without length stops even when looping, as fmod by 0 is NaN.
    if (source._time < length) return;
    if (source._loop && length > 0) {
        source._time = std::fmod(source._time, length);
    } else {
        source.Stop();
    }
}

void AudioSystem::Sync(AudioSource& source, float realSeconds) {
    if (!_device) return Simulate(source, _isHeld ? 0.0f : realSeconds);
    // Checked before the hold, so stopped sources give up their voices even while held.
    if (source._state == AudioSource::State::Stopped) return ReleaseVoice(source);
    if (_isHeld) {
        // Starts and seeks stay due until the release.
        if (source._voice != 0 && !_voices[source._voice - 1].isPaused) {
            alSourcePause(_voices[source._voice - 1].source);
            _voices[source._voice - 1].isPaused = true;
        }
        return;
    }

    if (source._voice == 0) {
        // Its samples are still on their way: it plays on in silence until they are here.
        if (source._clip && !source._clip->IsReady()) return Simulate(source, realSeconds);
        // Starts at `_time`, which includes whatever Simulate added while the clip was loading. On
        // failure StartVoice has stopped the source and left `_voice` at 0.
        StartVoice(source);
        if (source._voice == 0) return;
    } else if (source._isStartDue) {
        Voice& voice = _voices[source._voice - 1];
        alSourceStop(voice.source);
        alSourcef(voice.source, AL_SEC_OFFSET, source._time);
        ApplySettings(source, voice);
        alSourcePlay(voice.source);
        voice.isPaused = false;
    } else if (source._isSeekDue) {
        alSourcef(_voices[source._voice - 1].source, AL_SEC_OFFSET, source._time);
    }
    source._isStartDue = source._isSeekDue = false;

    Voice& voice = _voices[source._voice - 1];
    ApplySettings(source, voice);
    const bool wantsPause = source._state == AudioSource::State::Paused;
    // Also undoes the hold: after the release, a playing source still has `isPaused` set on its
    // voice and is resumed here, while a paused one is left alone.
    if (wantsPause != voice.isPaused) {
        if (wantsPause) {
            alSourcePause(voice.source);
        } else {
            alSourcePlay(voice.source);
        }
        voice.isPaused = wantsPause;
    }

    // A paused voice reports AL_PAUSED, so AL_STOPPED means it has played out; a looping voice
    // does not get there by itself.
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED) {
        // It came to the end of its clip.
        source.Stop();
        ReleaseVoice(source);
        return;
    }
    ALfloat seconds = 0;
    alGetSourcef(voice.source, AL_SEC_OFFSET, &seconds);
    source._time = seconds;
}

void AudioSystem::StartVoice(AudioSource& source) {
    const ALuint buffer = source._clip ? BufferOf(*source._clip) : 0;
    // Without a clip or usable samples the source is stopped, which keeps Sync from trying again
    // each frame.
    if (!buffer) {
        source.Stop();
        return;
    }
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("the sound device has no voice left for {}", source._clip->Name());
        source.Stop();
        return;
    }
    int index;
    if (!_freeVoices.empty()) {
        index = _freeVoices.back();
        _freeVoices.pop_back();
    } else {
        index = static_cast<int>(_voices.size());
        _voices.emplace_back();
    }
    Voice& voice = _voices[index];
    // The voice shares ownership of the clip, so the clip lives as long as the voice even if the
    // source lets go of it first.
    voice = Voice{id, Ref<AudioSource>(&source), source._clip, false};
    source._voice = index + 1;

    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(id, AL_POSITION, 0, 0, 0);
    alSourcef(id, AL_ROLLOFF_FACTOR, 0);
    // Two channels go straight to left and right instead of being placed in space.
    alSourcei(id, AL_DIRECT_CHANNELS_SOFT, source._clip->Channels() == 2 ? AL_TRUE : AL_FALSE);
    alSourcei(id, AL_BUFFER, static_cast<ALint>(buffer));
    // The offset is a place in the attached buffer, so it is set after the buffer.
    alSourcef(id, AL_SEC_OFFSET, source._time);
    ApplySettings(source, voice);
    alSourcePlay(id);
}

// Runs each frame for a source with a voice, unless held, so a change of the group's gain is heard
// without the source being told. Volume 0.5 in a group of gain 0.5 gives 0.25.
void AudioSystem::ApplySettings(const AudioSource& source, Voice& voice) {
    const MixerGroup& group = source._group ? *source._group : AudioMixer::Current().Master();
    alSourcef(voice.source, AL_GAIN, source._volume * group.Gain());
    alSourcef(voice.source, AL_PITCH, source._pitch);
    alSourcei(voice.source, AL_LOOPING, source._loop ? AL_TRUE : AL_FALSE);
}

void AudioSystem::ReleaseVoice(AudioSource& source) {
    if (source._voice == 0) return;
    Voice& voice = _voices[source._voice - 1];
    if (_device) {
        alSourceStop(voice.source);
        alSourcei(voice.source, AL_BUFFER, 0);
        alDeleteSources(1, &voice.source);
    }
    // Cleared after the AL source is gone: this drops the clip, whose buffer must no longer be in
    // use by then.
    voice = Voice{};
    _freeVoices.push_back(source._voice - 1);
    source._voice = 0;
}

unsigned AudioSystem::BufferOf(const AudioClip& clip) {
    if (clip._buffer && clip._bufferDevice == _device->number) return clip._buffer;
    const AudioClip::Pcm& pcm = clip.Data();
    if (pcm.samples.empty()) return 0;
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.samples.data(),
                 static_cast<ALsizei>(pcm.samples.size() * sizeof(std::int16_t)), pcm.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("the sound device refuses the samples of {}", clip.Name());
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    _device->buffers.push_back(buffer);
    clip._buffer = buffer;
    clip._bufferDevice = _device->number;
    return buffer;
}

}  // namespace julienne

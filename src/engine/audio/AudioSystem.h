#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace julienne {

class AudioClip;
class AudioSource;

/// The sound device and its voices. Sources say what should sound; at the end of each frame this starts, changes and
/// stops the device's voices to match, and reads back where they are. Without a device, sources run on in silence.
class AudioSystem {
public:
    static AudioSystem& Current();
    /// Null when no run has asked for one; never makes it.
    static AudioSystem* IfExists();
    AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    ~AudioSystem();

    /// Opens a speaker device (null: the default one), with a limiter so that loud mixes do not clip. Without one,
    /// one warning is logged for the run. The first frame opens the default device when the platform wants sound.
    bool OpenDevice(const char* name = nullptr);
    /// A device that mixes into memory, for listening in tests: stereo floats at `sampleRate`, and no limiter, so that
    /// what is rendered is exactly the sum of the voices.
    bool OpenLoopback(int sampleRate = 48000);
    bool HasDevice() const;
    /// Mixes `frames` stereo frames of a loopback device, interleaved left and right; empty without one.
    std::vector<float> Render(int frames);
    int LoopbackRate() const { return _loopbackRate; }
    /// Voices on the device now.
    int VoiceCount() const;

    // For the engine's loop.
    void EndFrame(float realSeconds);
    void SetPaused(bool paused);
    /// While held, every voice stands still where it is and sounds asked for wait to start; sources keep their
    /// state, so that what plays on after the release is what was playing before.
    void SetHeld(bool held) { _isHeld = held; }
    bool IsHeld() const { return _isHeld; }

    // For sources and clips.
    void Track(AudioSource& source);
    void Forget(AudioSource& source);
    static void ReleaseBuffer(unsigned buffer, int device);

private:
    struct Device;
    struct Voice {
        unsigned source = 0;
        Ref<AudioSource> owner;
        std::shared_ptr<const AudioClip> clip;
        bool isPaused = false;
    };

    void CloseDevice();
    bool StartDevice();
    void Sync(AudioSource& source, float realSeconds);
    void StartVoice(AudioSource& source);
    void ApplySettings(const AudioSource& source, Voice& voice);
    void ReleaseVoice(AudioSource& source);
    unsigned BufferOf(const AudioClip& clip);
    static void Simulate(AudioSource& source, float realSeconds);

    std::unique_ptr<Device> _device;
    std::vector<Voice> _voices;
    std::vector<int> _freeVoices;
    std::vector<Ref<AudioSource>> _sources;
    int _loopbackRate = 0;
    bool _hasTriedDevice = false;
    bool _isHeld = false;
    bool _hasWarned = false;
};

}  // namespace julienne

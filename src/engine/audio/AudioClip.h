#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/serialization/Assets.h"

namespace julienne {

/// A sound as 16-bit samples, interleaved when it has two channels. Clips are assets, so settings name them by key;
/// they are made in code, from samples or from a function that renders them on first use, and put into the asset store.
class AudioClip final : public Asset {
public:
    struct Pcm {
        std::vector<std::int16_t> samples;
        int channels = 1;
        int sampleRate = 44100;
    };
    using Render = std::function<Pcm()>;

    AudioClip() = default;
    static std::shared_ptr<AudioClip> FromPcm(std::string name, Pcm pcm);
    /// `render` runs the first time anyone needs the samples or the length.
    static std::shared_ptr<AudioClip> Lazy(std::string name, Render render);
    /// Samples that a worker thread is rendering, of a length known beforehand. Until they are ready a source that
    /// plays the clip runs on in silence, and its voice starts, at the right place, once they are.
    static std::shared_ptr<AudioClip> Pending(std::string name, std::shared_future<Pcm> pcm, float seconds);
    /// Converts -1..1 floats, clamping any that lie beyond.
    static std::vector<std::int16_t> ToPcm16(std::span<const float> samples);
    ~AudioClip() override;

    const std::string& Name() const { return _name; }
    /// Renders a lazy clip if it has not been yet.
    const Pcm& Data() const;
    bool IsRendered() const { return !_render && !_pending.valid(); }
    /// False only while a pending clip's samples are still being rendered.
    bool IsReady() const;
    int Channels() const { return Data().channels; }
    int SampleRate() const { return Data().sampleRate; }
    /// Sample frames, each one sample per channel.
    std::int64_t Frames() const;
    /// Seconds.
    float Length() const;

    /// Clips have no fields of their own: they come from code.
    void Fields(Archive&) override {}

private:
    friend class AudioSystem;

    /// Whether the samples have a usable layout; an error says when they have not.
    bool Check(const Pcm& pcm) const;

    std::string _name;
    mutable Pcm _pcm;
    mutable Render _render;
    mutable std::shared_future<Pcm> _pending;
    /// A pending clip's samples once they are here, left in the shared result: a copy would keep a long piece of music
    /// twice.
    mutable std::shared_future<Pcm> _arrived;
    float _pendingSeconds = 0;
    /// The device's copy, made when the clip first plays there; 0 when there is none.
    mutable unsigned _buffer = 0;
    mutable int _bufferDevice = 0;
};

}  // namespace julienne

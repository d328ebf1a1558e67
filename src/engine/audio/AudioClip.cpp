/*
 * Holds a sound's samples, which are given at once, rendered on first use or awaited from another
 * thread. The three factories differ in which member they fill, and `Data` settles whichever it is
 * into samples that later calls return directly. The length and frame count are derived from that
 * result.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace julienne {

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, Pcm pcm) {
    auto clip = std::make_shared<AudioClip>();
    clip->_name = std::move(name);
    clip->_pcm = std::move(pcm);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Lazy(std::string name, Render render) {
    auto clip = std::make_shared<AudioClip>();
    clip->_name = std::move(name);
    clip->_render = std::move(render);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Pending(std::string name, std::shared_future<Pcm> pcm, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->_name = std::move(name);
    clip->_pending = std::move(pcm);
    clip->_pendingSeconds = seconds;
    return clip;
}

bool AudioClip::IsReady() const {
    // A wait of zero seconds polls without blocking. A clip without a pending future counts as
    // ready, even a lazy one that has not rendered.
    return !_pending.valid() || _pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::vector<std::int16_t> AudioClip::ToPcm16(std::span<const float> samples) {
    std::vector<std::int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // NaN is caught first because clamping would let it through to the rounding. Scaling by
        // 32767 keeps both ends in range: 1 gives 32767, -1 gives -32767.
        const float value = std::isnan(samples[i]) ? 0.0f : std::clamp(samples[i], -1.0f, 1.0f);
        pcm[i] = static_cast<std::int16_t>(std::lround(value * 32767));
    }
    return pcm;
}

AudioClip::~AudioClip() { AudioSystem::ReleaseBuffer(_buffer, _bufferDevice); }

const AudioClip::Pcm& AudioClip::Data() const {
    if (_pending.valid()) {
        // Moving the future out of `_pending` marks the clip as rendered; `get` then blocks until
        // the samples exist. If the check fails, `_arrived` is emptied and the call falls through
        // to the default `_pcm`, which is silent but has a valid layout.
        _arrived = std::exchange(_pending, {});
        if (!Check(_arrived.get())) _arrived = {};
    }
    if (_arrived.valid()) return _arrived.get();
    if (_render) {
        // Cleared first, so that a render which asks for its own clip does not run twice.
        const Render render = std::exchange(_render, nullptr);
        _pcm = render();
        if (!Check(_pcm)) _pcm = Pcm{};
    }
    return _pcm;
}

bool AudioClip::Check(const Pcm& pcm) const {
    if (pcm.channels >= 1 && pcm.channels <= 2 && pcm.sampleRate > 0) return true;
    Log::Error("sound {} has {} channels at {} Hz; it is left silent", _name, pcm.channels, pcm.sampleRate);
    return false;
}

std::int64_t AudioClip::Frames() const {
    const Pcm& pcm = Data();
    return static_cast<std::int64_t>(pcm.samples.size()) / pcm.channels;
}

float AudioClip::Length() const {
    // Answers with the announced length, since asking `Data` here would block until the samples
    // arrive.
    if (!IsReady()) return _pendingSeconds;
    return static_cast<float>(static_cast<double>(Frames()) / Data().sampleRate);
}

}  // namespace julienne

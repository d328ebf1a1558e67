#pragma once

#include <memory>
#include <span>
#include <vector>

namespace julienne {

class AudioClip;

/// Measures of what a loopback device rendered: interleaved stereo floats.
namespace listening {

/// The largest magnitude of any sample.
float Peak(std::span<const float> stereo);
/// Root mean square over both channels.
float Rms(std::span<const float> stereo);
/// The left channel's pitch in Hz, from the rate of rising zero crossings; 0 for silence.
float Frequency(std::span<const float> stereo, int sampleRate);
/// The largest jump between neighbouring samples of one channel.
float MaxStep(std::span<const float> stereo);
/// A part of the rendering, in seconds.
std::span<const float> Slice(std::span<const float> stereo, int sampleRate, float from, float to);

/// A mono sine clip; `frequencies` follow each other, `secondsEach` each.
std::shared_ptr<AudioClip> ToneClip(std::vector<float> frequencies, float secondsEach, float amplitude = 0.5f,
                                    int sampleRate = 48000);

}  // namespace listening
}  // namespace julienne

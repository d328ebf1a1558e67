/*
 * Reduces rendered stereo to single numbers and makes sine clips of known pitch and amplitude.
 * Samples are interleaved, left at even indexes and right at odd ones, so a stride of 2 stays
 * within one channel. `Slice` returns a view, so the samples must outlive it.
 */
#include "support/Listening.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace julienne::listening {

float Peak(std::span<const float> stereo) {
    float peak = 0;
    for (const float sample : stereo) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Rms(std::span<const float> stereo) {
    if (stereo.empty()) return 0;
    double sum = 0;
    for (const float sample : stereo) sum += static_cast<double>(sample) * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(stereo.size())));
}

// The first and last crossing span one period fewer than there are crossings: three at frames 100,
// 200 and 300 at 48000 Hz give 2 * 48000 / 200 = 480 Hz.
float Frequency(std::span<const float> stereo, int sampleRate) {
    int crossings = 0;
    size_t first = 0, last = 0;
    for (size_t i = 2; i < stereo.size(); i += 2) {
        if (stereo[i - 2] < 0 && stereo[i] >= 0) {
            if (crossings++ == 0) first = i / 2;
            last = i / 2;
        }
    }
    // A single crossing spans no period, and the division below would be by zero.
    if (crossings < 2) return 0;
    return static_cast<float>(crossings - 1) * static_cast<float>(sampleRate) / static_cast<float>(last - first);
}

float MaxStep(std::span<const float> stereo) {
    float step = 0;
    for (size_t i = 2; i < stereo.size(); ++i) step = std::max(step, std::abs(stereo[i] - stereo[i - 2]));
    return step;
}

std::span<const float> Slice(std::span<const float> stereo, int sampleRate, float from, float to) {
    const auto frame = [&](float seconds) {
        // A time past the end becomes the frame count, so a slice that reaches too far is
        // shortened.
        return std::clamp<size_t>(static_cast<size_t>(seconds * static_cast<float>(sampleRate)), 0, stereo.size() / 2);
    };
    return stereo.subspan(2 * frame(from), 2 * (frame(to) - frame(from)));
}

std::shared_ptr<AudioClip> ToneClip(std::vector<float> frequencies, float secondsEach, float amplitude,
                                    int sampleRate) {
    std::vector<float> samples;
    const auto framesEach = static_cast<size_t>(secondsEach * static_cast<float>(sampleRate));
    // Carried over from one frequency to the next, so that the wave does not jump where the pitch
    // changes.
    double phase = 0;
    for (const float frequency : frequencies) {
        for (size_t i = 0; i < framesEach; ++i) {
            samples.push_back(amplitude * static_cast<float>(std::sin(phase)));
            phase += 2 * std::numbers::pi * frequency / sampleRate;
        }
    }
    return AudioClip::FromPcm("tone", {AudioClip::ToPcm16(samples), 1, sampleRate});
}

}  // namespace julienne::listening

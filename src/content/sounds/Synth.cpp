/*
 * Supplies the tone, filter, envelope and finishing steps that sounds are built from. Filters
 * carry state from one sample to the next, so each voice needs its own, called in sample order.
 * The finishing steps change a whole buffer in place, before it is converted to PCM.
 */
#include "content/sounds/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/Decibels.h"

namespace julienne::content::synth {

const float* SineTable() {
    // Built once, on first use; the language makes this initialisation thread-safe, which matters
    // as sounds render on several threads.
    static const auto table = [] {
        std::array<float, kSineTableSize + 1> values{};
        for (int i = 0; i <= kSineTableSize; ++i)
            values[i] = static_cast<float>(std::sin(2 * M_PI * i / kSineTableSize));
        return values;
    }();
    return table.data();
}

float SoftTriangle(double phase) {
    // Odd harmonics with alternating signs, falling as 1/n^2: a triangle without its sharp corners.
    return 0.8106f * (Sine(phase) - Sine(3 * phase) / 9 + Sine(5 * phase) / 25);
}

float OnePole::Low(float input, float cutoffHz) {
    // The cutoff starts at -1, so the first call computes the coefficient; a steady cutoff pays
    // for one exponential only.
    if (cutoffHz != cutoff) {
        cutoff = cutoffHz;
        coefficient = 1 - std::exp(-2 * kPi * cutoffHz / kRate);
    }
    state += coefficient * (input - state);
    return state;
}

float BandPass::Next(float input, float centreHz, float q) {
    // A state-variable filter: stable while the centre moves from sample to sample.
    const float f = 2 * std::sin(kPi * std::min(centreHz, kRate / 6.0f) / kRate);
    const float damping = 1 / std::max(q, 0.5f);
    const float high = input - z2 - damping * z1;
    z1 += f * high;
    // Uses the `z1` just updated, so the order of these two lines matters.
    z2 += f * z1;
    return z1;
}

float Pluck(float t, float attack, float decay) {
    // With no attack, t = 0 goes straight to the decay and gives 1, without dividing by zero.
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

float Swell(float t, float attack, float release, float length) {
    if (t < 0 || t >= length) return 0;
    const float rise = attack > 0 ? std::min(t / attack, 1.0f) : 1;
    const float fall = release > 0 ? std::min((length - t) / release, 1.0f) : 1;
    return rise * fall;
}

void Normalise(std::vector<float>& samples, float peakDecibels) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    // Silent or empty buffers stay as they are, avoiding a division by zero.
    if (peak <= 0) return;
    const float scale = DecibelsToGain(peakDecibels) / peak;
    for (float& sample : samples) sample *= scale;
}

void Finish(std::vector<float>& samples, float peakDecibels, int channels) {
    // Takes out any offset first, so that silence is really zero at both ends.
    const int frames = static_cast<int>(samples.size()) / channels;
    // 176 frames, or half of a shorter sound, so the two fades never overlap.
    const int edge = std::min(Samples(0.004f), frames / 2);
    for (int i = 0; i < edge; ++i) {
        const float gain = static_cast<float>(i) / edge;
        for (int c = 0; c < channels; ++c) {
            samples[i * channels + c] *= gain;
            samples[(frames - 1 - i) * channels + c] *= gain;
        }
    }
    // Comes last, because the fades may have lowered the peak.
    Normalise(samples, peakDecibels);
}

void FoldLoop(std::vector<float>& samples, int loopSamples, int channels) {
    const int frames = static_cast<int>(samples.size()) / channels;
    // The tail must not be longer than the loop, or blending would overwrite tail samples before
    // they are read.
    const int tail = frames - loopSamples;
    for (int i = 0; i < tail; ++i) {
        // Equal power: the tail fades out as the start fades in.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(tail);
        const float in = std::sin(0.5f * kPi * t), out = std::cos(0.5f * kPi * t);
        for (int c = 0; c < channels; ++c) {
            float& start = samples[i * channels + c];
            start = start * in + samples[(loopSamples + i) * channels + c] * out;
        }
    }
    samples.resize(static_cast<size_t>(loopSamples) * channels);
}

AudioClip::Pcm ToPcm(const std::vector<float>& samples, int channels) {
    return {AudioClip::ToPcm16(samples), channels, kRate};
}

}  // namespace julienne::content::synth

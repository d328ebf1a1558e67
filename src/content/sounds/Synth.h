#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Random.h"

namespace julienne::content::synth {

/// Samples a second of every sound we make.
inline constexpr int kRate = 44100;
inline constexpr float kPi = 3.14159265358979f;

/// Seconds to whole samples.
inline int Samples(float seconds) { return static_cast<int>(seconds * kRate + 0.5f); }
inline float MidiToHz(float note) { return 440.0f * std::exp2((note - 69) / 12); }

inline constexpr int kSineTableSize = 4096;
/// One cycle and one more sample, for interpolation.
const float* SineTable();

/// A sine that is cheap to sample: a table of one cycle, read with interpolation. `phase` is in cycles.
inline float Sine(double phase) {
    static const float* const table = SineTable();
    const double position = (phase - std::floor(phase)) * kSineTableSize;
    const int index = static_cast<int>(position);
    const float fraction = static_cast<float>(position - index);
    return table[index] + (table[index + 1] - table[index]) * fraction;
}
/// A band-limited-enough triangle for soft tones: the first three odd harmonics.
float SoftTriangle(double phase);

/// A running oscillator whose frequency may change every sample.
struct Oscillator {
    double phase = 0;
    float Next(float hertz) {
        const float value = Sine(phase);
        phase += static_cast<double>(hertz) / kRate;
        phase -= static_cast<double>(static_cast<std::int64_t>(phase));
        return value;
    }
};

/// One-pole smoothing: `Low` passes what is below the cutoff, `High` what is above it.
struct OnePole {
    float state = 0;
    /// The coefficient of the last cutoff, which is kept because finding it is dear.
    float cutoff = -1, coefficient = 0;
    float Low(float input, float cutoffHz);
    float High(float input, float cutoffHz) { return input - Low(input, cutoffHz); }
};

/// A resonant band-pass of two poles; `q` sets how narrow it is.
struct BandPass {
    float z1 = 0, z2 = 0;
    float Next(float input, float centreHz, float q);
};

/// Rises over `attack` seconds, then falls by a factor e every `decay` seconds.
float Pluck(float t, float attack, float decay);

/// The same, a sample at a time, without an exponential for each.
struct PluckEnvelope {
    PluckEnvelope(float attack, float decay)
        : rise(1 / std::max(attack * kRate, 1.0f)), fall(std::exp(-1 / (decay * kRate))) {}
    float Next() {
        const float current = level;
        if (isRising) {
            level += rise;
            if (level >= 1) level = 1, isRising = false;
        } else {
            level *= fall;
        }
        return current;
    }
    float rise, fall;
    float level = 0;
    bool isRising = true;
};
/// Rises over `attack`, holds, and falls to silence over `release`, ending at `length`.
float Swell(float t, float attack, float release, float length);

/// White noise from a stream of our own, so that sounds never draw from the game's generator.
struct Noise {
    explicit Noise(int seed) : stream(seed) {}
    float Next() { return stream.Value() * 2 - 1; }
    RandomStream stream;
};

/// Scales so that the largest sample is `peakDecibels` below full scale, and eases the first and last few
/// milliseconds so that a one-shot starts and ends on silence.
void Finish(std::vector<float>& samples, float peakDecibels, int channels = 1);
/// Makes a loop of `loopSamples` frames seamless: what was rendered past the end is cross-faded into the start.
void FoldLoop(std::vector<float>& samples, int loopSamples, int channels = 1);
/// Scales to a peak without touching the ends, for loops.
void Normalise(std::vector<float>& samples, float peakDecibels);

AudioClip::Pcm ToPcm(const std::vector<float>& samples, int channels = 1);

}  // namespace julienne::content::synth

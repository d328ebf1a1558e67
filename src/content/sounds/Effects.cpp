#include "content/sounds/Effects.h"

#include <cmath>

#include "content/sounds/Synth.h"

namespace julienne::content::effects {

using namespace synth;

namespace {

/// How much a variant shifts pitch: a little up or down, never the same twice in a row.
float Shift(int variant) {
    static constexpr float kShifts[] = {1.0f, 0.93f, 1.07f, 0.97f, 1.04f};
    return kShifts[variant % 5];
}

/// A soft struck note: sine partials at the given ratios and strengths, each dying at its own rate.
void AddBell(std::vector<float>& out, float start, float hertz, float amplitude,
             std::initializer_list<std::array<float, 3>> partials) {
    const int from = Samples(start);
    for (const auto& [ratio, strength, decay] : partials) {
        Oscillator oscillator;
        const int length = std::min(static_cast<int>(out.size()) - from, Samples(decay * 7));
        for (int i = 0; i < length; ++i) {
            const float t = static_cast<float>(i) / kRate;
            out[from + i] += amplitude * strength * Pluck(t, 0.002f, decay) * oscillator.Next(hertz * ratio);
        }
    }
}

/// A voice without words: a buzzy source gliding along `pitch` (Hz over 0..1 of the length) through two formants.
std::vector<float> Voice(float seconds, float (*pitch)(float), float scale, float formant1, float formant2, int seed) {
    std::vector<float> out(Samples(seconds));
    Oscillator vibrato;
    double phase = 0;
    BandPass first, second;
    OnePole breath;
    Noise noise(seed);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float hertz = pitch(t / seconds) * scale * (1 + 0.012f * vibrato.Next(5.5f));
        phase += hertz / kRate;
        // A rounded pulse: a few harmonics of falling strength, as a throat gives.
        float source = 0;
        for (int harmonic = 1; harmonic <= 8; ++harmonic) source += Sine(phase * harmonic) / harmonic;
        source += 0.15f * breath.Low(noise.Next(), 3000);
        const float voiced =
            1.4f * first.Next(source, formant1 * (0.95f + 0.1f * scale), 5) + 0.8f * second.Next(source, formant2, 7);
        out[i] = voiced * Swell(t, 0.04f, 0.12f, seconds);
    }
    Finish(out, -7);
    return out;
}

}  // namespace

std::vector<float> Knock(int variant) {
    // A wooden block: a few inharmonic modes that die within tens of milliseconds, and the tap's click.
    std::vector<float> out(Samples(0.25f));
    const float base = 190 * Shift(variant);
    AddBell(out, 0, base, 1, {{1.0f, 1.0f, 0.045f}, {2.32f, 0.55f, 0.025f}, {4.1f, 0.25f, 0.012f}});
    Noise noise(11 + variant);
    BandPass tap;
    for (int i = 0; i < Samples(0.012f); ++i) {
        const float t = static_cast<float>(i) / kRate;
        out[i] += 0.5f * tap.Next(noise.Next(), 2400, 2) * Pluck(t, 0.0005f, 0.003f);
    }
    Finish(out, -5);
    return out;
}

std::vector<float> Slice(int variant) {
    // A blade through something juicy: a band of noise sliding down, and a short wet squelch beneath.
    const float seconds = 0.22f;
    std::vector<float> out(Samples(seconds));
    Noise noise(21 + variant);
    BandPass band, squelch;
    Oscillator body;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float along = t / seconds;
        const float centre = (4200 - 2600 * along) * Shift(variant);
        const float hiss = band.Next(noise.Next(), centre, 3) * Swell(t, 0.01f, 0.14f, seconds);
        const float wet = squelch.Next(noise.Next(), 700 * Shift(variant) + 500 * std::sin(60 * t), 6) *
                          Pluck(t - 0.03f, 0.01f, 0.04f);
        const float thud = body.Next((260 - 140 * along) * Shift(variant)) * Pluck(t, 0.004f, 0.03f);
        out[i] = 0.8f * hiss + 0.9f * wet + 0.35f * thud;
    }
    Finish(out, -7);
    return out;
}

std::vector<float> SizzleLoop() {
    // Oil in a pan: a soft high hiss, and crackles at random that pop and die in a few milliseconds.
    const int loop = Samples(4), tail = Samples(0.3f);
    std::vector<float> out(loop + tail);
    Noise noise(31), crackles(32);
    OnePole low, high;
    BandPass crackle;
    float spark = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float hiss = high.High(low.Low(noise.Next(), 9000), 2500);
        if (crackles.stream.Value() < 0.0025f) spark = 0.6f + 0.4f * crackles.stream.Value();
        spark *= 0.992f;
        const float pop = crackle.Next(noise.Next() * spark, 4500 + 1500 * crackles.stream.Value(), 4);
        out[i] = 0.35f * hiss + pop;
    }
    FoldLoop(out, loop);
    Normalise(out, -12);
    return out;
}

std::vector<float> BlenderLoop() {
    // A small motor: a hum whose partials fit the loop exactly, a whirr of noise, and a slow wobble in its load.
    const float seconds = 2;
    const int loop = Samples(seconds), tail = Samples(0.25f);
    std::vector<float> out(loop + tail);
    Noise noise(41);
    BandPass whirr;
    // 150 Hz and a wobble of 2 Hz both repeat a whole number of times in two seconds.
    constexpr float kHum = 150, kWobble = 2;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const float wobble = 1 + 0.15f * Sine(kWobble * t);
        float hum = 0;
        for (int harmonic = 1; harmonic <= 6; ++harmonic) hum += Sine(kHum * harmonic * t) / (harmonic * 1.5f);
        const float air = whirr.Next(noise.Next(), 1800 + 400 * Sine(kWobble * t + 0.25), 1.5f);
        out[i] = wobble * (0.5f * hum + 0.7f * air);
    }
    FoldLoop(out, loop);
    Normalise(out, -11);
    return out;
}

std::vector<float> PourLoop() {
    // Liquid running into a glass: a gurgling band of noise, and bubbles that rise in pitch as they burst.
    const int loop = Samples(3), tail = Samples(0.3f);
    std::vector<float> out(loop + tail);
    Noise noise(51), chance(52);
    BandPass stream;
    OnePole drift;
    Oscillator bubble;
    float bubbleHz = 0, bubbleAge = 1;
    for (size_t i = 0; i < out.size(); ++i) {
        const float centre = 900 + 500 * drift.Low(chance.Next() * 6, 3);
        const float flow = stream.Next(noise.Next(), centre, 2.5f);
        if (bubbleAge > 0.06f && chance.stream.Value() < 0.0006f) {
            bubbleHz = 500 + 700 * chance.stream.Value();
            bubbleAge = 0;
        }
        bubbleAge += 1.0f / kRate;
        const float blip = bubble.Next(bubbleHz * (1 + 6 * bubbleAge)) * Pluck(bubbleAge, 0.002f, 0.012f);
        out[i] = 0.6f * flow + 0.5f * blip;
    }
    FoldLoop(out, loop);
    Normalise(out, -11);
    return out;
}

std::vector<float> Ding() {
    std::vector<float> out(Samples(2.2f));
    AddBell(out, 0, 1046.5f, 1, {{1, 1, 0.45f}, {2.76f, 0.35f, 0.2f}, {5.4f, 0.12f, 0.08f}, {2.0f, 0.2f, 0.3f}});
    Finish(out, -6);
    return out;
}

std::vector<float> Coin() {
    // Two bright notes, the second higher and longer.
    std::vector<float> out(Samples(0.8f));
    AddBell(out, 0, 987.8f, 0.8f, {{1, 1, 0.05f}, {2, 0.3f, 0.03f}, {3, 0.15f, 0.02f}});
    AddBell(out, 0.07f, 1318.5f, 1, {{1, 1, 0.16f}, {2, 0.3f, 0.08f}, {3, 0.12f, 0.05f}});
    Finish(out, -6);
    return out;
}

std::vector<float> Pop(int variant) {
    // A bubble or a cork: a sine that falls fast, over a breath of noise.
    const float seconds = 0.14f;
    std::vector<float> out(Samples(seconds));
    Oscillator tone;
    Noise noise(61 + variant);
    OnePole soft;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float hertz = (200 + 800 * std::exp(-t / 0.015f)) * Shift(variant);
        out[i] = tone.Next(hertz) * Pluck(t, 0.001f, 0.03f) + 0.2f * soft.Low(noise.Next(), 2000) * Pluck(t, 0, 0.006f);
    }
    Finish(out, -6);
    return out;
}

std::vector<float> Click() {
    // A soft tick: a short tone and the smallest click of noise.
    std::vector<float> out(Samples(0.06f));
    Oscillator tone;
    Noise noise(71);
    BandPass tap;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        out[i] = 0.7f * tone.Next(1750) * Pluck(t, 0.0008f, 0.008f) +
                 0.5f * tap.Next(noise.Next(), 3500, 2) * Pluck(t, 0.0003f, 0.002f);
    }
    Finish(out, -9);
    return out;
}

std::vector<float> Whoosh(int variant) {
    // Air past the ear: noise through a band that sweeps up and back, swelling and fading.
    const float seconds = 0.5f;
    std::vector<float> out(Samples(seconds));
    Noise noise(81 + variant);
    BandPass band;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float along = t / seconds;
        const float shape = std::sin(kPi * along);
        const float centre = (350 + 2200 * shape * shape) * Shift(variant);
        out[i] = band.Next(noise.Next(), centre, 1.8f) * shape * shape;
    }
    Finish(out, -8);
    return out;
}

std::vector<float> Success() {
    // A rising major arpeggio that lands on a held chord.
    std::vector<float> out(Samples(2.4f));
    const float notes[] = {72, 76, 79, 84};
    for (int n = 0; n < 4; ++n) {
        AddBell(out, 0.11f * n, MidiToHz(notes[n]), n == 3 ? 1.0f : 0.75f,
                {{1, 1, n == 3 ? 0.5f : 0.18f}, {2, 0.25f, 0.1f}, {3, 0.08f, 0.05f}});
    }
    for (const float note : {60.0f, 64.0f, 67.0f}) {
        AddBell(out, 0.33f, MidiToHz(note), 0.35f, {{1, 1, 0.6f}, {2, 0.2f, 0.3f}});
    }
    Finish(out, -5);
    return out;
}

std::vector<float> Fail() {
    // Three falling notes, the last drooping: kind, not harsh.
    const float seconds = 1.2f;
    std::vector<float> out(Samples(seconds));
    Oscillator vibrato;
    double phase = 0;
    OnePole soft;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const int step = std::min(static_cast<int>(t / 0.28f), 2);
        float note = 67.0f - step;
        if (step == 2) note -= 1.5f * std::min((t - 0.56f) / 0.5f, 1.0f);
        const float hertz = MidiToHz(note - 12) * (1 + 0.01f * vibrato.Next(5));
        phase += hertz / kRate;
        const float local = t - 0.28f * step;
        const float envelope = step < 2 ? Swell(local, 0.02f, 0.08f, 0.27f) : Swell(local, 0.02f, 0.35f, 0.64f);
        out[i] = soft.Low(SoftTriangle(phase) + 0.3f * Sine(2 * phase), 1600) * envelope;
    }
    Finish(out, -6);
    return out;
}

std::vector<float> CustomerHappy(int variant) {
    // "Mm-hm!": a rising, bright voice.
    return Voice(
        0.42f, [](float along) { return along < 0.45f ? 230.0f : 250 + 110 * std::min((along - 0.45f) / 0.3f, 1.0f); },
        Shift(variant * 2) * (variant % 2 ? 1.3f : 1.0f), 650, 1500, 91 + variant);
}

std::vector<float> CustomerSad(int variant) {
    // "Hmm...": a low voice that sinks.
    return Voice(
        0.65f, [](float along) { return 250 - 90 * along * along; }, Shift(variant * 2) * (variant % 2 ? 1.3f : 1.0f),
        550, 950, 101 + variant);
}

std::vector<float> CashRegister() {
    // The drawer's rattle, then the bell.
    std::vector<float> out(Samples(1.8f));
    Noise noise(111);
    BandPass rattle;
    for (int i = 0; i < Samples(0.16f); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float teeth = std::pow(std::max(0.0f, Sine(t * 55)), 8.0f);
        out[i] += 0.7f * rattle.Next(noise.Next(), 2600, 3) * teeth * Swell(t, 0.01f, 0.05f, 0.16f);
    }
    AddBell(out, 0.14f, 2093, 0.9f, {{1, 1, 0.35f}, {2.76f, 0.3f, 0.12f}, {1.5f, 0.25f, 0.2f}});
    AddBell(out, 0.14f, 1568, 0.6f, {{1, 1, 0.3f}, {2.4f, 0.2f, 0.1f}});
    Finish(out, -6);
    return out;
}

std::vector<float> Munch(int variant) {
    // Each bite is a crunch of band-passed noise with a little low thump beneath it.
    constexpr float kBites[] = {0, 0.19f, 0.36f};
    std::vector<float> out(Samples(0.55f));
    Noise noise(121 + variant);
    for (const float start : kBites) {
        BandPass crunch;
        Oscillator thump;
        const float pitch = Shift(variant) * (1 + 0.06f * start);
        for (int i = 0; i < Samples(0.12f); ++i) {
            const float t = static_cast<float>(i) / kRate;
            const auto at = static_cast<size_t>(Samples(start) + i);
            if (at >= out.size()) break;
            out[at] += 0.8f * crunch.Next(noise.Next(), 1900 * pitch, 1.5f) * Pluck(t, 0.002f, 0.035f) +
                       0.4f * thump.Next(150 * pitch) * Pluck(t, 0.003f, 0.05f);
        }
    }
    Finish(out, -10);
    return out;
}

std::vector<float> Gulp(int variant) {
    // A swallow: a low tone that bends up and stops, twice.
    constexpr float kSwallows[] = {0, 0.3f};
    std::vector<float> out(Samples(0.55f));
    for (const float start : kSwallows) {
        Oscillator tone;
        for (int i = 0; i < Samples(0.16f); ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float hertz = (180 + 420 * t / 0.16f) * Shift(variant);
            out[static_cast<size_t>(Samples(start) + i)] += tone.Next(hertz) * Swell(t, 0.01f, 0.06f, 0.16f);
        }
    }
    Finish(out, -10);
    return out;
}

std::vector<float> Squeeze(int variant) {
    // A band of noise that closes down like air leaving something soft, over a low blob that bends downwards.
    const float seconds = 0.2f;
    std::vector<float> out(Samples(seconds));
    Noise noise(131 + variant);
    BandPass squish;
    OnePole soft;
    Oscillator blob;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float along = t / seconds;
        const float centre = (1300 - 800 * along) * Shift(variant) + 250 * std::sin(45 * t);
        const float wet = squish.Next(soft.Low(noise.Next(), 4000), centre, 4) * Swell(t, 0.02f, 0.1f, seconds);
        const float body = blob.Next((240 - 110 * along) * Shift(variant)) * Pluck(t, 0.012f, 0.05f);
        out[i] = 0.9f * wet + 0.45f * body;
    }
    Finish(out, -9);
    return out;
}

std::vector<float> Squirt(int variant) {
    // Air and sauce through a nozzle: a hiss that narrows and rises, ending on a small wet spit.
    const float seconds = 0.16f;
    std::vector<float> out(Samples(seconds));
    Noise noise(141 + variant);
    BandPass nozzle, spit;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float along = t / seconds;
        const float hiss = nozzle.Next(noise.Next(), (1500 + 1400 * along) * Shift(variant), 2 + 4 * along) *
                           Swell(t, 0.01f, 0.05f, seconds);
        const float wet = spit.Next(noise.Next(), 600 * Shift(variant), 6) * Pluck(t - 0.1f, 0.004f, 0.02f);
        out[i] = 0.8f * hiss + wet;
    }
    Finish(out, -9);
    return out;
}

std::vector<float> Shake(int variant) {
    // Grains against the walls: many tiny ticks, densest in the middle of the stroke, all high and light.
    const float seconds = 0.14f;
    std::vector<float> out(Samples(seconds));
    Noise noise(151 + variant), chance(161 + variant);
    BandPass grain;
    float tick = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float stroke = std::sin(kPi * t / seconds);
        if (chance.stream.Value() < 0.004f * stroke) tick = 0.5f + 0.5f * chance.stream.Value();
        tick *= 0.985f;
        out[i] = grain.Next(noise.Next() * tick, 5200 * Shift(variant), 1.5f) + 0.05f * noise.Next() * stroke;
    }
    Finish(out, -10);
    return out;
}

std::vector<float> OvenHumLoop() {
    // A low fan whose partials repeat within the loop, a soft rush of warm air, and a slow swell in its load.
    const float seconds = 3;
    const int loop = Samples(seconds), tail = Samples(0.3f);
    std::vector<float> out(loop + tail);
    Noise noise(171);
    OnePole warm, rumble;
    // 100 Hz, 1/3 Hz and 2/3 Hz all repeat a whole number of times in three seconds.
    constexpr float kHum = 100, kSwell = 1.0f / 3;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const float swell = 1 + 0.12f * Sine(kSwell * t);
        const float hum = Sine(kHum * t) + 0.35f * Sine(2 * kHum * t) + 0.12f * Sine(3 * kHum * t + 0.1);
        const float air = rumble.High(warm.Low(noise.Next(), 900), 120);
        out[i] = swell * (0.45f * hum + 1.6f * air * (1 + 0.2f * Sine(2 * kSwell * t)));
    }
    FoldLoop(out, loop);
    Normalise(out, -14);
    return out;
}

std::vector<float> OvenDoorOpen() {
    // The hinge's short creak (a narrow band gliding up), then the door settling on its stop with a soft thud.
    std::vector<float> out(Samples(0.6f));
    Noise noise(181);
    BandPass creak;
    for (int i = 0; i < Samples(0.22f); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float grit = 0.6f + 0.4f * Sine(t * 38);
        out[i] += 0.35f * creak.Next(noise.Next(), 700 + 500 * t / 0.22f, 14) * grit * Swell(t, 0.04f, 0.08f, 0.22f);
    }
    AddBell(out, 0.2f, 120, 0.9f, {{1.0f, 1.0f, 0.06f}, {2.7f, 0.3f, 0.03f}, {5.1f, 0.08f, 0.015f}});
    Finish(out, -8);
    return out;
}

std::vector<float> OvenDoorClose() {
    // A padded thump of the door against the frame, and a moment later the small click of the latch.
    std::vector<float> out(Samples(0.45f));
    AddBell(out, 0, 95, 1, {{1.0f, 1.0f, 0.07f}, {2.3f, 0.4f, 0.035f}, {4.4f, 0.12f, 0.015f}});
    AddBell(out, 0.07f, 1900, 0.25f, {{1.0f, 1.0f, 0.012f}, {2.6f, 0.4f, 0.006f}});
    Noise noise(191);
    OnePole soft;
    for (int i = 0; i < Samples(0.02f); ++i) {
        const float t = static_cast<float>(i) / kRate;
        out[i] += 0.4f * soft.Low(noise.Next(), 1500) * Pluck(t, 0.001f, 0.006f);
    }
    Finish(out, -7);
    return out;
}

std::vector<float> WaffleLid() {
    // Two plates meeting through batter: a muffled clap with a little ring, and steam that puffs out after it.
    const float seconds = 0.7f;
    std::vector<float> out(Samples(seconds));
    AddBell(out, 0, 160, 1, {{1.0f, 1.0f, 0.05f}, {2.9f, 0.3f, 0.04f}, {6.2f, 0.1f, 0.03f}});
    Noise noise(201);
    OnePole low, high;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        out[i] += 0.5f * high.High(low.Low(noise.Next(), 7000), 2000) * Swell(t - 0.04f, 0.05f, 0.45f, 0.62f);
    }
    Finish(out, -7);
    return out;
}

}  // namespace julienne::content::effects

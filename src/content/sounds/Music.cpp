/*
 * Composes and renders the two music loops from chord lists, with no recorded material. A song's
 * chords go through the renderer function, which first lists every note of the accompaniment and
 * then of the melody, and next adds each note into one circular stereo buffer that is scaled to a
 * common peak. The song's seed drives both the melody and the noise, so the tune depends on the
 * order of the random draws. The length functions use the same frame count as the rendering, so a
 * track's length can be given before its samples exist.
 */
#include "content/sounds/Music.h"

#include <array>
#include <cmath>
#include <span>

#include "content/sounds/Synth.h"

namespace julienne::content::music {

using namespace synth;

namespace {

// Each value needs a voice in `Play` and an envelope in `EnvelopeOf`.
enum class Instrument { Bass, Keys, Lead, Kick, Shaker };

// `beat` counts from the start of the loop, not of the bar. Kick and Shaker ignore `pitch`, so
// their notes pass 0.
struct Note {
    Instrument instrument;
    float beat;
    float beats;
    float pitch;  // MIDI number
    float velocity;
    float pan;  // -1 left .. 1 right
};

/// A chord by its root (MIDI) and whether it is minor.
struct Chord {
    float root;
    bool isMinor;
};

// One chord lasts one bar of four beats. `isBusy` picks the accompaniment pattern; the melody is
// made the same way for both.
struct Song {
    float beatsPerMinute;
    std::vector<Chord> bars;
    int seed;
    bool isBusy;
};

/// Notes into a circular stereo buffer, so that whatever rings past the end sounds at the start, as it would when
/// the loop comes round again.
class Renderer {
public:
    // The buffer holds two samples a frame and starts at zero, because notes are summed into it.
    // `frames` must be above zero, since start positions are taken modulo it.
    Renderer(int frames, float secondsPerBeat, int seed)
        : _out(static_cast<size_t>(frames) * 2), _frames(frames), _secondsPerBeat(secondsPerBeat), _noise(seed) {}

    // Oscillators, filter and envelopes are local, so every note starts afresh; only the noise
    // runs on from note to note. The lambdas advance this state, so `Write` must call them exactly
    // once a sample, in order.
    void Play(const Note& note) {
        const float hertz = MidiToHz(note.pitch);
        Oscillator first, second, third, vibrato;
        OnePole filter;
        PluckEnvelope envelope = EnvelopeOf(note.instrument), overtone(0.002f, 0.08f), drop(0.001f, 0.03f);
        switch (note.instrument) {
            case Instrument::Bass:
                return Write(note, 0.12f, [&](float) {
                    return (first.Next(hertz) + 0.25f * second.Next(2 * hertz)) * envelope.Next();
                });
            case Instrument::Keys:
                // Two slightly detuned tines and a bell-like overtone that fades first.
                return Write(note, 0.35f, [&](float) {
                    return (first.Next(hertz * 1.0009f) + second.Next(hertz * 0.9991f) +
                            0.35f * third.Next(4 * hertz) * overtone.Next()) *
                           envelope.Next();
                });
            case Instrument::Lead:
                return Write(note, 0.12f, [&](float t) {
                    const float depth = 0.006f * std::min(t / 0.25f, 1.0f);
                    // `first` serves only as a phase counter here: the triangle reads its phase
                    // before `Next` moves it on, and the sine it returns is dropped. The vibrato
                    // deepens to 0.6% of the pitch over the first quarter second.
                    const float value = filter.Low(SoftTriangle(first.phase), 2800) * envelope.Next();
                    first.Next(hertz * (1 + depth * vibrato.Next(5.2f)));
                    return value;
                });
            case Instrument::Kick:
                // The pitch jumps from 45 to 120 Hz within a millisecond and sinks back to 45,
                // which gives the thump.
                return Write(note, 0.12f, [&](float) { return first.Next(45 + 75 * drop.Next()) * envelope.Next(); });
            case Instrument::Shaker:
                return Write(note, 0.05f, [&](float) { return filter.High(_noise.Next(), 6000) * envelope.Next(); });
        }
    }

    // Empties the renderer, so it comes after the last `Play`.
    std::vector<float> Take() { return std::move(_out); }

    /// Adds `sample(t)` for the note's length and a release, panned, wrapping round the end of the loop.
    template <class Sample>
    void Write(const Note& note, float release, Sample sample) {
        const float seconds = note.beats * _secondsPerBeat;
        // Equal-power panning: the squares of both gains add up to the velocity squared. Pan -1
        // gives left 1 and right 0, pan 0 gives about 0.71 each.
        const float left = note.velocity * std::cos((note.pan + 1) * kPi / 4);
        const float right = note.velocity * std::sin((note.pan + 1) * kPi / 4);
        const int length = Samples(seconds + release), held = Samples(seconds);
        int at = Samples(note.beat * _secondsPerBeat) % _frames;
        for (int i = 0; i < length; ++i) {
            // Full level while held, then a straight fall towards zero over the release, so that a
            // note cut short does not click.
            const float gate = i < held ? 1.0f : 1 - static_cast<float>(i - held) / static_cast<float>(length - held);
            const float value = sample(static_cast<float>(i) / kRate) * gate;
            _out[2 * at] += value * left;
            _out[2 * at + 1] += value * right;
            if (++at == _frames) at = 0;
        }
    }

    static PluckEnvelope EnvelopeOf(Instrument instrument) {
        switch (instrument) {
            case Instrument::Bass: return {0.006f, 0.45f};
            case Instrument::Keys: return {0.008f, 0.9f};
            case Instrument::Lead: return {0.012f, 0.7f};
            case Instrument::Kick: return {0.002f, 0.12f};
            case Instrument::Shaker: return {0.003f, 0.025f};
        }
        return {0.01f, 0.5f};
    }

private:
    std::vector<float> _out;
    int _frames;
    float _secondsPerBeat;
    Noise _noise;
};

/// The three notes of a chord, in a close voicing around middle C.
std::array<float, 3> Triad(const Chord& chord) {
    // Folding by octaves into 55..67 keeps successive chords close together, often as inversions:
    // F (41, 45, 48) becomes 65, 57, 60. The range spans a full octave, so the second loop never
    // undoes the first.
    std::array<float, 3> notes{chord.root, chord.root + (chord.isMinor ? 3.0f : 4.0f), chord.root + 7};
    for (float& note : notes) {
        while (note < 55) note += 12;
        while (note > 67) note -= 12;
    }
    return notes;
}

/// Rhythms of a bar of melody, as (beat, length) pairs.
constexpr std::array<std::array<float, 2>, 4> kRhythms[] = {
    {{{0, 1}, {1, 1}, {2, 1.5f}, {3.5f, 0.5f}}},
    {{{0, 1.5f}, {1.5f, 0.5f}, {2, 1}, {3, 1}}},
    {{{0.5f, 0.5f}, {1, 1}, {2, 0.5f}, {2.5f, 1.5f}}},
    {{{0, 0.5f}, {0.5f, 0.5f}, {1, 2}, {3, 1}}},
};

/// A melody over the chords: phrases of four bars, the first coming back, each bar walking between chord tones and
/// the notes of the major pentatonic scale without wide leaps.
void AddMelody(std::vector<Note>& notes, const Song& song, float key) {
    // Draws happen only for fresh rhythms and for candidates that pass the filters below, so
    // changing either changes the rest of the tune.
    RandomStream random(song.seed);
    const float scale[] = {0, 2, 4, 7, 9};
    std::vector<float> phraseA;
    float previous = key + 12 + 4;
    const int bars = static_cast<int>(song.bars.size());
    for (int bar = 0; bar < bars; ++bar) {
        const int inPhrase = bar % 4;
        // True for bars 8 to 10, and 16 to 18 in a longer song. The fourth bar of a returning
        // phrase is composed anew. A returning bar takes its pitches from `phraseA` and its rhythm
        // from its place in the phrase.
        const bool repeatsA = bar >= 8 && (bar / 4) % 2 == 0 && inPhrase < 3;
        const auto& rhythm = kRhythms[repeatsA ? (inPhrase % 4) : random.Range(0, 4)];
        const Chord& chord = song.bars[bar];
        for (int n = 0; n < 4; ++n) {
            float pitch;
            if (repeatsA && static_cast<size_t>(inPhrase * 4 + n) < phraseA.size()) {
                pitch = phraseA[inPhrase * 4 + n];
            } else {
                // Chord tones on the strong beats, the scale between; always near the last note.
                const bool strong = rhythm[n][0] == 0 || rhythm[n][0] == 2;
                // If no candidate passes, the last note is repeated.
                float best = previous, bestDistance = 1e9f;
                for (int octave = 0; octave < 3; ++octave) {
                    for (const float degree : scale) {
                        const float candidate = key + 12 * octave + degree;
                        // Semitones above the chord's root, within an octave. Adding 120 keeps the
                        // value positive, as `fmod` keeps the sign of its input. Candidate 69 over
                        // root 41 gives 148, which leaves 4: a major third. The values are whole
                        // numbers, so comparing them exactly works.
                        const float fromRoot = std::fmod(candidate - chord.root + 120, 12.0f);
                        const bool isChordTone =
                            fromRoot == 0 || fromRoot == 7 || fromRoot == (chord.isMinor ? 3.0f : 4.0f);
                        if (strong && !isChordTone) continue;
                        if (candidate < key + 7 || candidate > key + 26) continue;
                        // The lowest score wins: the leap in semitones, a random share that lets
                        // nearby notes compete, and a penalty for repeating the last note.
                        const float distance =
                            std::abs(candidate - previous) + 3 * random.Value() + (candidate == previous ? 2.5f : 0);
                        if (distance < bestDistance) bestDistance = distance, best = candidate;
                    }
                }
                pitch = best;
            }
            // The last bar of the song comes home to the key note and holds it.
            if (bar == bars - 1 && n == 3) pitch = key + 12;
            if (bar < 4) phraseA.push_back(pitch);
            // Also set in returning bars, so that the next fresh bar goes on from the note really
            // played.
            previous = pitch;
            notes.push_back({Instrument::Lead, bar * 4 + rhythm[n][0], rhythm[n][1] * 0.9f, pitch,
                             0.33f * (n == 0 ? 1.0f : 0.85f), 0.2f});
        }
    }
}

// `key` is the MIDI note the melody's scale starts from; the accompaniment follows the chords
// alone.
std::vector<float> Render(const Song& song, float key) {
    std::vector<Note> notes;
    const int bars = static_cast<int>(song.bars.size());
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& chord = song.bars[bar];
        const float beat = static_cast<float>(bar * 4);
        // Folded into 36..47, below the keys: D at 50 becomes 38.
        float bass = chord.root;
        while (bass >= 48) bass -= 12;
        while (bass < 36) bass += 12;
        if (song.isBusy) {
            // A bouncing bass on eighths, the octave on the off-beats.
            for (int eighth = 0; eighth < 8; ++eighth) {
                notes.push_back({Instrument::Bass, beat + 0.5f * eighth, 0.4f, bass + (eighth % 2 ? 12.0f : 0.0f),
                                 eighth % 2 ? 0.32f : 0.45f, 0});
            }
            for (const float offBeat : {0.5f, 1.5f, 2.5f, 3.5f}) {
                const std::array<float, 3> triad = Triad(chord);
                for (int n = 0; n < 3; ++n)
                    notes.push_back({Instrument::Keys, beat + offBeat, 0.35f, triad[n], 0.12f, -0.3f + 0.3f * n});
            }
            for (int quarter = 0; quarter < 4; ++quarter)
                notes.push_back({Instrument::Kick, beat + quarter, 0.3f, 0, quarter % 2 ? 0.32f : 0.42f, 0});
            // The accent falls halfway between beats, together with the off-beat keys.
            for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
                notes.push_back(
                    {Instrument::Shaker, beat + 0.25f * sixteenth, 0.1f, 0, sixteenth % 4 == 2 ? 0.16f : 0.07f, -0.4f});
            }
        } else {
            // The calm pattern: root, fifth, root, then the octave leading into the next bar.
            notes.push_back({Instrument::Bass, beat, 1.4f, bass, 0.5f, 0});
            notes.push_back({Instrument::Bass, beat + 1.5f, 0.45f, bass + 7, 0.35f, 0});
            notes.push_back({Instrument::Bass, beat + 2, 1.4f, bass, 0.45f, 0});
            notes.push_back({Instrument::Bass, beat + 3.5f, 0.45f, bass + 12, 0.3f, 0});
            for (const float onBeat : {0.0f, 2.0f}) {
                const std::array<float, 3> triad = Triad(chord);
                for (int n = 0; n < 3; ++n)
                    notes.push_back({Instrument::Keys, beat + onBeat, 1.8f, triad[n], 0.1f, -0.35f + 0.35f * n});
            }
            notes.push_back({Instrument::Kick, beat, 0.3f, 0, 0.35f, 0});
            notes.push_back({Instrument::Kick, beat + 2, 0.3f, 0, 0.28f, 0});
            for (int eighth = 0; eighth < 8; ++eighth) {
                notes.push_back({Instrument::Shaker, beat + 0.5f * eighth, 0.1f, 0, eighth % 2 ? 0.12f : 0.05f, -0.4f});
            }
        }
    }
    AddMelody(notes, song, key);

    const float secondsPerBeat = 60 / song.beatsPerMinute;
    // Must stay the same sum as in `Seconds`, or the announced length would no longer match the
    // samples.
    Renderer renderer(Samples(static_cast<float>(bars) * 4 * 60 / song.beatsPerMinute), secondsPerBeat, song.seed);
    for (const Note& note : notes) renderer.Play(note);
    std::vector<float> out = renderer.Take();
    // `Finish` would fade both ends and leave a dip at the seam each time round.
    Normalise(out, -3);
    return out;
}

Song MainSong() {
    const Chord C{48, false}, Am{45, true}, F{41, false}, G{43, false}, Em{40, true};
    // 16 bars at 96 beats a minute: 40 seconds.
    return {96, {C, Am, F, G, F, G, Em, Am, C, Am, F, G, F, G, C, C}, 7, false};
}

// The bar count is a multiple of four, so the melody's last phrase is complete.
Song GameplaySong() {
    const Chord G{43, false}, Em{40, true}, C{48, false}, D{50, false}, Bm{47, true};
    // 20 bars at 116 beats a minute: about 41 seconds.
    return {116, {G, Em, C, D, G, Em, C, D, C, D, Bm, Em, G, Em, C, D, C, D, G, G}, 13, true};
}

// Rounds to whole frames before turning back into seconds, as the rendered loop does.
float Seconds(const Song& song) {
    return static_cast<float>(Samples(static_cast<float>(song.bars.size()) * 4 * 60 / song.beatsPerMinute)) / kRate;
}

}  // namespace

std::vector<float> MainLoop() { return Render(MainSong(), 60); }
float MainLoopSeconds() { return Seconds(MainSong()); }
// The higher key moves the melody's range from 67..86 up to 74..93.
std::vector<float> GameplayLoop() { return Render(GameplaySong(), 67); }
float GameplayLoopSeconds() { return Seconds(GameplaySong()); }

}  // namespace julienne::content::music

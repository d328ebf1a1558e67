/*
 * Plays generated tones through audio sources and measures the mixed samples for loudness,
 * frequency and silence. In AudioSourceTest, Hear alternates an engine frame with a frame of
 * rendering from a loopback device, so sound and game time advance together without real hardware.
 * Play state, position and voice counts are then compared with what was heard. SilentAudioTest
 * opens no loopback and checks that sources keep time on the clock alone.
 */
#include <gtest/gtest.h>

#include <future>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Decibels.h"
#include "engine/scene/Copy.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace julienne {
namespace {

using namespace listening;

/// Listens through a loopback device: every frame is followed by a frame's worth of mixing.
class AudioSourceTest : public EngineTest {
protected:
    static constexpr int kRate = 48000;

    // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    AudioSourceTest() { EXPECT_TRUE(AudioSystem::Current().OpenLoopback(kRate)); }

    AudioSource& MakeSource(std::shared_ptr<AudioClip> clip, MixerGroup* group = nullptr) {
        AudioSource& source = Node::Create("source").Add<AudioSource>();
        source.SetClip(std::move(clip));
        source.SetOutputGroup(group);
        return source;
    }
    /// Plays on for `seconds` and gives what was heard.
    std::vector<float> Hear(float seconds) {
        std::vector<float> heard;
        // Rounded because the float division can land just below a whole number, and cutting it
        // off would lose a frame. For 0.25 s this makes 15 rounds of 48000 / 60 = 800 sample
        // frames.
        for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
            Step();
            // The samples are interleaved, left then right, so a sample frame adds two floats to
            // the result.
            const std::vector<float> part = AudioSystem::Current().Render(kRate / 60);
            heard.insert(heard.end(), part.begin(), part.end());
        }
        return heard;
    }

    // Must stay above the two groups: members are initialised in the order of declaration, and
    // both groups are made from the mixer.
    AudioMixer& mixer = AudioMixer::Current();
    MixerGroup& effects = mixer.AddGroup("Effects", mixer.Master(), "EffectsVolume");
    MixerGroup& music = mixer.AddGroup("Music", mixer.Master(), "MusicVolume");
};

TEST_F(AudioSourceTest, GroupLevelsInDecibelsScaleWhatIsHeardAndMinusEightyIsSilence) {
    AudioSource& source = MakeSource(ToneClip({440}, 2), &effects);
    // The rows together listen for longer than the two-second tone, so without the loop the later
    // ones would measure silence.
    source.SetLoop(true);
    source.Play();
    const float reference = Rms(Hear(0.25f));
    ASSERT_GT(reference, 0.1f);

    struct Case {
        float master, effects, expectedRatio;
    };
    // Decibels add up along the path to the master and become a factor of 10^(dB / 20). Two times
    // -6 is -12, or 0.251, and -20 is 0.1. By that formula -80 would be 0.0001, but it counts as
    // off and must give zero.
    for (const Case& row : {Case{0, -6, 0.501f}, Case{-6, -6, 0.251f}, Case{-20, 0, 0.1f}, Case{0, -80, 0},
                            Case{-80, 0, 0}, Case{0, -200, 0}}) {
        EXPECT_TRUE(mixer.SetFloat("MasterVolume", row.master));
        EXPECT_TRUE(mixer.SetFloat("EffectsVolume", row.effects));
        Hear(0.05f);  // the new gain applies from the next frame's end
        const std::vector<float> heard = Hear(0.25f);
        EXPECT_NEAR(Rms(heard) / reference, row.expectedRatio, 0.01f) << row.master << " " << row.effects;
        if (row.expectedRatio == 0) {
            // Checked exactly, since the tolerance of 0.01 above would let a faint remainder of
            // 0.0001 through.
            EXPECT_EQ(Peak(heard), 0) << "off must be silent, not quiet";
        }
        EXPECT_TRUE(source.IsPlaying()) << "a muted group keeps its sources playing";
    }
    // The last row asked for -200, and -80 is what the mixer kept.
    EXPECT_EQ(mixer.GetFloat("EffectsVolume"), -80.0f) << "clamped at off";
    // Another group's level leaves this one alone.
    mixer.SetFloat("MasterVolume", 0);
    mixer.SetFloat("EffectsVolume", 0);
    mixer.SetFloat("MusicVolume", -80);
    Hear(0.05f);
    EXPECT_NEAR(Rms(Hear(0.25f)) / reference, 1, 0.01f);
    EXPECT_FALSE(mixer.SetFloat("NoSuchVolume", 0));
    EXPECT_FALSE(mixer.GetFloat("NoSuchVolume"));
}

TEST_F(AudioSourceTest, VolumePitchAndLoopSetAfterPlayInTheSameFrameApplyToTheStart) {
    AudioSource& plain = MakeSource(ToneClip({400}, 0.5f));
    plain.Play();
    const std::vector<float> reference = Hear(0.3f);
    plain.Stop();
    // Lets the stopped tone die away, so that it does not mix into the next measurement.
    Hear(0.05f);

    AudioSource& source = MakeSource(ToneClip({400}, 0.5f));
    source.Play();
    EXPECT_TRUE(source.IsPlaying()) << "playing from the call on";
    source.SetVolume(0.5f);
    source.SetPitch(2);
    source.SetLoop(true);
    const std::vector<float> heard = Hear(0.2f);
    // The peak covers the start as well, so a single first frame at full volume would bring the
    // ratio to 1.
    EXPECT_NEAR(Peak(heard) / Peak(reference), 0.5f, 0.02f) << "no loud first frame";
    // Pitch 2 plays the 400 Hz tone at twice its speed, which doubles the frequency.
    EXPECT_NEAR(Frequency(heard, kRate), 800, 8);
    // At twice the speed the half-second clip has run out twice over by now, yet it loops on.
    const std::vector<float> later = Hear(0.6f);
    EXPECT_TRUE(source.IsPlaying());
    // This stretch lies 1.2 to 1.6 s into the playback of a half-second clip, well after the first
    // round. The same loudness as before shows that no gap came in.
    EXPECT_NEAR(Rms(Slice(later, kRate, 0.4f, 0.6f)), Rms(heard), 0.01f);
}

TEST_F(AudioSourceTest, SeekPlaysFromThatTimeAndWrapsBeyondTheClip) {
    // One second at 300 Hz, then one at 600 Hz.
    const std::shared_ptr<AudioClip> clip = ToneClip({300, 600}, 1);
    struct Case {
        float seek, expectedTime;
        float expectedFrequency;
    };
    // Times wrap by the clip's two seconds: 3.5 becomes 1.5, -0.5 counts back from the end to 1.5,
    // and 12.25 leaves 0.25 after six rounds. The frequency tells which half is really being
    // played.
    for (const Case& row : {Case{0.2f, 0.2f, 300}, Case{1.5f, 1.5f, 600}, Case{3.5f, 1.5f, 600}, Case{-0.5f, 1.5f, 600},
                            Case{12.25f, 0.25f, 300}}) {
        AudioSource& source = MakeSource(clip);
        source.SetTime(row.seek);
        EXPECT_NEAR(source.Time(), row.expectedTime, 1e-4f);
        source.Play();
        const std::vector<float> heard = Hear(0.2f);
        EXPECT_NEAR(Frequency(heard, kRate), row.expectedFrequency, 6) << row.seek;
        EXPECT_NEAR(source.Time(), row.expectedTime + 0.2f, 0.03f) << "the position is read back from the device";
        // Otherwise this tone would sound on into the next row and spoil its frequency.
        source.GetNode().Destroy();
    }
}

TEST_F(AudioSourceTest, AOneShotEndsPauseKeepsItsPlaceAndStopOrSwitchingOffRewinds) {
    AudioSource& source = MakeSource(ToneClip({500}, 0.3f));
    source.Play();
    Hear(0.1f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    const std::vector<float> paused = Hear(0.2f);
    // The first 0.05 s is left out, as the pause may take a moment to reach the mix.
    EXPECT_EQ(Peak(Slice(paused, kRate, 0.05f, 0.2f)), 0);
    const float pausedAt = source.Time();
    EXPECT_NEAR(pausedAt, 0.1f, 0.03f);
    source.UnPause();
    Hear(0.1f);
    EXPECT_NEAR(source.Time(), pausedAt + 0.1f, 0.03f);
    // With the two stretches of 0.1 s before it, this goes beyond the 0.3 s clip. The source then
    // stops by itself, goes back to time 0 and gives up its voice.
    Hear(0.3f);
    EXPECT_FALSE(source.IsPlaying()) << "the clip came to its end";
    EXPECT_EQ(source.Time(), 0);
    EXPECT_EQ(AudioSystem::Current().VoiceCount(), 0);

    source.Play();
    Hear(0.1f);
    source.GetNode().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Peak(Slice(Hear(0.1f), kRate, 0.02f, 0.1f)), 0);
    EXPECT_EQ(AudioSystem::Current().VoiceCount(), 0);
    // Play on an inactive node is ignored; it is not kept for when the node is switched on again.
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "a switched-off source does not play";

    // Destroying a playing source frees its voice.
    AudioSource& other = MakeSource(ToneClip({500}, 1));
    other.Play();
    Hear(0.1f);
    EXPECT_EQ(AudioSystem::Current().VoiceCount(), 1);
    other.GetNode().Destroy();
    Hear(0.1f);
    EXPECT_EQ(AudioSystem::Current().VoiceCount(), 0);
}

// What covers the whole game holds the sound: playing voices stand still where they are, a sound asked for meanwhile
// waits, the sources still count as playing, and the release plays each on from its place.
TEST_F(AudioSourceTest, AHoldSilencesEveryVoiceWhereItIsAndTheReleasePlaysEachOnFromThere) {
    // One source for each situation at the hold: already playing, asked to play during it, and
    // paused by the game before it.
    AudioSource& playing = MakeSource(ToneClip({500}, 1));
    AudioSource& asked = MakeSource(ToneClip({700}, 1));
    AudioSource& paused = MakeSource(ToneClip({900}, 1));
    playing.Play();
    paused.Play();
    Hear(0.2f);
    paused.Pause();
    AudioSystem::Current().SetHeld(true);
    // Lets the hold take effect before the position is read, or the last samples mixed would count
    // as movement.
    Hear(0.05f);
    const float heldAt = playing.Time();
    asked.Play();
    const std::vector<float> held = Hear(0.3f);
    EXPECT_EQ(Peak(Slice(held, kRate, 0.05f, 0.3f)), 0);
    EXPECT_TRUE(playing.IsPlaying());
    EXPECT_TRUE(asked.IsPlaying());
    EXPECT_NEAR(playing.Time(), heldAt, 0.001f);

    AudioSystem::Current().SetHeld(false);
    const std::vector<float> released = Hear(0.3f);
    EXPECT_GT(Rms(Slice(released, kRate, 0.1f, 0.3f)), 0.2f);
    EXPECT_NEAR(playing.Time(), heldAt + 0.3f, 0.04f);
    // Of the 0.6 s since Play, the 0.3 s under the hold do not count.
    EXPECT_NEAR(asked.Time(), 0.3f, 0.04f) << "the sound asked for under the hold starts at the release";
    EXPECT_TRUE(paused.IsPaused()) << "what the game had paused stays paused";
    // One figure has to stand for two tones at once, so the check takes the middle between them
    // with a wide tolerance.
    EXPECT_NEAR(Frequency(Slice(released, kRate, 0.1f, 0.3f), kRate), 600, 120) << "500 and 700 Hz together";
}

TEST_F(AudioSourceTest, TwoChannelClipsGoStraightToLeftAndRight) {
    std::vector<float> samples;
    for (int i = 0; i < kRate; ++i) {
        // Left and right samples alternate: the tone goes to the left channel and zeros to the
        // right, so that any mixing of the two would show up on the right.
        samples.push_back(0.5f * std::sin(2 * 3.14159265f * 300 * static_cast<float>(i) / kRate));
        samples.push_back(0);
    }
    AudioSource& source = MakeSource(AudioClip::FromPcm("left", {AudioClip::ToPcm16(samples), 2, kRate}));
    source.Play();
    const std::vector<float> heard = Hear(0.2f);
    float left = 0, right = 0;
    for (size_t i = 0; i < heard.size(); i += 2) {
        left = std::max(left, std::abs(heard[i]));
        right = std::max(right, std::abs(heard[i + 1]));
    }
    EXPECT_NEAR(left, 0.5f, 0.01f);
    EXPECT_LT(right, 0.001f);
}

TEST_F(AudioSourceTest, AClipStillBeingRenderedPlaysOnInSilenceAndJoinsInAtItsPlace) {
    std::promise<AudioClip::Pcm> samples;
    // Shared, so that the test keeps its own view of the result and can compare the address of the
    // samples at the end.
    const std::shared_future<AudioClip::Pcm> result = samples.get_future().share();
    AudioSource& source = MakeSource(AudioClip::Pending("pending", result, 2));
    EXPECT_EQ(source.Clip()->Length(), 2) << "known before the samples are";
    source.SetLoop(true);
    source.SetTime(0.75f);
    source.Play();
    EXPECT_EQ(Peak(Hear(0.5f)), 0);
    EXPECT_TRUE(source.IsPlaying());
    // The position moves on without samples: 0.75 plus the 0.5 s of silence.
    EXPECT_NEAR(source.Time(), 1.25f, 2 * kFrame);

    // One second at 300 Hz, then one at 600 Hz: it must join in the second.
    samples.set_value(ToneClip({300, 600}, 1)->Data());
    const std::vector<float> heard = Hear(0.2f);
    EXPECT_NEAR(Frequency(Slice(heard, kRate, 0.05f, 0.2f), kRate), 600, 10);
    EXPECT_NEAR(source.Time(), 1.45f, 3 * kFrame);
    // Equal addresses prove that the clip reads the future's own buffer.
    EXPECT_EQ(source.Clip()->Data().samples.data(), result.get().samples.data()) << "played from the result, uncopied";
    EXPECT_NEAR(source.Clip()->Length(), 2, 1e-4f);
}

TEST_F(AudioSourceTest, ACopyTakesTheSettingsAndStartsStopped) {
    AudioSource& source = MakeSource(ToneClip({500}, 1), &music);
    source.SetVolume(0.3f);
    source.SetPitch(1.5f);
    source.SetLoop(true);
    source.Play();
    Hear(0.1f);
    // Copied while the source is playing, to show that the settings go over but play state and
    // position do not.
    const AudioSource& copy = *Copy(source.GetNode(), nullptr).Get<AudioSource>();
    EXPECT_EQ(copy.Clip(), source.Clip());
    EXPECT_EQ(copy.OutputGroup(), &music);
    EXPECT_EQ(copy.Volume(), 0.3f);
    EXPECT_EQ(copy.Pitch(), 1.5f);
    EXPECT_TRUE(copy.Loop());
    EXPECT_FALSE(copy.IsPlaying());
    EXPECT_EQ(copy.Time(), 0);
    EXPECT_TRUE(source.IsPlaying());
}

// Derives from EngineTest directly, because the constructor of AudioSourceTest would open the
// loopback device.
class SilentAudioTest : public EngineTest {};

TEST_F(SilentAudioTest, WithoutADeviceSourcesRunOnTheClockAndOneWarningIsLogged) {
    // The headless platform wants no sound: silence without a word.
    AudioSource& source = Node::Create("source").Add<AudioSource>();
    source.SetClip(ToneClip({440}, 0.5f));
    source.Play();
    Wait(0.25f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.25f, 2 * kFrame);
    // Brings the total to 0.6 s, more than the half-second clip, so the clock alone has ended the
    // sound.
    Wait(0.35f);
    EXPECT_FALSE(source.IsPlaying()) << "a one-shot ends after its length";
    source.SetLoop(true);
    source.SetPitch(2);
    source.Play();
    Wait(0.3f);
    EXPECT_TRUE(source.IsPlaying());
    // At pitch 2, 0.3 s of time covers 0.6 s of the clip; less one round of 0.5 s this leaves 0.1
    // s.
    EXPECT_NEAR(source.Time(), 0.1f, 4 * kFrame) << "twice the speed: once round and a little";
    EXPECT_TRUE(log.warnings.empty());

    // A device that cannot be opened: one warning however often it is tried, and play goes on.
    EXPECT_FALSE(AudioSystem::Current().OpenDevice("no such sound device"));
    EXPECT_FALSE(AudioSystem::Current().OpenDevice("no such sound device"));
    Wait(0.5f);
    // The failed attempts leave the looping source running on the clock.
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(log.warnings.size(), 1u);
}

}  // namespace
}  // namespace julienne

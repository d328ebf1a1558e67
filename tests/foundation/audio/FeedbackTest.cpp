/*
 * Plays one-shot and periodic feedback through an audio manager and a fake platform, then reads
 * back the playing sources, the live count and the vibration counter. Time moves when a test steps
 * frames, so a delay is proved by looking once before it is due and once after. One-shot feedback
 * hands its delayed work on and may die before it fires, while periodic feedback owns its loop and
 * timers and ends them when it stops or is destroyed. The vibration switch and button feedback are
 * checked through the same counters.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/storage/Preferences.h"
#include "foundation/audio/AudioFixture.h"
#include "foundation/audio/Feedback.h"
#include "foundation/audio/GameFeedbacks.h"
#include "foundation/audio/PeriodicFeedback.h"
#include "foundation/audio/VibrationManager.h"

namespace julienne {
namespace {

class FeedbackTest : public AudioFixture {
protected:
    // Eight is the cap on live sounds that the first test runs into.
    FeedbackTest() { MakeManager(8); }

    /// The sources of the manager that play now.
    std::vector<AudioSource*> Playing() const {
        // Stopped sources may still be children of the manager, so they are filtered out here; the
        // order is that of the child nodes.
        std::vector<AudioSource*> playing;
        for (AudioSource* source : manager->GetNode().GetAllInChildren<AudioSource>()) {
            if (source->IsPlaying()) playing.push_back(source);
        }
        return playing;
    }
};

TEST_F(FeedbackTest, APlayPicksOneSoundAnewEachTimeWithItsVolumeLoopAndPitch) {
    Feedback feedback;
    // The fields are category, sound name, delay, volume, loop flag and pitch range.
    feedback.audioInfos = {{AudioCategoryType::Effects, "click", 0, 0.5f, false, {0.9f, 1.1f}},
                           {AudioCategoryType::Effects, "multi", 0, 0.5f, false, {0.9f, 1.1f}},
                           {AudioCategoryType::Effects, "long", 0, 0.5f, false, {0.9f, 1.1f}}};
    std::set<float> pitches;
    std::set<std::string> clips;
    for (int i = 0; i < 12; ++i) {
        const int before = manager->LiveCount(AudioCategoryType::Effects);
        feedback.Play();
        Step();
        // Twelve plays run past the cap: with 3 live sounds the count becomes 4, but with 8 it
        // stays at 8, so a new sound then takes the place of another.
        EXPECT_EQ(manager->LiveCount(AudioCategoryType::Effects), std::min(8, before + 1)) << "exactly one sound";
        // The newest sound is taken to be the last child, so this relies on the manager appending
        // the node of each play.
        AudioSource* newest = manager->GetNode().Children().back()->Get<AudioSource>();
        EXPECT_EQ(newest->Volume(), 0.5f);
        EXPECT_GE(newest->Pitch(), 0.9f);
        EXPECT_LE(newest->Pitch(), 1.1f);
        pitches.insert(newest->Pitch());
        // The names "click" and "multi" are both filed as "click", so two entries in the set is
        // the most there can be.
        clips.insert(newest->Clip() == Clip("TestLong") ? "long" : "click");
    }
    EXPECT_GT(pitches.size(), 8u) << "a new pitch each time";
    EXPECT_EQ(clips.size(), 2u);

    Feedback plain;
    plain.audioInfos = {{AudioCategoryType::UI, "click", 0, 1, true, {1, 1}}};
    plain.Play();
    Step();
    AudioSource* looping = Playing().back();
    // A range whose ends are equal leaves no choice, so the pitch can be compared exactly.
    EXPECT_EQ(looping->Pitch(), 1);
    EXPECT_TRUE(looping->Loop());
    EXPECT_EQ(looping->OutputGroup(), &ui);
}

TEST_F(FeedbackTest, TheDelayedSoundAndPulseComeEvenWhenTheHolderIsGone) {
    // The holder lives on the heap so that it can be destroyed between the play and the end of the
    // 0.3 s delay.
    auto holder = std::make_unique<Feedback>();
    holder->audioInfos = {{AudioCategoryType::Effects, "click", 0.3f, 1, false, {1, 1}}};
    holder->hapticInfos = {{HapticType::Light, 0.3f}};
    holder->Play();
    holder.reset();
    // The two waits look at 0.2 s and 0.4 s, on either side of the delay.
    Wait(0.2f);
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(platform.vibrations, 0);
    Wait(0.2f);
    EXPECT_EQ(Playing().size(), 1u);
    EXPECT_EQ(platform.vibrations, 1);

    // And nothing breaks when the audio manager has gone by the time the delay ends.
    Feedback late;
    late.audioInfos = {{AudioCategoryType::Effects, "click", 0.1f, 1, false, {1, 1}}};
    late.Play();
    manager->GetNode().Destroy();
    Wait(0.3f);
}

TEST_F(FeedbackTest, APeriodicLoopStartsOnceAfterItsDelayAndIsReplacedOnRestart) {
    PeriodicFeedback squeeze;
    // A periodic entry is laid out differently from a one-shot one: start delay, loop flag, pause
    // between sounds, volume, pitch range.
    squeeze.audioInfos = {{AudioCategoryType::Effects, "long", 0.2f, true, 0, 0.7f, {1, 1}}};
    squeeze.Start();
    Wait(0.1f);
    EXPECT_EQ(squeeze.LoopAudioObject(), nullptr);
    Wait(0.2f);
    ASSERT_NE(squeeze.LoopAudioObject(), nullptr);
    AudioSource* first = squeeze.LoopAudioObject()->AudioSource();
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_TRUE(first->Loop());
    EXPECT_EQ(first->Volume(), 0.7f);
    Wait(4);
    EXPECT_EQ(Playing().size(), 1u) << "one loop, playing past its clip's end";
    // Because loops stay out of the count, they use up none of the eight places for effects.
    EXPECT_EQ(manager->LiveCount(AudioCategoryType::Effects), 0) << "loops are not counted";

    // Restarting goes through the 0.2 s start delay again. At 0.1 s the old loop is still heard,
    // and at 0.3 s exactly one source plays, so the old one ended when the new one began.
    squeeze.Start();
    Wait(0.1f);
    EXPECT_TRUE(first->IsPlaying()) << "the old loop plays until the new one starts";
    Wait(0.2f);
    EXPECT_EQ(Playing().size(), 1u);
    EXPECT_NE(squeeze.LoopAudioObject(), nullptr);

    squeeze.Stop();
    EXPECT_EQ(squeeze.LoopAudioObject(), nullptr);
    EXPECT_TRUE(Playing().empty());
    Wait(1);
    EXPECT_TRUE(Playing().empty());

    // Its holder dying mid-squeeze ends the loop and the timers.
    {
        // The copy is taken from a stopped feedback and starts a loop of its own, which must end
        // when the copy leaves this block.
        PeriodicFeedback dying = squeeze;
        dying.Start();
        Wait(0.3f);
        EXPECT_EQ(Playing().size(), 1u);
    }
    Step();
    EXPECT_TRUE(Playing().empty());
    Wait(1);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(FeedbackTest, PeriodicOneShotsFollowEachOtherAfterBothDelays) {
    PeriodicFeedback drops;
    drops.audioInfos = {{AudioCategoryType::Effects, "click", 0.1f, false, 0.4f, 1, {0.8f, 1.2f}}};
    drops.Start();
    // Sounds at 0.1, then every 0.4 + 0.1 s: 0.6, 1.1, 1.6.
    int plays = 0;
    std::vector<float> times;
    Ref<Node> newest;
    // The loop has to end after the fourth sound at 1.6 s and before a fifth at 2.1 s.
    for (int frame = 0; frame < 105; ++frame) {
        Step();
        Node* last = manager->GetNode().ChildCount() ? manager->GetNode().Children().back() : nullptr;
        AudioSource* source = last ? last->Get<AudioSource>() : nullptr;
        // A source at time zero began in this very frame, so a sound is counted once and not again
        // for every frame it lasts.
        if (source && source->IsPlaying() && source->Time() == 0) {
            ++plays;
            // The step has already run, hence frame + 1.
            times.push_back(static_cast<float>(frame + 1) * kFrame);
        }
    }
    ASSERT_EQ(plays, 4);
    // Timers fire on whole frames, so the error adds up over the cycles and the tolerance widens
    // from 2 to 5 frames.
    EXPECT_NEAR(times[0], 0.1f, 2 * kFrame);
    EXPECT_NEAR(times[1], 0.6f, 3 * kFrame);
    EXPECT_NEAR(times[3], 1.6f, 5 * kFrame);
    drops.Stop();
    Wait(1);
    EXPECT_EQ(manager->LiveCount(AudioCategoryType::Effects), 4) << "no further sound after the stop";
}

TEST_F(FeedbackTest, PeriodicPulsesComeAtTheStartDelayAndThenEveryInterval) {
    PeriodicFeedback dough;
    // The numbers are the start delay and the interval, giving pulses at 0.2, 0.7 and 1.2 s; the
    // frames below must end before the next at 1.7 s.
    dough.hapticInfos = {{HapticType::Light, 0.2f, 0.5f}};
    dough.Start();
    std::vector<float> pulses;
    for (int frame = 1; frame <= 80; ++frame) {
        const int before = platform.vibrations;
        Step();
        if (platform.vibrations > before) pulses.push_back(static_cast<float>(frame) * kFrame);
    }
    ASSERT_EQ(pulses.size(), 3u);
    EXPECT_NEAR(pulses[0], 0.2f, 1.5f * kFrame);
    EXPECT_NEAR(pulses[1], 0.7f, 1.5f * kFrame);
    EXPECT_NEAR(pulses[2], 1.2f, 1.5f * kFrame);

    // The switch silences a cycle that is running, and is kept in the store.
    VibrationManager::IsVibrationEnabled().Set(false);
    const int before = platform.vibrations;
    // At an interval of 0.5 s, this wait would bring further pulses if the switch did not hold
    // them back.
    Wait(1.5f);
    EXPECT_EQ(platform.vibrations, before);
    // The default of 7 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(Preferences::Current().GetInt(VibrationManager::kVibrationEnabledKey, 7), 0);
    VibrationManager::PlayHaptic(HapticType::Heavy);
    EXPECT_EQ(platform.vibrations, before);
    VibrationManager::IsVibrationEnabled().Set(true);
    // No frame passes between these calls, so the cycle that is still running cannot add to the
    // count.
    VibrationManager::PlayHaptic(HapticType::None);
    EXPECT_EQ(platform.vibrations, before);
    VibrationManager::PlayHaptic(HapticType::Heavy);
    EXPECT_EQ(platform.vibrations, before + 1);
}

TEST_F(FeedbackTest, ButtonFeedbackTakesTheFirstEntryOfTheType) {
    GameFeedbacks feedbacks;
    feedbacks.PlayButtonFeedback(GameFeedbacks::ButtonType::Default);  // no list at all
    const auto entry = [](GameFeedbacks::ButtonType type, const char* sound) {
        auto feedback = std::make_shared<Feedback>();
        feedback->audioInfos = {{AudioCategoryType::UI, sound, 0, 1, false, {1, 1}}};
        feedback->hapticInfos = {{HapticType::SelectionChange, 0}};
        return GameFeedbacks::ButtonFeedbackInfo{type, feedback};
    };
    feedbacks.buttonFeedbackInfos.emplace();
    // An empty entry ahead of the real ones must be passed over, not end the search.
    feedbacks.buttonFeedbackInfos->push_back(std::nullopt);
    feedbacks.buttonFeedbackInfos->push_back(entry(GameFeedbacks::ButtonType::Default, "click"));
    feedbacks.buttonFeedbackInfos->push_back(entry(GameFeedbacks::ButtonType::Negative, "long"));
    feedbacks.buttonFeedbackInfos->push_back(entry(GameFeedbacks::ButtonType::Negative, "click"));

    // No entry has this type, so neither a sound nor a pulse may come.
    feedbacks.PlayButtonFeedback(GameFeedbacks::ButtonType::Positive);
    Step(2);
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(platform.vibrations, 0);

    // Two entries match. The long clip shows that the first one won, and the single pulse that the
    // second did not play as well.
    feedbacks.PlayButtonFeedback(GameFeedbacks::ButtonType::Negative);
    Step(2);
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_EQ(Playing().front()->Clip(), Clip("TestLong"));
    EXPECT_EQ(platform.vibrations, 1);
}

}  // namespace
}  // namespace julienne

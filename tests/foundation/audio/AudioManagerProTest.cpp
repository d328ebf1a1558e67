/*
 * Tests how AudioManagerPro hands out sources, limits them per category, switches levels in the
 * mixer and picks clips from its list. One-shot plays are counted against their category's limit,
 * and the oldest makes way when it is full. Sources prepared through a handle are not counted, and
 * go back when the handle is disposed or dropped. Both ways share pooled sources, so several tests
 * follow one source from its first use to its next.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/storage/Preferences.h"
#include "foundation/audio/AudioFixture.h"
#include "foundation/audio/AudioListAttribute.h"

namespace julienne {
namespace {

class AudioManagerProTest : public AudioFixture {};

TEST_F(AudioManagerProTest, AFullCategoryRecyclesItsOldestSoundEvenWhileItIsAudible) {
    AudioManagerPro& audio = MakeManager(2);
    AudioSource* first = nullptr;
    AudioSource* second = nullptr;
    AudioSource* third = nullptr;
    ASSERT_TRUE(audio.TryPlayAudio(AudioCategoryType::Effects, "long", first));
    ASSERT_TRUE(audio.TryPlayAudio(AudioCategoryType::Effects, "long", second));
    Step(3);
    EXPECT_TRUE(first->IsPlaying());
    const Ref<AudioSource> firstRef = first;

    // With a limit of two, this play pushes out the first sound although its three-second clip has
    // barely begun.
    ASSERT_TRUE(audio.TryPlayAudio(AudioCategoryType::Effects, "click", third));
    EXPECT_FALSE(firstRef->IsPlaying()) << "evicted while still sounding";
    EXPECT_FALSE(firstRef->GetNode().ActiveSelf()) << "back in its pool";
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_TRUE(third->IsPlaying());
    EXPECT_EQ(audio.LiveCount(AudioCategoryType::Effects), 2);
    EXPECT_EQ(third->OutputGroup(), &effects);
    EXPECT_EQ(third->Clip(), Clip("TestClickA"));

    // The next play reuses the recycled source rather than making one.
    AudioSource* fourth = nullptr;
    // The third sound did not take over the evicted source, which is why that one is idle and free
    // now. This play in turn evicts the second sound, leaving the third and the fourth under the
    // manager.
    ASSERT_TRUE(audio.TryPlayAudio(AudioCategoryType::Effects, "click", fourth));
    EXPECT_EQ(fourth, firstRef.Get());
    EXPECT_EQ(SourcesUnderManager(), 2);

    // A finished sound stays in its list until a later play evicts it.
    Wait(3.5f);
    // Both clips left last half a second and ended long ago: the count is of sources held, not of
    // sources heard.
    EXPECT_EQ(audio.LiveCount(AudioCategoryType::Effects), 2);
}

TEST_F(AudioManagerProTest, ALimitBelowOneCountsAsOne) {
    AudioManagerPro& audio = MakeManager(4, 0);
    AudioSource* source = nullptr;
    // The limit given is 0. Three plays in a row still succeed, each one replacing the sound
    // before it.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(audio.TryPlayAudio(AudioCategoryType::UI, "click", source));
    EXPECT_EQ(audio.LiveCount(AudioCategoryType::UI), 1);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioManagerProTest, TheSoundSwitchMovesUiAndEffectsBetweenTheirBoundsAndLeavesMusicAlone) {
    AudioManagerPro& audio = MakeManager();
    // Lets the first run pass, because it applies the switches again and would overwrite the level
    // set by hand below.
    Step();
    AudioSource* source = nullptr;
    ASSERT_TRUE(audio.TryPlayAudio(AudioCategoryType::Effects, "long", source));
    EXPECT_EQ(mixer.GetFloat("EffectsVolume"), -3.0f) << "on is the upper bound";
    // Lies between the bounds -80 and 0, so a switch that touched music would show by replacing it
    // with one of them.
    mixer.SetFloat("MusicVolume", -12);

    audio.IsSoundEnabled().Set(false);
    EXPECT_EQ(mixer.GetFloat("UIVolume"), -80.0f);
    EXPECT_EQ(mixer.GetFloat("EffectsVolume"), -80.0f);
    EXPECT_EQ(mixer.GetFloat("MusicVolume"), -12.0f);
    EXPECT_EQ(mixer.GetFloat("MasterVolume"), 0.0f) << "master is never switched";
    Step();
    EXPECT_TRUE(source->IsPlaying()) << "only the level changes";

    audio.IsSoundEnabled().Set(true);
    EXPECT_EQ(mixer.GetFloat("UIVolume"), 0.0f);
    EXPECT_EQ(mixer.GetFloat("EffectsVolume"), -3.0f);
    audio.IsMusicEnabled().Set(false);
    EXPECT_EQ(mixer.GetFloat("MusicVolume"), -80.0f);
    // The fallback 7 is neither on nor off, so a key that was never written cannot pass for a
    // stored 0.
    EXPECT_EQ(Preferences::Current().GetInt(AudioManagerPro::kMusicEnabledKey, 7), 0) << "stored when set";
}

TEST_F(AudioManagerProTest, SwitchesStoredOffInAnEarlierRunMuteBeforeTheFirstSound) {
    // As an earlier run left the store.
    Preferences::Current().SetInt(AudioManagerPro::kSoundEnabledKey, 0);
    // Made after the store is written, since the manager reads its switches while it is being
    // made. Music has nothing stored and counts as on.
    AudioManagerPro& audio = MakeManager();
    // Before any frame has run.
    EXPECT_FALSE(audio.IsSoundEnabled().Value());
    EXPECT_TRUE(audio.IsMusicEnabled().Value());
    EXPECT_EQ(mixer.GetFloat("EffectsVolume"), -80.0f);
    EXPECT_EQ(mixer.GetFloat("UIVolume"), -80.0f);
    EXPECT_EQ(mixer.GetFloat("MusicVolume"), 0.0f);
    // Someone else raised the level meanwhile; the first run applies the switches again.
    mixer.SetFloat("EffectsVolume", 0);
    Step();
    EXPECT_EQ(mixer.GetFloat("EffectsVolume"), -80.0f);
}

TEST_F(AudioManagerProTest, SeveralClipsGiveARandomOneAndAnEmptyArrayGivesTheSingleClip) {
    AudioManagerPro& audio = MakeManager();
    std::set<AudioClip*> heard;
    // Thirty draws make a miss unlikely: with even odds, the chance that one of the three clips
    // never comes is about 3 * (2/3)^30, or 1 in 60,000.
    for (int i = 0; i < 30; ++i) {
        std::shared_ptr<AudioClip> clip;
        ASSERT_TRUE(audio.TryGetClip("multi", clip));
        heard.insert(clip.get());
    }
    EXPECT_EQ(heard.size(), 3u);
    for (int i = 0; i < 5; ++i) {
        std::shared_ptr<AudioClip> clip;
        ASSERT_TRUE(audio.TryGetClip("click", clip));
        EXPECT_EQ(clip, Clip("TestClickA"));
    }
    EXPECT_EQ(list->GetAudioNames(),
              (std::vector<std::string>{"click", "multi", "long", "silent", "main", "gameplay"}));
}

TEST_F(AudioManagerProTest, AuthoringOffersEveryListsNamesUnderAHeaderEach) {
    auto other = std::make_shared<AudioList>();
    other->audioInfos = {{"bell", Clip("TestClickB"), {}}};
    // The headers show the names under which the lists are stored as assets. A single list gets no
    // header, as the first check below shows.
    Assets::Put("KitchenSounds", list);
    Assets::Put("ShopSounds", other);
    EXPECT_EQ(AudioListAttribute::Options({other}), std::vector<std::string>{"bell"});
    EXPECT_EQ(AudioListAttribute::Options({list, other}),
              (std::vector<std::string>{"---------- KitchenSounds ----------", "click", "multi", "long", "silent",
                                        "main", "gameplay", "---------- ShopSounds ----------", "bell"}));
}

TEST_F(AudioManagerProTest, FailuresWarnAsTheyShouldAndTakeNoSource) {
    AudioManagerPro& audio = MakeManager();
    std::unique_ptr<AudioObject> audioObject;
    EXPECT_FALSE(audio.TryCreateAudio(AudioCategoryType::Effects, "missing", audioObject));
    EXPECT_FALSE(audio.TryCreateAudio(AudioCategoryType::Effects, "Click", audioObject)) << "names are exact";
    EXPECT_FALSE(audio.TryCreateAudio(AudioCategoryType::Effects, "silent", audioObject));
    // Compares the whole log, so each failure has to warn exactly once, including the entry that
    // exists but has no clip.
    EXPECT_EQ(log.warnings, (std::vector<std::string>{"Failed to find Audio Clip with name \"missing\"",
                                                      "Failed to find Audio Clip with name \"Click\"",
                                                      "Failed to find Audio Clip with name \"silent\""}));
    EXPECT_EQ(audioObject, nullptr);
    EXPECT_EQ(SourcesUnderManager(), 0);

    // A category without an entry fails without a word, and its switch does nothing.
    log.warnings.clear();
    // Removes the Effects entry, which MakeManager puts last; another order there would make this
    // drop a different category.
    audio.audioCategories.pop_back();
    AudioManagerPro& other = *manager;
    other.SwitchCategory(AudioCategoryType::Effects, false);
    // Still the upper bound set when the manager was made, as the switch found no entry to act on.
    EXPECT_EQ(mixer.GetFloat("EffectsVolume"), -3.0f);
    audio.audioList = nullptr;
    std::shared_ptr<AudioClip> clip;
    EXPECT_FALSE(audio.TryGetClip("click", clip));
    EXPECT_EQ(log.warnings, std::vector<std::string>{"Audio List is null"});
}

TEST_F(AudioManagerProTest, DisposingTwiceRecyclesOnceAndARecycledSourceStartsPlain) {
    AudioManagerPro& audio = MakeManager();
    std::unique_ptr<AudioObject> blender;
    ASSERT_TRUE(audio.TryCreateAudio(AudioCategoryType::Effects, "long", blender));
    AudioSource* source = blender->AudioSource();
    EXPECT_FALSE(source->IsPlaying()) << "prepared, not started";
    EXPECT_EQ(audio.LiveCount(AudioCategoryType::Effects), 0) << "not counted against the limit";
    // Loop, pitch and volume all leave their defaults here, so that whatever is not reset shows on
    // the next use of this source.
    source->SetLoop(true);
    source->SetPitch(1.5f);
    source->SetVolume(0.2f);
    source->Play();
    Step();

    blender->Dispose();
    EXPECT_TRUE(blender->IsDisposed());
    EXPECT_EQ(blender->AudioSource(), nullptr);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), nullptr);
    blender->Dispose();

    // The one-shot that gets the same source neither loops nor keeps the pitch.
    std::unique_ptr<AudioObject> stop;
    ASSERT_TRUE(audio.TryCreateAudio(AudioCategoryType::Effects, "click", stop));
    EXPECT_EQ(stop->AudioSource(), source);
    EXPECT_FALSE(source->Loop());
    EXPECT_EQ(source->Pitch(), 1);
    EXPECT_EQ(source->Volume(), 1);
    std::unique_ptr<AudioObject> another;
    // Had the second disposal put the source into the pool again, this handle would get the one
    // that the other handle already holds.
    ASSERT_TRUE(audio.TryCreateAudio(AudioCategoryType::Effects, "click", another));
    EXPECT_NE(another->AudioSource(), source) << "recycled once only";

    // A handle dropped without disposal still gives its source back; one that outlives its source is harmless.
    another.reset();
    // Only the source of the remaining handle is left under the manager.
    EXPECT_EQ(SourcesUnderManager(), 1);
    // Destroys the source behind the handle's back. The handle must then give null, and disposing
    // it must not touch what is gone.
    stop->AudioSource()->GetNode().Destroy();
    Step();
    EXPECT_EQ(stop->AudioSource(), nullptr);
    stop->Dispose();
}

}  // namespace
}  // namespace julienne

/*
 * Tests the game's generated sounds at three levels: the raw samples of each recipe, the names by
 * which code and settings ask for clips, and the finished mix. Raw samples come straight from the
 * recipes' render functions. Names are gathered from the source tree with regular expressions and
 * looked up in the audio manager's list. For the mix, GameMixTest opens a loopback output and
 * wakes a small scene with the managers, and Hear steps frames while collecting what the audio
 * system renders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "content/sounds/GameSounds.h"
#include "content/sounds/Synth.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Decibels.h"
#include "engine/platform/Platform.h"
#include "foundation/audio/AudioListAttribute.h"
#include "foundation/audio/AudioManagerPro.h"
#include "foundation/audio/BackgroundMusicController.h"
#include "foundation/audio/GameFeedbacks.h"
#include "foundation/pool/PoolManager.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace julienne::content {
namespace {

/// The largest jump between neighbouring samples of one channel that 99 in 100 steps stay under.
float TypicalStep(const std::vector<float>& samples, int channels) {
    std::vector<float> steps;
    // The samples of the channels are interleaved, so a neighbour in the same channel lies a whole
    // channel count back: in stereo, sample 5 is compared with sample 3.
    for (size_t i = channels; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - channels]));
    // Only the element at the 99 percent mark is needed in its sorted place, which nth_element
    // gives without a full sort. For 48000 steps that is index 47520. There must be at least one
    // step, so the clip needs more samples than channels.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    return steps[steps.size() * 99 / 100];
}

TEST(GameSoundsTest, EverySoundIsSoftShortOrLoopsWithoutAClick) {
    for (const SoundRecipe& recipe : SoundRecipes()) {
        SCOPED_TRACE(recipe.key);
        const std::vector<float> samples = recipe.render();
        const int channels = recipe.channels;
        // Only whole frames are allowed, or the length and the channel offsets below would be
        // wrong.
        ASSERT_EQ(samples.size() % channels, 0u);
        const float seconds = static_cast<float>(samples.size()) / channels / synth::kRate;
        const float peak = listening::Peak(samples);
        // As amplitudes, the two limits are about 0.79 and 0.18 of full scale.
        EXPECT_LT(peak, DecibelsToGain(-2)) << "headroom below full scale";
        EXPECT_GT(peak, DecibelsToGain(-15)) << "not too faint to hear";
        // Stereo is what marks a recipe as music here; effects with one channel have no minimum
        // length.
        if (channels == 2) {
            EXPECT_GE(seconds, 30) << "music loops last at least half a minute";
        }
        if (!recipe.isLoop) {
            EXPECT_LE(seconds, 2.5f);
            EXPECT_EQ(samples.front(), 0) << "starts on silence";
            EXPECT_EQ(samples.back(), 0) << "ends on silence";
            continue;
        }
        // Where the end runs on into the start, the step is no bigger than the clip's usual ones.
        for (int c = 0; c < channels; ++c) {
            // Compares the first frame with the last, channel by channel: in stereo, sample 0 with
            // the last but one and sample 1 with the last.
            const float join = std::abs(samples[c] - samples[samples.size() - channels + c]);
            EXPECT_LE(join, TypicalStep(samples, channels)) << "channel " << c;
        }
    }
}

TEST(GameSoundsTest, VariantsDiffer) {
    const auto& recipes = SoundRecipes();
    // Finds a recipe by its key, which has to be in the list, and renders it anew on each call.
    const auto render = [&](const std::string& key) {
        return std::find_if(recipes.begin(), recipes.end(), [&](const SoundRecipe& r) { return r.key == key; })
            ->render();
    };
    for (const char* family : {"SoundKnock", "SoundSlice", "SoundPop", "SoundWhoosh", "SoundCustomerHappy"}) {
        // Whole sample vectors are compared, so one differing sample is enough to pass. Only the
        // variants 1 and 2 of a family are looked at.
        EXPECT_NE(render(std::string(family) + "1"), render(std::string(family) + "2")) << family;
    }
}

/// Every sound name that the code and the settings give to the audio manager, found by the forms they are written
/// in: feedback entries, station audio infos, the helpers that build feedbacks, and the settings' "audioName" fields.
std::map<std::string, std::string> NamedSounds(const std::filesystem::path& root) {
    // Each form has exactly one capture group, the quoted name, so the loop below can read group 1
    // whichever form matched. For example, AudioCategoryType::Effects, "knock" yields knock. A new
    // way of writing a sound name in the code needs a form of its own here, or its names go
    // unchecked.
    static const std::regex forms[] = {
        std::regex(R"re(AudioCategoryType::\w+,\s*"([^"]+)")re"),
        std::regex(R"re([aA]udioName\s*=\s*"([^"]+)")re"),
        std::regex(R"re(AudioInfo\w*\s*(?:=\s*)?\{\s*"([^"]+)")re"),
        std::regex(R"re(\bSound(?:AndPulse)?\(\s*"([^"]+)")re"),
        std::regex(R"re(kEffect\w+,\s*"([^"]+)")re"),
        std::regex(R"re("audioName"\s*:\s*"([^"]+)")re"),
    };
    std::map<std::string, std::string> names;
    for (const char* folder : {"src", "assets"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h" && extension != ".json"))
                continue;
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            // The file is searched as one string and not line by line, so a form still matches
            // where a line break falls between its parts.
            const std::string content = text.str();
            for (const std::regex& form : forms) {
                // emplace leaves an existing entry alone: a name used in several files keeps the
                // first file met, which is enough for a failure message.
                for (std::sregex_iterator it(content.begin(), content.end(), form), end; it != end; ++it)
                    names.emplace((*it)[1].str(), std::filesystem::relative(entry.path(), root).string());
            }
        }
    }
    return names;
}

class GameMixTest : public EngineTest {
protected:
    static constexpr int kRate = 48000;

    GameMixTest() {
        RegisterSounds();
        EXPECT_TRUE(AudioSystem::Current().OpenLoopback(kRate));
        // The scene is built dormant and woken last, so the pools and the audio managers are all
        // in place before any of them starts. The sounds and the loopback are ready by then as
        // well.
        Node& scene = Node::CreateDormant("Scene");
        scene.AddChild("Pools").Add<PoolManager>();
        AddAudioManagers(scene);
        scene.Wake();
    }
    std::vector<float> Hear(float seconds) {
        std::vector<float> heard;
        for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
            Step();
            // One sixtieth of a second of sound follows each step: 48000 / 60 = 800 frames. Game
            // time and sound time must advance alike, or fades and clip lengths would be measured
            // wrongly.
            const std::vector<float> part = AudioSystem::Current().Render(kRate / 60);
            heard.insert(heard.end(), part.begin(), part.end());
        }
        return heard;
    }
};

TEST_F(GameMixTest, TheAuthoredListAndButtonFeedbacksResolveEveryClip) {
    AudioManagerPro* audio = AudioManagerPro::Instance();
    ASSERT_NE(audio, nullptr);
    ASSERT_NE(audio->audioList, nullptr);
    // An exact count, so adding or removing a listed sound means changing this number too.
    EXPECT_EQ(audio->audioList->GetAudioNames().size(), 29u);
    for (const std::string& name : audio->audioList->GetAudioNames()) {
        std::shared_ptr<AudioClip> clip;
        EXPECT_TRUE(audio->TryGetClip(name, clip)) << name;
    }
    EXPECT_EQ(AudioListAttribute::Options(), audio->audioList->GetAudioNames()) << "one list: no headers";
    const GameFeedbacks& feedbacks = GameFeedbacks::Instance();
    ASSERT_TRUE(feedbacks.buttonFeedbackInfos);
    EXPECT_EQ(feedbacks.buttonFeedbackInfos->size(), 3u);
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(GameMixTest, EverySoundThatTheCodeOrSettingsNameIsInTheList) {
    const std::filesystem::path root = std::filesystem::canonical(Platform::Current().AssetFolder()).parent_path();
    // The source folder is looked for beside the assets; where only the assets are present there
    // is nothing to scan, and the test is skipped.
    if (!std::filesystem::exists(root / "src/content/sounds")) GTEST_SKIP() << "no sources beside the assets";
    const std::map<std::string, std::string> named = NamedSounds(root);
    // If the forms stopped matching, the loop below would have nothing to check and would pass, so
    // a minimum number of names is required first.
    ASSERT_GT(named.size(), 20u) << "the forms still find the names";
    const std::vector<std::string> listed = AudioManagerPro::Instance()->audioList->GetAudioNames();
    for (const auto& [name, file] : named) {
        // This works in one direction: a name that is used must be listed, while a listed sound
        // that nobody names is not reported here.
        EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name << " named in " << file;
    }
    for (const char* name : {"squeeze", "squirt", "shake", "oven_hum", "oven_door_open", "waffle_lid", "blender"}) {
        EXPECT_TRUE(named.count(name)) << name << " is played somewhere";
    }
}

TEST_F(GameMixTest, MusicWithEveryKindOfEffectAtOnceStaysBelowFullScale) {
    // The music renders on a worker while its track plays on in silence; this test plays faster than the clock, so it
    // waits for the samples first.
    Assets::Load<AudioClip>("MusicMain")->Data();
    // The first run fades the menu music in.
    const std::vector<float> intro = Hear(3);
    // The last half second serves as the music's settled level, and the first 0.3 seconds must
    // stay under a third of it.
    const float musicLevel = listening::Rms(listening::Slice(intro, kRate, 2.5f, 3));
    EXPECT_GT(musicLevel, 0.01f);
    EXPECT_LT(listening::Rms(listening::Slice(intro, kRate, 0, 0.3f)), musicLevel / 3) << "it fades in";

    AudioManagerPro& audio = *AudioManagerPro::Instance();
    AudioSource* source = nullptr;
    for (const char* name : {"knock", "slice", "sizzle", "blender", "pour", "ding", "coin", "pop", "whoosh", "success",
                             "customer_happy", "cash_register"}) {
        // No frame runs between these calls, so the twelve effects and the click after them start
        // together, the hardest case for the mix.
        ASSERT_TRUE(audio.TryPlayAudio(AudioCategoryType::Effects, name, source)) << name;
    }
    ASSERT_TRUE(audio.TryPlayAudio(AudioCategoryType::UI, "click", source));
    const std::vector<float> busy = Hear(2.5f);
    EXPECT_LT(listening::Peak(busy), 1.0f) << "nothing clips";
    // Louder than the music alone, which shows that the effects are really heard and that the peak
    // check did not pass on a quiet mix.
    EXPECT_GT(listening::Rms(busy), musicLevel);

    // With the music switched off only the effects remain.
    audio.IsSoundEnabled().Set(false);
    audio.IsMusicEnabled().Set(false);
    // This tenth of a second is thrown away to let the switches take effect; after it the output
    // must be exactly zero.
    Hear(0.1f);
    EXPECT_EQ(listening::Peak(Hear(0.5f)), 0);
    // Switching the music off silences its source but must not stop it.
    EXPECT_TRUE(BackgroundMusicController::Instance()->SourceOf(0)->IsPlaying());
}

}  // namespace
}  // namespace julienne::content

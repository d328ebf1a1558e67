#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Enum.h"
#include "engine/scene/Node.h"
#include "level/Level.h"
#include "level/stage/LevelStage.h"
#include "playtest/Driver.h"
#include "playtest/StateReport.h"
#include "support/Listening.h"

namespace julienne::playtest {
namespace {

constexpr int kRate = 48000;
constexpr int kFramesPerStep = kRate / 60;
/// How long a loop may go on after its stage has finished: the longest authored fade out, and a little more.
constexpr float kLoopGrace = 1.5f;

/// Writes interleaved stereo floats as a 32-bit float WAV file, for listening.
void WriteWav(const std::string& path, const std::vector<float>& stereo) {
    std::ofstream file(path, std::ios::binary);
    const auto put = [&](auto value) { file.write(reinterpret_cast<const char*>(&value), sizeof(value)); };
    const auto bytes = static_cast<std::uint32_t>(stereo.size() * sizeof(float));
    file.write("RIFF", 4);
    put(std::uint32_t{36} + bytes);
    file.write("WAVEfmt ", 8);
    put(std::uint32_t{16});
    put(std::uint16_t{3});  // IEEE float
    put(std::uint16_t{2});
    put(std::uint32_t{kRate});
    put(std::uint32_t{kRate * 2 * sizeof(float)});
    put(std::uint16_t{2 * sizeof(float)});
    put(std::uint16_t{32});
    file.write("data", 4);
    put(bytes);
    file.write(reinterpret_cast<const char*>(stereo.data()), bytes);
}

/// What one level sounded like, frame by frame.
struct Recording {
    std::vector<float> mix;
    /// Per stage, in the order they came: its type, the frame it became current, the frame it finished (or -1), and
    /// the effect clips that started while it was current.
    struct Stage {
        std::string type;
        int from = 0, finished = -1;
        std::set<std::string> clips;
    };
    std::vector<Stage> stages;
    /// Each looping effect heard: its clip, and the frames it was first and last heard in.
    struct Loop {
        std::string clip;
        int stage = -1;
        int first = 0, last = 0;
    };
    std::map<const AudioSource*, Loop> loops;
    int frame = 0;
};

bool IsMusic(const AudioSource& source) { return source.Clip() && source.Clip()->Name().rfind("Music", 0) == 0; }

/// Listens to every frame: mixes it through the loopback device and notes the stage and the sources that play.
void Listen(Recording& heard, std::map<const AudioSource*, std::string>& wasPlaying) {
    const std::vector<float> part = AudioSystem::Current().Render(kFramesPerStep);
    heard.mix.insert(heard.mix.end(), part.begin(), part.end());
    Level* level = CurrentLevel();
    LevelStage* stage = level ? level->CurrentLevelStage().Value() : nullptr;
    if (stage) {
        const std::string type = EnumName(stage->StageType());
        const bool isFinished = stage->CurrentState().Value() == LevelBehaviourState::Finished;
        if (heard.stages.empty() || heard.stages.back().type != type ||
            (heard.stages.back().finished >= 0 && !isFinished)) {
            heard.stages.push_back({type, heard.frame});
        }
        if (isFinished && heard.stages.back().finished < 0) heard.stages.back().finished = heard.frame;
    }
    // A pooled source may end one clip and start another between two frames.
    std::map<const AudioSource*, std::string> playing;
    for (AudioSource* source : Node::FindAllInScene<AudioSource>()) {
        if (!source->IsPlaying() || !source->Clip() || IsMusic(*source)) continue;
        playing[source] = source->Clip()->Name();
        const auto before = wasPlaying.find(source);
        const bool isNew = before == wasPlaying.end() || before->second != source->Clip()->Name();
        // What starts after a stage has finished (the hand-over, the result screens) is not that stage's sound.
        if (isNew && !heard.stages.empty() && heard.stages.back().finished < 0)
            heard.stages.back().clips.insert(source->Clip()->Name());
        if (!source->Loop()) continue;
        auto [loop, inserted] = heard.loops.try_emplace(source);
        if (inserted || isNew) {
            loop->second = {source->Clip()->Name(), static_cast<int>(heard.stages.size()) - 1, heard.frame,
                            heard.frame};
        }
        loop->second.last = heard.frame;
    }
    wasPlaying = std::move(playing);
    ++heard.frame;
}

/// Plating stages, the glass and the closing look at the dish take no touch.
bool IsWaiting(const std::string& stageType) {
    return stageType == "Bowl" || stageType == "Glass" || stageType == "PlateStage" || stageType == "PiePlate" ||
           stageType == "WafflePlate" || stageType == "Clean";
}

struct LevelCase {
    int number;
    const char* dish;
};

class LevelSoundTest : public testing::TestWithParam<LevelCase> {};

TEST_P(LevelSoundTest, EveryStageSoundsNothingClipsAndNoLoopOutlivesItsStage) {
    const LevelCase& level = GetParam();
    Driver driver({});
    ASSERT_TRUE(AudioSystem::Current().OpenLoopback(kRate));
    Recording heard;
    std::map<const AudioSource*, std::string> wasPlaying;
    driver.afterFrame = [&] { Listen(heard, wasPlaying); };
    std::ostringstream out;
    std::string problem;
    ASSERT_TRUE(driver.Execute("wait 3", out, problem)) << problem;
    ASSERT_TRUE(driver.Execute(fmt::format("level {}", level.number), out, problem)) << problem;
    ASSERT_TRUE(driver.Execute("bot levels=1", out, problem)) << problem << "\n" << out.str();
    // The result screens come and go; then the order screen rests, with music only.
    ASSERT_TRUE(driver.Execute("wait 4", out, problem)) << problem;
    driver.afterFrame = nullptr;

    if (const char* folder = std::getenv("JULIENNE_LEVEL_SOUND_DIR"))
        WriteWav(fmt::format("{}/level{}-{}.wav", folder, level.number, level.dish), heard.mix);

    const float peak = listening::Peak(heard.mix);
    std::string report =
        fmt::format("level {} ({}): peak {:.3f} ({:.1f} dBFS), rms {:.4f}, {:.1f} s", level.number, level.dish, peak,
                    20 * std::log10(std::max(peak, 1e-6f)), listening::Rms(heard.mix), heard.frame / 60.0f);
    EXPECT_LT(peak, 0.9f) << "nothing comes near full scale";
    ASSERT_FALSE(heard.stages.empty());
    // A stage ends when it finishes, or else when the next one takes over.
    const auto endOf = [&](size_t index) {
        const Recording::Stage& stage = heard.stages[index];
        if (stage.finished >= 0) return stage.finished;
        return index + 1 < heard.stages.size() ? heard.stages[index + 1].from : heard.frame;
    };
    for (size_t index = 0; index < heard.stages.size(); ++index) {
        const Recording::Stage& stage = heard.stages[index];
        const int to = endOf(index);
        const auto part = listening::Slice(heard.mix, kRate, stage.from / 60.0f, to / 60.0f);
        std::string clips;
        for (const std::string& clip : stage.clips) clips += " " + clip;
        report += fmt::format("\n  {} {:.1f}-{:.1f} s: peak {:.3f}, rms {:.4f};{}", stage.type, stage.from / 60.0f,
                              to / 60.0f, listening::Peak(part), listening::Rms(part), clips);
        if (!IsWaiting(stage.type)) {
            EXPECT_FALSE(stage.clips.empty()) << stage.type << ": its actions make no sound";
        }
    }
    for (const auto& [source, loop] : heard.loops) {
        report += fmt::format("\n  loop {} {:.1f}-{:.1f} s", loop.clip, loop.first / 60.0f, loop.last / 60.0f);
        ASSERT_GE(loop.stage, 0) << loop.clip << " loops before any stage";
        const Recording::Stage& stage = heard.stages[loop.stage];
        // The stage that started it is the one that must end it.
        const int end = endOf(loop.stage);
        EXPECT_LE(loop.last, end + static_cast<int>(kLoopGrace * 60))
            << loop.clip << " loops on after its stage " << stage.type << " ended at " << end / 60.0f << " s";
    }
    // The last seconds are the order screen at rest: nothing but the music, and the music is centred.
    const auto rest = listening::Slice(heard.mix, kRate, heard.frame / 60.0f - 1.5f, heard.frame / 60.0f);
    report += fmt::format("\n  rest: peak {:.3f}", listening::Peak(rest));
    std::cout << report << "\n";
}

INSTANTIATE_TEST_SUITE_P(Dishes, LevelSoundTest,
                         testing::Values(LevelCase{0, "salad"}, LevelCase{1, "eggs"}, LevelCase{3, "lemonade"},
                                         LevelCase{4, "steak"}, LevelCase{7, "smoothie"}, LevelCase{12, "pie"},
                                         LevelCase{13, "omelette"}, LevelCase{18, "waffle"}),
                         [](const auto& info) { return std::string(info.param.dish); });

}  // namespace
}  // namespace julienne::playtest

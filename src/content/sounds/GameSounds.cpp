#include "content/sounds/GameSounds.h"

#include <future>
#include <map>

#include "content/sounds/Effects.h"
#include "content/sounds/Music.h"
#include "content/sounds/Synth.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "foundation/audio/AudioManagerPro.h"
#include "foundation/audio/BackgroundMusicController.h"

namespace julienne::content {

namespace {

constexpr const char* kSourceTemplate = "AudioSourceTemplate";

/// Rendering is done on worker threads from the moment the sounds are first registered, once a process: the samples
/// never change, so every run of the engine shares them. A loop of music takes about a third of a second, far more
/// than a frame may; until it is done its track plays on in silence. The effects, about a tenth of a second in all,
/// render one after another on a worker of their own; one that is played before then is waited for.
struct Prerendered {
    std::map<std::string, std::shared_future<AudioClip::Pcm>> music;
    std::shared_future<std::vector<AudioClip::Pcm>> effects;
};

Prerendered& StartRendering() {
    // Never destroyed, so that exiting need not wait for a worker that is still rendering.
    static Prerendered* const started = [] {
        auto* prerendered = new Prerendered();
        std::vector<SoundRecipe> effects;
        for (const SoundRecipe& recipe : SoundRecipes()) {
            const auto render = [recipe] { return synth::ToPcm(recipe.render(), recipe.channels); };
            if (recipe.seconds > 0) {
                prerendered->music[recipe.key] = std::async(std::launch::async, render).share();
            } else {
                effects.push_back(recipe);
            }
        }
        prerendered->effects = std::async(std::launch::async, [effects] {
                                   std::vector<AudioClip::Pcm> pcm;
                                   for (const SoundRecipe& recipe : effects)
                                       pcm.push_back(synth::ToPcm(recipe.render()));
                                   return pcm;
                               }).share();
        return prerendered;
    }();
    return *started;
}

}  // namespace

const std::vector<SoundRecipe>& SoundRecipes() {
    static const std::vector<SoundRecipe> recipes = [] {
        std::vector<SoundRecipe> list;
        const auto add = [&](std::string key, bool isLoop, std::function<std::vector<float>()> render) {
            list.push_back({std::move(key), 1, isLoop, std::move(render)});
        };
        const auto variants = [&](const std::string& key, int count, std::vector<float> (*render)(int)) {
            for (int i = 0; i < count; ++i) add(key + std::to_string(i + 1), false, [render, i] { return render(i); });
        };
        variants("SoundKnock", 3, effects::Knock);
        variants("SoundSlice", 3, effects::Slice);
        add("SoundSizzle", true, effects::SizzleLoop);
        add("SoundBlender", true, effects::BlenderLoop);
        add("SoundPour", true, effects::PourLoop);
        add("SoundDing", false, effects::Ding);
        add("SoundCoin", false, effects::Coin);
        variants("SoundPop", 3, effects::Pop);
        add("SoundClick", false, effects::Click);
        variants("SoundWhoosh", 3, effects::Whoosh);
        add("SoundSuccess", false, effects::Success);
        add("SoundFail", false, effects::Fail);
        variants("SoundCustomerHappy", 4, effects::CustomerHappy);
        variants("SoundCustomerSad", 4, effects::CustomerSad);
        add("SoundCashRegister", false, effects::CashRegister);
        variants("SoundMunch", 3, effects::Munch);
        variants("SoundGulp", 2, effects::Gulp);
        variants("SoundSqueeze", 3, effects::Squeeze);
        variants("SoundSquirt", 3, effects::Squirt);
        variants("SoundShake", 3, effects::Shake);
        add("SoundOvenHum", true, effects::OvenHumLoop);
        add("SoundOvenDoorOpen", false, effects::OvenDoorOpen);
        add("SoundOvenDoorClose", false, effects::OvenDoorClose);
        add("SoundWaffleLid", false, effects::WaffleLid);
        list.push_back({"MusicMain", 2, true, music::MainLoop, music::MainLoopSeconds()});
        list.push_back({"MusicGameplay", 2, true, music::GameplayLoop, music::GameplayLoopSeconds()});
        return list;
    }();
    return recipes;
}

void RegisterSounds() {
    Prerendered& rendering = StartRendering();
    size_t effect = 0;
    for (const SoundRecipe& recipe : SoundRecipes()) {
        if (recipe.seconds > 0) {
            Assets::Put(recipe.key, AudioClip::Pending(recipe.key, rendering.music.at(recipe.key), recipe.seconds));
        } else {
            Assets::Put(recipe.key, AudioClip::Lazy(recipe.key, [all = rendering.effects, index = effect++] {
                            return all.get()[index];
                        }));
        }
    }
    Template::Register(kSourceTemplate, [](Node& root) { root.Add<AudioSource>(); });
    AudioMixer& mixer = AudioMixer::Current();
    mixer.AddGroup("Music", mixer.Master(), "MusicVolume");
    mixer.AddGroup("UI", mixer.Master(), "UIVolume");
    mixer.AddGroup("Effects", mixer.Master(), "EffectsVolume");
}

void AddAudioManagers(Node& scene) {
    AudioMixer& mixer = AudioMixer::Current();
    scene.AddChild("AudioManager").Add<AudioManagerPro>([&](AudioManagerPro& audio) {
        audio.audioList = Assets::Load<AudioList>("AudioList");
        audio.audioSourceTemplate = Template::Named(kSourceTemplate);
        // The music sits well under the effects, so that the two together stay clear of full scale.
        audio.audioCategories = {
            {AudioCategoryType::Master, &mixer.Master(), {-80, 0}, "MasterVolume", 1},
            {AudioCategoryType::Music, mixer.FindGroup("Music"), {-80, -9}, "MusicVolume", 2},
            {AudioCategoryType::UI, mixer.FindGroup("UI"), {-80, -3}, "UIVolume", 4},
            {AudioCategoryType::Effects, mixer.FindGroup("Effects"), {-80, -2}, "EffectsVolume", 12},
        };
    });
    using MusicType = BackgroundMusicController::MusicType;
    scene.AddChild("BackgroundMusic").Add<BackgroundMusicController>([](BackgroundMusicController& music) {
        music.musicInfos = {
            {MusicType::Main, "music_main", 2.5f, Curve::EaseOut(), 1.5f, Curve::EaseIn()},
            {MusicType::Gameplay, "music_gameplay", 2, Curve::EaseOut(), 1.5f, Curve::EaseIn()},
        };
    });
}

}  // namespace julienne::content

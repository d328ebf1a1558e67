/*
 * Builds the sound world that the audio tests share: tone clips stored as assets, a list that
 * names them, a source template, and on request a manager wired to the mixer groups. The
 * constructor prepares the assets; MakeManager must follow before anything uses the manager
 * pointer.
 */
#include "foundation/audio/AudioFixture.h"

#include "engine/scene/Template.h"
#include "support/Listening.h"

namespace julienne {

AudioFixture::AudioFixture() {
    const auto put = [&](const std::string& key, float frequency, float seconds) {
        Assets::Put(key, listening::ToneClip({frequency}, seconds, 0.3f, 8000));
    };
    put("TestClickA", 400, 0.5f);
    put("TestClickB", 500, 0.5f);
    put("TestClickC", 600, 0.5f);
    put("TestLong", 300, 3);
    put("TestMusicMain", 200, 2);
    put("TestMusicGameplay", 250, 2);
    // Filled after the clips are stored, as the entries look them up by key. "silent" has a name
    // but no clip, and "multi" has several to choose from.
    list->audioInfos = {
        {"click", Clip("TestClickA"), {}},
        {"multi", Clip("TestClickA"), {Clip("TestClickA"), Clip("TestClickB"), Clip("TestClickC")}},
        {"long", Clip("TestLong"), {}},
        {"silent", nullptr, {}},
        {"main", Clip("TestMusicMain"), {}},
        {"gameplay", Clip("TestMusicGameplay"), {}},
    };
    Template::Register("TestAudioSource", [](Node& root) { root.Add<AudioSource>(); });
}

AudioManagerPro& AudioFixture::MakeManager(int maxEffects, int maxUi) {
    // Placed, as the scene places it, so that no bare one is made on demand.
    if (!PoolManager::InstanceIfExist()) Node::Create("Pools").Add<PoolManager>();
    // The pointer is kept for the counting method and the derived tests; a second call would
    // replace it.
    manager = &Node::Create("Audio").Add<AudioManagerPro>([&](AudioManagerPro& audio) {
        audio.audioList = list;
        audio.audioSourceTemplate = Template::Named("TestAudioSource");
        audio.audioCategories = {
            {AudioCategoryType::Master, &mixer.Master(), {-80, 0}, "MasterVolume", 1},
            {AudioCategoryType::Music, &music, {-80, 0}, "MusicVolume", 2},
            {AudioCategoryType::UI, &ui, {-80, 0}, "UIVolume", maxUi},
            {AudioCategoryType::Effects, &effects, {-80, -3}, "EffectsVolume", maxEffects},
        };
    });
    return *manager;
}

int AudioFixture::SourcesUnderManager() const {
    int count = 0;
    // Looks at direct children only; the comparison adds 1 for a child with a source and 0 for any
    // other.
    for (const Node* child : manager->GetNode().Children()) count += child->Get<AudioSource>() != nullptr;
    return count;
}

}  // namespace julienne

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "foundation/audio/AudioManagerPro.h"
#include "support/EngineTest.h"

namespace julienne {

/// A mixer of Master > Music, UI, Effects, a few tone clips in an audio list, a source template, and the manager.
/// Without a sound device the sources run on in silence, by the frame clock.
class AudioFixture : public EngineTest {
protected:
    AudioFixture();

    /// Places the manager; `maxEffects` limits the Effects category.
    AudioManagerPro& MakeManager(int maxEffects = 4, int maxUi = 2);
    /// Sources that the manager holds, live or idle, under its node.
    int SourcesUnderManager() const;
    std::shared_ptr<AudioClip> Clip(const std::string& key) const { return Assets::Load<AudioClip>(key); }

    AudioMixer& mixer = AudioMixer::Current();
    MixerGroup& music = mixer.AddGroup("Music", mixer.Master(), "MusicVolume");
    MixerGroup& ui = mixer.AddGroup("UI", mixer.Master(), "UIVolume");
    MixerGroup& effects = mixer.AddGroup("Effects", mixer.Master(), "EffectsVolume");
    std::shared_ptr<AudioList> list = std::make_shared<AudioList>();
    AudioManagerPro* manager = nullptr;
};

}  // namespace julienne

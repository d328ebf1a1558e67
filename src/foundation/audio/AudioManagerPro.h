#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"
#include "foundation/audio/AudioCategoryType.h"
#include "foundation/audio/AudioList.h"
#include "foundation/audio/AudioObject.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/pool/TemplatePool.h"
#include "foundation/prefs/PrefsProperty.h"
#include "foundation/singleton/SingletonComponent.h"
#include "foundation/util/MinMax.h"

namespace julienne {

class AudioClip;
class AudioSource;
class MixerGroup;

/// Plays the game's sounds by name, in categories that each route to a mixer group, limit how many of their sounds
/// live at once and recycle their sources through a pool. It also owns the music and sound switches.
class AudioManagerPro final : public SingletonComponent<AudioManagerPro> {
public:
    struct AudioCategory {
        AudioCategoryType type = AudioCategoryType::Master;
        /// One of the mixer's groups, which live for the run.
        MixerGroup* mixerGroup = nullptr;
        /// Decibels for off and on.
        MinMaxFloat volumeBounds{-80, 0};
        std::string volumeParameterName;
        /// Most live sounds of the category; less than 1 counts as 1.
        int maxCount = 1;
    };

    std::shared_ptr<AudioList> audioList;
    /// Each type at most once.
    std::vector<AudioCategory> audioCategories;
    /// Its root carries the `AudioSource` of which every pooled source is a copy.
    Template audioSourceTemplate;

    /// Plays a named sound once and hands back its source, on which callers may then set volume, loop and pitch.
    /// The oldest live sound of the category makes room when the category is full, audible or not.
    bool TryPlayAudio(AudioCategoryType type, std::string_view audioName, AudioSource*& source);
    /// A source ready to play, at volume 1, pitch 1 and without loop, owned by the caller and not counted against the
    /// category's limit.
    bool TryCreateAudio(AudioCategoryType type, std::string_view audioName, std::unique_ptr<AudioObject>& audioObject);
    bool TryGetClip(std::string_view audioName, std::shared_ptr<AudioClip>& clip) const;
    bool TryCreateAudioSource(AudioCategoryType type, AudioSource*& source);

    void SwitchMusic(bool on);
    void SwitchSound(bool on);
    /// Moves the category's mixer volume to its bound; its sounds keep playing.
    void SwitchCategory(AudioCategoryType type, bool on);

    BoolPrefsProperty& IsMusicEnabled() { return *_isMusicEnabled; }
    BoolPrefsProperty& IsSoundEnabled() { return *_isSoundEnabled; }
    /// The categories by type, the first of each type; built on first use and kept.
    const std::map<AudioCategoryType, AudioCategory>& AudioCategorySet();
    /// Live sounds of a category, oldest first.
    int LiveCount(AudioCategoryType type) const;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    static constexpr const char* kMusicEnabledKey = "is_music_enabled";
    static constexpr const char* kSoundEnabledKey = "is_sound_enabled";

private:
    std::optional<std::map<AudioCategoryType, AudioCategory>> _categorySet;
    std::map<AudioCategoryType, TemplatePool*> _pools;
    std::map<AudioCategoryType, std::deque<std::unique_ptr<AudioObject>>> _liveLists;
    std::unique_ptr<BoolPrefsProperty> _isMusicEnabled;
    std::unique_ptr<BoolPrefsProperty> _isSoundEnabled;
};

}  // namespace julienne

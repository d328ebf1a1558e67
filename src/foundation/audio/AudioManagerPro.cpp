/*
 * Turns a category and a sound name into a playing source. A play looks up the category, gets a
 * clip from the audio list, takes a source from that category's pool, resets it and wraps it in a
 * handle, which joins the category's live list. The lists own their handles, and disposing one
 * stops its source and returns it to the pool. Separately, the two stored switches drive mixer
 * volumes, so muted sounds go on running and still count as live.
 */
#include "foundation/audio/AudioManagerPro.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace julienne {

void AudioManagerPro::OnCreate() {
    // Each subscription delivers the stored switch at once, so the mixer is set before the first sound.
    _isMusicEnabled = std::make_unique<BoolPrefsProperty>(kMusicEnabledKey, true);
    _isMusicEnabled->Subscribe(this, [this](bool on) { SwitchMusic(on); });
    _isSoundEnabled = std::make_unique<BoolPrefsProperty>(kSoundEnabledKey, true);
    _isSoundEnabled->Subscribe(this, [this](bool on) { SwitchSound(on); });
}

void AudioManagerPro::OnStart() {
    SwitchCategory(AudioCategoryType::Music, _isMusicEnabled->Value());
    SwitchCategory(AudioCategoryType::Effects, _isSoundEnabled->Value());
    SwitchCategory(AudioCategoryType::UI, _isSoundEnabled->Value());
}

void AudioManagerPro::OnDestroy() {
    // Dropping the handles stops their sources and sends them back before the base class gives up
    // the instance.
    _liveLists.clear();
    SingletonComponent::OnDestroy();
}

const std::map<AudioCategoryType, AudioManagerPro::AudioCategory>& AudioManagerPro::AudioCategorySet() {
    if (!_categorySet) {
        _categorySet.emplace();
        // try_emplace keeps the first entry of a type and ignores repeats. The entries are copies,
        // so changes made to audioCategories after the first call don't show here.
        for (const AudioCategory& category : audioCategories) _categorySet->try_emplace(category.type, category);
    }
    return *_categorySet;
}

int AudioManagerPro::LiveCount(AudioCategoryType type) const {
    const auto list = _liveLists.find(type);
    return list == _liveLists.end() ? 0 : static_cast<int>(list->second.size());
}

void AudioManagerPro::SwitchMusic(bool on) { SwitchCategory(AudioCategoryType::Music, on); }

void AudioManagerPro::SwitchSound(bool on) {
    SwitchCategory(AudioCategoryType::Effects, on);
    SwitchCategory(AudioCategoryType::UI, on);
}

void AudioManagerPro::SwitchCategory(AudioCategoryType type, bool on) {
    const auto category = std::find_if(audioCategories.begin(), audioCategories.end(),
                                       [type](const AudioCategory& entry) { return entry.type == type; });
    if (category == audioCategories.end() || !category->mixerGroup) return;
    AudioMixer::Current().SetFloat(category->volumeParameterName,
                                   on ? category->volumeBounds.max : category->volumeBounds.min);
}

bool AudioManagerPro::TryGetClip(std::string_view audioName, std::shared_ptr<AudioClip>& clip) const {
    if (!audioList) {
        Log::Warning("Audio List is null");
        return false;
    }
    if (!audioList->TryGetClip(audioName, clip)) {
        Log::Warning("Failed to find Audio Clip with name \"{}\"", audioName);
        return false;
    }
    return true;
}

bool AudioManagerPro::TryCreateAudioSource(AudioCategoryType type, AudioSource*& source) {
    source = nullptr;
    TemplatePool*& pool = _pools[type];
    if (!pool) {
        // A pool that couldn't be had stays null in the map, so the next call asks again.
        if (PoolManager* pools = PoolManager::Instance())
            pool = pools->GetTemplatePool(EnumName(type), {audioSourceTemplate});
    }
    Node* node = pool ? pool->Pop(&GetNode()) : nullptr;
    source = node ? node->Get<AudioSource>() : nullptr;
    return source != nullptr;
}

bool AudioManagerPro::TryCreateAudio(AudioCategoryType type, std::string_view audioName,
                                     std::unique_ptr<AudioObject>& audioObject) {
    audioObject = nullptr;
    const auto& categories = AudioCategorySet();
    const auto category = categories.find(type);
    if (category == categories.end()) return false;
    std::shared_ptr<AudioClip> clip;
    // The clip is settled before a source is taken, so an unknown name leaves the pool untouched.
    if (!TryGetClip(audioName, clip)) return false;
    AudioSource* source = nullptr;
    if (!TryCreateAudioSource(type, source)) return false;
    source->Stop();
    source->SetVolume(1);
    source->SetClip(std::move(clip));
    source->SetOutputGroup(category->second.mixerGroup);
    // A recycled source may have looped or been pitched by its last user.
    source->SetLoop(false);
    source->SetPitch(1);
    audioObject = std::make_unique<AudioObject>(*source);
    return true;
}

bool AudioManagerPro::TryPlayAudio(AudioCategoryType type, std::string_view audioName, AudioSource*& source) {
    source = nullptr;
    const auto& categories = AudioCategorySet();
    const auto category = categories.find(type);
    std::unique_ptr<AudioObject> audioObject;
    // The new sound is made before an old one is dropped, so a failed request leaves the live
    // sounds alone.
    if (category == categories.end() || !TryCreateAudio(type, audioName, audioObject)) return false;
    std::deque<std::unique_ptr<AudioObject>>& live = _liveLists[type];
    // The clamp comes before the cast, since a negative count would become a huge size_t. With a
    // limit of 2 and two live sounds, the loop drops one and the new sound makes two again.
    const size_t maxCount = static_cast<size_t>(std::max(1, category->second.maxCount));
    while (live.size() >= maxCount) {
        live.front()->Dispose();
        live.pop_front();
    }
    // The pointer is read before the handle moves into the list. Callers only borrow it: once
    // later plays push the handle out, the same source may be serving another sound.
    source = audioObject->AudioSource();
    live.push_back(std::move(audioObject));
    source->Play();
    return true;
}

}  // namespace julienne

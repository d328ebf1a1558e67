/*
 * Prepares the music entries up front as silent looping sources, then starts and stops those
 * sources by type with volume fades. Each track remembers its entry by index, so musicInfos must
 * keep its order once the tracks exist. Preparation needs a living AudioManagerPro, and entries
 * that fail are left out. Before a start or stop changes a track, it cancels the running fade, so
 * that the old fade doesn't work against the new volume.
 */
#include "foundation/audio/BackgroundMusicController.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "foundation/audio/AudioManagerPro.h"

namespace julienne {

void BackgroundMusicController::MusicInfo::Fields(Archive& archive) {
    archive("type", type)("audioName", audioName)("startDuration", startDuration)("startCurve", startCurve)(
        "stopDuration", stopDuration)("stopCurve", stopCurve);
}

void BackgroundMusicController::OnStart() {
    CreateAllMusic();
    SwitchMusic(MusicType::Main, false);
}

void BackgroundMusicController::CreateAllMusic() {
    for (size_t i = 0; i < musicInfos.size(); ++i) {
        std::unique_ptr<AudioObject> audioObject;
        if (TryCreateMusic(musicInfos[i], audioObject)) _tracks.push_back(Track{i, std::move(audioObject)});
    }
}

bool BackgroundMusicController::TryCreateMusic(const MusicInfo& entry, std::unique_ptr<AudioObject>& audioObject) {
    AudioManagerPro* audio = AudioManagerPro::Instance();
    // TryCreateAudio keeps the source outside the category's limit; through TryPlayAudio, a limit
    // of 1 would drop one track when the next was made.
    if (!audio || !audio->TryCreateAudio(AudioCategoryType::Music, entry.audioName, audioObject)) return false;
    audioObject->AudioSource()->SetVolume(0);
    audioObject->AudioSource()->SetLoop(true);
    return true;
}

AudioSource* BackgroundMusicController::SourceOf(size_t index) const {
    // Skipped entries leave gaps, so position and index can differ: if entry 1 of three failed,
    // _tracks[1] holds entry 2.
    for (const Track& track : _tracks) {
        if (track.entry == index) return track.audioObject->AudioSource();
    }
    return nullptr;
}

void BackgroundMusicController::SwitchMusic(MusicType type, bool immediately) {
    for (Track& track : _tracks) {
        const MusicInfo& entry = musicInfos[track.entry];
        if (entry.type == type) {
            TryStartMusic(entry, track, immediately);
        } else {
            TryStopMusic(entry, track, immediately);
        }
    }
}

void BackgroundMusicController::TryStartMusic(const MusicInfo& entry, Track& track, bool immediately) {
    AudioSource* source = track.audioObject->AudioSource();
    if (!source) return;
    // A track that is fading out is still playing, but it is taken back: it fades in again from where it is.
    const bool isFadingOut = track.fade->IsRunning() && track.fade->Target() == 0;
    if (source->IsPlaying() && !isFadingOut) return;
    track.fade->Cancel();
    if (!source->IsPlaying()) {
        // Joins the music where the game's clock says it is, wrapped into the clip.
        const float length = source->Clip() ? source->Clip()->Length() : 0;
        // At 130 seconds on the clock, a 60-second clip starts at 10. The length check keeps a
        // zero length out of fmod, which would give NaN.
        source->SetTime(length > 0 ? static_cast<float>(std::fmod(Time::Now(), static_cast<double>(length))) : 0);
        source->Play();
    }
    if (immediately) {
        source->SetVolume(1);
    } else {
        track.fade->Start(*source, 1, entry.startDuration, entry.startCurve);
    }
}

void BackgroundMusicController::TryStopMusic(const MusicInfo& entry, Track& track, bool immediately) {
    AudioSource* source = track.audioObject->AudioSource();
    if (!source || !source->IsPlaying()) return;
    track.fade->Cancel();
    if (immediately) {
        source->SetVolume(0);
        source->Stop();
        return;
    }
    // The source keeps playing during the fade and is stopped by the callback. The Ref reads null
    // if the source has been destroyed by then.
    track.fade->Start(*source, 0, entry.stopDuration, entry.stopCurve, [stopping = Ref<AudioSource>(source)] {
        if (stopping) stopping->Stop();
    });
}

}  // namespace julienne

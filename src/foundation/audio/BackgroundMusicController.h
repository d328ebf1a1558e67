#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/math/Curve.h"
#include "foundation/audio/AudioObject.h"
#include "foundation/audio/VolumeFade.h"
#include "foundation/singleton/SingletonComponent.h"

namespace julienne {

class AudioSource;

/// Plays one looping track for the menus and one for cooking, and cross-fades between them. Its tracks are sources
/// of the Music category, so the music switch mutes them through the mixer while they go on.
class BackgroundMusicController final : public SingletonComponent<BackgroundMusicController> {
public:
    NESTED_NAMED_ENUM(MusicType, None = 0, Main = 1, Gameplay = 2);

    struct MusicInfo {
        MusicType type = MusicType::None;
        std::string audioName;
        /// Seconds and shape of the fade-in and of the fade-out.
        float startDuration = 0;
        Curve startCurve;
        float stopDuration = 0;
        Curve stopCurve;

        void Fields(Archive& archive);
    };

    std::vector<MusicInfo> musicInfos;

    /// Starts every track of the type and stops the others; None stops them all.
    void SwitchMusic(MusicType type, bool immediately);

    void CreateAllMusic();
    bool TryCreateMusic(const MusicInfo& entry, std::unique_ptr<AudioObject>& audioObject);
    /// The source of the prepared track at `index` of `musicInfos`; null when it was not prepared.
    AudioSource* SourceOf(size_t index) const;

    void OnStart() override;

private:
    struct Track {
        size_t entry;
        std::unique_ptr<AudioObject> audioObject;
        std::unique_ptr<VolumeFade> fade = std::make_unique<VolumeFade>();
    };

    void TryStartMusic(const MusicInfo& entry, Track& track, bool immediately);
    void TryStopMusic(const MusicInfo& entry, Track& track, bool immediately);

    /// In the order the entries were prepared; owned for the controller's life.
    std::vector<Track> _tracks;
};

}  // namespace julienne

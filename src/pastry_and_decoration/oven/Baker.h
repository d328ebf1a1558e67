#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/math/Curve.h"
#include "engine/reactive/Subscription.h"
#include "foundation/audio/AudioObject.h"
#include "foundation/audio/Feedback.h"
#include "foundation/audio/VolumeFade.h"
#include "level/tableware/TablewareContainer.h"

namespace julienne {

class AudioObject;
class GridGenerator;
class MTweenAnimation;

/// The oven: a container that takes a whole pan inside, closes its door, hums while it bakes, opens and lets the pan
/// out again. Nothing is poured into it.
class Baker : public TablewareContainer {
public:
    /// The work sound: how it fades in after a start and out after a stop.
    struct AudioInfo {
        std::string audioName;
        /// Seconds.
        float startDelay = 0;
        float startDuration = 0;
        Curve startCurve = Curve::Linear();
        float stopDelay = 0;
        float stopDuration = 0;
        Curve stopCurve = Curve::Linear();
        float volume = 1;
    };

    /// Authored, unused.
    Ref<GridGenerator> gridGenerator;
    Ref<MTweenAnimation> workAnimation;
    Ref<MTweenAnimation> openAnimation;
    Ref<MTweenAnimation> closeAnimation;
    /// Where a pan stands inside.
    Ref<Node> bakeTransform;
    TranslateSettings bakeTranslateSettings;
    Feedback openFeedback;
    Feedback closeFeedback;
    AudioInfo workAudioInfo;

    void Open(Callback onFinishCallback);
    void Close(Callback onFinishCallback);
    void PutTablewareContainerInside(ITablewareContainer& tablewareContainer, Callback onFinishCallback);
    void TakeTablewareContainerOut(ITablewareContainer& tablewareContainer, Callback onFinishCallback);
    /// The whole container goes in and the door shuts behind it.
    void PutObjectsFromTablewareContainer(ITablewareContainer& tablewareContainer, Callback onFinishCallback) override;
    void UnloadCookedObjects(ITablewareContainer& tablewareContainer, Callback onFinishCallback) override;
    void StartWork();
    void StopWork();
    /// The work sound now playing; null when there is none.
    const AudioObject* WorkSound() const { return _workSound.get(); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void PlayDoor(MTweenAnimation* animation, const Feedback& feedback, Callback onFinishCallback);
    void DropWorkSound();

    std::unique_ptr<AudioObject> _workSound;
    VolumeFade _workFade;
    Subscription _workTimer;
};

}  // namespace julienne

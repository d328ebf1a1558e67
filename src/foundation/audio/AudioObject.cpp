#include "foundation/audio/AudioObject.h"

#include "engine/audio/AudioSource.h"
#include "foundation/pool/PoolExtension.h"

namespace julienne {

void AudioObject::Dispose() {
    if (std::exchange(_isDisposed, true)) return;
    julienne::AudioSource* source = _audioSource.Get();
    _audioSource = nullptr;
    if (!source) return;
    source->Stop();
    source->SetClip(nullptr);
    // A source whose node is going anyway (its scene is being torn down) stays where it is.
    if (!source->IsDoomed()) PoolExtension::ReturnToPoolOrDestroy(source->GetNode());
}

}  // namespace julienne

#pragma once

#include <memory>

#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "input/IInteractable.h"
#include "level/qte/ReleaseInTimeEvent.h"

namespace julienne {

class Blender;
class IngameProgressBar;

/// The blender's input: holding a finger runs the jug and raises its liquid along the timing bar's curve; letting go
/// past the bar's minimum, or reaching its end, completes the blend.
class BlenderController : public Component, public IInteractable {
public:
    Event<> onBlendComplete;

    Event<>& OnBlendComplete() { return onBlendComplete; }
    const std::shared_ptr<julienne::ReleaseInTimeEvent>& ReleaseInTimeEvent() const { return _releaseInTimeEvent; }
    Blender* CachedBlender() const { return _blender; }
    bool IsPressed() const { return _pressed.IsActive(); }

    void SetProgressBar(IngameProgressBar* progressBar);
    /// Gives the preset to the timing event and the bands to the jug. The first argument is not used.
    void SetReleaseInTimeEvent(float unused, std::shared_ptr<const ReleaseInTimeEventDesc> preset);
    void StartInteract();
    void StopInteract() {}

    void PointerDown(Vector3 position) override;
    void Drag(Vector3 /*position*/) override {}
    void PointerUp(Vector3 position) override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Complete();
    void Frame(float maxFill, const ReleaseInTimeEventDesc& preset);

    Ref<IngameProgressBar> _progressBar;
    Ref<Blender> _blender;
    Subscription _pressed;
    Subscription _state;
    std::shared_ptr<julienne::ReleaseInTimeEvent> _releaseInTimeEvent =
        std::make_shared<julienne::ReleaseInTimeEvent>();
    std::shared_ptr<const ReleaseInTimeEventDesc> _preset = std::make_shared<ReleaseInTimeEventDesc>();
};

}  // namespace julienne

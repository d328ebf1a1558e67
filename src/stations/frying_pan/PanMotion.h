#pragma once

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

namespace julienne {

class AnimationEventController;

/// The pan's clips, played on its motion node when no authored animator drives it: an idle sway, a toss that
/// flicks the pan up and forward, sideways swipes and an error shake. Each toss sends its record through the
/// animation event controller at the top of the flick, as an authored clip's event would.
class PanMotion : public Component {
public:
    Ref<AnimationEventController> animationEventController;
    /// The toss record sent by a toss, as clip events carry it.
    std::string tossEvent = R"({"eventName":"Toss","pushForce":{"min":12,"max":15},"pushTilt":{"min":0,"max":0}})";
    std::string swipeEvent = R"({"eventName":"Swipe","pushForce":{"min":7,"max":9},"pushTilt":{"min":0,"max":0}})";

    void SetIdle(bool idle) { _idle = idle; }
    bool IsIdle() const { return _idle; }
    /// "PlayToss", "PlaySwipeRight", "PlaySwipeLeft" or "PlayError"; others are ignored.
    void Play(const std::string& trigger);
    bool IsPlaying() const { return _clip.IsActive(); }

    void OnCreate() override;
    void OnUpdate() override;

private:
    Routine Flick(float lift, float pitch, float roll, float seconds, std::string event);
    Routine Shake(float seconds);

    Vector3 _restPosition;
    Quaternion _restRotation;
    Subscription _clip;
    bool _idle = false;
    float _idleTime = 0;
};

}  // namespace julienne

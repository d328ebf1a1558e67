#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace julienne {

struct TweenStep;

/// Builds steps that run one after another on a node: `TweenSequence(node).Wait(0.2f).Move(p, 0.5f)
/// .Join().Rotate(r, 0.5f).OnComplete(done).Play()`. A move or turn starts from wherever the node is when that step
/// begins. The sequence belongs to the node unless another owner is given, and dies with either.
class TweenSequence {
public:
    explicit TweenSequence(Node& target);
    TweenSequence(Node& target, Owner owner);
    /// For steps that only call setters and callbacks.
    explicit TweenSequence(Owner owner);

    TweenSequence& Wait(float seconds);
    /// To a world position.
    TweenSequence& Move(Vector3 position, float seconds, TweenEasing easing = {});
    TweenSequence& MoveLocal(Vector3 position, float seconds, TweenEasing easing = {});
    /// To a world rotation, the short way round.
    TweenSequence& Rotate(Quaternion rotation, float seconds, TweenEasing easing = {});
    TweenSequence& RotateLocal(Quaternion rotation, float seconds, TweenEasing easing = {});
    TweenSequence& Scale(Vector3 localScale, float seconds, TweenEasing easing = {});
    TweenSequence& Float(float from, float to, float seconds, std::function<void(float)> setter,
                         TweenEasing easing = {});
    /// Calls back when the sequence gets there.
    TweenSequence& Call(Callback callback);
    /// The next step starts together with the one before it, instead of after it.
    TweenSequence& Join();
    /// Runs on real time, through pauses of the game's clock.
    TweenSequence& Unscaled();
    TweenSequence& OnComplete(Callback callback);

    /// Starts it; the first change comes on the next frame. A sequence plays once.
    Tween Play();

private:
    TweenSequence& Add(TweenStep step);

    std::shared_ptr<TweenState> _state;
    bool _joinNext = false;
};

}  // namespace julienne
